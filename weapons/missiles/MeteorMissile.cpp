/*
 * Starts a meteor from its stored local position and gives it one velocity at activation; nothing
 * here re-aims it later. Awake records the position, and OnEnable restores it before calling
 * TrackingEnemyPlanet, which measures the direction from there. OutOfScreen finishes the meteor
 * below the view.
 */
#include "weapons/missiles/MeteorMissile.h"

#include <vector>

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

void MeteorMissile::Awake() {
    Missile::Awake();
    originPos = transform()->localPosition();
}

void MeteorMissile::OnEnable() {
    if (shooter) ShooterAudioMgr::Instance()->Play(kSound, 1.f);
    Missile::OnEnable();
    // Without a shooter the base activation has still run, but the meteor is neither placed nor
    // aimed.
    if (!shooter) return;
    transform()->SetLocalPosition(originPos);
    TrackingEnemyPlanet();
    isMissileCollision = false;
}

bool MeteorMissile::TrackingEnemyPlanet() {
    if (!rigidbody2D) return false;
    Vector3 p3 = transform()->position();
    Vector2 p{p3.x, p3.y};
    Transform* target = nullptr;
    if (isEnemy) {
        EnemyMgr* enemies = EnemyMgr::Instance();
        if (enemies && enemies->targetDestructible) target = enemies->targetDestructible->transform();
    } else {
        std::vector<Collider2D*> pieces;
        for (Collider2D* c : Physics2D::OverlapCircleAll(p, kReach))
            if (c->gameObject()->tag == "EnemyDestructible") pieces.push_back(c);
        if (!pieces.empty()) target = pieces[Random::Range(0, static_cast<int>(pieces.size()))]->transform();
    }
    if (!target) {
        // At the default speed of 5 the two outcomes are (-5, -5) and (0, -5), with even odds.
        const float a = Random::value() < 0.5f ? -1.f : 0.f;
        rigidbody2D->velocity = Vector2{a, -1.f} * speed;
        return false;
    }
    Vector3 t = target->position();
    // Aims at where the target is now; a target that moves afterwards is not followed.
    rigidbody2D->velocity = (Vector2{t.x, t.y} - p).normalized() * speed;
    return true;
}

void MeteorMissile::OutOfScreen() {
    Camera* camera = Camera::main();
    if (!camera) return;
    // Viewport y is 0 at the bottom edge, so the meteor sinks a further 0.3 of the view height
    // before it ends.
    if (camera->WorldToViewportPoint(transform()->position()).y < -0.3f) OutOfScreenInit();
}
