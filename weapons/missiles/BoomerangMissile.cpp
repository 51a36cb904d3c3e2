/*
 * Flies in two phases driven by one coroutine: Circle places the body with MovePosition until the
 * time runs out, then passes the result of GetNearestTarget to Move, which writes the velocity a
 * single time. OnEnable sets the signed turn speed for the mount before it starts the coroutine,
 * because the loop in Circle reads that field. Losing the shoot point ends the circling early, and
 * the search then yields no target.
 */
#include "weapons/missiles/BoomerangMissile.h"

#include <algorithm>
#include <vector>

#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/MyExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/Destructible.h"

void BoomerangMissile::Awake() {
    Missile::Awake();
    // OnEnable derives the working speed from this copy on a launch, so a reused missile gets -6
    // or 6 from the same 6 whatever sign the last flight left behind.
    originPlanetRotateSpeed = planetAxisRotateSpeed;
}

void BoomerangMissile::OnEnable() {
    Missile::OnEnable();
    if (!shooter) return;
    const bool left = location == Location::Left;
    planetAxisRotateSpeed = left ? -originPlanetRotateSpeed : originPlanetRotateSpeed;
    if (rigidbody2D) rigidbody2D->angularVelocity = left ? -kSpin : kSpin;
    StartRoutine(Circle());
    ShooterAudioMgr::Instance()->PlayLoop(kLoopSound, 0.f, true, 1.f);
}

void BoomerangMissile::OnDisable() {
    Missile::OnDisable();
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->StopLoop(kLoopSound);
}

Routine BoomerangMissile::Circle() {
    co_await NextFrame();
    if (!rigidbody2D) co_return;
    float timeLeft = shootTime;
    // The planet's centre: the one its mount hands over, else the hub's.
    Transform* centre = centerTr.get();
    if (!centre) {
        EquipmentMgr* hub = EquipmentMgr::Instance();
        centre = hub ? hub->center.get() : nullptr;
    }
    Vector2 c{};
    if (centre) {
        Vector3 p = centre->position();
        c = {p.x, p.y};
    }
    // Steps are built from this fixed offset and a growing angle, not from the last position, so
    // errors do not add up. With offset (2, 0), distance 1.5 and 6 degrees a step, the radius is 3
    // and 15 steps make a quarter turn.
    const Vector2 d = rigidbody2D->position() - c;
    float angle = 0.f;
    while (shootPoint && timeLeft > 0.f) {
        angle += planetAxisRotateSpeed;
        rigidbody2D->MovePosition(c + Extension::MyExtension::Rotate(d * distance, angle));
        co_await WaitForFixedUpdate();
        timeLeft -= Time::fixedDeltaTime();
    }
    Move(GetNearestTarget());
}

GameObject* BoomerangMissile::GetNearestTarget() const {
    if (!shootPoint) return nullptr;
    Vector3 m3 = shootPoint->position();
    Vector2 m{m3.x, m3.y};
    struct Candidate {
        Collider2D* collider;
        float distance;
    };
    std::vector<Candidate> found;
    for (Collider2D* c : Physics2D::OverlapCircleAll(m, detectRange)) {
        const std::string& tag = c->gameObject()->tag;
        if (tag != TargetTagName() && tag != DestructibleTargetTagName()) continue;
        Vector3 p = c->transform()->position();
        found.push_back({c, (Vector2{p.x, p.y} - m).magnitude()});
    }
    if (found.empty()) return nullptr;
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    // With candidates at 2, 5 and 7 units, a right mount takes the one at 2 and other mounts the
    // one at 5. The size test keeps index 1 from being read in a list of one.
    Collider2D* chosen =
        location == Location::Right || found.size() == 1 ? found[0].collider : found[1].collider;
    if (auto* piece = chosen->GetComponent<Destructible>())
        return piece->center ? piece->center->gameObject() : nullptr;
    if (chosen->GetComponent<Enemy>() || chosen->GetComponent<MyPlane>()) return chosen->gameObject();
    return nullptr;
}

void BoomerangMissile::Move(GameObject* target) {
    if (!target || !target->activeInHierarchy() || !rigidbody2D) return;
    Vector3 t = target->transform()->position();
    rigidbody2D->velocity = (Vector2{t.x, t.y} - rigidbody2D->position()).normalized() * moveSpeed;
}
