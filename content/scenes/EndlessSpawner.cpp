// The endless spawner of "Main". The endless camera shows about ±3.9 × ±7 world units round the origin;
// planes come in just outside it, obstacles and the fan and spiral squads open inside it near the top.
#include "content/scenes/EndlessSpawner.h"

#include <string>

#include "content/prefabs/AbilityPrefabs.h"
#include "content/prefabs/EndlessObstacles.h"
#include "content/prefabs/EndlessPrefabs.h"
#include "content/prefabs/Prefabs.h"
#include "content/scenes/EndlessItems.h"
#include "core/turn/CannonAim.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "weapons/abilities/Shield.h"
#include "world/endless/PlanetMove_Infinity.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace Scenes {

namespace {

// Planes aim at where the player's planet opens the run; it drifts from there.
constexpr Vector2 kAim{0.f, -4.5f};

const Vector2 kDefaultPoints[] = {
    {-3.f, 7.6f}, {-1.f, 7.6f}, {1.f, 7.6f},   {3.f, 7.6f},  // over the top
    {-4.5f, 5.f}, {-4.5f, 2.f}, {-4.5f, -1.f},               // the left side
    {4.5f, 5.f},  {4.5f, 2.f},  {4.5f, -1.f},                // the right side
};
// Lines come straight down through the field.
const Vector2 kStraightPoints[] = {{-2.8f, 7.6f}, {-1.4f, 7.6f}, {0.f, 7.6f}, {1.4f, 7.6f}, {2.8f, 7.6f}};
const Vector2 kZPoints[] = {{-2.2f, 7.6f}, {0.f, 7.8f}, {2.2f, 7.6f}};
// Inside the view and more than 7 units from the planet's opening point, so obstacles can use them.
const Vector2 kObstaclePoints[] = {{-2.6f, 5.2f}, {0.f, 5.6f}, {2.6f, 5.2f}, {-3.f, 3.f}, {3.f, 3.f}};
const Vector2 kBossPoints[] = {{-2.f, 8.5f}, {0.f, 8.5f}, {2.f, 8.5f}};

// One row per level, a level every 20 s. The first minute (rows 0 to 2) is a trickle of default planes
// and a rare squad; from level 6 on the slow planes join and the boss comes back sooner and tougher.
const SettingInfoPerLevel kLevels[] = {
    // plane time, per batch, obstacle time, obstacle solidity, pattern time, item time, slow %,
    // min and max squads, boss solidity, boss time
    {3.5f, 1.f, 30.f, 1.f, 14.f, 18.f, 0.f, 1, 2, 3.f, 70.f},
    {3.2f, 1.f, 26.f, 1.f, 12.f, 17.f, 0.f, 1, 2, 3.f, 65.f},
    {3.f, 1.5f, 24.f, 1.2f, 11.f, 16.f, 5.f, 1, 3, 3.5f, 60.f},
    {2.8f, 2.f, 22.f, 1.4f, 10.f, 15.f, 8.f, 1, 3, 4.f, 55.f},
    {2.6f, 2.f, 20.f, 1.6f, 9.f, 15.f, 10.f, 2, 3, 4.5f, 50.f},
    {2.4f, 2.f, 18.f, 1.8f, 8.5f, 14.f, 12.f, 2, 4, 5.f, 48.f},
    {2.2f, 2.5f, 17.f, 2.f, 8.f, 14.f, 15.f, 2, 4, 6.f, 45.f},
    {2.f, 3.f, 16.f, 2.3f, 7.5f, 13.f, 18.f, 2, 4, 7.f, 42.f},
    {1.9f, 3.f, 15.f, 2.6f, 7.f, 13.f, 20.f, 3, 4, 8.f, 40.f},
    {1.8f, 3.f, 14.f, 3.f, 6.5f, 12.f, 22.f, 3, 5, 9.f, 38.f},
    {1.6f, 3.5f, 12.f, 3.5f, 6.f, 12.f, 25.f, 3, 5, 10.f, 35.f},
};

// The player's planet drifts under the joystick and spins slowly, sweeping its turrets' fire round.
struct MoverTuning {
    float moveSpeed = 3.f;
    float rotSpeed = 12.f;
};
const MoverTuning kMover{};

template <size_t N>
Transform* Group(Transform* root, const char* name, const Vector2 (&points)[N], bool aimed) {
    Transform* group = GameObject::Create(name, root)->transform();
    for (size_t i = 0; i < N; ++i) {
        Transform* t = GameObject::Create(std::string(name) + "_" + std::to_string(i), group)->transform();
        t->SetLocalPosition({points[i].x, points[i].y, 0.f});
        t->SetLocalRotation(aimed ? EndlessSquad::FanHeading(points[i], kAim) : 180.f);
    }
    return group;
}

void SetTemplates(SpawnMgr_Infinity* m) {
    m->warningPref = Prefabs::EndlessWarning();
    m->warp_small = Prefabs::WarpPref(PlanetSize::Small);
    m->myPlanePref = Prefabs::MyPlanePref();
    m->enemyDestroyEffectPref = Prefabs::EnemyDieParticle();
    m->defaultEnemyPref = Prefabs::EnemyPlanePref();
    m->straightEnemyPref = Prefabs::EnemyPlanePref();
    m->zMovingPlanePref = Prefabs::EnemyPlane2Pref();
    m->defaultEnemyPref_slow = Prefabs::DefaultPlaneSlow();
    m->straightEnemyPref_slow = Prefabs::StraightPlaneSlow();
    m->zMovingPlanePref_slow = Prefabs::ZMovingPlaneSlow();
    m->boss_1_pref = Prefabs::EndlessBoss();
    for (const char* path : Prefabs::kEndlessObstaclePaths)
        if (const Template* t = Resources::Load(path))
            m->enemySpawnInfoes.push_back(EnemySpawnInfo{.pref = *t});
}

void BuildPlanetMover() {
    auto* aim = GameObject::FindObjectOfType<CannonAim>(true);
    if (!aim) return;
    Transform* root = aim->transform()->root();
    auto* mover = root->gameObject()->AddComponent<PlanetMove_Infinity>();
    mover->target = root;
    mover->rotTarget = root->Find("Skin");
    mover->joystickCtrl = GameObject::FindObjectOfType<VirtualJoystickCtrl>(true);
    mover->moveSpeed = kMover.moveSpeed;
    mover->rotSpeed = kMover.rotSpeed;
}

}  // namespace

void BuildEndlessSpawner() {
    auto* m = GameObject::Create("SpawnMgr_Infinity")->AddComponent<SpawnMgr_Infinity>();
    m->settingInfoes.assign(std::begin(kLevels), std::end(kLevels));
    SetTemplates(m);
    Transform* root = m->transform();
    m->defaultEnemySpawnPointsTr = Group(root, "DefaultEnemySpawnPoints", kDefaultPoints, true);
    m->straightSpawnPointsTr = Group(root, "StraightSpawnPoints", kStraightPoints, false);
    m->zSpawnPointsTr = Group(root, "ZSpawnPoints", kZPoints, false);
    m->obstacleSpawnPointsTr = Group(root, "ObstacleSpawnPoints", kObstaclePoints, false);
    m->bossSpawnPointsTr = Group(root, "BossSpawnPoints", kBossPoints, false);
    // The player's shield hangs under the planet; while its object is active the shield is up.
    if (auto* shield = GameObject::FindObjectOfType<Shield>(true)) m->shield = shield->gameObject();
    BuildPlanetMover();
    BuildEndlessItems(m);
}

}  // namespace Scenes
