/*
 * Checks that the vibration button shows the stored switch once active and that a click changes
 * its state and sprite but not the value held by the vibration manager.
 */
#include "core/audio/VibrationCtrlButton.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "tests/core/fixtures/UiFixture.h"

namespace {
class VibrationCtrlButtonTest : public UiFixture {};
}  // namespace

TEST_F(VibrationCtrlButtonTest, ShowsTheStoredSwitchAndFlipsOnEveryClickWithoutStoring) {
    auto on = Sprite::Create(Texture::Create(1, 1)), off = Sprite::Create(Texture::Create(1, 1));
    // The switch is on by default, so storing off first shows that the button reads the stored
    // value.
    root->vibrationMgr->SetVibrationState(false);
    GameObject* go = MakeUi("Vibration", {0, 0}, {200, 200});
    auto* button = go->AddComponent<VibrationCtrlButton>();
    button->vibrationOnSprite = on;
    button->vibrationOffSprite = off;
    go->SetActive(true);
    EXPECT_FALSE(button->state);
    EXPECT_EQ(button->image->sprite, off);
    Click(go);
    EXPECT_TRUE(button->state);
    EXPECT_EQ(button->image->sprite, on);
    EXPECT_FALSE(root->vibrationMgr->GetVibrationState()) << "the click stores nothing";
}
