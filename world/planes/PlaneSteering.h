// What the planes share. SteerAt: the steering of every hunting plane: the body turns its nose (up axis)
// towards `target` with a gain of `rotateSpeed` degrees per second at right angles, and flies along the nose
// at `moveSpeed`. Nothing without a body.
#pragma once

#include <array>

#include "core/anim/ParticleCtrl.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace PlaneSteering {

inline void SteerAt(Rigidbody2D* body, const Transform& self, Vector2 target, float rotateSpeed,
                    float moveSpeed) {
    if (!body) return;
    Vector2 d = (target - Vector2(self.position())).normalized();
    Vector2 u = self.up();
    float cross = d.x * u.y - d.y * u.x;
    body->angularVelocity = -cross * rotateSpeed;
    body->velocity = u * moveSpeed;
}

// A plane's three probe points: the centre of its collider's bounds and the two points half the bounds'
// width to either side along its right axis (its position alone without a collider).
inline std::array<Vector2, 3> ProbePoints(const Transform& self, const CircleCollider2D* collider) {
    Vector2 c = self.position();
    float w = 0.f;
    if (collider) {
        Bounds b = collider->bounds();
        c = b.center;
        w = b.size().x;
    }
    Vector2 r = Vector2(self.right()) * (w / 2.f);
    return {c - r, c, c + r};
}

// A plane's death flash: a particle from `pool` at `at`, unturned, handed its pool. Nothing without a pool.
inline void DeathParticle(ObjectPool* pool, Vector3 at) {
    if (!pool) return;
    GameObject* particle = pool->Pop();
    particle->transform()->SetPosition(at);
    particle->transform()->SetRotation(0.f);
    if (auto* ctrl = particle->GetComponent<ParticleCtrl>()) ctrl->particlePool = pool;
    particle->SetActive(true);
}

}  // namespace PlaneSteering
