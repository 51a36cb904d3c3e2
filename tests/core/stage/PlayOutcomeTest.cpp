/*
 * Plays numbered stages in a small registered scene and compares the one-line summary of the last
 * outcome with literal text. SetUp registers the scene's builder, puts the outcome on a lasting
 * root and loads the scene; Play then raises the start event, starts the stage and reports kills,
 * and Line turns the current outcome into text. A load builds a new stage, wallet and button
 * object, so the tests look these up through Instance() and keep just the outcome pointer.
 */
#include "core/stage/PlayOutcome.h"

#include <gtest/gtest.h>

#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/core/fixtures/StageTestHelpers.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// "Main" holds stages of three planets in one wave, a wallet paying 30 gold a kill and the start buttons;
// the outcome sits on a root that survives loads.
class PlayOutcomeTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        SceneManager::Register("Main", 1, [] {
            StageScene::Make(10, 1, 10, 3);
            GameObject* go = GameObject::Create("GoldMgr");
            // The wallet stays inactive until its 90 gold is set, so nothing that runs on
            // activation sees the default. 90 gold over three planets gives the 30 a kill the
            // expected lines count on.
            go->SetActive(false);
            auto* wallet = go->AddComponent<GoldMgr>();
            wallet->baseGold_Stage = 90;
            go->SetActive(true);
            GoldMgr::SetInstance(wallet);
            GameObject::Create("Buttons")->AddComponent<ButtonClick_UI>();
        });
        GameObject* root = MakeObject("GameMgr");
        // Marked before the load, so the outcome is already present when the scene's buttons are
        // built.
        DontDestroyOnLoad(root);
        outcome = root->AddComponent<PlayOutcome>();
        SceneManager::LoadScene("Main");
        Step();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }

    // Starts stage `index` (0-based) the way the start button announces it, then takes `kills` planets.
    static void Play(int index, int kills) {
        StageMgr* stage = StageMgr::Instance();
        stage->currentStageNum = index;
        ButtonClick_UI::Instance()->OnStartButtonClickEvent.Raise();
        stage->StartStage();
        for (int i = 0; i < kills; ++i) stage->DestoryPlanet(false);
    }
    std::string Line() const { return PlayOutcome::Describe(outcome->Current()); }

    PlayOutcome* outcome = nullptr;
};

TEST_F(PlayOutcomeTest, ReportsHowTheStageWent) {
    struct Case {
        const char* name;
        bool start, tutorial;
        int index, kills;
        bool fail;
        const char* line;
    };
    const Case cases[] = {
        {"nothing played", false, false, 0, 0, false, "no stage played"},
        {"cleared", true, false, 0, 3, false, "stage 1 cleared, 3 planets, 90 gold"},
        {"failed", true, false, 4, 1, true, "stage 5 failed, 1 planet, 30 gold"},
        {"cut short", true, false, 1, 2, false, "stage 2 unfinished, 2 planets, 60 gold"},
        {"the tutorial is no numbered stage", true, true, 0, 3, false, "no stage played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so a row tears that down first and begins
        // with a new outcome; the last row's scene is left to the framework's own TearDown.
        TearDown();
        SetUp();
        // Written before Play, so the flag is in place when the start event is raised.
        SecurePrefs::Default().SetBool("IsTutorialFirst", c.tutorial);
        if (c.start) Play(c.index, c.kills);
        if (c.fail) StageMgr::Instance()->StageFailed();
        Advance(0.5f);
        EXPECT_EQ(Line(), c.line);
    }
}

TEST_F(PlayOutcomeTest, TheEndedStageOutlivesTheReloadUntilTheNextRunEnds) {
    Play(0, 3);
    Advance(0.5f);  // past the end event
    SceneManager::LoadScene("Main");
    Step();
    EXPECT_EQ(Line(), "stage 1 cleared, 3 planets, 90 gold");
    ButtonClick_UI::Instance()->OnInfinityModeStartButtonClickEvent.Raise();
    EXPECT_EQ(Line(), "stage 1 cleared, 3 planets, 90 gold") << "an endless run is not a numbered stage";
    // Index 1 is stage 2; its single kill pays 30 gold, so nothing of the earlier 90 may carry
    // over.
    Play(1, 1);
    StageMgr::Instance()->StageFailed();
    Advance(0.5f);
    SceneManager::LoadScene("Main");
    Step();
    EXPECT_EQ(Line(), "stage 2 failed, 1 planet, 30 gold");
}

}  // namespace
