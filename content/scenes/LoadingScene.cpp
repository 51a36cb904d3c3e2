// "LoadingScene": the bar and the figure through which "Main" is entered (Loading does the work).
#include "content/art/Palette.h"
#include "content/art/PanelArt.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/Scenes.h"
#include "core/scenes/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {
using SceneKit::Placement;

// Placements, colours and font sizes of the loading screen. The bar is 40 narrower and 32 lower
// than its frame, which leaves the frame's rim visible around it.
struct LoadingLook {
    Color background = Palette::Space;
    Color originColor = Palette::Cyan;
    Color finishColor = Palette::Gold;
    Color captionColor = Palette::Mist;
    Placement frame{.position = {0.f, -180.f}, .size = {760.f, 72.f}};
    Placement bar{.size = {720.f, 40.f}};
    Placement figure{.position = {0.f, -60.f}, .size = {400.f, 90.f}};
    Placement caption{.position = {0.f, -300.f}, .size = {600.f, 70.f}};
    int figureSize = 64;
    int captionSize = 40;
};
const LoadingLook kLook{};
}  // namespace

// Builds the camera and canvas first, then the widgets, and last the Loading component, which
// receives the bar and the figure it is to drive. The caption is not handed over and keeps its
// text.
void BuildLoading() {
    SceneKit::MakeCamera(kLook.background);
    UI::Canvas* canvas = SceneKit::MakeCanvas();
    Transform* root = canvas->transform();

    auto* frame = SceneKit::MakeImage(
        "BarFrame", root, kLook.frame, Color::white(),
        SceneKit::SpriteOf(PanelArt::Panel(380, 36, 12, Palette::Night, Palette::Dusk, 3)));
    frame->raycastTarget = false;
    // Picture and tint are both white, so a colour set on the image later shows unaltered.
    UI::Image* bar = SceneKit::MakeImage("ProgressBar", frame->transform(), kLook.bar, Color::white(),
                                         SceneKit::SpriteOf(PanelArt::Bar(360, 20, Palette::White)));
    // A filled image draws only the share given by its fill amount; with a horizontal fill from
    // the left, half progress shows the left half. fillOrigin is a plain integer because its
    // meaning depends on the fill method, hence the cast.
    bar->type = UI::Image::Type::Filled;
    bar->fillMethod = UI::Image::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(UI::Image::OriginHorizontal::Left);
    bar->raycastTarget = false;

    UI::Text* figure =
        SceneKit::MakeText("LoadingText", root, kLook.figure, "0%", kLook.figureSize, Color::white());
    SceneKit::MakeText("Caption", root, kLook.caption, "LOADING", kLook.captionSize, kLook.captionColor);

    auto* loading = GameObject::Create("Loading")->AddComponent<Loading>();
    loading->originColor = kLook.originColor;
    loading->finishColor = kLook.finishColor;
    loading->progressBar = bar;
    loading->loadingText = figure;
}

}  // namespace Scenes
