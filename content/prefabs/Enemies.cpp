// The small enemies of the numbered stages and what comes with them: the pooled planes (straight ones in
// the first world, weaving ones in the second), the falling stones of the later worlds, their death
// particle and the warp portals that open where an enemy planet arrives, one per planet size.
//
// Planes and stones are tagged "Enemy" (what the player's missiles test for) and fly on a kinematic
// body with a trigger circle, so gravity never bends the course their behaviour steers. A plane digs a
// hole of explosionRange where it reaches the player's planet: a plane that is let through bites about a
// third of the way into the player's outer skin. Speeds: world units per second; steering gains in
// degrees per second.
#include <memory>
#include <string>
#include <vector>

#include "content/art/EffectArt.h"
#include "content/art/Palette.h"
#include "content/art/PlanetArt.h"
#include "content/art/ShipArt.h"
#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCtrl.h"
#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "world/planes/EnemyStone.h"
#include "world/planes/StraightMovingAirplane.h"
#include "world/planes/ZMovingAirplane.h"
#include "world/spawn/EnemySpawnAnim.h"

namespace Prefabs {

namespace {

enum class Flight { Straight, Weave, Stone };

struct EnemyTuning {
    const char* name;
    Flight flight;
    float moveSpeed;
    float rotateSpeed;
    float changeAngleTime;  // weaving planes: radians of weave phase per second
    float explosionRange;
    float colliderRadius;
    int texels;  // the picture's side at 100 texels per world unit
    Color32 body;
    uint32_t seed;
    ShipKind kind = ShipKind::Fighter;
};

const EnemyTuning kPlane{.name = "EnemyPlane",
                         .flight = Flight::Straight,
                         .moveSpeed = 1.3f,
                         .rotateSpeed = 0.f,
                         .changeAngleTime = 0.f,
                         .explosionRange = 0.18f,
                         .colliderRadius = 0.17f,
                         .texels = 44,
                         .body = Palette::Red,
                         .seed = 61};
// Weaves ±30° about its heading: rotateSpeed / changeAngleTime degrees.
const EnemyTuning kPlane2{.name = "EnemyPlane2",
                          .flight = Flight::Weave,
                          .moveSpeed = 1.25f,
                          .rotateSpeed = 66.f,
                          .changeAngleTime = 2.2f,
                          .explosionRange = 0.2f,
                          .colliderRadius = 0.17f,
                          .texels = 44,
                          .body = Palette::Pink,
                          .seed = 62,
                          .kind = ShipKind::Interceptor};
const EnemyTuning kStone{.name = "EnemyStone",
                         .flight = Flight::Stone,
                         .moveSpeed = 1.5f,
                         .rotateSpeed = 0.f,
                         .changeAngleTime = 0.f,
                         .explosionRange = 0.22f,
                         .colliderRadius = 0.2f,
                         .texels = 40,
                         .body = Palette::Rock,
                         .seed = 63};
const EnemyTuning kStone2{.name = "EnemyStone2",
                          .flight = Flight::Stone,
                          .moveSpeed = 1.8f,
                          .rotateSpeed = 0.f,
                          .changeAngleTime = 0.f,
                          .explosionRange = 0.25f,
                          .colliderRadius = 0.22f,
                          .texels = 46,
                          .body = Palette::RockDark,
                          .seed = 64};

struct SlowLook {
    int texels = 64;
    float size = 0.6f;
    Color32 color = Palette::Cyan;
};
const SlowLook kSlow{};

constexpr int kEnemyOrder = 35;

std::shared_ptr<Sprite> EnemySprite(const EnemyTuning& t) {
    if (t.flight == Flight::Stone) return Sprite::Create(PlanetArt::Disc(t.texels, PlanetLook::Rock, t.seed));
    return Sprite::Create(ShipArt::Ship(t.texels, t.kind, t.body, t.seed));
}

Enemy* AddFlight(GameObject& go, const EnemyTuning& t) {
    switch (t.flight) {
        case Flight::Straight:
            return go.AddComponent<StraightMovingAirplane>();
        case Flight::Weave: {
            auto* plane = go.AddComponent<ZMovingAirplane>();
            plane->changeAngleTime = t.changeAngleTime;
            return plane;
        }
        case Flight::Stone:
            return go.AddComponent<EnemyStone>();
    }
    return go.AddComponent<StraightMovingAirplane>();
}

void BuildEnemy(GameObject& go, const EnemyTuning& t, const std::shared_ptr<Sprite>& sprite,
                const std::shared_ptr<Sprite>& slow) {
    go.tag = "Enemy";
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = kEnemyOrder;
    auto* body = go.AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->gravityScale = 0.f;
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = t.colliderRadius;
    GameObject* slowRing = GameObject::Create("SlowEffect", go.transform());
    auto* ring = slowRing->AddComponent<SpriteRenderer>();
    ring->sprite = slow;
    ring->sortingOrder = kEnemyOrder + 1;
    slowRing->SetActive(false);
    Enemy* enemy = AddFlight(go, t);
    enemy->moveSpeed = t.moveSpeed;
    enemy->originMoveSpeed = t.moveSpeed;
    enemy->rotateSpeed = t.rotateSpeed;
    enemy->explosionRange = t.explosionRange;
    enemy->slowEffect = slowRing;
}

Template EnemyTemplate(const EnemyTuning& t) {
    auto sprite = EnemySprite(t);
    auto slow = Sprite::Create(EffectArt::Shockwave(kSlow.texels, kSlow.color),
                               static_cast<float>(kSlow.texels) / kSlow.size);
    return Template{.name = t.name,
                    .build = [t, sprite, slow](GameObject& go) { BuildEnemy(go, t, sprite, slow); }};
}

// --- Death particle ----------------------------------------------------------------------------------------

struct DieLook {
    int texels = 64;
    int frames = 6;
    uint32_t seed = 31;
    float frameTime = 0.05f;
    float life = 0.35f;  // seconds until it goes back to its pool
    int sortingOrder = 42;
};
const DieLook kDie{};

void BuildDieParticle(GameObject& go, const std::vector<std::shared_ptr<Sprite>>& frames) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sortingOrder = kDie.sortingOrder;
    sr->sprite = frames.front();
    auto* anim = go.AddComponent<SpriteChangeAnim>();
    anim->playOnAwake = true;
    anim->spriteGroups.push_back(
        SpriteGroup{.loop = false, .intervalTime = kDie.frameTime, .sprites = frames});
    go.AddComponent<ParticleCtrl>()->time = kDie.life;
}

// --- Warp portals ------------------------------------------------------------------------------------------

struct PortalLook {
    int texels = 128;
    Color32 color = Palette::Violet;
    Color32 spark = Palette::Cyan;
    int sortingOrder = 15;
};
const PortalLook kPortal{};

struct PortalTuning {
    PlanetSize size;
    const char* name;
    float diameter;  // world units: a little wider than the planets of that size
};
const PortalTuning kPortals[] = {
    {PlanetSize::Small, "Warp_Small", 1.5f},
    {PlanetSize::Middle, "Warp_Middle", 1.8f},
    {PlanetSize::Big, "Warp_Big", 2.1f},
    {PlanetSize::Biggest, "Warp_Biggest", 2.5f},
};

// The swirl while the portal is open, then the spray as it closes.
ParticleSystem* PortalParticle(Transform* parent, const char* name, bool spray, float radius,
                               const std::shared_ptr<Sprite>& dot) {
    auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->playOnAwake = true;
    ps->looping = !spray;
    ps->duration = spray ? 0.4f : 1.f;
    ps->rateOverTime = spray ? 0.f : 40.f;
    if (spray) ps->bursts = {{0.f, 24}};
    ps->startLifetime = {0.3f, 0.5f};
    ps->startSpeed = spray ? ParticleSystem::Range{2.f, 3.5f} : ParticleSystem::Range{0.3f, 0.8f};
    ps->startSize = {0.06f, 0.12f};
    ps->shapeRadius = spray ? radius * 0.3f : radius * 0.8f;
    ps->startColor = Color(kPortal.spark);
    ps->colorOverLifetime = {.enabled = true, .from = Color::white(), .to = Color::clear()};
    ps->simulationSpace = ParticleSystem::SimulationSpace::World;
    ps->sprite = dot;
    ps->sortingOrder = kPortal.sortingOrder + 1;
    return ps;
}

void BuildPortal(GameObject& go, const PortalTuning& t, const std::shared_ptr<Sprite>& picture,
                 const std::shared_ptr<Sprite>& dot) {
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = picture;
    sr->sortingOrder = kPortal.sortingOrder;
    // The picture is one unit wide; the scale makes it the portal's size, and is what the portal animates.
    go.transform()->SetLocalScale({t.diameter, t.diameter, 1.f});
    auto* anim = go.AddComponent<EnemySpawnAnim>();
    anim->particle = PortalParticle(go.transform(), "Particle", false, 0.5f, dot);
    anim->particle2 = PortalParticle(go.transform(), "Particle2", true, 0.5f, dot);
}

}  // namespace

Template EnemyPlanePref() {
    static const Template tpl = EnemyTemplate(kPlane);
    return tpl;
}

Template EnemyPlane2Pref() {
    static const Template tpl = EnemyTemplate(kPlane2);
    return tpl;
}

Template EnemyStonePref() {
    static const Template tpl = EnemyTemplate(kStone);
    return tpl;
}

Template EnemyStone2Pref() {
    static const Template tpl = EnemyTemplate(kStone2);
    return tpl;
}

Template EnemyDieParticle() {
    static const Template tpl = [] {
        auto frames = std::make_shared<std::vector<std::shared_ptr<Sprite>>>();
        for (const std::shared_ptr<Texture>& t : EffectArt::Explosion(kDie.texels, kDie.frames, kDie.seed))
            frames->push_back(Sprite::Create(t));
        return Template{.name = "EnemyDieParticle",
                        .build = [frames](GameObject& go) { BuildDieParticle(go, *frames); }};
    }();
    return tpl;
}

Template WarpPref(PlanetSize size) {
    static const std::vector<Template> templates = [] {
        auto picture = Sprite::Create(EffectArt::Portal(kPortal.texels, kPortal.color),
                                      static_cast<float>(kPortal.texels));
        auto dot = Sprite::Create(EffectArt::Dot(16, Palette::White));
        std::vector<Template> out;
        for (const PortalTuning& t : kPortals)
            out.push_back(Template{.name = t.name, .build = [t, picture, dot](GameObject& go) {
                                       BuildPortal(go, t, picture, dot);
                                   }});
        return out;
    }();
    for (size_t i = 0; i < std::size(kPortals); ++i)
        if (kPortals[i].size == size) return templates[i];
    return templates.front();
}

void RegisterEnemies() {
    Resources::Register("Prefabs/Enemies/EnemyPlane", EnemyPlanePref());
    Resources::Register("Prefabs/Enemies/EnemyPlane2", EnemyPlane2Pref());
    Resources::Register("Prefabs/Enemies/EnemyStone", EnemyStonePref());
    Resources::Register("Prefabs/Enemies/EnemyStone2", EnemyStone2Pref());
    Resources::Register("Prefabs/Particles/EnemyDieParticle", EnemyDieParticle());
    for (const PortalTuning& t : kPortals)
        Resources::Register(std::string("Prefabs/Warps/") + t.name, WarpPref(t.size));
}

}  // namespace Prefabs
