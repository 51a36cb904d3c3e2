// Every one of the 25 in-run abilities on the real "Main" scene: a stage is started from the lobby with the
// new player's shooter mounted, the ability is picked into the registry as a card tap picks it, and what
// the card promises is looked for in play: a pool made, a missile released, a damage or speed raised, an
// object shown, a life given. Each ability gets a fresh load of the scene, as a run does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/JsonParser.h"
#include "core/framework/PoolMgr.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileInventory.h"
#include "tests/content/ContentFixture.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/abilities/Pet.h"
#include "weapons/abilities/PetCtrl.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "weapons/missiles/AbilityMissile.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/Destructible.h"
#include "world/planet/PlayContext.h"
#include "world/spawn/EnemyMgr.h"

namespace {

// Runs a table of checks, one per ability, each against a freshly started run. A row gets the
// fixture and a deferred pick, so it can measure a value first, pick the ability at the moment it
// chooses, then measure again and compare. The fixture starts the run and hands out missiles and
// planes from the game's own pools, while the free functions build the checks that several rows
// share. A second test lets a released helper act over time and counts what is left of an enemy
// planet. Waits are stepped at this fixed 1/30 s.
constexpr float kDt = 1.f / 30.f;

// Its members are public, and it re-exports the stepping calls, because the checks are lambdas
// made outside the class and reach everything through a reference to it. StartRun must succeed
// before any other helper is used.
class AbilityEffectsScenarioTest : public ContentFixture {
  public:
    using HeadlessFixture::Advance;
    using HeadlessFixture::StepUntil;
    static AbilitySelect_UI* Panel() { return EquipmentMgr::GetAbilitySelect(); }

  public:
    static StageMgr* Stage() { return StageMgr::Instance(); }

    // A fresh "Main", the new player's shooter on the main mount, stage 1 started from the lobby.
    void StartRun() {
        LoadMainAsReturningPlayer();
        Step(kDt);
        auto* parser = MakeWith<JsonParser>("Catalogue");
        std::shared_ptr<ShooterInfo> single;
        // There is no break, so if two records had the same name the later one would be mounted.
        for (auto& info : parser->GetShooterInfo("Shooter", 0, "Shooter_Main"))
            if (info->fileName == "SingleMissileShooter") single = info;
        ASSERT_NE(single, nullptr);
        loadout = GameObject::Find("MyPlanet/Skin")
                      ->transform()
                      ->Find("Shooters_1")
                      ->GetComponent<ShooterEquipmentMgr>();
        ASSERT_NE(loadout, nullptr);
        // The shooter is mounted and the stage number set before the start button is clicked, so
        // the run begins with both in place.
        loadout->Equip(single, false, 0);
        Stage()->currentStageNum = 0;
        ButtonClick_UI::Instance()->StartButtonClicked();
        Step(kDt);
        // A fatal assertion leaves only this method, so callers wrap StartRun in
        // ASSERT_NO_FATAL_FAILURE to stop as well. This last one proves that the equipping reached
        // the main mount.
        ASSERT_NE(MainShooter(), nullptr);
    }

    // Null until StartRun has found the loadout, and also when no main mount is set.
    Shooter* MainShooter() const { return loadout && loadout->main ? loadout->main->shooter.get() : nullptr; }

    // The catalogue's record of `ability`, picked as a card tap picks it.
    std::shared_ptr<AbilityInfo> Pick(AbilityFileName ability,
                                      const std::function<void(AbilityInfo&)>& tune = {}) {
        std::shared_ptr<AbilityInfo> info;
        for (auto& a : Panel()->missileInventory->itemDatabase->abilityList)
            if (a->fileName == AbilityFileNameText(ability)) info = a;
        // The fatal ASSERT macros need a function returning void, so this one records a failure
        // and then returns null. ValueOf accepts that null.
        EXPECT_NE(info, nullptr) << AbilityFileNameText(ability) << " is in the catalogue";
        if (!info) return nullptr;
        // The tuning comes before ApplyAbility so that the ability is applied with the changed
        // values. It alters the catalogue's shared record itself, not a copy.
        if (tune) tune(*info);
        Panel()->ApplyAbility(info);
        Panel()->selectedInfoes.push_back(info);
        return info;
    }

    // One missile of the main shooter, launched as the shooter launches it, at rest high above the planet.
    Missile* Launch() {
        // The shooter, pool and side are filled in before SetActive, so code that runs on
        // activation can already read them. InitMissile is not called here; a check that wants
        // what it releases calls it itself. Nothing returns the missile to the pool, so each call
        // leaves one more in use.
        Shooter* shooter = MainShooter();
        GameObject* go = shooter->missilePool->Pop();
        auto* m = go->GetComponent<Missile>();
        m->shooter = shooter;
        m->missilePool = shooter->missilePool;
        m->isEnemy = false;
        go->SetActive(true);
        go->transform()->SetPosition({0.f, 1.5f, 0.f});
        return m;
    }

    // An enemy plane from the stage's pool, flying near the top of the screen.
    Enemy* Plane() {
        ObjectPool* pool = EnemyMgr::Instance()->enemyObjPool.get();
        EXPECT_NE(pool, nullptr);
        if (!pool) return nullptr;
        GameObject* go = pool->Pop();
        auto* plane = go->GetComponent<Enemy>();
        // The plane gets its pools and its place before it is activated, so it is never live at
        // the spot where it was last used.
        plane->SetPool(pool, nullptr, EnemyMgr::Instance()->enemyDieParticlePool.get());
        go->transform()->SetPosition({1.f, 3.f, 0.f});
        go->SetActive(true);
        return plane;
    }

    // Objects that are inactive themselves or under an inactive parent are left out, so pooled
    // objects waiting for use do not count.
    template <class T>
    static int Active() {
        int n = 0;
        for (T* t : GameObject::FindObjectsOfType<T>())
            if (t->gameObject()->activeInHierarchy()) ++n;
        return n;
    }

    // A name whose entry holds no pool counts as missing, the same as an unknown name.
    static bool HasPool(const std::string& name) {
        const auto& pools = PoolMgr::Instance()->PoolDic();
        auto it = pools.find(name);
        return it != pools.end() && it->second;
    }

    // The player lets every turn pass, so that the world goes on.
    static void PassTurn() {
        // Does nothing when there is no aim, no gauge or no player turn running, so it can be
        // called on every step of a wait.
        CoolTime_UI* gauge = CannonAim::Instance() ? CannonAim::Instance()->coolTime.get() : nullptr;
        if (gauge && gauge->isMyTurn) gauge->FinishMyTurn();
    }

    // The first live enemy planet of the wave, once one has warped in.
    EnemyPlanet* FirstPlanet() {
        EnemyPlanet* found = nullptr;
        // Waits at most 20 s of game time, about 600 steps, passing turns as it goes. A planet
        // without destructible pieces is not accepted, since there would be nothing to count on
        // it. Null comes back if none appears in time.
        StepUntil(
            [&] {
                PassTurn();
                for (const Ref<EnemyPlanet>& p : EnemyMgr::Instance()->enemyPlanets)
                    if (p && p->gameObject()->activeInHierarchy() && !p->destructibles.empty())
                        found = p.get();
                return found != nullptr;
            },
            20.f, kDt);
        return found;
    }

    // Counts the entries of all the pieces' colour arrays that are not clear, skipping pieces that
    // are gone. Digging therefore shows as a lower number.
    static int Solid(EnemyPlanet* planet) {
        int n = 0;
        for (const auto& piece : planet->destructibles)
            if (piece)
                for (const Color32& c : piece->colorArr) n += c.IsClear() ? 0 : 1;
        return n;
    }

    // Points into the scene loaded by the latest StartRun, which looks it up again each time.
    ShooterEquipmentMgr* loadout = nullptr;
};

using Picker = std::function<std::shared_ptr<AbilityInfo>()>;
using Check = std::function<void(AbilityEffectsScenarioTest&, const Picker&)>;

// A failed pick gives 0 instead of a crash, so the failure Pick recorded is what gets reported.
float ValueOf(const std::shared_ptr<AbilityInfo>& a) {
    return a ? PlayContext::AbilityValue(*a) : 0.f;
}

// The bonus shot of mount category `category` is given to shooters of that category alone.
Check BonusOf(int category) {
    // The shooter's record is shared, so the category is changed on a copy and the original is put
    // back at the end. With category 1, for example, the shooter has no bonus before the pick,
    // gets exactly the picked record after it, and loses it again once its own category returns.
    return [category](AbilityEffectsScenarioTest& t, const Picker& pick) {
        Shooter* s = t.MainShooter();
        auto own = s->info;
        auto as = std::make_shared<ShooterInfo>(*own);
        as->categoryNumber = category;
        s->info = as;
        EXPECT_EQ(s->GetBonusAbilityInfo(), nullptr);
        auto info = pick();
        EXPECT_EQ(s->GetBonusAbilityInfo(), info);
        s->info = own;
        EXPECT_EQ(s->GetBonusAbilityInfo(), nullptr) << "the main shooter gets no other mount's bonus";
    };
}

// A pet appears where a plane is destroyed, and the other pets are no longer dealt.
Check PetOf(AbilityFileName ability, const char* poolName, const char* others[2]) {
    // The array parameter is really a pointer, and only that is captured, so the names must
    // outlive the check. The static arrays in the test do.
    return [=](AbilityEffectsScenarioTest& t, const Picker& pick) {
        pick();
        EXPECT_TRUE(t.HasPool(poolName));
        EXPECT_TRUE(EquipmentMgr::GetAbilitySelect()->isStartSpawnPet);
        Enemy* plane = t.Plane();
        // Read before the hit, since the plane may be moved or put away once it is destroyed.
        Vector2 at = plane->transform()->position();
        plane->Hit();
        PetCtrl* ctrl = nullptr;
        // The pet need not exist when Hit returns, so it gets up to 2 s, about 60 steps, to
        // appear.
        EXPECT_TRUE(t.StepUntil(
            [&] {
                for (PetCtrl* c : GameObject::FindObjectsOfType<PetCtrl>())
                    if (c->gameObject()->activeInHierarchy()) ctrl = c;
                return ctrl != nullptr;
            },
            2.f, kDt));
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(ctrl->Ability(), ability);
        EXPECT_EQ(Vector2(ctrl->transform()->position()), at);
        for (int i = 0; i < 2; ++i)
            for (auto& a : EquipmentMgr::GetAbilitySelect()->missileInventory->itemDatabase->abilityList)
                if (a->fileName == others[i]) {
                    EXPECT_EQ(a->probability, 0.f) << others[i];
                }
    };
}

// Takes a pointer to the panel's member instead of an object, because the table is built before
// the scene of its run is loaded. The object is looked up only when the check runs.
Check ExtraShooter(Ref<GameObject> AbilitySelect_UI::*object) {
    return [object](AbilityEffectsScenarioTest& t, const Picker& pick) {
        GameObject* go = (EquipmentMgr::GetAbilitySelect()->*object).get();
        ASSERT_NE(go, nullptr);
        EXPECT_FALSE(go->activeSelf());
        // Counted before the pick, so exactly one added shooter is proved whatever number was
        // aimed already.
        const size_t aimed = CannonAim::Instance()->shooters.size();
        pick();
        EXPECT_TRUE(go->activeInHierarchy());
        auto* mount = go->GetComponent<ShooterEquipment>();
        ASSERT_NE(mount, nullptr);
        ASSERT_TRUE(mount->isSet);
        EXPECT_EQ(mount->settingInfo->fileName, t.MainShooter()->info->fileName);
        EXPECT_EQ(CannonAim::Instance()->shooters.size(), aimed + 1) << "it fires with the others";
    };
}

// A fatal assertion inside a check ends that check only, so the loop still goes on to the
// remaining abilities.
TEST_F(AbilityEffectsScenarioTest, EveryAbilityDoesWhatItsCardSays) {
    using A = AbilityFileName;
    static const char* notPet1[2] = {"Pet_2", "Pet_3"};
    static const char* notPet2[2] = {"Pet_1", "Pet_3"};
    static const char* notPet3[2] = {"Pet_1", "Pet_2"};
    const std::pair<A, Check> cases[] = {
        {A::IncreaseMissileSize,
         [](auto& t, auto& pick) {
             Missile* before = t.Launch();
             const float range = before->GetExplosionRange();
             const float scale = before->transform()->localScale().x;
             float v = ValueOf(pick());
             Missile* m = t.Launch();
             EXPECT_NEAR(m->GetExplosionRange(), range * (1.f + v), 1e-4f);
             EXPECT_NEAR(m->transform()->localScale().x, scale * (1.f + v), 1e-4f);
         }},
        {A::DeathNovaMissile,
         [](auto& t, auto& pick) {
             // Measured before the pick. The expected value is base times v, not base times 1 + v:
             // the released missile has a share of the main one's solidity.
             const float base = t.Launch()->GetSolidity();
             float v = ValueOf(pick());
             EXPECT_TRUE(t.HasPool("DeathNovaMissile_Ability"));
             Missile::SpawnDeathNovaMissile_Ability(t.Plane()->transform(), t.MainShooter());
             // The keyword template is needed because t has a deduced type here, and the compiler
             // would otherwise read the < as a comparison.
             EXPECT_EQ(t.template Active<DeathNovaMissile>(), 8);
             for (DeathNovaMissile* nova : GameObject::FindObjectsOfType<DeathNovaMissile>())
                 EXPECT_NEAR(nova->GetSolidity(), base * v, 1e-3f);
         }},
        {A::SideMissile,
         [](auto& t, auto& pick) {
             const float base = t.Launch()->GetSolidity();
             float v = ValueOf(pick());
             EXPECT_TRUE(t.HasPool("SideMissile_Ability"));
             // InitMissile is what releases the pair; launching alone does not.
             t.Launch()->InitMissile();
             ASSERT_EQ(t.template Active<SideMissile>(), 2);
             auto sides = GameObject::FindObjectsOfType<SideMissile>();
             EXPECT_NEAR(sides[0]->GetSolidity(), base * v, 1e-3f);
             // The count falls from 2 to 1 because this side missile leaves play. Had it released
             // a pair of its own, the count would be 3.
             sides[0]->InitMissile();
             EXPECT_EQ(t.template Active<SideMissile>(), 1) << "a side missile releases no more";
         }},
        {A::FirstMissileBonus,
         [](auto& t, auto& pick) {
             float v = ValueOf(pick());
             Shooter* s = t.MainShooter();
             s->reloading = false;
             // Missiles already out are counted first, so that the two new ones show as a
             // difference.
             const int out = s->missilePool->UsingPoolCnt();
             s->Shoot(1.f);
             // A few steps are played before counting, so a bonus shot that leaves slightly after
             // the main one is included.
             t.Advance(0.15f, kDt);
             EXPECT_EQ(s->missilePool->UsingPoolCnt(), out + 2) << "the shot and the bonus shot";
             int bonus = 0;
             for (Missile* m : GameObject::FindObjectsOfType<Missile>())
                 if (m->isBonusMissile && m->bonuseMissileValue == v) ++bonus;
             EXPECT_EQ(bonus, 1);
         }},
        {A::SecondMissileBonus, BonusOf(1)},
        {A::ThirdMissileBonus, BonusOf(2)},
        {A::ForthMissileBonus, BonusOf(3)},
        {A::MyPlane,
         [](auto& t, auto& pick) {
             pick();
             EXPECT_TRUE(t.HasPool("MyPlanePool"));
             Enemy* plane = t.Plane();
             Vector2 at = plane->transform()->position();
             plane->Hit();
             // No step is taken after the hit, so the ally must appear within Hit itself, unlike a
             // pet, which is waited for.
             ASSERT_EQ(t.template Active<MyPlane>(), 1) << "an ally plane takes the dead plane's place";
             EXPECT_EQ(Vector2(GameObject::FindObjectsOfType<MyPlane>()[0]->transform()->position()), at);
         }},
        {A::DeffencePlanet,
         [](auto&, auto& pick) {
             GameObject* moon = EquipmentMgr::GetAbilitySelect()->deffencePlanet.get();
             ASSERT_FALSE(moon->activeSelf());
             auto info = pick();
             EXPECT_TRUE(moon->activeInHierarchy());
             EXPECT_FLOAT_EQ(moon->transform()->localScale().x, AbilitySelect_UI::DeffenceScale(*info));
         }},
        {A::IncreaseSolidity,
         [](auto& t, auto& pick) {
             const float base = t.Launch()->GetSolidity();
             float v = ValueOf(pick());
             EXPECT_NEAR(t.Launch()->GetSolidity(), base * (1.f + v), 1e-3f);
         }},
        {A::Critical,
         [](auto& t, auto&) {
             // The given pick is ignored, since this row needs its own tuned one. The base is
             // taken while no critical is possible, so the factor is measured against an ordinary
             // hit.
             const float base = t.Launch()->GetSolidity();
             EXPECT_FALSE(t.Launch()->isCritical);
             // A sure critical, so that one launch shows it.
             t.Pick(A::Critical, [](AbilityInfo& a) {
                 // With an upgrade value of 0, the ability's level adds nothing to the 100.
                 a.defaultValue = 100.f;
                 a.upgradeValue = 0.f;
             });
             Missile* m = t.Launch();
             EXPECT_TRUE(m->isCritical);
             EXPECT_NEAR(m->GetSolidity(), base * Missile::kCriticalFactor, 1e-3f);
         }},
        {A::PenetratingShot,
         [](auto& t, auto& pick) {
             EXPECT_TRUE(t.Launch()->isMissileCollision);
             pick();
             EXPECT_FALSE(t.Launch()->isMissileCollision) << "it flies on after a plane or a missile";
         }},
        {A::FastTurnTime,
         [](auto&, auto& pick) {
             EXPECT_FLOAT_EQ(CoolTime_UI::GetFastTurnTimeOfAbility(), 1.f);
             float v = ValueOf(pick());
             EXPECT_FLOAT_EQ(CoolTime_UI::GetFastTurnTimeOfAbility(), 1.f + v);
         }},
        {A::FastReloadTime,
         [](auto& t, auto& pick) {
             const float before = t.MainShooter()->ReloadSpeed();
             float v = ValueOf(pick());
             EXPECT_NEAR(t.MainShooter()->ReloadSpeed(), before * (1.f + v), 1e-4f);
         }},
        {A::IncreaseGold,
         [](auto&, auto& pick) {
             const int before = GoldMgr::Instance()->GetDestroyPlanetGold();
             // A reward of 0 would stay 0 under any factor and the comparison would prove nothing.
             ASSERT_GT(before, 0);
             float v = ValueOf(pick());
             // The product is cut to a whole number, not rounded: 15 gold at a value of 1.5 gives
             // 22.5, so 22.
             EXPECT_EQ(GoldMgr::Instance()->GetDestroyPlanetGold(), static_cast<int>(before * v));
         }},
        {A::IncreaseDiamond,
         [](auto&, auto& pick) {
             EXPECT_EQ(GoldMgr::Instance()->GetDestroyBonusPlanetDiamond(), 1);
             pick();
             EXPECT_EQ(GoldMgr::Instance()->GetDestroyBonusPlanetDiamond(), 2);
         }},
        {A::IncreaseRecovery,
         [](auto&, auto& pick) {
             int raised = 0;
             AbilitySelect_UI* panel = EquipmentMgr::GetAbilitySelect();
             // The count is read straight after the pick without a step, so the event has to be
             // raised during the pick.
             panel->RecoveryAbilityStartEvent.Add([&raised] { ++raised; }, panel);
             pick();
             EXPECT_EQ(raised, 1) << "the recovery planets are told";
         }},
        {A::IncreaseSpawnRecovery,
         [](auto&, auto& pick) {
             // The value is optional and empty while the ability is not held, which is different
             // from a held value of 0.
             EXPECT_FALSE(PlayContext::HeldAbilityValue(A::IncreaseSpawnRecovery));
             float v = ValueOf(pick());
             EXPECT_FLOAT_EQ(PlayContext::HeldAbilityValue(A::IncreaseSpawnRecovery).value_or(0.f), v);
         }},
        {A::SlowEnemyPlane,
         [](auto& t, auto& pick) {
             // The plane is already flying when the ability is picked, so this also shows that
             // planes in play are slowed. With v at 0.25, a speed of 2 becomes 1.5.
             Enemy* plane = t.Plane();
             EXPECT_FLOAT_EQ(plane->GetAbilitySpeed(2.f), 2.f);
             float v = ValueOf(pick());
             EXPECT_FLOAT_EQ(plane->GetAbilitySpeed(2.f), 2.f * (1.f - v));
             EXPECT_TRUE(plane->slowEffect->activeSelf());
         }},
        {A::ExtraLife,
         [](auto&, auto& pick) {
             // Starting from 0 makes the final 1 prove that exactly one life was added.
             StageMgr::Instance()->Life = 0;
             pick();
             EXPECT_TRUE(EquipmentMgr::GetAbilitySelect()->heart->activeSelf());
             EXPECT_EQ(StageMgr::Instance()->Life, 1);
         }},
        {A::Pet_1, PetOf(A::Pet_1, "Pet1_Ability", notPet1)},
        {A::Pet_2, PetOf(A::Pet_2, "Pet2_Ability", notPet2)},
        {A::Pet_3, PetOf(A::Pet_3, "Pet3_Ability", notPet3)},
        {A::Shooter_Num5, ExtraShooter(&AbilitySelect_UI::shooterNum5)},
        {A::Shooter_Num6, ExtraShooter(&AbilitySelect_UI::shooterNum6)},
    };
    ASSERT_EQ(std::size(cases), 25u);
    int i = 0;
    for (const auto& [ability, check] : cases) {
        SCOPED_TRACE(AbilityFileNameText(ability));
        // The row index must equal the enum's value, so a missing, repeated or swapped row stops
        // the test at that place.
        ASSERT_EQ(static_cast<int>(ability), i++) << "one row per ability, in order";
        ASSERT_NO_FATAL_FAILURE(StartRun());
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        A a = ability;
        check(*this, [this, a] { return Pick(a); });
    }
}

// The helpers an ability releases fight on the real scene: a pet where a plane fell shoots holes into the
// nearest enemy planet, and an ally plane flies into one and digs.
TEST_F(AbilityEffectsScenarioTest, PetsAndAllyPlanesDigIntoTheEnemyPlanetsInPlay) {
    for (AbilityFileName ability : {AbilityFileName::Pet_1, AbilityFileName::MyPlane}) {
        SCOPED_TRACE(AbilityFileNameText(ability));
        ASSERT_NO_FATAL_FAILURE(StartRun());
        EnemyPlanet* planet = FirstPlanet();
        ASSERT_NE(planet, nullptr);
        Pick(ability);
        Enemy* plane = Plane();
        // The plane is destroyed 2 units above the planet's centre, so whatever takes its place
        // starts close to its target.
        Vector2 near = Vector2(planet->transform()->position()) + Vector2{0.f, 2.f};
        plane->transform()->SetPosition(near);
        plane->transform()->SetRotation(180.f);
        // Counted just before the hit, so digging done earlier in the run is not credited to the
        // helper.
        const int before = Solid(planet);
        plane->Hit();
        EXPECT_TRUE(StepUntil(
            [&] {
                PassTurn();
                // A planet that is no longer active counts as dug into, and its pieces are then
                // not counted. Turns are passed on every step, for up to 10 s.
                return !planet->gameObject()->activeInHierarchy() || Solid(planet) < before;
            },
            10.f, kDt))
            << "the enemy planet is dug into";
    }
}

}  // namespace
