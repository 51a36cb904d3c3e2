/*
 * Two routines run side by side from activation: Life changes the beam's length and width over
 * time, and Burn reads both to hit what lies along it. Follow turns the same two values into the
 * transform's scale, at the muzzle's pose. SetLaser has to come before activation, since OnEnable
 * already places the beam at its muzzle.
 */
#include "weapons/installations/InstallationLaserBeam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/Destructible.h"

int InstallationLaserBeam::NextLaunchId() {
    static int next = 0;
    if (++next <= 0) next = 1;
    return next;
}

bool InstallationLaserBeam::RunsFor(const Ref<InstallationLaserBeam>& beam, int id) {
    // Pooled beams are reused, so a live reference is not enough: a copy launched again carries a
    // newer id and fails the match.
    return beam && id != 0 && beam->launchId == id && beam->IsFlying();
}

void InstallationLaserBeam::SetLaser(Transform* muzzle, float length, float size) {
    shootPoint = muzzle;
    maxLength = length;
    maxSize = size;
    // Life narrows maxSize while shrinking, so the full width is kept apart; scaling the already
    // narrowed value each frame would shrink it far too fast.
    originMaxSize = size;
}

void InstallationLaserBeam::OnEnable() {
    Missile::OnEnable();
    length_ = 0.f;
    if (!missilePool) return;
    Follow();
    StartRoutine(Life());
    StartRoutine(Burn());
}

Routine InstallationLaserBeam::Life() {
    for (float t = 0.f; t < growTime; t += Time::deltaTime()) {
        // With growTime 0.1 and maxLength 4, t = 0.05 gives a length of 2. A zero growTime skips
        // the loop and the beam starts at full length.
        length_ = maxLength * std::clamp(t / std::max(growTime, 1e-4f), 0.f, 1.f);
        co_await NextFrame();
    }
    length_ = maxLength;
    co_await WaitForSeconds(holdTime);
    for (float t = 0.f; t < shrinkTime; t += Time::deltaTime()) {
        maxSize = originMaxSize * (1.f - std::clamp(t / std::max(shrinkTime, 1e-4f), 0.f, 1.f));
        co_await NextFrame();
    }
    InitMissile();
}

Routine InstallationLaserBeam::Burn() {
    co_await NextFrame();
    for (;;) {
        BurnOnce();
        co_await WaitForSeconds(damageInterval);
    }
}

void InstallationLaserBeam::InitMissile() {
    if (!BeginFinish()) return;
    length_ = 0.f;
    Finish();
}

void InstallationLaserBeam::Update() {
    if (!IsFlying()) return;
    if (!shootPoint) {
        InitMissile();
        return;
    }
    Follow();
}

void InstallationLaserBeam::Follow() {
    if (!shootPoint) return;
    transform()->SetPosition(shootPoint->position());
    transform()->SetRotation(shootPoint->rotation());
    // A maxSize of 0.12 on a sprite 0.08 wide gives a scale of 1.5. The length serves as the scale
    // directly because the sprite is one unit long, with a small floor so that it never becomes 0.
    float width = spriteWidth > 0.f ? maxSize / spriteWidth : 1.f;
    transform()->SetLocalScale({width, std::max(length_, 0.001f), 1.f});
}

void InstallationLaserBeam::BurnOnce() {
    if (length_ <= 0.f || maxSize <= 0.f) return;
    Vector3 p = transform()->position();
    Vector2 from{p.x, p.y};
    Vector2 dir = transform()->up();
    float radius = maxSize * 0.5f;
    // Steps of one radius make neighbouring circles overlap, and the 0.05 floor limits the number
    // of queries as the beam thins. A width of 0.12 gives steps of 0.06, about 67 samples over 4
    // units.
    float step = std::max(radius, 0.05f);
    for (float s = 0.f; s <= length_; s += step) {
        Vector2 at = from + dir * s;
        for (Collider2D* c : Physics2D::OverlapCircleAll(at, radius)) {
            GameObject* go = c->gameObject();
            // Each circle's list is gathered before its hits are dealt, so an object switched off
            // by an earlier hit can still be in it.
            if (!go->activeInHierarchy()) continue;
            if (go->CompareTag(DestructibleTargetTagName())) {
                auto* piece = go->GetComponent<Destructible>();
                if (piece && piece->IsNotDestroyArea(Vector3{at.x, at.y, 0.f}, radius))
                    piece->MakeAHole(at, radius);
            } else if (go->CompareTag(TargetTagName())) {
                if (auto* enemy = go->GetComponent<Enemy>(); enemy && !isEnemy) enemy->Hit();
                if (auto* ally = go->GetComponent<MyPlane>(); ally && isEnemy) ally->Hit();
            }
        }
    }
}
