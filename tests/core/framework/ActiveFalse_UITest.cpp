/*
 * Clicks through a small panel to check which clicks close it: the component sits on a backdrop
 * and deactivates its target only when the backdrop itself was hit. Clicks on children must leave
 * the panel open, whether or not the child handles them.
 */
#include "core/framework/ActiveFalse_UI.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/core/fixtures/UiFixture.h"

namespace {
class ActiveFalse_UITest : public UiFixture {};
}  // namespace

TEST_F(ActiveFalse_UITest, OnlyAClickOnTheBackdropItselfClosesThePanel) {
    GameObject* panel = MakeUi("Panel", {0, 0}, {1080, 1920});
    panel->SetActive(true);
    GameObject* backdrop = MakeUi("Backdrop", {0, 0}, {1080, 1920}, panel);
    backdrop->AddComponent<ActiveFalse_UI>()->target = panel;
    backdrop->SetActive(true);
    GameObject* button = MakeUi("OkButton", {0, -300}, {300, 120}, backdrop);
    button->AddComponent<UI::Button>();
    button->SetActive(true);
    // Button and label sit 300 units either side of the middle and are 120 high, so the backdrop's
    // middle stays uncovered.
    GameObject* label = MakeUi("Label", {0, 300}, {300, 120}, backdrop);
    label->SetActive(true);

    Click(button);
    EXPECT_TRUE(panel->activeSelf()) << "a child button";
    Click(label);
    EXPECT_TRUE(panel->activeSelf())
        << "a child without a handler: the click reaches the backdrop, not on it";
    // This click comes last because it deactivates the panel that holds all the other objects.
    Click(backdrop);
    EXPECT_FALSE(panel->activeSelf());
}
