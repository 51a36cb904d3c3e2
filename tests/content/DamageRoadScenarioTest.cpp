// The road of one shot on the real "Main" scene, headless: the player's mounted single-missile shooter
// fires at an enemy planet laid out at a fixed place, pierces what the penetration table allows, clears
// discs of pixels, kills the planet at its core's first hole and is paid for it; then an enemy's missiles
// on the player's planet spend its extra life, then a relay planet, then fail the stage. Screenshots of
// the play field before and after the hits go to screenshots/ in the working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Content.h"
#include "core/catalogue/JsonParser.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

namespace {

class DamageRoadScenarioTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        LoadMainAsReturningPlayer();
        Step();
    }

    // The catalogue's record of a main shooter.
    std::shared_ptr<ShooterInfo> Catalogue(const std::string& fileName) {
        return CatalogueShooter("Shooter", 0, "Shooter_Main", fileName);
    }

    void Screenshot(const std::string& name) { EXPECT_TRUE(SaveScreenshot(name)); }

    // The one missile in flight (or null).
    static Missile* Flying() {
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->IsFlying()) return m;
        return nullptr;
    }

    // Frames until `pred` holds or `seconds` pass, the turn gauge's turns passed as they come (the enemy
    // and the flights go on between them).
    template <class P>
    bool PlayUntil(P&& pred, float seconds) {
        for (float t = 0.f; t <= seconds; t += kFrame) {
            if (pred()) return true;
            EndTurn();
            Step();
        }
        return pred();
    }
    void Play(float seconds) {
        PlayUntil([] { return false; }, seconds);
    }
    void EndTurn() {
        CoolTime_UI* gauge = GameObject::FindObjectOfType<CoolTime_UI>(true);
        if (gauge && gauge->isMyTurn) gauge->FinishMyTurn();
    }
    // The player's turn as the aim plays it: wait for the gauge, fire, end the turn.
    void TakeTurn(Shooter* shooter) {
        CoolTime_UI* gauge = GameObject::FindObjectOfType<CoolTime_UI>(true);
        ASSERT_NE(gauge, nullptr);
        ASSERT_TRUE(StepUntil([&] { return gauge->isMyTurn && !shooter->IsReload(); }, 12.f));
        EXPECT_EQ(Time::timeScale(), 0.f);  // the world waits for the shot
        shooter->Shoot(1.f);
        gauge->FinishMyTurn();
    }

    // Plays until no missile is in flight; false when one is still flying after `seconds`.
    bool UntilLanded(float seconds = 3.f) {
        return PlayUntil([] { return Flying() == nullptr; }, seconds);
    }

    static int Solid(const Destructible& piece) {
        int n = 0;
        for (const Color32& c : piece.colorArr) n += c.IsClear() ? 0 : 1;
        return n;
    }
};

TEST_F(DamageRoadScenarioTest, AShotDigsKillsAndPaysAndTheEnemyWearsThePlayersPlanetDown) {
    StageMgr* stage = StageMgr::Instance();
    GoldMgr* wallet = GoldMgr::Instance();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(wallet, nullptr);
    GameObject* myPlanet = GameObject::Find("MyPlanet");
    ASSERT_NE(myPlanet, nullptr);
    auto* loadout = GameObject::Find("MyPlanet/Skin/Shooters_1")->GetComponent<ShooterEquipmentMgr>();
    ASSERT_NE(loadout, nullptr);

    // The returning player's stored loadout: the single-missile shooter on the main mount.
    std::shared_ptr<ShooterInfo> single = Catalogue("SingleMissileShooter");
    ASSERT_NE(single, nullptr);
    ASSERT_TRUE(loadout->main->isSet);
    EXPECT_EQ(loadout->main->settingInfo->fileName, "SingleMissileShooter");
    Shooter* shooter = loadout->main->shooter;
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(myPlanet->GetComponent<CannonAim>()->shooters.size(), 1u);

    // The enemy planet straight above the main mount; the spawner's die handler counts the kill.
    GameObject* enemy =
        Instantiate(Resources::Load("Prefabs/EnemyPlanets/Small_Default"), {0.f, 1.2f, 0.f}, 0.f);
    ASSERT_NE(enemy, nullptr);
    Ref<GameObject> enemyRef = enemy;
    auto* planet = enemy->GetComponent<Planet>();
    ASSERT_EQ(planet->destructibles.size(), 2u);
    Destructible* ring = planet->destructibles[0];
    Destructible* core = planet->destructibles[1];
    int deaths = 0;
    planet->destroyPlanet->EnemyPlanetDieEvent.Add(
        [&] {
            ++deaths;
            stage->DestoryPlanet(false);
        },
        stage);

    // The road is measured on this one planet alone: the stage's own waves and planes stay away.
    GameObject::Find("EnemyMgr")->SetActive(false);
    ButtonClick_UI::Instance()->StartButtonClicked();
    ASSERT_TRUE(shooter->IsReload());
    const int ringWhole = Solid(*ring), coreWhole = Solid(*core);
    const int goldBefore = wallet->Gold();
    Screenshot("damage_road_before");

    // The first shot: the ring (solidity 2 against 10, ratio 5 on a small planet) is hit twice.
    TakeTurn(shooter);
    Missile* first = Flying();
    ASSERT_NE(first, nullptr);
    int piercedFirst = -1;
    first->DieEvent.Add([&](Missile* m) { piercedFirst = m->currentPenetrateNum; });
    ASSERT_TRUE(UntilLanded());
    EXPECT_EQ(piercedFirst, 2);
    EXPECT_LT(Solid(*ring), ringWhole);
    // The craters sit on the missile's path, pushed 0.1 units outward: the rim below the core is gone,
    // the far side of the ring is whole.
    EXPECT_FALSE(ring->IsNotDestroyPoint({0.f, 1.2f - 0.6f, 0.f}));
    EXPECT_TRUE(ring->IsNotDestroyPoint({0.f, 1.2f + 0.5f, 0.f}));
    EXPECT_TRUE(ring->IsNotDestroyPoint({0.5f, 1.2f, 0.f}));
    EXPECT_EQ(deaths, 0);
    Play(0.2f);
    Screenshot("damage_road_after_first_hit");

    // More turns until the core's first hole: the planet dies with its sequence and is paid for.
    int shots = 1;
    while (deaths == 0 && shots < 6) {
        TakeTurn(shooter);
        ++shots;
        ASSERT_TRUE(UntilLanded());
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_LE(shots, 3);  // a stage-1 planet takes a few shots
    EXPECT_LT(Solid(*core), coreWhole);
    EXPECT_EQ(stage->GetTotalKillNum(), 1);
    EXPECT_GT(wallet->Gold(), goldBefore);
    EXPECT_EQ(wallet->Gold() - goldBefore, wallet->GetDestroyPlanetGold());
    EXPECT_TRUE(enemyRef);  // the destroy sequence: one frame, 0.7 s, 0.1 s
    Play(0.3f);
    Screenshot("damage_road_planet_dying");
    Play(0.6f);
    EXPECT_FALSE(enemyRef);
    // The wave is cleared: the ability panel opens; the pick is not this test's.
    Play(1.6f);
    if (stage->abilitySelectPanel) stage->abilitySelectPanel->SetActive(false);

    // The enemy's turn: a turret above the player's planet, its missiles made deadly enough to dig.
    Shooter* turret = EnemyTurretAbovePlanet(single);
    ASSERT_NE(turret, nullptr);
    stage->initEnemyMissileSolidity = 1000.f;
    stage->Life = 1;

    auto* skin = GameObject::Find("MyPlanet/Skin")->GetComponent<Destructible>();
    auto* death = skin->GetComponent<DestroyPlanet>();
    ASSERT_NE(death, nullptr);
    if (!death->relay) death->relay = GameObject::Create("RelayGroup")->AddComponent<RelayGroup_UI>();
    RelayGroup_UI* relay = death->relay;
    relay->isInit = true;
    for (const char* name : {"Skin_1", "Skin_2"}) {
        auto* item = GameObject::Create(name)->AddComponent<RelayItem_UI>();
        item->isInit = true;
        item->info = std::make_shared<ShooterInfo>(name, "Skin", 0, Info(-1.f, -1.f, 20.f, -1.f, 2.f));
        relay->relayItems.push_back(item);
    }
    const int skinWhole = Solid(*skin);

    // Fires until `done` holds (at most `maxShots` missiles, each waiting out the planet's windows).
    auto fireUntil = [&](const std::function<bool()>& done, int maxShots) {
        for (int i = 0; i < maxShots && !done(); ++i) {
            turret->Shoot(1.f);
            EXPECT_TRUE(UntilLanded());
            Play(0.05f);
        }
        return done();
    };

    ASSERT_TRUE(fireUntil([&] { return skin->invincibility && stage->Life == 1; }, 8));
    Screenshot("damage_road_player_hit");
    Play(1.f);
    EXPECT_EQ(stage->Life, 0);  // the extra life is spent and the planet is whole again
    EXPECT_EQ(Solid(*skin), skinWhole);
    Play(0.6f);

    ASSERT_TRUE(fireUntil([&] { return relay->RemainRelay() == 1; }, 8));
    EXPECT_EQ(Solid(*skin), skinWhole);  // the relay planet took over at once
    EXPECT_FALSE(stage->endStage);
    Play(1.1f);

    ASSERT_TRUE(fireUntil([&] { return stage->endStage; }, 8));
    EXPECT_TRUE(death->isDestroy);
    EXPECT_EQ(DestroyPlanet::GetDieNum(), 1);
    Play(1.f);
    EXPECT_FALSE(skin->gameObject()->activeInHierarchy());
    Play(2.5f);
    EXPECT_TRUE(stage->failResultPanel && stage->failResultPanel->activeSelf());
    Screenshot("damage_road_failed");
}

}  // namespace
