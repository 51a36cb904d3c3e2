// The lobby's stage arrows on the real "Main": they step through the stages in the lobby, leave with the
// rest of the lobby when a stage run or an endless run starts (a tap on them then would change the stage
// under the run), and are there again in the lobby the run returns to.
#include <gtest/gtest.h>

#include <string>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/ui/Text.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/UiClick.h"

namespace {

constexpr int kSecondWorldStage = 12;  // the endless mode's button shows from the second world on

class LobbyArrowScenarioTest : public ContentFixture {
  protected:
    void TearDown() override {
        StageMgr::continueNum = 0;
        ContentFixture::TearDown();
    }
    void Click(const std::string& path) {
        GameObject* go = GameObject::Find("Canvas/" + path);
        ASSERT_NE(go, nullptr) << path;
        ClickUi(*engine, go);
    }
    static bool Shown(const std::string& path) {
        GameObject* go = GameObject::Find("Canvas/" + path);
        return go && go->activeInHierarchy();
    }
    // The lobby's prompts a player meets on coming to the second world (each newly unlocked item, the rating
    // request) closed by their buttons.
    void DismissPrompts() {
        for (int i = 0; i < 40; ++i) {
            GameObject* button = nullptr;
            for (UI::Text* t : GameObject::FindObjectsOfType<UI::Text>())
                if ((t->text == "OK" || t->text == "LATER") && t->gameObject()->activeInHierarchy())
                    button = t->gameObject();
            if (!button) return;
            ClickUi(*engine, button);
            Advance(0.5f);
        }
    }
    static void ExpectArrows(bool shown, const char* when) {
        for (const char* arrow : {"StageSelect/LeftArrow", "StageSelect/RightArrow"})
            EXPECT_EQ(Shown(arrow), shown) << arrow << " " << when;
    }
    // The lobby with a stage below the newest one selected, so that both arrows show.
    void OpenLobby() {
        SecurePrefs::Default().SetInt("NextStage", kSecondWorldStage);
        LoadMainAsReturningPlayer();
        Advance(2.f);
        DismissPrompts();
        Click("StageSelect/LeftArrow");
        Advance(0.2f);
        ASSERT_EQ(StageMgr::Instance()->currentStageNum, kSecondWorldStage - 1);
    }
};

TEST_F(LobbyArrowScenarioTest, TheArrowsLeaveWithTheLobbyForEveryRunAndComeBackInTheLobby) {
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "endless run" : "stage run");
        OpenLobby();
        ExpectArrows(true, "in the lobby");
        if (endless) {
            Click("InfinityModeButton");
            Advance(1.f);
            ASSERT_TRUE(InfinityModeMgr::IsInfinityMode());
            ExpectArrows(true, "in the endless lobby");
            Click("InfinityStartButton");
        } else {
            Click("StageSelect/StartButton");
        }
        Advance(3.f);
        ASSERT_TRUE(Shown("PauseButton")) << "the run is being played";
        ExpectArrows(false, "during the run");
        const int stage = StageMgr::Instance()->currentStageNum;

        // Paused and restarted: the lobby comes back with its arrows.
        Click("PauseButton");
        Advance(0.2f);
        Click("PausePanel/Panel/RestartButton");
        Ref<StageMgr> old = StageMgr::Instance();
        ASSERT_TRUE(StepUntil([&] {
            StageMgr* now = StageMgr::Instance();
            return SceneManager::GetActiveScene().name == "Main" && now && now != old.get();
        }));
        Advance(2.f);
        EXPECT_EQ(StageMgr::Instance()->currentStageNum, kSecondWorldStage);
        EXPECT_EQ(stage, kSecondWorldStage - 1) << "the run kept the stage it started with";
        EXPECT_TRUE(Shown("StageSelect/LeftArrow")) << "back in the lobby";
    }
}

}  // namespace
