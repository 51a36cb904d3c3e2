// The tutorial on the real "Main": a fresh install plays the tutorial's own stage one frame after the scene
// starts, in the tutorial's skin with one free meteor and four passive buttons off, with two relay planets
// for its deadly step; once cleared the lobby stays; only Restart clears it.
#include <gtest/gtest.h>

#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "tests/content/ContentFixture.h"
#include "world/planet/Destructible.h"

namespace {

class TutorialScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        StageMgr::continueNum = 0;
        StageMgr::continueStartStageNum = 0;
    }
    void TearDown() override {
        StageMgr::continueNum = 0;
        ContentFixture::TearDown();
    }
    static bool Pending() { return SecurePrefs::Default().GetBool("IsTutorialFirst", true); }
    void LoadMain() {
        SceneManager::LoadScene("Main");
        SceneManager::FlushLoads();
    }
};

TEST_F(TutorialScenarioTest, AFreshInstallPlaysTheTutorialStageInItsSkinWithAFreeMeteor) {
    LoadMain();
    Step();
    Tutorial* tutorial = Tutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    StageMgr* stage = StageMgr::Instance();
    EXPECT_NE(stage->CurrentPlanetStage(), tutorial->planetStageGroup.get()) << "not before the first frame";
    Step();
    Step();
    EXPECT_EQ(stage->CurrentPlanetStage(), tutorial->planetStageGroup.get());
    // The planets a wave sends later are due, so that its kills can add up to its clear.
    ASSERT_GE(tutorial->planetStageGroup->GetTotalWaveNum(), 2);
    const PlanetStage& second = tutorial->planetStageGroup->stageGroup[1];
    EXPECT_GT(second.AuthoredPlanetNum(PlanetSize::Small), 0);
    EXPECT_EQ(second.smallPlanetNum, second.AuthoredPlanetNum(PlanetSize::Small));
    EXPECT_EQ(SecurePrefs::Default().GetInt("MeteorButton", 0), 1);
    auto* skin = GameObject::Find("MyPlanet/Skin")->GetComponent<Destructible>();
    ASSERT_NE(skin->info, nullptr);
    EXPECT_EQ(skin->info->fileName, "Skin_1") << "the first skin is worn, the tutorial's one is next";
    ASSERT_NE(tutorial->relay, nullptr);
    EXPECT_EQ(tutorial->relay->RemainRelay(), 2) << "the deadly step needs two relay planets";
    int off = 0;
    for (PassiveContentsButton_UI* b : GameObject::FindObjectsOfType<PassiveContentsButton_UI>(true)) {
        const bool switchedOff = b->passiveFileName == "PowerUp" || b->passiveFileName == "Recovery" ||
                                 b->passiveFileName == "Booster" || b->passiveFileName == "Shield";
        EXPECT_EQ(b->interactalbe, !switchedOff) << b->passiveFileName;
        off += switchedOff;
    }
    EXPECT_EQ(off, 4);
    // The tutorial's planet plays for the run only; nothing of the tutorial counts as progress.
    EXPECT_EQ(SecurePrefs::Default().GetInt("NextStage", 0), 0);
}

TEST_F(TutorialScenarioTest, OnceClearedMainOpensOnTheLobby) {
    LoadMainAsReturningPlayer();
    Advance(1.f);
    EXPECT_EQ(StageMgr::Instance()->CurrentPlanetStage(), StageMgr::Instance()->stagePlanet.front().get());
    EXPECT_EQ(SecurePrefs::Default().GetInt("MeteorButton", 0), 0);
    EXPECT_FALSE(Tutorial::Instance()->slideFinger->activeSelf());
}

TEST_F(TutorialScenarioTest, RestartClearsTheTutorialAndNextOrBackDoNot) {
    struct Case {
        const char* name;
        void (ButtonClick_UI::*press)();
        bool pendingAfter;
    };
    const Case cases[] = {
        {"Next", &ButtonClick_UI::NextStageButtonClicked, true},
        {"Back", &ButtonClick_UI::BackButtonClicked, true},
        {"Restart", &ButtonClick_UI::RestartButtonClicked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecurePrefs::Default().SetBool("IsTutorialFirst", true);
        SecurePrefs::Default().Save();
        LoadMain();
        Advance(0.5f);
        ASSERT_TRUE(Pending());
        (ButtonClick_UI::Instance()->*c.press)();
        Advance(0.5f);
        EXPECT_EQ(Pending(), c.pendingAfter);
        StageMgr::continueNum = 0;
    }
}

}  // namespace
