// Test scenes for enemy turrets and behaviours: a stage manager, a spawner that stays asleep (so that
// only the parts under test run) holding the player's target piece and the grid, a recording turret
// registered as "Prefabs/Shooters/TestTurret", and enemy planets built as a template is: root with
// EnemyPlanet, HitEffect, DestroyPlanet and EnemyAutoAim, a turret ring, turret sets with their seven
// mounts, and optional concentric pieces.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/EquipmentSetting.h"
#include "core/StageMgr.h"
#include "engine/core/Core.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/PieceFactory.h"
#include "weapons/Shooter.h"
#include "weapons/ShooterEquipment.h"
#include "world/EnemyAutoAim.h"
#include "world/EnemyEquipment.h"
#include "world/EnemyMgr.h"
#include "world/EnemyPlanet.h"

// A turret that records what happens to it, by the name of its mount.
class TestTurret : public Shooter {
  public:
    // Register appends this to the shooter path and Loadout hands it out as the turret name, so a
    // mount finds the template only while both use the same constant.
    static constexpr const char* kName = "TestTurret";
    // Shared by all test turrets, in the order things happened across mounts. SetUp clears it
    // together with `shots`.
    static inline std::vector<std::string> journal;
    struct Shot {
        std::string mount;
        float time = 0.f;
        // The drag power passed to Shoot, as received.
        float strength = 0.f;
    };
    static inline std::vector<Shot> shots;

    // Runs the base set-up first, then notes the mount. The turret must already hang under its
    // mount when it wakes, or the entry reads "made ?".
    void Awake() override {
        Shooter::Awake();
        journal.push_back("made " + Mount());
    }
    // Replaces the base Init without calling it, so the journal entry is its only effect.
    void Init() override { journal.push_back("init " + Mount()); }
    // Notes the shot instead of firing, so no missile enters the scene and tests read times and
    // strengths from the list.
    void Shoot(float dragPower) override { shots.push_back({Mount(), Time::time(), dragPower}); }

    // Read from the parent at each call, so a turret moved to another mount reports the new name
    // from then on.
    std::string Mount() const {
        Transform* p = transform()->parent();
        return p ? p->gameObject()->name : "?";
    }

    // Has to run before a mount asks for the turret by path. The shoot point is made in the same
    // build as the turret, so it is linked before the turret wakes.
    static void Register() {
        Resources::Register(std::string(ShooterEquipment::kShooterPath) + kName,
                            Template{.name = kName, .build = [](GameObject& go) {
                                         auto* s = go.AddComponent<TestTurret>();
                                         GameObject* point = GameObject::Create("ShootPoint", go.transform());
                                         point->transform()->SetLocalPosition({0.f, 0.1f, 0.f});
                                         s->shootPoint = point->transform();
                                     }});
    }
};

// Plain pointers into the built scene, filled while the template is being built; the scene owns
// the objects, so they must not be used after the planet is destroyed.
struct TurretPlanet {
    GameObject* root = nullptr;
    EnemyPlanet* planet = nullptr;
    EnemyAutoAim* aim = nullptr;
    DestroyPlanet* death = nullptr;
    HitEffect* hit = nullptr;
    Transform* round = nullptr;
    // In the same order as the planet's own `equipments`, so index 0 is "Set0" in both.
    std::vector<EnemyEquipment*> sets;
    std::vector<Destructible*> pieces;
};

// The default is a planet at the origin with one turret set, an unturned ring and no pieces.
struct TurretPlanetShape {
    int sets = 1;
    Vector3 position{};
    float ringRotation = 0.f;
    std::vector<TestPieces::PieceSpec> pieces;
    // Extra components for the root, added before anything wakes.
    std::function<void(GameObject& root, TurretPlanet& made)> extra;
};

class EnemyTurretFixture : public HeadlessFixture {
  protected:
    // The main mount sits this far above the ring's centre; its turret's shoot point 0.1 further.
    static constexpr float kMainMountHeight = 0.5f;
    // Written out, not computed: 0.5 for the main mount plus the 0.1 offset set in
    // TestTurret::Register. Changing either means changing this too.
    static constexpr float kShootPointDistance = 0.6f;

    void SetUp() override {
        HeadlessFixture::SetUp();
        TestTurret::journal.clear();
        TestTurret::shots.clear();
        TestTurret::Register();
        // Stored before the stage manager wakes, so that a read during its wake already finds the
        // tutorial switched off.
        SecurePrefs::Default().SetBool("IsTutorialFirst", false);
        GameObject* stageObject = MakeObject("StageMgr");
        stageObject->SetActive(false);
        stage = stageObject->AddComponent<StageMgr>();
        stageObject->SetActive(true);
        StageMgr::SetInstance(stage);
        // Asleep: its own wiring (timers, relays) takes no part in these tests.
        GameObject* mgrObject = MakeObject("EnemyMgr");
        mgrObject->SetActive(false);
        mgr = mgrObject->AddComponent<EnemyMgr>();
        // The spawner never wakes here, so it is made the shared instance by hand; code under test
        // that reaches for the instance finds this one and its target.
        EnemyMgr::SetInstance(mgr);
    }

    // The player's target piece at `position`.
    Destructible* MakeTarget(Vector3 position) {
        // A 32-texel piece is 0.32 units wide with a trigger radius of 0.16. A second call makes
        // another piece and points the spawner at it, while the first stays in the scene.
        Destructible* target =
            TestPieces::MakePiece({.name = "Target", .size = 32}, position, "AllyDestructible");
        mgr->targetDestructible = target;
        return target;
    }
    // The target at `distance` from the origin, on the bearing `bearing` (degrees clockwise from up).
    Destructible* MakeTargetAtBearing(float bearing, float distance = 5.f) {
        // The bearing starts at up, so sine gives x and cosine gives y: bearing 90 at distance 5
        // lies at (5, 0), and bearing 0 at (0, 5).
        float rad = bearing * Mathf::Deg2Rad;
        return MakeTarget({std::sin(rad) * distance, std::cos(rad) * distance, 0.f});
    }

    // The build function captures locals by reference, which holds because the template is
    // instantiated and dropped within this call. Components are wired as they are added, before
    // anything wakes.
    static TurretPlanet MakeTurretPlanet(const TurretPlanetShape& shape = {}) {
        TurretPlanet out;
        Template tpl{.name = "EnemyPlanet", .build = [&](GameObject& root) {
                         root.tag = "EnemyDestructible";
                         out.root = &root;
                         out.planet = root.AddComponent<EnemyPlanet>();
                         out.hit = root.AddComponent<HitEffect>();
                         out.hit->planet = out.planet;
                         out.death = root.AddComponent<DestroyPlanet>();
                         out.death->planet = out.planet;
                         out.planet->destroyPlanet = out.death;
                         out.planet->centerTr = root.transform();
                         out.aim = root.AddComponent<EnemyAutoAim>();
                         out.aim->enemyPlanet = out.planet;
                         TestPieces::AddLayers(root, *out.planet, out.death, out.hit, "EnemyDestructible",
                                               shape.pieces, out.pieces);
                         GameObject* ring = GameObject::Create("Round", root.transform());
                         // Turns the sets and their mounts but not the pieces, which hang from the
                         // root. With 180 degrees the main mount moves from (0, 0.5) to (0, -0.5)
                         // relative to the planet.
                         ring->transform()->SetLocalRotation(shape.ringRotation);
                         out.round = ring->transform();
                         out.planet->round = out.round;
                         for (int i = 0; i < shape.sets; ++i) {
                             GameObject* setObject =
                                 GameObject::Create("Set" + std::to_string(i), ring->transform());
                             auto* set = setObject->AddComponent<EnemyEquipment>();
                             // Mounts take the planet's root as their centre, not the ring or the
                             // set.
                             AddMounts(*set, root.transform());
                             out.planet->equipments.push_back(set);
                             out.sets.push_back(set);
                         }
                         // Comes last, so the callback can use all of `made`, including pieces and
                         // sets, and can still change values before any Awake.
                         if (shape.extra) shape.extra(root, out);
                     }};
        Instantiate(tpl, shape.position, 0.f);
        return out;
    }

    // One flag per kind of mount, not per side: the loadout has a single name for both side
    // turrets. A kind switched off gets an empty name.
    static EnemyEquipmentInfoes Loadout(bool main, bool side, bool sideBottom, bool bottom) {
        auto pick = [](bool on) { return on ? std::string(TestTurret::kName) : std::string(); };
        return EnemyEquipmentInfoes{.mainShooter = pick(main),
                                    .sideShooter = pick(side),
                                    .sideBottomShooter = pick(sideBottom),
                                    .bottomShooter = pick(bottom)};
    }

    // Volleys fired so far: the main turret fires once in each.
    static int Volleys() {
        // Matches mounts whose name starts with "Main", so side and bottom shots are ignored. With
        // two sets firing together, each main turret counts, and one joint volley adds 2.
        int n = 0;
        for (const TestTurret::Shot& s : TestTurret::shots) n += s.mount.rfind("Main", 0) == 0 ? 1 : 0;
        return n;
    }

    StageMgr* stage = nullptr;
    EnemyMgr* mgr = nullptr;

  private:
    static void AddMounts(EnemyEquipment& set, Transform* center) {
        struct MountDef {
            const char* name;
            // A pointer to member lets each table row name the field it fills, so one loop can
            // wire all the mounts.
            Ref<ShooterEquipment> EnemyEquipment::*field;
            Location location;
            Vector3 position;
        };
        // Left and right rows mirror each other in x and share y. Positions are relative to the
        // set, which sits at the ring's centre, so several sets lie on top of one another.
        const MountDef mounts[] = {
            {"Main", &EnemyEquipment::mainEquipment, Location::Center, {0.f, kMainMountHeight, 0.f}},
            {"SideL", &EnemyEquipment::sideEquipment_L, Location::Left, {-0.4f, 0.3f, 0.f}},
            {"SideBottomL", &EnemyEquipment::sideBottomEquipment_L, Location::Left, {-0.4f, -0.1f, 0.f}},
            {"BottomL", &EnemyEquipment::bottomEquipment_L, Location::Left, {-0.2f, -0.4f, 0.f}},
            {"SideR", &EnemyEquipment::sideEquipment_R, Location::Right, {0.4f, 0.3f, 0.f}},
            {"SideBottomR", &EnemyEquipment::sideBottomEquipment_R, Location::Right, {0.4f, -0.1f, 0.f}},
            {"BottomR", &EnemyEquipment::bottomEquipment_R, Location::Right, {0.2f, -0.4f, 0.f}},
        };
        for (const MountDef& m : mounts) {
            GameObject* go = GameObject::Create(m.name, set.transform());
            go->transform()->SetLocalPosition(m.position);
            auto* mount = go->AddComponent<ShooterEquipment>();
            // Side, location and centre are set while the template is being built, before the
            // mount wakes and could read them.
            mount->isEnemy = true;
            mount->location = m.location;
            mount->centerTr = center;
            set.*m.field = mount;
        }
    }
};
