// The bought dragon on the real "Main" scene: owned through the stored flag, it joins the run from the
// next lobby load (never during the first-run tutorial), breathes twenty shots across the field about a
// second after the start, counts its cool time down on the HUD mask and stops when play ends.
#include <gtest/gtest.h>

#include "core/stage/StageMgr.h"
#include "engine/ui/Image.h"
#include "tests/content/weapons/MotionFixture.h"
#include "weapons/dragon/Dragon.h"
#include "weapons/dragon/DragonMissile.h"

namespace {

class DragonScenarioTest : public PlayingFixture {
  protected:
    void Load(bool owned, bool tutorial = false) {
        SecurePrefs::Default().SetBool(DragonMgr::kOwnedKey, owned);
        LoadMainAsReturningPlayer();
        if (tutorial) {
            SecurePrefs::Default().SetBool("IsTutorialFirst", true);
            SceneManager::LoadScene("Main");
            SceneManager::FlushLoads();
        }
        Step();
        if (GameObject* waves = GameObject::Find("EnemyMgr")) waves->SetActive(false);
        mgr = GameObject::FindObjectOfType<DragonMgr>(true);
        dragon = GameObject::FindObjectOfType<Dragon>(true);
    }
    void Start() {
        ButtonClick_UI::Instance()->StartButtonClicked();
        Step();
    }
    bool DragonShown() const { return dragon && dragon->gameObject()->activeInHierarchy(); }

    DragonMgr* mgr = nullptr;
    Dragon* dragon = nullptr;
};

TEST_F(DragonScenarioTest, JoinsARunOnlyWhenOwnedAndNotInTheFirstRunTutorial) {
    struct Case {
        const char* name;
        bool owned;
        bool tutorial;
        bool joins;
    };
    for (const Case& c : {Case{"owned", true, false, true}, Case{"not owned", false, false, false},
                          Case{"owned, first-run tutorial", true, true, false}}) {
        SCOPED_TRACE(c.name);
        Load(c.owned, c.tutorial);
        ASSERT_NE(mgr, nullptr);
        ASSERT_NE(dragon, nullptr);
        EXPECT_EQ(mgr->isBound, c.joins);
        if (!c.tutorial) Start();
        EXPECT_EQ(DragonShown(), c.joins);
    }
}

TEST_F(DragonScenarioTest, APurchaseInTheLobbyActsFromTheNextLobbyLoad) {
    Load(false);
    SecurePrefs::Default().SetBool(DragonMgr::kOwnedKey, true);  // bought while the lobby is open
    Start();
    EXPECT_FALSE(DragonShown());
    Load(true);
    Start();
    EXPECT_TRUE(DragonShown());
}

TEST_F(DragonScenarioTest, BreathesTwentyShotsEachWithItsOwnDamageAndStopsWhenPlayEnds) {
    Load(true);
    Start();
    ASSERT_TRUE(DragonShown());
    ASSERT_NE(dragon->maskImage, nullptr);
    EXPECT_TRUE(mgr->coolTime && mgr->coolTime->activeSelf());
    EXPECT_FALSE(mgr->coolTime_Infinity && mgr->coolTime_Infinity->activeSelf());
    // It flies in for a second, then the volley: twenty shots 0.05 s apart.
    Play(0.9f);
    EXPECT_EQ(dragon->shots, 0);
    ASSERT_TRUE(PlayUntil([&] { return dragon->shots > 0; }, 0.5f));
    ASSERT_TRUE(PlayUntil([&] { return dragon->shots >= Dragon::kShots; }, 1.5f));
    Play(0.2f);
    EXPECT_EQ(dragon->shots, Dragon::kShots);
    EXPECT_EQ(dragon->volleys, 1);
    // The mask counts the cool time down from the start of the fly-in.
    EXPECT_LT(dragon->maskImage->fillAmount, 1.f);
    EXPECT_GT(dragon->maskImage->fillAmount, 0.f);

    // Each missile keeps its own damage: one that touched a piece of solidity 5 deals 40, one that did
    // not still deals 10 (no player bonuses in this run).
    std::vector<DragonMissile*> flying;
    for (DragonMissile* m : GameObject::FindObjectsOfType<DragonMissile>())
        if (m->IsFlying()) flying.push_back(m);
    ASSERT_GE(flying.size(), 2u);
    flying[0]->solidity = 5.f * DragonMissile::kPieceFactor + DragonMissile::kBaseSolidity;
    EXPECT_FLOAT_EQ(flying[0]->GetSolidity(), 40.f);
    EXPECT_FLOAT_EQ(flying[1]->GetSolidity(), 10.f);

    // The end of play stops and hides it: no more volleys.
    StageMgr::Instance()->StageClearEvent.Raise();
    Step();
    EXPECT_FALSE(DragonShown());
    EXPECT_FALSE(mgr->coolTime->activeSelf());
    const int shots = dragon->shots;
    Play(dragon->reloadTime + 2.f);
    EXPECT_EQ(dragon->shots, shots);
}

TEST_F(DragonScenarioTest, ARefusedReloadTimeLeavesItParkedWithALogLine) {
    Load(true);
    dragon->reloadTime = 0.f;
    Start();
    EXPECT_TRUE(Logged("Dragon: a reload time of"));
    Play(2.5f);
    EXPECT_EQ(dragon->shots, 0);
}

}  // namespace
