// The skins and passive items on the real "Main" scene, headless: two skins lined up in the lobby's row
// become the planet and its relay planet; an enemy turret wears the planet down and the relay dresses it
// in the second skin with its effect; a tap on the passive panel spends an owned repair. Screenshots go to
// screenshots/ in the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/JsonParser.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "lobby/skins/SkinEffect.h"
#include "lobby/skins/SkinEquipment.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/UiClick.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/planet/Destructible.h"

namespace {

class SkinRelayScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        SecurePrefs::Default().SetInt("RecoveryButton", 2);
        LoadMainAsReturningPlayer();
        Step();
    }
    std::shared_ptr<ShooterInfo> Catalogue(const std::string& category, int number, const std::string& file,
                                           const std::string& name) {
        return CatalogueShooter(category, number, file, name);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(SaveScreenshot(name)); }
    static bool Flying() {
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->IsFlying()) return true;
        return false;
    }
};

TEST_F(SkinRelayScenarioTest, TheRelayPlanetTakesOverAndATapSpendsARepair) {
    StageMgr* stage = StageMgr::Instance();
    ASSERT_NE(stage, nullptr);
    SkinEquipment* holder = EquipmentMgr::Instance()->skinEquipment.get();
    ASSERT_NE(holder, nullptr);
    // The hangar's equip toggle hands the skins to the row, as a player lines them up.
    std::shared_ptr<ShooterInfo> first = Catalogue("Skin", 0, "Skin", "Skin_1");
    std::shared_ptr<ShooterInfo> second = Catalogue("Skin", 0, "Skin", "Skin_4");
    ASSERT_TRUE(first && second);
    holder->Equip(first);
    holder->Equip(second);
    auto* skin = GameObject::Find("MyPlanet/Skin")->GetComponent<Destructible>();
    // (The hangar's own record of the skin, which the player owns from the first start.)
    ASSERT_NE(skin->info, nullptr);
    EXPECT_EQ(skin->info->fileName, first->fileName);

    // The stage's own waves stay away; the player's main shooter is mounted as the hangar would.
    auto* loadout = GameObject::Find("MyPlanet/Skin/Shooters_1")->GetComponent<ShooterEquipmentMgr>();
    std::shared_ptr<ShooterInfo> single = Catalogue("Shooter", 0, "Shooter_Main", "SingleMissileShooter");
    ASSERT_NE(single, nullptr);
    loadout->Equip(single, false, 0);
    GameObject::Find("EnemyMgr")->SetActive(false);
    ButtonClick_UI::Instance()->StartButtonClicked();
    Step();
    RelayGroup_UI* relay = GameObject::FindObjectOfType<RelayGroup_UI>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->RemainRelay(), 2);
    EXPECT_TRUE(relay->relayItems[1]->gameObject()->activeInHierarchy()) << "the strip shows the spare";
    Advance(1.f);
    Screenshot("skin_relay_start");

    // A tap on the toggle opens the panel; a tap on the repair spends one.
    GameObject* toggle = GameObject::Find("Canvas/StageDefaultUI/PassiveButton");
    ASSERT_NE(toggle, nullptr);
    ClickUi(*engine, toggle);
    EXPECT_TRUE(toggle->GetComponent<PassiveButton_UI>()->IsOpen());
    Advance(0.6f, 1.f / 60.f);
    GameObject* repair = GameObject::Find("Canvas/StageDefaultUI/PassivePanel/RecoveryCell/RecoveryButton");
    ASSERT_NE(repair, nullptr);
    ClickUi(*engine, repair);
    EXPECT_EQ(repair->GetComponent<PassiveContentsButton_UI>()->number, 1);
    EXPECT_EQ(SecurePrefs::Default().GetInt("RecoveryButton", -1), 1);
    Screenshot("skin_relay_passive_panel");

    // The enemy's turn: a turret above the planet, deadly enough to end the planet; no extra life.
    Shooter* turret = EnemyTurretAbovePlanet(single);
    ASSERT_NE(turret, nullptr);
    stage->initEnemyMissileSolidity = 1000.f;
    stage->Life = 0;
    SkinEffect* effects = SkinEffect::Instance();
    ASSERT_NE(effects, nullptr);
    EXPECT_FALSE(effects->isFastSecondShooter);
    for (int i = 0; i < 10 && relay->RemainRelay() == 2; ++i) {
        turret->Shoot(1.f);
        StepUntil([] { return !Flying(); }, 3.f);
        Advance(0.05f);
    }
    ASSERT_EQ(relay->RemainRelay(), 1);
    ASSERT_NE(skin->info, nullptr);
    EXPECT_EQ(skin->info->fileName, second->fileName) << "the relay planet's skin is the planet's";
    EXPECT_TRUE(effects->isFastSecondShooter) << "and its effect is on";
    EXPECT_FALSE(stage->endStage);
    EXPECT_FALSE(relay->relayItems[0]->gameObject()->activeSelf()) << "the lost planet leaves the strip";
    Advance(0.3f);
    Screenshot("skin_relay_second_planet");
}

// What a run does to the catalogue's records (the "Skin_2" raise) lives for that load of "Main" only: the
// catalogue is a scene object, built afresh by the hangar with each load (done here as the hangar does).
TEST_F(SkinRelayScenarioTest, ARunsRaiseOfTheCatalogueLivesForThatLoadOnly) {
    auto catalogue = [] {
        GameObject* go = GameObject::Create("MissileInventory");
        if (!JsonParser::Instance()) go->AddComponent<JsonParser>();
        auto* database = go->AddComponent<ItemDatabase>();
        database->BuildDatabase_Shooter();
        EquipmentMgr::Instance()->database = database;
        SkinEffect::Instance()->database = database;
        return database;
    };
    ItemDatabase* database = catalogue();
    ASSERT_FALSE(database->abilityList.empty());
    const int level = database->abilityList.front()->level;
    SkinEffect::Instance()->ApplySkinEffect(ShooterInfo("Skin_2", "Skin", 0, Info()));
    EXPECT_EQ(database->abilityList.front()->level, level + 3);
    Ref<ItemDatabase> raised = database;
    LoadMainAsReturningPlayer();
    Step();
    Step();
    EXPECT_FALSE(raised) << "the raised records went with the scene";
    EXPECT_EQ(catalogue()->abilityList.front()->level, level);
}

}  // namespace
