#include "lobby/skins/SkinEffect.h"

#include <gtest/gtest.h>

#include "core/framework/PoolMgr.h"
#include "core/stage/GoldMgr.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "lobby/skins/SkinEquipment.h"
#include "tests/support/HeadlessFixture.h"

namespace {

std::shared_ptr<ShooterInfo> Skin(const std::string& name) {
    return std::make_shared<ShooterInfo>(name, "Skin", 0, Info());
}

std::shared_ptr<AbilityInfo> Ability(int level, int max) {
    auto a = std::make_shared<AbilityInfo>("IncreaseGold", "", "", max, 0, false, false, 100.f, 10.f, 0.f,
                                           1.f, Price());
    a->level = level;
    return a;
}

class SkinEffectTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        MakeWith<PoolMgr>("PoolMgr");
        wallet = MakeWith<GoldMgr>("GoldMgr");
        database = MakeWith<ItemDatabase>("ItemDatabase");
        effects = MakeWith<SkinEffect>("SkinEffect");
        effects->database = database;
        effects->fire = Template{"Fire", [](GameObject&) {}};
    }
    GoldMgr* wallet = nullptr;
    ItemDatabase* database = nullptr;
    SkinEffect* effects = nullptr;
};

TEST_F(SkinEffectTest, Skin2RaisesAbilitiesUpToThreeBelowTheirMaximumAndUndoes) {
    database->abilityList = {Ability(0, 10), Ability(8, 10), Ability(10, 10), Ability(5, -1)};
    effects->ApplySkinEffect(*Skin("Skin_2"));
    EXPECT_EQ(database->abilityList[0]->level, 3);
    EXPECT_EQ(database->abilityList[1]->level, 10);
    EXPECT_EQ(database->abilityList[2]->level, 10) << "at its maximum: untouched";
    EXPECT_EQ(effects->isChangedAbilityInfoes.size(), 3u);
    effects->CancleSkinEffect(*Skin("Skin_2"));
    EXPECT_EQ(database->abilityList[0]->level, 0);
    EXPECT_EQ(database->abilityList[1]->level, 8);
    EXPECT_EQ(database->abilityList[3]->level, 5);
    EXPECT_TRUE(Logged("Start Skin Effect : IncreaseAbilityLevel"));
    EXPECT_TRUE(Logged("End Skin Effect : DecreaseAbilityLevel"));
}

TEST_F(SkinEffectTest, FasterShootersByMountCategory) {
    struct Case {
        const char* skin;
        float side, sideBottom, bottom, main;
    };
    const Case cases[] = {
        {"Skin_4", 1.3f, 1.f, 1.f, 1.f}, {"Skin_9", 1.f, 1.3f, 1.3f, 1.f}, {"Skin_1", 1.f, 1.f, 1.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        effects->ApplySkinEffect(*Skin(c.skin));
        auto at = [](int category) { return ShooterInfo("S", "Shooter", category, Info()); };
        EXPECT_EQ(effects->GetFastSecondShooter(at(1)) * effects->GetFastThirdAndForthShooter(at(1)), c.side);
        EXPECT_EQ(effects->GetFastThirdAndForthShooter(at(2)), c.sideBottom);
        EXPECT_EQ(effects->GetFastThirdAndForthShooter(at(3)), c.bottom);
        EXPECT_EQ(effects->GetFastSecondShooter(at(0)) * effects->GetFastThirdAndForthShooter(at(0)), c.main);
        effects->CancleSkinEffect(*Skin(c.skin));
        EXPECT_EQ(effects->GetFastSecondShooter(at(1)), 1.f);
    }
}

TEST_F(SkinEffectTest, FirePoolIsMadeOnceAndGuideFollowsSkin8) {
    effects->ApplySkinEffect(*Skin("Skin_5"));
    effects->ApplySkinEffect(*Skin("Skin_5"));
    EXPECT_TRUE(effects->IsDestroy());
    ASSERT_TRUE(effects->firePool);
    EXPECT_EQ(effects->firePool->allPoolCnt, 10);
    EXPECT_EQ(PoolMgr::Instance()->PoolDic().size(), 1u);
    effects->CancleSkinEffect(*Skin("Skin_5"));
    EXPECT_FALSE(effects->IsDestroy());
    EXPECT_TRUE(effects->firePool) << "the pool stays";
    effects->ApplySkinEffect(*Skin("Skin_8"));
    EXPECT_TRUE(effects->IsGuide());
    effects->CancleSkinEffect(*Skin("Skin_8"));
    EXPECT_FALSE(effects->IsGuide());
}

TEST_F(SkinEffectTest, IncomePaysEvery25SecondsAndResumesWithAPayment) {
    effects->ApplySkinEffect(*Skin("Skin_6"));
    Advance(0.9f);
    EXPECT_EQ(wallet->Gold(), 0);
    Advance(0.2f);
    EXPECT_EQ(wallet->Gold(), 300) << "1 s after the first apply";
    Advance(25.f);
    EXPECT_EQ(wallet->Gold(), 600);
    effects->CancleSkinEffect(*Skin("Skin_6"));
    Advance(30.f);
    EXPECT_EQ(wallet->Gold(), 600);
    effects->ApplySkinEffect(*Skin("Skin_6"));
    EXPECT_EQ(wallet->Gold(), 900) << "a resumed income pays at once";
    effects->ApplySkinEffect(*Skin("Skin_10"));
    Advance(1.1f);
    EXPECT_EQ(wallet->Diamond(), 1);
}

class RelayTest : public SkinEffectTest {
  protected:
    // A skin row holding `skins` and a strip of four items.
    RelayGroup_UI* MakeRelay(const std::vector<std::string>& skins) {
        auto* row = MakeWith<SkinSetting_UI>("SkinSetting");
        for (const std::string& name : skins) {
            auto* slot = MakeWith<SkinSettingItem_UI>("Slot");
            slot->isSet = true;
            slot->info = Skin(name);
            row->skinSettingItems.push_back(slot);
        }
        auto* relay = MakeWith<RelayGroup_UI>("Relay");
        for (int i = 0; i < 4; ++i) {
            auto* item = MakeWith<RelayItem_UI>("Item", relay->gameObject());
            item->gameObject()->SetActive(false);
            relay->relayItems.push_back(item);
        }
        effects->group = relay;
        return relay;
    }
};

TEST_F(RelayTest, PlanetsAreUsedInRowOrderUntilOneIsLeft) {
    RelayGroup_UI* relay = MakeRelay({"Skin_4", "Skin_9", "Skin_1"});
    relay->Init();
    EXPECT_EQ(relay->RemainRelay(), 3);
    EXPECT_EQ(relay->currentInfo->fileName, "Skin_4");
    EXPECT_TRUE(effects->isFastSecondShooter);
    EXPECT_TRUE(relay->relayItems[2]->gameObject()->activeSelf());
    EXPECT_FALSE(relay->relayItems[3]->gameObject()->activeSelf());

    EXPECT_TRUE(relay->UseNextPlanet());
    EXPECT_EQ(relay->currentInfo->fileName, "Skin_9");
    EXPECT_FALSE(effects->isFastSecondShooter);
    EXPECT_TRUE(effects->isFastThirdAndForthShooter);
    EXPECT_EQ(relay->RemainRelay(), 2);
    EXPECT_TRUE(relay->UseNextPlanet());
    EXPECT_FALSE(relay->UseNextPlanet()) << "the last planet has no spare";
    EXPECT_EQ(relay->RemainRelay(), 1);
    EXPECT_EQ(relay->currentInfo->fileName, "Skin_1");
}

TEST_F(RelayTest, ARunWithOneSkinHasNoSpareAndReviveReappliesTheEffect) {
    RelayGroup_UI* relay = MakeRelay({"Skin_8"});
    EXPECT_FALSE(relay->UseNextPlanet());
    EXPECT_FALSE(effects->IsGuide()) << "the lost planet's effect ends";
    relay->ContinueRecovery();
    EXPECT_TRUE(effects->IsGuide());
}

}  // namespace
