/*
 * Runs the stage manager on small hand-built scenes: its labels, stored progress, the end of a
 * stage, the held selection arrow and the reward wheel. Preferences carry the progress and the
 * wallet's balances, so they are written before the objects that start from them are built. Kills
 * are reported by calling DestoryPlanet, with no shot fired, and time moves just through Step and
 * Advance. The reward tests add a wallet, counters and a wheel to the same kind of scene.
 */
#include "core/stage/StageMgr.h"

#include <gtest/gtest.h>

#include "core/anim/NumberAnim_UI.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/GoldMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/shop/Roulette.h"
#include "tests/core/fixtures/StageTestHelpers.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class StageMgrTest : public HeadlessFixture {
  protected:
    static SecurePrefs& Prefs() { return SecurePrefs::Default(); }
};

TEST_F(StageMgrTest, StageLabels) {
    StageScene s = StageScene::Make(60);
    struct Case {
        int stage;
        const char* label;
    };
    // The label is the stage's place within its world of ten: 10 % 10 = 0 gives "1", and 19 % 10 =
    // 9 is the last place, which gives "BOSE".
    const Case cases[] = {{0, "1"}, {8, "9"}, {9, "BOSE"}, {10, "1"}, {19, "BOSE"}, {59, "BOSE"}};
    for (const Case& c : cases) EXPECT_EQ(StageMgr::GetStageText(c.stage), c.label) << c.stage;
    // An interval of 0 means no division into worlds: stage 9 becomes plain "10", with no boss
    // label and no division by zero.
    s.worlds->worldInterval = 0;
    EXPECT_EQ(StageMgr::GetStageText(9), "10");
    // Set last because the tutorial flag overrides the number and would hide the checks above.
    Prefs().SetBool("IsTutorialFirst", true);
    EXPECT_EQ(StageMgr::GetStageText(9), "TUTORIAL");
}

TEST_F(StageMgrTest, LobbyAndPlayLabels) {
    StageScene s = StageScene::Make(60, 6);
    auto* lobby = MakeWith<UI::Text>("StageText");
    auto* play = MakeWith<UI::Text>("PlayText");
    s.stage->stageText = lobby;
    auto* mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
    struct Case {
        const char* name;
        int lobbyIndex;
        bool tutorial, endless;
        const char* lobbyLabel;
        const char* playLabel;
    };
    // Index 60 is one past the last stage. The lobby then announces more to come, while the play
    // label keeps to the last world, 5, and 60 % 10 = 0 gives "1". Endless mode changes just the
    // play label; the lobby still shows the selected stage.
    const Case cases[] = {
        {"first stage", 0, false, false, "W0 : <color=yellow>1</color>", "W0 1"},
        {"boss stage", 19, false, false, "W1 : <color=red>BOSE</color>", "W1 BOSE"},
        {"every stage unlocked", 60, false, false, "COMING SOON !", "W5 1"},
        {"tutorial", 3, true, false, "TUTORIAL", "TUTORIAL"},
        {"endless", 3, false, true, "W0 : <color=yellow>4</color>", "INFINITY"},
    };
    // The rows share one scene, so the index and both flags are written anew for a row, or the
    // tutorial row would spoil the endless one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.stage->currentStageNum = c.lobbyIndex;
        Prefs().SetBool("IsTutorialFirst", c.tutorial);
        mode->isInfinityMode = c.endless;
        s.stage->SetStageText();
        s.stage->SetStageText(play);
        EXPECT_EQ(lobby->text, c.lobbyLabel);
        EXPECT_EQ(play->text, c.playLabel);
    }
    s.stage->stageText = nullptr;
    s.stage->SetStageText();  // no label to write: nothing happens
}

TEST_F(StageMgrTest, ChainedStageAndStageScaling) {
    StageScene s = StageScene::Make(10);
    s.stage->currentStageNum = 5;
    EXPECT_EQ(s.stage->CurrentStageNum(), 5);
    // A chain of stages overrides the selected stage 5: start 2 plus 2 continued gives stage 4,
    // which the scaling below then uses.
    StageMgr::continueStartStageNum = 2;
    StageMgr::continueNum = 2;
    EXPECT_EQ(s.stage->CurrentStageNum(), 4);
    s.stage->increaseEnemyMissileSolidity = 0.5f;
    // A solidity of 0 stays 0 at any stage instead of gaining the per-stage amount.
    EXPECT_EQ(s.stage->PlanetSolidityOfStage(0.f, 3.f), 0.f);
    // A fixed amount per stage: 10 + 4 * 3 = 22.
    EXPECT_EQ(s.stage->PlanetSolidityOfStage(10.f, 3.f), 22.f);
    // A share of the base per stage: 10 * (1 + 4 * 0.5) = 30.
    EXPECT_EQ(s.stage->IncreaseEnemyMissileSolidity(10.f), 30.f);
    EXPECT_EQ(s.stage->EnemyHPOfStage(7.f), 7.f);
    // These two are static and outlive the scene; left set, they would make later tests play stage
    // 4.
    StageMgr::continueNum = 0;
    StageMgr::continueStartStageNum = 0;
}

TEST_F(StageMgrTest, StoredProgressIsClampedToTheStageList) {
    for (int stored : {-4, 3, 99}) {
        Prefs().SetInt("NextStage", stored);
        StageScene s = StageScene::Make(10);
        // With ten stages, -4 becomes 0 and 99 becomes 10. The upper end is one past the last
        // index, 9, and stands for every stage being unlocked.
        EXPECT_EQ(s.stage->nextStageNum, std::clamp(stored, 0, 10)) << stored;
        EXPECT_EQ(s.stage->currentStageNum, s.stage->nextStageNum);
    }
}

TEST_F(StageMgrTest, OneWaveStageClearsOnItsLastKillAndUnlocksOnlyTheFurthestStage) {
    struct Case {
        int stored, played;
        int nextAfter;
    };
    // Clearing stage 0 with progress 0 moves progress to 1. Replaying stage 2 with progress 5 must
    // leave 5 and not pull it back to 3.
    const Case cases[] = {{0, 0, 1}, {5, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "NextStage " << c.stored << ", playing " << c.played);
        Prefs().SetInt("NextStage", c.stored);
        StageScene s = StageScene::Make(10, 1, 10, 3);
        StageMgr* stage = s.stage;
        stage->currentStageNum = c.played;
        stage->StartStage();
        stage->DestoryPlanet(false);
        stage->DestoryPlanet(false);
        EXPECT_FALSE(stage->endStage);
        stage->DestoryPlanet(false);
        EXPECT_TRUE(stage->endStage);
        EXPECT_EQ(stage->clearWaveNum, 1);
        EXPECT_EQ(Prefs().GetInt("NextStage"), c.nextAfter);
    }
}

TEST_F(StageMgrTest, BothEndsStopPlayButOnlyAClearLogsClear) {
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear ? "cleared" : "failed");
        StageScene s = StageScene::Make(10, 1, 10, 3);
        int ended = 0;
        s.stage->StageClearEvent.Add([&ended] { ++ended; });
        s.stage->StartStage();
        // Opened after the start, so just the lines of the ending are counted.
        Log::Capture capture;
        if (clear)
            for (int i = 0; i < 3; ++i) s.stage->DestoryPlanet(false);
        else
            s.stage->StageFailed();
        Advance(0.5f);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(capture.CountContaining("CLEAR"), clear ? 1u : 0u);
    }
}

TEST_F(StageMgrTest, KillingTheBossFirstClearsWithEscortsAlive) {
    StageScene s = StageScene::Make(10, 1, 10, 3);
    auto stage = std::make_shared<PlanetStageGroup>();
    // Four zero counts mean no relay planets: the wave is just the boss on its default cell and
    // two escorts beside it.
    stage->stageGroup.push_back(
        PlanetStage(0, 0, 0, 0, 1.f,
                    {StagePlanet{.isBose = true, .planetSize = PlanetSize::Biggest},
                     StagePlanet{.coordinate = {1, 0}}, StagePlanet{.coordinate = {2, 0}}}));
    // Replaces the stage before StartStage, which then plays the boss wave.
    s.stage->stagePlanet[0] = stage;
    s.stage->StartStage();
    s.stage->DestoryPlanet(true);
    EXPECT_TRUE(s.stage->endStage);
    // The boss has its own counter. One boss kill ends the stage with both escorts alive and still
    // moves progress from 0 to 1.
    EXPECT_EQ(s.stage->killNum, 0);
    EXPECT_EQ(s.stage->boseKillNum, 1);
    EXPECT_EQ(Prefs().GetInt("NextStage"), 1);
}

// Holding the right arrow from stage 0 with "NextStage" 30.
TEST_F(StageMgrTest, HeldArrowRepeatsFasterAndStopsAtTheFurthestStage) {
    Prefs().SetInt("NextStage", 30);
    StageScene s = StageScene::Make(60);
    StageMgr* stage = s.stage;
    stage->currentStageNum = 0;
    stage->stageSelectLeftButton = MakeObject("Left");
    stage->stageSelectrightButton = MakeObject("Right");
    stage->Press_Right();
    stage->PressStageButton();
    std::vector<float> steps;
    float t = 0.f;
    // A frame of about 0.004 s keeps the measured times within the 0.01 s tolerance.
    const float dt = 1.f / 240.f;
    int last = 0;
    // Thirty steps at no more than 0.1 s after the first half second take under 3.5 s, so the
    // remaining time shows that the hold really stops at stage 30.
    while (t < 6.f) {
        Step(dt);
        t += dt;
        if (stage->currentStageNum != last) {
            steps.push_back(t);
            last = stage->currentStageNum;
        }
    }
    ASSERT_GE(steps.size(), 3u);
    // The first repeat waits half a second; the next gaps are 0.1 s and then 0.095 s, so they
    // shrink while the arrow is held.
    EXPECT_NEAR(steps[0], 0.5f, 0.01f);
    EXPECT_NEAR(steps[1], 0.6f, 0.01f);
    EXPECT_NEAR(steps[2], 0.695f, 0.01f);
    EXPECT_EQ(stage->currentStageNum, 30);
    // One entry for a frame in which the index changed: thirty entries for thirty stages mean that
    // no frame skipped one.
    EXPECT_EQ(steps.size(), 30u);
    EXPECT_FALSE(stage->stageSelectrightButton->activeSelf());
    EXPECT_TRUE(stage->stageSelectLeftButton->activeSelf());
    // No click sound is loaded here, so playing it leaves a log line, and counting those lines
    // counts the clicks.
    EXPECT_EQ(log().CountContaining("Not Found Audio Key : Click"), 30u)
        << "one click per step, none at the end";

    stage->PointerUpStageButton();
    // One call more than there are stages to go back, to show that the index stops at 0.
    for (int i = 0; i < 31; ++i) stage->DownStage();
    EXPECT_EQ(stage->currentStageNum, 0);
    EXPECT_FALSE(stage->stageSelectLeftButton->activeSelf());
    EXPECT_TRUE(stage->stageSelectrightButton->activeSelf());
}

class RewardStepTest : public StageMgrTest {
  protected:
    // A cleared run that earned 420 gold and 14 diamonds, and a wheel of one sector.
    void SetUpRun(GoldAndDiamond kind, float value) {
        s = StageScene::Make(10);
        GameObject* walletObject = MakeObject("GoldMgr");
        wallet = walletObject->AddComponent<GoldMgr>();
        GoldMgr::SetInstance(wallet);
        // Builds a counter with its label linked by hand; the tests read the final number from
        // that label.
        auto counter = [&](const char* name) {
            auto* text = MakeWith<UI::Text>(name);
            auto* anim = text->gameObject()->AddComponent<NumberAnim_UI>();
            anim->text = text;
            return anim;
        };
        s.stage->goldTextAnim = counter("Gold");
        s.stage->diamondTextAnim = counter("Diamond");
        s.stage->adsRatioText = MakeWith<UI::Text>("Ratio");
        s.stage->adsGoldIcon = MakeObject("GoldIcon");
        s.stage->adsDiamondIcon = MakeObject("DiamondIcon");
        GameObject* wheelObject = MakeObject("Roulette");
        // Kept inactive while its parts are wired up. The reward step has to open it, which
        // SpinAndClose checks.
        wheelObject->SetActive(false);
        auto* wheel = wheelObject->AddComponent<Roulette>();
        wheel->exitPanel = wheelObject->AddComponent<RouletteExitPanel>();
        wheel->exitPanel->panel = wheelObject;
        wheel->board = MakeObject("Board", wheelObject)->transform();
        // With a single sector the draw is certain, so a test knows its prize.
        auto* item = MakeWith<RouletItem>("Sector", wheelObject);
        item->goldAndDiamond = kind;
        item->value = value;
        wheel->rouletteItems.push_back(item);
        s.stage->roulette = wheel;
        s.stage->stageResult = true;
        s.stage->totalGold = 420;
        s.stage->totalDiamond = 14;
    }
    // Opens the wheel, waits out the spin, taps to close it and leaves a second for the counters
    // to reach their final numbers. A failed ASSERT here leaves just this helper, not the test
    // that called it.
    void SpinAndClose() {
        s.stage->RewardStep();
        ASSERT_TRUE(s.stage->roulette->gameObject()->activeSelf());
        Advance(5.1f);
        UI::PointerEventData tap;
        s.stage->roulette->exitPanel->OnPointerClick(tap);
        Advance(1.f);
    }
    StageScene s;
    GoldMgr* wallet = nullptr;
};

TEST_F(RewardStepTest, SectorsPayTheirKind) {
    struct Case {
        GoldAndDiamond kind;
        float value;
        int goldGained, diamondsGained;
        const char* ratio;
        const char* goldShown;
        const char* diamondShown;
    };
    // A gold sector multiplies the run's 420 gold, and the wallet gets just the part on top: x1.5
    // shows 630 and pays 210. A diamond sector adds its whole part to the 14 earned: 2.7 shows 16
    // and pays 2, though the label keeps 2.7.
    const Case cases[] = {
        {GoldAndDiamond::Gold, 2.f, 420, 0, "x2", "840", "14"},
        {GoldAndDiamond::Gold, 1.5f, 210, 0, "x1.5", "630", "14"},
        {GoldAndDiamond::Diamond, 5.f, 0, 5, "5", "420", "19"},
        {GoldAndDiamond::Diamond, 2.7f, 0, 2, "2.7", "420", "16"},  // only the whole part is paid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Reset for each row before its wallet is built, since the row before has raised the
        // stored balances.
        Prefs().SetInt("Gold", 1000);
        Prefs().SetInt("Diamond", 50);
        SetUpRun(c.kind, c.value);
        SpinAndClose();
        EXPECT_EQ(wallet->Gold() - 1000, c.goldGained);
        EXPECT_EQ(wallet->Diamond() - 50, c.diamondsGained);
        EXPECT_EQ(s.stage->adsRatioText->text, c.ratio);
        EXPECT_EQ(s.stage->goldTextAnim->text->text, c.goldShown);
        EXPECT_EQ(s.stage->diamondTextAnim->text->text, c.diamondShown);
        EXPECT_EQ(s.stage->adsGoldIcon->activeSelf(), c.kind == GoldAndDiamond::Gold);
        EXPECT_EQ(s.stage->adsDiamondIcon->activeSelf(), c.kind == GoldAndDiamond::Diamond);
    }
}

TEST_F(RewardStepTest, AFailedRunGetsNoWheel) {
    Prefs().SetInt("Gold", 1000);
    SetUpRun(GoldAndDiamond::Gold, 2.f);
    s.stage->stageResult = false;
    s.stage->RewardStep();
    // Longer than the 5.1 s given to a spin, so a wheel that opened or paid late would be noticed.
    Advance(6.f);
    EXPECT_FALSE(s.stage->roulette->gameObject()->activeSelf());
    EXPECT_EQ(wallet->Gold(), 1000);
}

}  // namespace
