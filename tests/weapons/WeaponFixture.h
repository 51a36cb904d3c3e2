// The weapons suites' fixture: the scene managers a shot needs (pools, the equipment hub with a stand-in
// ability registry, base plants and passive items), test missile and launcher templates, and helpers to
// launch missiles the way shooters do.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ButtonClick_UI.h"
#include "core/PoolMgr.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "lobby/BaseEquipmentMgr.h"
#include "lobby/EquipmentMgr.h"
#include "lobby/PassiveEquipment.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/PieceFactory.h"
#include "weapons/AbilityEquipment.h"
#include "weapons/AbilitySelect_UI.h"
#include "weapons/DetectMissileCollision.h"
#include "weapons/ExplosionRange.h"
#include "weapons/MineMissile.h"
#include "weapons/Missile.h"
#include "weapons/SingleMissileShooter.h"

// Answers the abilities a test holds.
class HeldAbilities : public AbilitySelect_UI {
  public:
    std::map<AbilityFileName, std::shared_ptr<AbilityInfo>> held;
    int sideMissiles = 0;
    struct Nova {
        // Kept as text, so the record stays readable after the target has been destroyed.
        std::string target;  // the target's object, when the call came
        Ref<Shooter> shooter;
    };
    std::vector<Nova> deathNovas;
    // Counts the request without creating a missile, so a test's own missiles are the only ones in
    // play.
    void SpawnSideMissile(Transform*, Missile*) override { ++sideMissiles; }
    void DeathNova(Transform* target, Shooter* shooter) override {
        // A call without a target is still recorded, under an empty name.
        deathNovas.push_back({target ? target->gameObject()->name : "", shooter});
    }
    std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName a) override {
        auto it = held.find(a);
        // An ability the test has not held answers null, so a fresh fixture behaves like a player
        // without abilities.
        return it == held.end() ? nullptr : it->second;
    }
    // Holds `a` with effect value (defaultValue + upgradeValue × level) / 100.
    std::shared_ptr<AbilityInfo> Hold(AbilityFileName a, float defaultValue, float upgradeValue = 0.f,
                                      int level = 0) {
        // The maximum level is fixed at 10. With a default of 10, an upgrade of 2.5 and level 2,
        // the effect is (10 + 5) / 100 = 0.15.
        auto info = std::make_shared<AbilityInfo>(std::string(AbilityFileNameText(a)), "", "", 10, 0, false,
                                                  false, defaultValue, upgradeValue, 0.f, 0.f, Price{});
        info->level = level;
        // The map and the caller share one object, so a test can change the level later through
        // the returned pointer. Holding the same ability again replaces the entry.
        return held[a] = info;
    }
};

// A missile that counts what its contact component reports.
class CountingMissile : public Missile {
  public:
    using Missile::MissileCollision;
    int enters = 0;
    int pieceHits = 0;
    void MissileCollisionEnter(Destructible* d) override {
        // Counted before the base class runs, so a contact that the base goes on to ignore still
        // shows up here.
        ++enters;
        Missile::MissileCollisionEnter(d);
    }
    void MissileCollision(Destructible* d) override {
        // Separate from `enters`, so a test can tell a contact that was merely reported from one
        // that got as far as the collision step.
        ++pieceHits;
        Missile::MissileCollision(d);
    }
};

// Describes the missile a template builds. The default has no gravity, so a launched missile is
// not pulled off its line by it.
struct MissileLook {
    float radius = 0.07f;
    float range = 0.25f;
    float gravityScale = 0.f;
    bool counting = true;
    // Takes precedence over `counting`: a mine is built as a plain MineMissile and has no
    // counters.
    bool mine = false;
};

class WeaponFixture : public HeadlessFixture {
  protected:
    void SetUp() override {
        // Must come first, because the objects made below live in the engine that the base fixture
        // sets up.
        HeadlessFixture::SetUp();
        pools = MakeWith<PoolMgr>("PoolMgr");
        buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
        hub = MakeWith<EquipmentMgr>("EquipmentMgr");
        auto* holder = MakeWith<AbilityEquipment>("AbilityEquipment");
        abilities = MakeWith<HeldAbilities>("Abilities");
        // The hub reaches the abilities through this holder, so code that asks the hub for an
        // ability ends up in the overrides of HeldAbilities. No scene does this wiring here, so
        // each link is set by hand.
        holder->abilitySelect = abilities;
        hub->abilityEquipment = holder;
        plants = MakeWith<BaseEquipmentMgr>("Bases");
        hub->baseEquipmentMgr = plants;
        passives = MakeWith<PassiveEquipment>("Passives");
        hub->passiveEquipment = passives;
    }

    // A base mount holding a plant of `type` with the given missile bonuses (hundredths; -1 none).
    BaseEquipment* Plant(PlantType type, float missileSolidity, float missileCoolTime) {
        auto* mount = MakeWith<BaseEquipment>("Base");
        mount->isSet = true;
        // The two missile bonuses fill the middle places of the stat; the outer two stay at -1,
        // meaning none. A solidity of 20 therefore stands for 0.20.
        mount->currentInfo = std::make_shared<PlantInfo>(
            "Plant", "", "", type, Price{}, PlantStat(-1.f, missileSolidity, missileCoolTime, -1.f));
        // Mounts add up: a second call puts another plant beside the first instead of replacing
        // it.
        plants->baseEquipments.push_back(mount);
        return mount;
    }

    static Template MissileTemplate(const std::string& name, MissileLook look = {}) {
        // The look is captured by value because the build function runs later, whenever an
        // instance is made, when this call's argument no longer exists.
        return Template{.name = name, .build = [look](GameObject& go) {
                            go.tag = "Missile";
                            auto* body = go.AddComponent<Rigidbody2D>();
                            body->gravityScale = look.gravityScale;
                            auto* collider = go.AddComponent<CircleCollider2D>();
                            // A trigger reports overlaps without a physical response, so contacts
                            // do not push the missile off course.
                            collider->isTrigger = true;
                            collider->radius = look.radius;
                            // The choice fixes the component's real type, which decides what the
                            // cast in Launch can return.
                            Missile* m = look.mine       ? go.AddComponent<MineMissile>()
                                         : look.counting ? go.AddComponent<CountingMissile>()
                                                         : go.AddComponent<Missile>();
                            m->explosionRange = look.range;
                            go.AddComponent<DetectMissileCollision>();
                            go.AddComponent<ExplosionRange>();
                        }};
    }

    static std::shared_ptr<ShooterInfo> Item(float solidity, int category = 0, float coolTime = 1.f) {
        // Each call makes a new item, so changing one launcher's figures cannot affect another's.
        return std::make_shared<ShooterInfo>("TestShooter", "Shooter", category,
                                             Info(6.f, coolTime, solidity, 0.5f, -1.f));
    }

    // A single-missile launcher with its muzzle 0.3 units up, its pool made (Init).
    SingleMissileShooter* MakeShooter(std::shared_ptr<ShooterInfo> info, bool isEnemy = false,
                                      MissileLook look = {}, const std::string& missileName = "TestMissile") {
        GameObject* go = MakeObject("Shooter");
        // A child of the launcher, so it follows when the launcher moves or turns.
        GameObject* muzzle = MakeObject("ShootPoint", go);
        muzzle->transform()->SetLocalPosition({0.f, 0.3f, 0.f});
        auto* shooter = go->AddComponent<SingleMissileShooter>();
        shooter->shootPoint = muzzle->transform();
        shooter->power = 500.f;
        // The template has to be in place before Init, which makes the missile pool.
        shooter->missilePref = MissileTemplate(missileName, look);
        shooter->Setting(std::move(info), isEnemy);
        shooter->Init();
        return shooter;
    }

    // Launches one missile of `shooter` from `at` with `velocity`, as a shooter fills one in.
    template <class M = Missile>
    M* Launch(Shooter* shooter, Vector2 at, Vector2 velocity) {
        // Needs a launcher that has been through Init, as those from MakeShooter have; the pool
        // comes from there.
        GameObject* go = shooter->missilePool->Pop();
        auto* m = go->GetComponent<Missile>();
        // The owner, pool and side are filled in before activation, so code that runs when the
        // missile becomes active already sees them.
        m->shooter = shooter;
        m->missilePool = shooter->missilePool;
        m->isEnemy = shooter->isEnemy;
        go->SetActive(true);
        go->transform()->SetPosition(at);
        // The velocity is set directly, so the launcher's `power` plays no part in these launches.
        m->rigidbody2D->velocity = velocity;
        // Null when the template built another type: Launch<CountingMissile> works with the
        // default look but not with `mine` set.
        return dynamic_cast<M*>(m);
    }

    // These pointers do not own anything: the components belong to objects in the engine, and
    // SetUp fills the pointers in for each test.
    PoolMgr* pools = nullptr;
    ButtonClick_UI* buttons = nullptr;
    EquipmentMgr* hub = nullptr;
    HeldAbilities* abilities = nullptr;
    BaseEquipmentMgr* plants = nullptr;
    PassiveEquipment* passives = nullptr;
};
