/*
 * Checks the tween helpers that animate colours, alpha, fill, position, size and counters. Tests
 * create tweens, step the game clock by fixed amounts and compare the target's fields part way and
 * at the end. Linear easing is set wherever a middle value is checked, so that it is simply the
 * average of start and end. The last two cases cover a target destroyed while its tween runs and
 * targets that are null from the start.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UI;

namespace {
class UiTweensTest : public UiFixture {};
}  // namespace

TEST_F(UiTweensTest, ColourFadeAndFillReachTheirEndsAndPassTheMiddle) {
    UI::Image* img = MakeImage("Img", {0, 0, 10, 10}, Color::white());
    Text* text = MakeGraphic<Text>("Text", {0, 0, 10, 10});
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    auto* world = MakeWith<WorldText>("World");
    DOFade(img, 0.f, 1.f)->SetEase(Ease::Linear);
    DOColor(text, Color::red(), 1.f)->SetEase(Ease::Linear);
    DOFade(group, 0.2f, 1.f)->SetEase(Ease::Linear);
    DOColor(world, Color(0, 0, 0, 0), 1.f)->SetEase(Ease::Linear);
    DOFillAmount(img, 1.5f, 1.f)->SetEase(Ease::Linear);  // the end is clamped to 1
    // Half way from 0 to the clamped end of 1 is 0.5, as checked below; an unclamped 1.5 would
    // give 0.75.
    img->fillAmount = 0.f;
    Step(0.25f);
    Step(0.25f);
    EXPECT_NEAR(img->color.a, 0.5f, 1e-4f);
    // The text was given no colour, so its start is the default, whose red is 50/255; the middle
    // is about 0.598.
    EXPECT_NEAR(text->color.r, (50 / 255.f + 1.f) / 2, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
    EXPECT_NEAR(world->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(img->fillAmount, 0.5f, 1e-4f);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(img->color, Color(1, 1, 1, 0));
    EXPECT_EQ(text->color, Color::red());
    EXPECT_FLOAT_EQ(img->fillAmount, 1.f);
}

TEST_F(UiTweensTest, AnchoredMovesAndSizesWorkInCanvasUnits) {
    RectTransform* panel = MakeRect("Panel", {0, 0, 200, 100});
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->SetAnchoredPosition({20, 50});
    DOAnchorPosY(panel, -78.f, 0.5f)->SetEase(Ease::Linear);
    // The delay starts this move as the Y move ends. Each writes only its own axis, so x is still
    // 20 at 0.25 s and y stays at -78 while x moves.
    DOAnchorPosX(panel, -250.f, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    DOSizeDelta(panel, {400, 300}, 0.5f)->SetEase(Ease::Linear);
    Step(0.25f);
    // Half way from 50 to -78: 50 - 128 / 2 = -14.
    EXPECT_NEAR(panel->anchoredPosition().y, -14.f, 1e-3f);
    EXPECT_NEAR(panel->anchoredPosition().x, 20.f, 1e-3f);
    EXPECT_NEAR(panel->sizeDelta().x, 300.f, 1e-3f);
    Step(0.25f);
    Step(0.25f);
    Step(0.25f);
    EXPECT_NEAR(panel->anchoredPosition().x, -250.f, 1e-3f);
    EXPECT_NEAR(panel->anchoredPosition().y, -78.f, 1e-3f);
    EXPECT_EQ(panel->sizeDelta(), (Vector2{400, 300}));

    // The Ref turns false once the tween is gone, so it can be tested after the panel is
    // destroyed, where a plain pointer could not.
    Ref<Tween> t = DOAnchorPos(panel, {0, 0}, 1.f);
    Destroy(panel->gameObject());
    Step();
    Step();
    EXPECT_FALSE(t);  // died with its target
}

TEST_F(UiTweensTest, CounterWritesWholeNumbersIntoTheText) {
    Text* text = MakeGraphic<Text>("Gold", {0, 0, 10, 10});
    DOCounter(text, 0, 420, 0.5f)->SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(text->text, "210");
    Step(0.25f);
    EXPECT_EQ(text->text, "420");
    // The optional function turns the whole number into the text to show; without one the bare
    // number is written.
    DOCounter(text, 2, 5, 0.3f, [](int v) { return "x" + std::to_string(v); });
    Step(0.3f);
    EXPECT_EQ(text->text, "x5");
}

TEST_F(UiTweensTest, AMissingTargetGivesADeadTweenAndAWarning) {
    // The cast picks the Graphic overload, since a bare nullptr would fit several. A null target
    // still returns a tween, so chained calls work, but its completion callback must not run.
    Tween* t = DOFade(static_cast<Graphic*>(nullptr), 0.f, 1.f)->SetDelay(1.f)->OnComplete([] { FAIL(); });
    EXPECT_FALSE(t->IsActive());
    DOAnchorPosX(nullptr, 1.f, 1.f);
    DOCounter(nullptr, 0, 1, 1.f);
    // Runs past the 1 s delay plus the 1 s duration, when a live tween would have completed and
    // hit FAIL.
    Advance(2.f);
    EXPECT_EQ(log().CountContaining("to animate"), 3u);
    EXPECT_EQ(ErrorCount(), 0u);
}
