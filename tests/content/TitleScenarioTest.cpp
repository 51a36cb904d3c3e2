// The title screen, reached by the in-game Back button: its music, and its start button entering "Main"
// through the loading scene.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "core/framework/GameMgr.h"
#include "core/framework/TimeMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/UiClick.h"

namespace {
class TitleScenarioTest : public ContentFixture {};
}  // namespace

TEST_F(TitleScenarioTest, StartButtonEntersMainThroughTheLoadingScene) {
    SceneManager::LoadScene(Scenes::kMain);
    SceneManager::FlushLoads();
    Step();
    // Back: the pause stack is cleared before the scene changes.
    TimeMgr::Instance()->Pause(PauseKey::PausePanelOpen);
    TimeMgr::Instance()->ForcePlay();
    SceneManager::LoadScene(Scenes::kTitle);
    SceneManager::FlushLoads();
    Step();
    ASSERT_EQ(Active(), Scenes::kTitle);
    EXPECT_EQ(Time::timeScale(), 1.f);
    auto* music = GameMgr::Instance()->audioMgr->backgroundAudioSource.get();
    EXPECT_EQ(music->clip->name(), "TitleBgm");
    EXPECT_TRUE(music->isPlaying());

    GameObject* start = GameObject::Find("StartButton");
    ASSERT_NE(start, nullptr);
    ClickUi(*engine, start);
    EXPECT_EQ(Active(), Scenes::kLoading);
    EXPECT_TRUE(StepUntil([] { return Active() == Scenes::kMain; }, 5.f));
    EXPECT_EQ(GameMgr::Instance()->audioMgr->backgroundAudioSource->clip->name(), "MainBgm");
    EXPECT_EQ(ErrorCount(), 0u);
}
