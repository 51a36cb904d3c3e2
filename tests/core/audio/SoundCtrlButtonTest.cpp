/*
 * Checks that a sound button takes over the stored switch when its object becomes active, then
 * flips its own state and sprite on each click while the audio manager's value stays as it was.
 * The channel and both sprites are set before activation, so they are in place when the button
 * first shows itself.
 */
#include "core/audio/SoundCtrlButton.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "tests/core/fixtures/UiFixture.h"

namespace {
class SoundCtrlButtonTest : public UiFixture {
  protected:
    SoundCtrlButton* MakeButton(Sound sound) {
        GameObject* go = MakeUi("Switch", {0, 0}, {200, 200});
        auto* button = go->AddComponent<SoundCtrlButton>();
        button->sound = sound;
        button->soundOnSprite = on;
        button->muteSprite = off;
        go->SetActive(true);
        return button;
    }
    std::shared_ptr<Sprite> on = Sprite::Create(Texture::Create(1, 1));
    std::shared_ptr<Sprite> off = Sprite::Create(Texture::Create(1, 1));
};
}  // namespace

TEST_F(SoundCtrlButtonTest, ShowsTheStoredSwitchAndFlipsOnEveryClickWithoutStoring) {
    // Only effects are switched off, so the loop covers one button that starts on and one that
    // starts off.
    root->audioMgr->SetSoundState(false, Sound::Effect);
    for (Sound sound : {Sound::Bgm, Sound::Effect}) {
        SCOPED_TRACE(static_cast<int>(sound));
        bool stored = root->audioMgr->GetSoundState(sound);
        SoundCtrlButton* button = MakeButton(sound);
        EXPECT_EQ(button->state, stored);
        EXPECT_EQ(button->image->sprite, stored ? on : off);
        Click(button->gameObject());
        EXPECT_EQ(button->state, !stored);
        EXPECT_EQ(button->image->sprite, stored ? off : on);
        Click(button->gameObject());
        EXPECT_EQ(button->state, stored);
        EXPECT_EQ(root->audioMgr->GetSoundState(sound), stored) << "the click stores nothing";
        // The next button gets the same place and size, so this one is removed first.
        Destroy(button->gameObject());
        Step();
    }
}
