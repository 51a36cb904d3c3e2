#include "engine/ui/DevLabel.h"

#include <string>
#include <vector>

#include "engine/render/OverlayList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace UI {

namespace {
struct Label {
    Rect rect;  // screen pixels, origin bottom-left
    std::string text;
    int fontSize;
    Color color;
    TextAnchor alignment;
};

// Holds this frame's labels and draws them in an overlay pass of its own.
class DevLabelSystem final : public EngineSystem {
  public:
    DevLabelSystem() : render_(&Engine::Current().System<RenderSystem>()) {
        passId_ = render_->AddOverlayPass(DevLabel::kOverlayOrder, [this](OverlayList& l) { DrawAll(l); });
    }
    ~DevLabelSystem() override { render_->RemoveOverlayPass(passId_); }

    // Last frame's labels stay until this frame starts, so a capture between frames still shows them.
    void OnInput() override { labels_.clear(); }

    void Add(Label label) { labels_.push_back(std::move(label)); }

  private:
    void DrawAll(OverlayList& list) {
        if (blocks_.size() < labels_.size()) blocks_.resize(labels_.size());
        for (size_t i = 0; i < labels_.size(); ++i) {
            const Label& l = labels_[i];
            TextStyle style;
            style.fontSize = static_cast<float>(l.fontSize);
            style.alignment = l.alignment;
            blocks_[i].Update(l.text, style, l.rect, 1.f);
            for (const TextBlock::Quad& q : blocks_[i].Quads()) {
                const Rect source{0, 0, static_cast<float>(q.texture->width()),
                                  static_cast<float>(q.texture->height())};
                list.AddImage(q.texture, source, q.local, q.ownColor ? l.color : Color::white());
            }
        }
        // Blocks left over from a busier frame keep their cache for when those labels come back.
    }

    RenderSystem* render_;
    int passId_ = 0;
    std::vector<Label> labels_;
    std::vector<TextBlock> blocks_;
};
}  // namespace

void DevLabel::Draw(Rect rect, std::string_view text, int fontSize, Color color, TextAnchor alignment) {
    const float h = static_cast<float>(Screen::height());
    const Rect screen{rect.x, h - rect.y - rect.height, rect.width, rect.height};
    Engine::Current().System<DevLabelSystem>().Add({screen, std::string(text), fontSize, color, alignment});
}

}  // namespace UI
