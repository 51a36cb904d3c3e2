// The body every flying missile of the templates shares: its sprite, a rigid body, a trigger circle, the
// explosion flash and the contact components, then the missile of kind M. `Look` is a template's own
// tuning record; the fields below that it lacks (mass, explosionAudioKey, setAngle, isCrashable) keep the
// components' defaults.
#pragma once

#include <memory>

#include "content/prefabs/Prefabs.h"
#include "core/anim/ParticleCreater.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/ExplosionRange.h"

namespace Prefabs {

template <class M, class Look>
M* BuildMissileBody(GameObject& go, const Look& look, const std::shared_ptr<Sprite>& sprite) {
    go.tag = "Missile";
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = look.sortingOrder;
    auto* body = go.AddComponent<Rigidbody2D>();
    if constexpr (requires { look.mass; }) body->mass = look.mass;
    body->gravityScale = look.gravityScale;
    auto* collider = go.AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = look.colliderRadius;
    go.AddComponent<ParticleCreater>()->particlePref = MissileExplosion();
    auto* missile = go.AddComponent<M>();
    missile->explosionRange = look.explosionRange;
    if constexpr (requires { look.explosionAudioKey; }) missile->explosionAudioKey = look.explosionAudioKey;
    if constexpr (requires { look.isCrashable; }) missile->isCrashable = look.isCrashable;
    if constexpr (requires { look.setAngle; }) missile->setAngle = look.setAngle;
    go.AddComponent<DetectMissileCollision>();
    go.AddComponent<ExplosionRange>();
    return missile;
}

}  // namespace Prefabs
