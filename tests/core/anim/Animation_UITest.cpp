#include "core/anim/Animation_UI.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class Animation_UITest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        anim = MakeWith<Animation_UI>("UiAnimation");
        progress = MakeWith<UI::RectTransform>("StageProgress");
        anim->progressRt = progress;
    }
    float Alpha() {
        auto* group = progress->gameObject()->GetComponent<UI::CanvasGroup>();
        return group ? group->alpha : 1.f;
    }
    Animation_UI* anim = nullptr;
    UI::RectTransform* progress = nullptr;
};

// The shop opened soon after the lobby showed: the short fade-out began after the long fade-in and ended
// first, and the fade-in then brought the progress's number back over the wallet. Either way round, the
// later operation decides.
TEST_F(Animation_UITest, TheLastFadeOfTheProgressDecidesItsLookWhateverFadeWasUnderWay) {
    struct Case {
        const char* what;
        bool hideLast;
        float alpha, y;
    };
    const Case cases[] = {
        {"hidden while showing", true, 0.f, Animation_UI::kSlides.progress.hidden},
        {"shown while hiding", false, 1.f, Animation_UI::kSlides.progress.shown},
    };
    auto show = [this](bool hide) { hide ? anim->HideProgress() : anim->OpenProgress(); };
    for (const Case& c : cases) {
        show(!c.hideLast);
        Advance(0.1f);
        show(c.hideLast);
        Advance(Animation_UI::kSlideTime + 0.2f);
        EXPECT_FLOAT_EQ(Alpha(), c.alpha) << c.what;
        EXPECT_FLOAT_EQ(progress->anchoredPosition().y, c.y) << c.what;
    }
}

}  // namespace
