/*
 * Registers the endless obstacles from one table and builds each on top of a small stage planet.
 * Registration only stores a closure per table row; the base planet and the turret template are
 * looked up when an obstacle is built, so both must be registered by then. A build runs the base
 * template first, adds body, trigger and behaviour, then gives the behaviour the pieces the base
 * made and the shooters mounted on the rim. A missing base leaves the object as it was, and a
 * turret that cannot be made is left out.
 */
#include "content/prefabs/EndlessObstacles.h"

#include <string>
#include <vector>

#include "content/prefabs/Prefabs.h"
#include "core/catalogue/EquipmentSetting.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "world/endless/Obstacle.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"

namespace Prefabs {

namespace {

enum class Kind { Spin, Aim, Missile };

// One table row. The registered closures keep references to these rows, so the table must outlive
// them; as a namespace constant it does.
struct ObstacleTuning {
    const char* path;
    Kind kind;
    std::vector<float> turrets;  // mount angles, degrees clockwise from the obstacle's up axis
    float shootInterval;
    float rotSpeed;
    Color tint;
};

// The base planet is the stages' small one: a ring and a core, 1.28 units across.
constexpr const char* kBase = "Prefabs/EnemyPlanets/Small_Default";
constexpr const char* kTurret = "SingleMissileShooter";
constexpr float kRimRadius = 0.61f;  // the turrets' feet, just inside the ring
// Half of the base planet's 1.28 units, so the trigger reaches its outer edge.
constexpr float kBodyRadius = 0.64f;
constexpr float kExplosionRange = 0.8f;

const ObstacleTuning kObstacles[] = {
    {.path = kEndlessObstaclePaths[0],
     .kind = Kind::Spin,
     .turrets = {0.f, 120.f, 240.f},
     .shootInterval = 3.f,
     .rotSpeed = 40.f,
     .tint = {0.85f, 0.95f, 1.f, 1.f}},
    {.path = kEndlessObstaclePaths[1],
     .kind = Kind::Aim,
     .turrets = {0.f},
     .shootInterval = 2.2f,
     .rotSpeed = 0.f,
     .tint = {1.f, 0.85f, 0.8f, 1.f}},
    {.path = kEndlessObstaclePaths[2],
     .kind = Kind::Missile,
     .turrets = {0.f, 180.f},
     .shootInterval = 7.f,
     .rotSpeed = 25.f,
     .tint = {1.f, 0.95f, 0.75f, 1.f}},
};

// Every kind returns an Obstacle, which lets BuildObstacle fill the common fields without knowing
// the kind. Spin uses the base class itself.
Obstacle* AddBehaviour(GameObject& go, Kind kind) {
    switch (kind) {
        case Kind::Aim:
            return go.AddComponent<AimObstacle>();
        case Kind::Missile:
            return go.AddComponent<MissileObstacle>();
        case Kind::Spin:
            break;
    }
    return go.AddComponent<Obstacle>();
}

// A turret of the endless obstacle at `angle` on the rim, facing out; null when its template is missing.
Shooter* MountTurret(GameObject& root, float angle, int index) {
    const Template* tpl = Resources::Load(std::string(ShooterEquipment::kShooterPath) + kTurret);
    if (!tpl || !tpl->build) return nullptr;
    GameObject* pivot = GameObject::Create("Turret_" + std::to_string(index), root.transform());
    // Table angles run clockwise and rotations counterclockwise, hence the minus. Turning the
    // pivot at the centre both places and aims the gun: 120 degrees puts it at about (0.53,
    // -0.31), pointing outward.
    pivot->transform()->SetLocalRotation(-angle);
    GameObject* gun = GameObject::Create("Gun", pivot->transform());
    gun->transform()->SetLocalPosition({0.f, kRimRadius, 0.f});
    tpl->build(*gun);
    auto* shooter = gun->GetComponent<Shooter>();
    // The pivot and gun stay attached in this case, but the obstacle never gets them as a shooter.
    if (!shooter) return nullptr;
    shooter->Setting(EnemyEquipmentInfoes{.mainShooter = kTurret}.GetMainShooterInfo(), true);
    shooter->centerTr = root.transform();
    return shooter;
}

// The base must be built first: the lookups below find components that it adds, and the tag set
// here replaces its own.
void BuildObstacle(GameObject& go, const Template& base, const ObstacleTuning& t) {
    base.build(go);
    go.tag = "Obstacle";
    // The stage turret ring stays empty and its aim idle: the obstacle fires its own turrets.
    if (auto* aim = go.GetComponent<EnemyAutoAim>()) aim->SetEnabled(false);
    auto* body = go.AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->gravityScale = 0.f;
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = kBodyRadius;
    Obstacle* obstacle = AddBehaviour(go, t.kind);
    obstacle->explosionRange = kExplosionRange;
    obstacle->shootInterval = t.shootInterval;
    obstacle->rotSpeed = t.rotSpeed;
    obstacle->explosionEffect = PlanetExplosion();
    obstacle->destroyPlanet = go.GetComponent<DestroyPlanet>();
    auto* planet = go.GetComponent<EnemyPlanet>();
    // The check for an empty list is needed before front(); without a centre piece
    // obstacle->planet keeps its default.
    if (planet && !planet->centerPlanet.empty()) obstacle->planet = planet->centerPlanet.front();
    if (planet)
        for (const Ref<Destructible>& piece : planet->destructibles)
            if (auto* sr = piece ? piece->GetComponent<SpriteRenderer>() : nullptr) sr->color = t.tint;
    // A null turret is skipped, so shooters can be shorter than turrets and its indices need not
    // match the table's.
    for (size_t i = 0; i < t.turrets.size(); ++i)
        if (Shooter* s = MountTurret(go, t.turrets[i], static_cast<int>(i)))
            obstacle->shooters.emplace_back(s);
}

}  // namespace

void RegisterEndlessObstacles() {
    for (const ObstacleTuning& t : kObstacles) {
        std::string path = t.path;
        // The closure refers to the table row itself, not to a loop copy, so it stays valid after
        // the loop. The name is the part after the last slash: "Prefabs/Endless/AimObstacle" gives
        // "AimObstacle".
        Resources::Register(path,
                            Template{.name = path.substr(path.rfind('/') + 1), .build = [&t](GameObject& go) {
                                         if (const Template* base = Resources::Load(kBase))
                                             BuildObstacle(go, *base, t);
                                     }});
    }
}

}  // namespace Prefabs
