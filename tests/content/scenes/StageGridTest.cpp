// Every wave of every stage (and of the tutorial), laid out on the grid of "Main" as the spawner places it
// in the stage's framing: no two planets that can stand in its slots at once overlap, and every one of
// them lies inside the view the play camera shows in that framing. A slot may hold the planet laid out
// there, a relay planet of its size or smaller, or a teleporting planet of the wave that jumps into it;
// each is measured on its real template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/stage/PlanetStageGroup.h"
#include "core/stage/StageDataLoader.h"
#include "core/stage/WorldMgr.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/ContentFixture.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace {

constexpr float kDt = 1.f / 30.f;
// Planets are measured 100 units above the origin, away from the playing field. Measure subtracts
// this position again, so the radius is relative to the planet's centre.
const Vector3 kAside{0.f, 100.f, 0.f};

// What Measure learns from one template. Size, property and isBose decide which slots the planet
// may occupy, and the radius decides whether it fits there.
struct PlanetShape {
    PlanetSize size;
    PlanetProperty property;
    bool isBose;
    float radius;  // the farthest edge of its pieces from its centre
};

// CheckStage places the slots of a wave, SlotRadius finds the largest planet each can hold, and
// Measure supplies the sizes from the real templates. The shapes are kept for the whole test, as
// the same templates come up in many slots.
class StageGridTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Advance(0.5f);
        spawner = EnemyMgr::Instance();
        worlds = WorldMgr::Instance();
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(spawner->planetSpawnPoint, nullptr);
        ASSERT_NE(worlds, nullptr);
    }

    // Each path is instantiated once and then served from the map. The returned reference stays
    // valid while further shapes are added, because inserting into a std::map does not move its
    // elements. A template that fails to load is recorded as a failure and cached with radius 0,
    // so it is not loaded again.
    const PlanetShape& Measure(const std::string& path) {
        auto found = shapes.find(path);
        if (found != shapes.end()) return found->second;
        const Template* tpl = Resources::Load(path);
        EXPECT_NE(tpl, nullptr) << path;
        PlanetShape shape{};
        if (tpl) {
            GameObject* go = Instantiate(*tpl, kAside, 0.f);
            auto* planet = go->GetComponent<EnemyPlanet>();
            EXPECT_NE(planet, nullptr) << path;
            if (planet) shape = {planet->planetSize, planet->planetProperty, planet->isBose, 0.f};
            for (Destructible* piece : go->GetComponentsInChildren<Destructible>(true)) {
                auto* sr = piece->GetComponent<SpriteRenderer>();
                if (!sr) continue;
                Bounds b = sr->bounds();
                // Takes the farthest reach along either axis, not the diagonal. Offsets of (-1.2,
                // -1.0) and (1.0, 1.1) from the centre give a radius of 1.2.
                for (Vector3 corner : {b.min(), b.max()})
                    shape.radius = std::max(
                        {shape.radius, std::fabs(corner.x - kAside.x), std::fabs(corner.y - kAside.y)});
            }
            Destroy(go);
            Step(kDt);
        }
        return shapes.emplace(path, shape).first->second;
    }

    // The biggest planet of `world` that the slot can hold during the wave.
    float SlotRadius(const StageWorld& world, const PlanetStage& wave, const StagePlanet& slot,
                     bool laidOut) {
        // Stays 0 when no planet of the world fits the slot, which CheckStage reports as a
        // failure.
        float r = 0.f;
        for (const std::string& path : world.worldPlanetList) {
            const PlanetShape& p = Measure(path);
            bool asLaidOut = laidOut && p.size == slot.planetSize && p.property == slot.planetProperty &&
                             p.isBose == slot.isBose;
            // Sizes are compared by the order of the enumerators, so a relay planet counts for its
            // own size and for every later one.
            bool asRelay = !p.isBose && p.property == PlanetProperty::Default && p.size <= slot.planetSize;
            bool jumping = false;
            // A teleporting planet counts for every slot of the wave, not just its own, as soon as
            // the wave lays out one of the same size and isBose.
            if (p.property == PlanetProperty::Teleport)
                for (const StagePlanet& s : wave.initPlanets)
                    jumping |= s.planetProperty == PlanetProperty::Teleport && s.planetSize == p.size &&
                               s.isBose == p.isBose;
            // The worst case wins: if the planet laid out measures 1.0, a relay planet 0.8 and a
            // jumping one 1.3, the slot is checked with 1.3.
            if (asLaidOut || asRelay || jumping) r = std::max(r, p.radius);
        }
        return r;
    }

    void CheckStage(const std::string& name, const PlanetStageGroup& stage, const StageWorld& world) {
        const PlanetSpawnPointSetting* framing = spawner->planetSpawnPoint->Find(stage.cameraMode);
        ASSERT_NE(framing, nullptr) << name;
        const float halfHeight = framing->cameraSize;
        // The camera size is half the height of the view, and the aspect turns it into half the
        // width. A size of 10 with an aspect of 0.5625 gives 5.625.
        const float halfWidth = halfHeight * Camera::main()->aspect();
        for (size_t w = 0; w < stage.stageGroup.size(); ++w) {
            const PlanetStage& wave = stage.stageGroup[w];
            struct Placed {
                Vector2 at;
                float radius;
                Vector2Int cell;
            };
            std::vector<Placed> placed;
            auto place = [&](const StagePlanet& slot, bool laidOut) {
                // The spawn points are stored column by column. With 5 rows, for example, cell (2,
                // 3) would be 3 + 5 * 2 = 13. A negative result turns into a huge unsigned number
                // and fails the bound check below.
                size_t index =
                    static_cast<size_t>(slot.coordinate.y + EnemyMgr::kGridRows * slot.coordinate.x);
                ASSERT_LT(index, spawner->enemyPlanetSpawnPoints.size());
                Vector3 p = spawner->enemyPlanetSpawnPoints[index]->position();
                placed.push_back({spawner->planetSpawnPoint->GetPoint(stage.cameraMode, {p.x, p.y}),
                                  SlotRadius(world, wave, slot, laidOut), slot.coordinate});
            };
            for (const StagePlanet& s : wave.initPlanets) place(s, true);
            for (const StagePlanet& s : wave.spawnPoints) place(s, false);
            for (size_t i = 0; i < placed.size(); ++i) {
                const Placed& a = placed[i];
                SCOPED_TRACE(name + " wave " + std::to_string(w) + " cell (" + std::to_string(a.cell.x) +
                             ", " + std::to_string(a.cell.y) + ")");
                EXPECT_GT(a.radius, 0.f) << "no planet of the world fits the slot";
                // The view is centred on the origin, so the absolute value covers both sides at
                // once: a planet at x = -3 with radius 1.2 reaches 4.2.
                EXPECT_LE(std::fabs(a.at.x) + a.radius, halfWidth) << "leaves the field at the side";
                EXPECT_LE(std::fabs(a.at.y) + a.radius, halfHeight) << "leaves the field at the top";
                for (size_t j = i + 1; j < placed.size(); ++j) {
                    const Placed& b = placed[j];
                    // Planets are treated as circles, and touching is allowed: centres 3 apart
                    // with radii of 1.5 each pass. Two entries for the same cell have distance 0
                    // and fail. Starting j after i checks each pair once.
                    EXPECT_GE((a.at - b.at).magnitude(), a.radius + b.radius)
                        << "overlaps the planet of cell (" << b.cell.x << ", " << b.cell.y << ")";
                }
            }
        }
    }

    EnemyMgr* spawner = nullptr;
    WorldMgr* worlds = nullptr;
    std::map<std::string, PlanetShape> shapes;
};

TEST_F(StageGridTest, EveryWaveFitsTheFieldWithoutOverlap) {
    const auto stages = StageDataLoader::LoadStages();
    ASSERT_FALSE(stages.empty());
    // The name counts stages from 1, while the world is looked up with the index from 0.
    for (size_t i = 0; i < stages.size(); ++i)
        CheckStage("stage " + std::to_string(i + 1), *stages[i], worlds->GetUnLockWorld(static_cast<int>(i)));
    // The tutorial brings its own world, so it needs no lookup by stage number.
    TutorialData tutorial = StageDataLoader::LoadTutorial();
    ASSERT_NE(tutorial.stage, nullptr);
    CheckStage("tutorial", *tutorial.stage, tutorial.world);
}

}  // namespace
