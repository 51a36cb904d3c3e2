/*
 * Builds the endless mode's warning, boss, pickups and slow planes as templates, each made once on
 * first use and handed out as copies. The boss and the slow planes run a stage template first,
 * then change or extend what it put on the object, so their extra steps must stay after that call.
 * The pickups share one generic builder and differ in name, colour, component and tuning.
 * Registration makes all the templates at once, and has to follow that of the stage boss planet,
 * which is looked up at that moment and not again.
 */
#include "content/prefabs/EndlessPrefabs.h"

#include <functional>
#include <memory>

#include "content/art/EffectArt.h"
#include "content/art/Palette.h"
#include "content/prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "world/endless/InfinityBossMoveCtrl.h"
#include "world/endless/Pickups_Infinity.h"
#include "world/endless/Ramming.h"
#include "world/endless/SlowAirplane_Infinity.h"
#include "world/endless/Warning_Infinity.h"
#include "world/planes/Enemy.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

namespace Prefabs {

namespace {

// 96 texels over 1.2 units give 80 texels per unit; changing texels alone alters the sharpness,
// not the size.
struct WarningLook {
    int texels = 96;
    float size = 1.2f;  // world units across
    Color32 color = Palette::Red;
    int sortingOrder = 44;
};
const WarningLook kWarning{};

// A slow plane flies at this share of its normal speed.
constexpr float kSlowSpeedShare = 0.6f;

// Wraps a plane template. The base is captured by value, so the closure holds its own copy and the
// normal plane is left unchanged.
Template SlowVariant(const char* name, const Template& base) {
    return Template{.name = name, .build = [base](GameObject& go) {
                        base.build(go);
                        if (auto* enemy = go.GetComponent<Enemy>()) {
                            // Scales the speed the base has just set: 1.3 becomes 0.78 for
                            // EnemyPlane and 1.25 becomes 0.75 for EnemyPlane2.
                            enemy->moveSpeed *= kSlowSpeedShare;
                            // The stage build sets both speeds to the same value; this keeps them
                            // equal, so that the original speed is the slow one too.
                            enemy->originMoveSpeed = enemy->moveSpeed;
                        }
                        go.AddComponent<SlowAirplane_Infinity>();
                    }};
}

// The boss: a boss planet of the stages that homes in slowly on the player's planet.
struct BossTuning {
    const char* base = "Prefabs/EnemyPlanets/Big_Default_Bose";
    float moveSpeed = 0.45f;
    float rotSpeed = 35.f;
    float explosionRange = 1.1f;
};
const BossTuning kBoss{};

// Adds a kinematic body and the homing behaviour to a finished stage planet, then links the
// behaviour to the planet's pieces. Without a Planet or pieces the boss still gets its movement,
// but no relays.
void BuildBoss(GameObject& go, const Template& base) {
    base.build(go);
    auto* body = go.AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->gravityScale = 0.f;
    auto* move = go.AddComponent<InfinityBossMoveCtrl>();
    move->r2d = body;
    move->moveSpeed = kBoss.moveSpeed;
    move->rotSpeed = kBoss.rotSpeed;
    move->explosionRange = kBoss.explosionRange;
    move->explosionEffect = PlanetExplosion();
    move->destroyPlanet = go.GetComponent<DestroyPlanet>();
    if (auto* planet = go.GetComponent<Planet>(); planet && !planet->destructibles.empty()) {
        // The order of destructibles matters: the first piece is taken as the skin and the last as
        // the planet. With a single piece both are the same one.
        move->skinDestructible = planet->destructibles.front();
        move->planet = planet->destructibles.back();
        // The pieces meet the player's planet; the ram lives on the root.
        for (const Ref<Destructible>& piece : planet->destructibles)
            if (piece) piece->gameObject()->AddComponent<RamRelay_Infinity>()->target = move;
    }
}

// The pickups: a coloured orb each, caught by flying the planet into it.
struct PickupLook {
    int texels = 48;
    float size = 0.55f;
    // Slightly more than the orb's half width of 0.275, so a pickup is caught just before the
    // pictures touch.
    float colliderRadius = 0.3f;
    int sortingOrder = 40;
};
const PickupLook kPickup{};

// Callers must name P, as it cannot be deduced from a lambda passed as a std::function. The orb is
// drawn once here; the closure then runs for each pickup made.
template <class P>
Template PickupTemplate(const char* name, Color32 color, std::function<void(P&)> tune) {
    auto sprite = Sprite::Create(EffectArt::Dot(kPickup.texels, color),
                                 static_cast<float>(kPickup.texels) / kPickup.size);
    return Template{.name = name, .build = [sprite, tune](GameObject& go) {
                        auto* sr = go.AddComponent<SpriteRenderer>();
                        sr->sprite = sprite;
                        sr->sortingOrder = kPickup.sortingOrder;
                        auto* body = go.AddComponent<Rigidbody2D>();
                        body->bodyType = RigidbodyType2D::Kinematic;
                        body->gravityScale = 0.f;
                        auto* collider = go.AddComponent<CircleCollider2D>();
                        collider->isTrigger = true;
                        collider->radius = kPickup.colliderRadius;
                        // Tuning comes last, on the new component, so it overrides P's own
                        // defaults for this one instance.
                        tune(*go.AddComponent<P>());
                    }};
}

}  // namespace

// Has nothing to tune but still passes an empty lambda, because the builder calls tune without
// checking it and an empty std::function would throw.
Template RecoveryPickup() {
    static const Template tpl =
        PickupTemplate<Recovery_Infinity>("Recovery_Infinity", Palette::Lime, [](Recovery_Infinity&) {});
    return tpl;
}

Template ShieldPickup() {
    static const Template tpl = PickupTemplate<Shield_Infinity>(
        "Shield_Infinity", Palette::Cyan, [](Shield_Infinity& p) { p.shieldTime = 6.f; });
    return tpl;
}

// The value and time set here replace the component's defaults; value is a plain number whose use
// lies in Booster_Infinity.
Template BoosterPickup() {
    static const Template tpl =
        PickupTemplate<Booster_Infinity>("Booster_Infinity", Palette::Orange, [](Booster_Infinity& p) {
            p.value = 2.f;
            p.time = 6.f;
        });
    return tpl;
}

Template EndlessBoss() {
    static const Template tpl = [] {
        // Looked up once, on the first call, and the result is kept for good. If the stage boss is
        // not registered by then, the template stays empty even when it is registered later.
        const Template* base = Resources::Load(kBoss.base);
        // A copy, so the closure does not rely on the pointer from Resources staying valid.
        Template copy = base ? *base : Template{};
        return Template{.name = "EndlessBoss", .build = [copy](GameObject& go) {
                            // With no base found, build is empty and must not be called; the
                            // object is then left without boss components.
                            if (copy.build) BuildBoss(go, copy);
                        }};
    }();
    return tpl;
}

Template EndlessWarning() {
    static const Template tpl = [] {
        auto sprite = Sprite::Create(EffectArt::Shockwave(kWarning.texels, kWarning.color),
                                     static_cast<float>(kWarning.texels) / kWarning.size);
        return Template{.name = "Warning", .build = [sprite](GameObject& go) {
                            auto* sr = go.AddComponent<SpriteRenderer>();
                            sr->sprite = sprite;
                            sr->sortingOrder = kWarning.sortingOrder;
                            go.AddComponent<Warning_Infinity>();
                        }};
    }();
    return tpl;
}

Template DefaultPlaneSlow() {
    static const Template tpl = SlowVariant("DefaultPlane_Slow", EnemyPlanePref());
    return tpl;
}

// Built from the same plane as DefaultPlaneSlow; the two differ only in name and path, so a change
// to EnemyPlanePref reaches both.
Template StraightPlaneSlow() {
    static const Template tpl = SlowVariant("StraightPlane_Slow", EnemyPlanePref());
    return tpl;
}

// The weaving plane: only its forward speed is scaled, so it swings as far to each side in angle
// as the normal one but along a shorter path.
Template ZMovingPlaneSlow() {
    static const Template tpl = SlowVariant("ZMovingPlane_Slow", EnemyPlane2Pref());
    return tpl;
}

// Run this after the stage boss planet is registered, since EndlessBoss looks it up here. The slow
// planes have no such need: they get their base by calling its function directly.
void RegisterEndlessPrefabs() {
    Resources::Register("Prefabs/Endless/Warning", EndlessWarning());
    Resources::Register("Prefabs/Endless/Boss", EndlessBoss());
    Resources::Register("Prefabs/Endless/Recovery_Infinity", RecoveryPickup());
    Resources::Register("Prefabs/Endless/Shield_Infinity", ShieldPickup());
    Resources::Register("Prefabs/Endless/Booster_Infinity", BoosterPickup());
    Resources::Register("Prefabs/Endless/DefaultPlane_Slow", DefaultPlaneSlow());
    Resources::Register("Prefabs/Endless/StraightPlane_Slow", StraightPlaneSlow());
    Resources::Register("Prefabs/Endless/ZMovingPlane_Slow", ZMovingPlaneSlow());
}

}  // namespace Prefabs
