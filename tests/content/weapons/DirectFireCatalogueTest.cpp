// Every direct-fire catalogue entry on the real "Main", headless: mounted on its catalogue mount through
// the loadout, fired once at a fixed layout (an enemy planet straight above the main mount, stand-in
// planes where a chain or a devourer needs them), it shows its kind's signature, and at the end of play
// every missile it made is back in its own pool with nothing of it left active.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/prefabs/DirectFireShooters.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/PoolMgr.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/content/ContentFixture.h"
#include "tests/weapons/fixtures/StillPlane.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "weapons/missiles/LaserMissile.h"
#include "weapons/missiles/RotateLaserMissile.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

namespace {

// What one fired shot left: every flight seen per pool, and the headings missiles had when first seen.
struct Record {
    std::map<std::string, std::set<uint64_t>> flights;
    std::map<std::string, std::vector<float>> firstHeadings;
    // Per pool, where its first flight was each frame while it flew.
    std::map<std::string, std::vector<Vector2>> paths;
    int Count(const std::string& pool) const {
        auto it = flights.find(pool);
        return it == flights.end() ? 0 : static_cast<int>(it->second.size());
    }
};

struct Entry {
    std::string fileName;
    std::string file;                // catalogue file
    int category;                    // catalogue mount category
    std::vector<std::string> pools;  // the pools its shots come from
    float watch;                     // seconds of play watched after the trigger
    std::function<void(class DirectFireCatalogueTest&, const Record&)> signature;
    std::vector<Vector2> planes = {};     // stand-in planes laid out before the shot
    Vector3 planetAt = {0.f, 1.2f, 0.f};  // where the enemy planet stands
};

// The turn in degrees between the first and the last leg of a path.
float PathTurn(const std::vector<Vector2>& path) {
    if (path.size() < 8) return 0.f;
    Vector2 a = path[3] - path[0], b = path.back() - path[path.size() - 4];
    float d = std::atan2(b.y, b.x) - std::atan2(a.y, a.x);
    while (d > 3.14159265f) d -= 6.2831853f;
    while (d < -3.14159265f) d += 6.2831853f;
    return std::fabs(d) * 57.29578f;
}

int SolidPixels(const Destructible& piece);

class DirectFireCatalogueTest : public ContentFixture {
  public:
    // Solid pixels of the enemy planet's pieces.
    int EnemySolid() const {
        int n = 0;
        if (!enemy) return 0;
        for (const Ref<Destructible>& d : enemy->GetComponent<Planet>()->destructibles)
            if (d) n += SolidPixels(*d);
        return n;
    }
    int enemyBefore = 0;
    std::vector<Ref<StillPlane>> planes;
    // Hits of each stand-in plane, in layout order.
    std::vector<int> PlaneHits() const {
        std::vector<int> hits;
        for (const Ref<StillPlane>& p : planes) hits.push_back(p ? p->hits : -1);
        return hits;
    }
    Vector2 PlanetCentre() const {
        Vector3 c = GameObject::Find("MyPlanet")->transform()->position();
        return {c.x, c.y};
    }

  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        GameObject::Find("EnemyMgr")->SetActive(false);  // the stage's own waves stay away
        loadout = GameObject::Find("MyPlanet/Skin/Shooters_1")->GetComponent<ShooterEquipmentMgr>();
    }

    // A fresh enemy planet straight above the main mount.
    void LayOut(Vector3 planetAt) {
        if (enemy) Destroy(enemy.get());
        Step();
        enemy = Instantiate(Resources::Load("Prefabs/EnemyPlanets/Small_Default"), planetAt, 0.f);
    }

    StillPlane* PlaneAt(Vector2 at) { return StillPlane::On(MakeObject("StillPlane"), at); }

    // The mount of `category` that fires in this test: the main mount, or the right one of a pair.
    ShooterEquipment* Mount(int category) const {
        switch (category) {
            case 0:
                return loadout->main.get();
            case 1:
                return loadout->side_right.get();
            case 2:
                return loadout->sideBottom_right.get();
            default:
                return loadout->bottom_right.get();
        }
    }

    void EndTurn() {
        CoolTime_UI* gauge = GameObject::FindObjectOfType<CoolTime_UI>(true);
        if (gauge && gauge->isMyTurn) gauge->FinishMyTurn();
    }

    void Sample(Record& r, const std::vector<std::string>& pools) {
        for (Missile* m : GameObject::FindObjectsOfType<Missile>()) {
            if (!m->IsFlying()) continue;
            // A meteor has no pool of its own: it counts under its shower's.
            Transform* holder = m->missilePool ? m->missilePool->transform() : m->transform()->parent();
            if (!holder) continue;
            const std::string& pool = holder->gameObject()->name;
            if (std::find(pools.begin(), pools.end(), pool) == pools.end()) continue;
            std::set<uint64_t>& seen = r.flights[pool];
            if (seen.insert(m->Flight()).second) r.firstHeadings[pool].push_back(m->transform()->rotation());
            if (m->Flight() == *seen.begin()) {
                Vector3 p = m->transform()->position();
                r.paths[pool].push_back({p.x, p.y});
            }
        }
    }

    // Plays `seconds` with the turns passed, sampling the pools every frame.
    void Watch(Record& r, const std::vector<std::string>& pools, float seconds) {
        for (float t = 0.f; t <= seconds; t += kFrame) {
            Sample(r, pools);
            EndTurn();
            Step();
        }
    }

    ShooterEquipmentMgr* loadout = nullptr;
    Ref<GameObject> enemy;
};

int SolidPixels(const Destructible& piece) {
    int n = 0;
    for (const Color32& c : piece.colorArr) n += c.IsClear() ? 0 : 1;
    return n;
}

std::vector<Entry> Entries() {
    using T = DirectFireCatalogueTest;
    const std::string side = "Shooter_Side", main = "Shooter_Main", sideBottom = "Shooter_SideBottom";
    return {
        {"MultiMissileShooter",
         side,
         1,
         {"VolleyMissile"},
         0.5f,
         [](T&, const Record& r) { EXPECT_EQ(r.Count("VolleyMissile"), 3); }},
        {"MultipleMissileShooter",
         side,
         1,
         {"BurstMissile"},
         0.8f,
         [](T&, const Record& r) { EXPECT_EQ(r.Count("BurstMissile"), 3); }},
        {"TweenMissileShooter",
         side,
         1,
         {"TwinMissile"},
         0.5f,
         [](T&, const Record& r) { EXPECT_EQ(r.Count("TwinMissile"), 2); }},
        {"FanShapedMissileShooter",
         side,
         1,
         {"FanMissile"},
         0.3f,
         [](T&, const Record& r) {
             ASSERT_EQ(r.Count("FanMissile"), 3);
             std::vector<float> h = r.firstHeadings.at("FanMissile");
             std::sort(h.begin(), h.end());
             EXPECT_NEAR(h[1] - h[0], 12.f, 0.5f);
             EXPECT_NEAR(h[2] - h[1], 12.f, 0.5f);
         }},
        {"HomingMissileShooter",
         side,
         1,
         {"HomingMissile"},
         1.5f,
         [](T& t, const Record& r) {
             EXPECT_EQ(r.Count("HomingMissile"), 1);
             EXPECT_GT(PathTurn(r.paths.at("HomingMissile")), 25.f) << "it turns towards the plane";
             EXPECT_EQ(t.PlaneHits(), std::vector<int>{1});
         },
         {{-1.2f, 0.f}}},
        {"DoubleHomingMissileShooter",
         side,
         1,
         {"HomingMissile"},
         0.5f,
         [](T&, const Record& r) { EXPECT_EQ(r.Count("HomingMissile"), 2); }},
        {"PacManMissileShooter",
         side,
         1,
         {"PacManMissile"},
         2.f,
         [](T& t, const Record& r) {
             EXPECT_EQ(r.Count("PacManMissile"), 1);
             EXPECT_EQ(t.PlaneHits(), (std::vector<int>{1, 1})) << "it eats one plane, then the next";
         },
         {{0.f, -1.3f}, {0.6f, -0.6f}}},
        {"SplitMissileShooter",
         main,
         0,
         {"SplitMissile"},
         1.2f,
         [](T&, const Record& r) {
             // The shot and at least the first pair it split into, before it reaches the far planet.
             EXPECT_GE(r.Count("SplitMissile"), 3);
         },
         {},
         {0.f, 7.f, 0.f}},
        {"CircleSplitMissileShooter",
         main,
         0,
         {"CircleSplitMissile"},
         1.2f,
         [](T&, const Record& r) {
             // The shot and its ring of seven, before it reaches the far planet.
             EXPECT_GE(r.Count("CircleSplitMissile"), 8);
         },
         {},
         {0.f, 7.f, 0.f}},
        {"ShotMissileShooter",
         main,
         0,
         {"ShotCarrier"},
         0.8f,
         [](T&, const Record& r) {
             // The carrier and its fan of five.
             ASSERT_EQ(r.Count("ShotCarrier"), 6);
             std::vector<float> h(r.firstHeadings.at("ShotCarrier").begin() + 1,
                                  r.firstHeadings.at("ShotCarrier").end());
             std::sort(h.begin(), h.end());
             EXPECT_NEAR(h.back() - h.front(), 44.f, 1.f);
         }},
        {"LaserMissileShooter",
         main,
         0,
         {"LaserBeam"},
         3.f,
         [](T& t, const Record& r) {
             EXPECT_EQ(r.Count("LaserBeam"), 1);
             EXPECT_LT(t.EnemySolid(), t.enemyBefore) << "the beam burns holes";
         }},
        {"ChainLightningMissileShooter",
         main,
         0,
         {"ChainLightningMissile", "LightningBolt"},
         1.f,
         [](T& t, const Record& r) {
             EXPECT_EQ(r.Count("ChainLightningMissile"), 1);
             EXPECT_EQ(t.PlaneHits(), (std::vector<int>{1, 1, 1})) << "one bolt links all three planes";
         },
         {{0.f, -1.1f}, {0.9f, -0.9f}, {1.8f, -0.7f}}},
        {"RotateLaserMissileShooter",
         main,
         0,
         {"RotateLaserEmitter", "SweepBeam"},
         3.f,
         [](T& t, const Record& r) {
             EXPECT_EQ(r.Count("RotateLaserEmitter"), 1);
             EXPECT_EQ(r.Count("SweepBeam"), 1);
             EXPECT_LT(t.EnemySolid(), t.enemyBefore) << "the beam burns holes";
         }},
        {"RainMissileShooter",
         sideBottom,
         2,
         {"RainCarrier", "RainDrop"},
         1.5f,
         [](T&, const Record& r) {
             EXPECT_EQ(r.Count("RainCarrier"), 1);
             EXPECT_GE(r.Count("RainDrop"), 3);
         }},
        {"RotationMissileShooter",
         sideBottom,
         2,
         {"RotationCarrier", "RotationChild"},
         1.f,
         [](T&, const Record& r) {
             EXPECT_EQ(r.Count("RotationCarrier"), 1);
             EXPECT_GE(r.Count("RotationChild"), 2);
             EXPECT_EQ(r.Count("RotationChild") % 2, 0) << "children leave in pairs";
         }},
        {"BoomerangMissileShooter",
         sideBottom,
         2,
         {"BoomerangMissile"},
         2.f,
         [](T& t, const Record& r) {
             EXPECT_EQ(r.Count("BoomerangMissile"), 1);
             const std::vector<Vector2>& path = r.paths.at("BoomerangMissile");
             ASSERT_GT(path.size(), 50u);
             // It stays about its planet while it circles, then leaves for the target it picked.
             for (size_t i = 5; i < 50; ++i) EXPECT_LT((path[i] - t.PlanetCentre()).magnitude(), 1.6f) << i;
             EXPECT_LT(t.EnemySolid(), t.enemyBefore) << "it strikes the planet it picked";
         }},
        {"MeteorSkillShooter",
         sideBottom,
         2,
         {"MeteorShower"},
         2.f,
         [](T& t, const Record& r) {
             EXPECT_EQ(r.Count("MeteorShower"), 4) << "a shower of five launches four";
             EXPECT_LT(t.EnemySolid(), t.enemyBefore) << "they fall on the enemy planet";
         }},
    };
}

TEST_F(DirectFireCatalogueTest, EveryEntryFiresItsKindAndEveryShotEndsBackInItsPool) {
    ASSERT_NE(loadout, nullptr);
    const std::vector<Entry> entries = Entries();
    ASSERT_EQ(entries.size(), Prefabs::DirectFireShooterNames().size());
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.fileName);
        LayOut(e.planetAt);
        ASSERT_TRUE(enemy);
        std::shared_ptr<ShooterInfo> info = CatalogueShooter("Shooter", e.category, e.file, e.fileName);
        ASSERT_NE(info, nullptr);
        ASSERT_NE(Resources::Load("Prefabs/Shooters/" + e.fileName), nullptr);
        loadout->Equip(info, false, 0);
        ShooterEquipment* mount = Mount(e.category);
        ASSERT_TRUE(mount->isSet);
        Shooter* shooter = mount->shooter;
        ASSERT_NE(shooter, nullptr);
        EXPECT_NE(shooter->GetComponent<Shooter>(), nullptr);
        // The player turns the planet so that the firing mount faces the enemy planet.
        Transform* planet = CannonAim::Instance()->planet.get();
        ASSERT_NE(planet, nullptr);
        planet->SetRotation(0.f);
        planet->SetRotation(-mount->transform()->rotation());
        Step();
        shooter->Init();
        shooter->reloading = false;
        for (Vector2 at : e.planes) planes.emplace_back(PlaneAt(at));
        enemyBefore = EnemySolid();
        shooter->Shoot(1.f);
        Record r;
        Watch(r, e.pools, e.watch);
        e.signature(*this, r);
        // Whatever still flies ends with the end of play.
        StageMgr::Instance()->StageClearEvent.Raise();
        Record after;
        Watch(after, {}, 0.6f);
        for (const std::string& name : e.pools) {
            auto it = PoolMgr::Instance()->PoolDic().find(name);
            ASSERT_NE(it, PoolMgr::Instance()->PoolDic().end()) << name;
            ObjectPool* pool = it->second.get();
            EXPECT_EQ(pool->UsingPoolCnt(), 0) << name;
            for (Transform* copy : pool->transform()->children())
                EXPECT_FALSE(copy->gameObject()->activeSelf()) << name;
        }
        loadout->RemoveAll(true);
        for (const Ref<StillPlane>& p : planes)
            if (p) Destroy(p->gameObject());
        planes.clear();
        Step();
    }
}

}  // namespace
