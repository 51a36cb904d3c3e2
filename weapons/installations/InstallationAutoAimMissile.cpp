/*
 * Runs two turrets around the flag isSet, which goes up when the flight ends and down in
 * InitMissile. The aiming turret starts four routines side by side at launch: the scan writes
 * targetTr, FixedUpdate reads it to steer, and firing waits for isSet. The spinning turret works
 * in sequence, with one routine that waits, anchors, starts the firing loop and then waits out the
 * life. Both shoot through FireChildMissile.
 */
#include "weapons/installations/InstallationAutoAimMissile.h"

#include <algorithm>

#include "core/anim/ParticleCreater.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/installations/InstallationKit.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

void FireChildMissile(MultiPoolMissile& from, Transform* muzzle, float force, bool turned) {
    Missile* child = InstallationKit::PopChild(from, from.childMissilePool.get());
    if (!child) return;
    // Without a muzzle the turret's own transform gives both the position and the direction of the
    // push.
    Transform* at = muzzle ? muzzle : from.transform();
    GameObject* go = child->gameObject();
    go->transform()->SetPosition(at->position());
    if (turned) go->transform()->SetRotation(from.transform()->rotation());
    go->SetActive(true);
    // Placing the child again after activation overrides a move made while it was being enabled.
    go->transform()->SetPosition(at->position());
    if (child->rigidbody2D) child->rigidbody2D->AddForce(at->up() * force);
}

// --- Auto-aiming turret --------------------------------------------------------------------------------

void InstallationAutoAimMissile::Awake() {
    MultiPoolMissile::Awake();
    // SetSpeed multiplies rotateSpeed in place, so the starting value is saved here and put back
    // by OnEnable: a turret slowed from 6 to 3 starts its next launch at 6.
    templateRotateSpeed_ = rotateSpeed;
}

void InstallationAutoAimMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!missilePool) return;
    isSet = false;
    targetTr.Reset();
    rotateSpeed = templateRotateSpeed_;
    StartRoutine(Life());
    StartRoutine(Anchoring());
    StartRoutine(Scan());
    StartRoutine(Fire());
}

Routine InstallationAutoAimMissile::Life() {
    // This life counts from launch and includes the flight: with 6 s and a flight of 0.6 s the
    // turret stands for about 5.4 s.
    co_await WaitForSeconds(alliveTime);
    InitMissile();
}

Routine InstallationAutoAimMissile::Anchoring() {
    co_await WaitForSeconds(InstallationKit::FlightTime(installationTime, preview_installationTime));
    isSet = true;
    InstallationKit::Anchor(*this);
}

Routine InstallationAutoAimMissile::Scan() {
    co_await NextFrame();
    for (;;) {
        if (isSet) FindTarget();
        co_await WaitForSeconds(targetDetectTimeInterval);
    }
}

void InstallationAutoAimMissile::FindTarget() {
    Vector3 p = transform()->position();
    Vector2 centre{p.x, p.y};
    // The search is centred on the collider when there is one, since its centre need not match the
    // transform's position.
    if (c2d) centre = {c2d->bounds().center.x, c2d->bounds().center.y};
    std::vector<Collider2D*> found;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, targetDetectRange)) {
        GameObject* go = c->gameObject();
        if (go->CompareTag(DestructibleTargetTagName()) || go->CompareTag(TargetTagName()))
            found.push_back(c);
    }
    // Distance is measured to the other object's transform position, not to its nearest edge, so a
    // large collider can overlap the circle and still rank behind a smaller one.
    auto distance = [centre](Collider2D* c) {
        Vector3 q = c->transform()->position();
        return (Vector2{q.x, q.y} - centre).magnitude();
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](Collider2D* a, Collider2D* b) { return distance(a) < distance(b); });
    // An empty scan keeps the previous target; FixedUpdate skips it if it has become inactive.
    if (found.empty()) return;
    GameObject* first = found.front()->gameObject();
    // A piece is tried first and a Planet component second; if neither offers a centre, targetTr
    // stays as it was.
    if (first->CompareTag(DestructibleTargetTagName())) {
        if (auto* piece = first->GetComponent<Destructible>(); piece && piece->center)
            targetTr = piece->center;
        else if (auto* planet = first->GetComponent<Planet>(); planet && planet->centerTr)
            targetTr = planet->centerTr;
    } else {
        targetTr = first->transform();
    }
}

Routine InstallationAutoAimMissile::Fire() {
    co_await NextFrame();
    for (;;) {
        // The tick runs from launch, not from anchoring: with a reload of 0.5 s and a flight of
        // 0.6 s, the ticks near 0 and 0.5 s pass silently and the first shot comes near 1 s.
        if (isSet) {
            if (!shootKey.empty()) ShooterAudioMgr::Instance()->Play(shootKey, 0.5f);
            if (anim && !anim->spriteGroups.empty()) anim->Play(0);
            FireChildMissile(*this, childMissileShootPoint.get(), childMissileShootPower, true);
        }
        co_await WaitForSeconds(reloadTime);
    }
}

void InstallationAutoAimMissile::FixedUpdate() {
    MultiPoolMissile::FixedUpdate();
    if (!isSet || !targetTr || !rigidbody2D || !targetTr->gameObject()->activeInHierarchy()) return;
    Vector3 t = targetTr->position();
    Vector2 d = (Vector2{t.x, t.y} - rigidbody2D->position()).normalized();
    Vector2 u = transform()->up();
    // The bracket is the cross product of the target direction and the barrel, so it gives the
    // side to turn to and shrinks as they line up. Facing up with the target to the right, d = (1,
    // 0) and u = (0, 1) give 1, so the speed is -6 at the default gain, a clockwise turn.
    rigidbody2D->angularVelocity = -(d.x * u.y - d.y * u.x) * rotateSpeed;
}

void InstallationAutoAimMissile::SetSpeed(float ratio) {
    // The spin itself needs no scaling here, because FixedUpdate derives it from rotateSpeed at
    // its next steering step.
    rotateSpeed *= ratio;
    if (rigidbody2D) rigidbody2D->velocity *= ratio;
}

void InstallationAutoAimMissile::InitMissile() {
    if (!IsFlying()) return;
    isSet = false;
    MultiPoolMissile::InitMissile();
}

// --- Spinning launcher -----------------------------------------------------------------------------------

void InstallationRotateMissile::Awake() {
    MultiPoolMissile::Awake();
    templateRotateSpeed_ = rotateSpeed;
}

void InstallationRotateMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!missilePool) return;
    rotateSpeed = templateRotateSpeed_;
    // InitMissile lowers isSet, so a copy that finished that way deploys again when it is reused.
    if (isSet) return;
    StartRoutine(Deploy());
}

Routine InstallationRotateMissile::Deploy() {
    co_await WaitForSeconds(InstallationKit::FlightTime(installationTime, preview_installationTime));
    isSet = true;
    InstallationKit::Anchor(*this);
    if (rigidbody2D) rigidbody2D->angularVelocity = rotateSpeed;
    // Firing runs as its own routine so that this one can wait out alliveTime, which here counts
    // from anchoring and not from launch.
    StartRoutine(Fire());
    co_await WaitForSeconds(alliveTime);
    InitMissile();
}

Routine InstallationRotateMissile::Fire() {
    for (;;) {
        if (!shootKey.empty()) ShooterAudioMgr::Instance()->Play(shootKey, 0.2f);
        FireChildMissile(*this, missileShootPoint.get(), childMissilePower, false);
        // At 240 degrees per second and 0.15 s between shots the barrel turns 36 degrees each
        // time, about ten shots to a full circle.
        co_await WaitForSeconds(shootIntervalTime);
    }
}

void InstallationRotateMissile::SetSpeed(float ratio) {
    InstallationKit::ScaleSpin(*this, isSet, rotateSpeed, ratio);
}

void InstallationRotateMissile::InitMissile() {
    // The life timer may call this after the turret has already begun to end; BeginFinish turns
    // the second call away before the sound and particles repeat.
    if (!BeginFinish()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    InitSpeed();
    if (particleCreater) particleCreater->StartParticleOneTime(transform()->position());
    isSet = false;
    if (rigidbody2D) rigidbody2D->velocity = Vector2::zero();
    Finish();
}
