/*
 * Checks that clicking a UI object carrying the click sound component plays one full-volume clip
 * per click through the effect channel, and nothing once that channel is switched off.
 */
#include "core/audio/ClickSound_UI.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "tests/core/fixtures/UiFixture.h"

namespace {
class ClickSound_UITest : public UiFixture {};
}  // namespace

TEST_F(ClickSound_UITest, EveryClickPlaysTheClickSoundUnlessEffectsAreOff) {
    Resources::RegisterAsset<AudioClip>("Audio/Click", Clip("Click", 0.05f));
    GameObject* go = MakeUi("Button", {0, 0}, {200, 200});
    go->AddComponent<ClickSound_UI>();
    go->SetActive(true);
    // Two clicks with no frame run between them still give two sounds.
    Click(go);
    Click(go);
    EXPECT_EQ(Plays("Click"), 2);
    EXPECT_FLOAT_EQ(AudioSystem::Current().played().back().volume, 1.f);
    root->audioMgr->SetSoundState(false, Sound::Effect);
    Click(go);
    EXPECT_EQ(Plays("Click"), 2);
}
