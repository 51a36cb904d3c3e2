/*
 * Both lasers follow one pattern: Deploy waits out the flight, marks the installation as set,
 * starts Fire beside itself and calls InitMissile when the alive time is over. Fire loops without
 * an end of its own and is stopped by StopAllRoutines in InitMissile. LaunchBeam gives each beam
 * an id that the launcher also keeps, and the finish compares the two before it ends a beam.
 */
#include "weapons/installations/InstallationRotateLaserMissile.h"

#include "core/anim/ParticleCreater.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/installations/InstallationKit.h"
#include "weapons/installations/InstallationLaserBeam.h"
#include "world/planes/Enemy.h"
#include "world/planet/PlayContext.h"

InstallationLaserBeam* LaunchBeam(MultiPoolMissile& from, Transform* muzzle, float length, float size,
                                  int& launchId) {
    // Cleared first, so that a failed launch leaves 0, an id RunsFor never accepts.
    launchId = 0;
    auto* beam =
        dynamic_cast<InstallationLaserBeam*>(InstallationKit::PopChild(from, from.childMissilePool.get()));
    if (!beam) return nullptr;
    // Muzzle, size and id are set before activation because the beam's OnEnable already follows
    // the muzzle. Without a muzzle the beam follows the installation itself.
    beam->SetLaser(muzzle ? muzzle : from.transform(), length, size);
    beam->launchId = launchId = InstallationLaserBeam::NextLaunchId();
    beam->gameObject()->SetActive(true);
    return beam;
}

namespace {

void EndOwnBeam(Ref<InstallationLaserBeam>& beam, int& launch) {
    // The beam may have ended and been launched again by another installation since; the id check
    // leaves such a beam burning.
    if (InstallationLaserBeam::RunsFor(beam, launch)) beam->InitMissile();
    beam.Reset();
    launch = 0;
}

}  // namespace

// --- Spinning laser --------------------------------------------------------------------------------------

void InstallationRotateLaserMissile::Awake() {
    MultiPoolMissile::Awake();
    // SetSpeed multiplies `rotateSpeed` in place, so the authored rate is kept for OnEnable to
    // restore. Otherwise a pooled copy slowed from 90 to 45 would start its next deployment at 45.
    templateRotateSpeed_ = rotateSpeed;
}

void InstallationRotateLaserMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!missilePool) return;
    rotateSpeed = templateRotateSpeed_;
    isSet = false;
    currentLaser.Reset();
    currentLaunch_ = 0;
    StartRoutine(Deploy());
}

Routine InstallationRotateLaserMissile::Deploy() {
    co_await WaitForSeconds(
        InstallationKit::FlightTime(installationStartTime, preview_installationStartTime));
    isSet = true;
    StartRoutine(Fire());
    // The rate already includes any slowdown met in flight, since SetSpeed scales it even before
    // `isSet`.
    if (rigidbody2D) rigidbody2D->angularVelocity = rotateSpeed;
    co_await WaitForSeconds(alliveTime);
    InitMissile();
}

Routine InstallationRotateLaserMissile::Fire() {
    co_await NextFrame();
    if (rigidbody2D) {
        // The spin is left alone here, unlike in Anchor, because it has to go on sweeping the
        // beam.
        rigidbody2D->velocity = Vector2::zero();
        rigidbody2D->gravityScale = 0.f;
    }
    for (;;) {
        ShooterAudioMgr::Instance()->Play(kShootSound, 1.f);
        // Each launch replaces the remembered beam, and an older one runs out by its own Life.
        // With the defaults a beam lasts 0.1 + 0.6 + 0.15 = 0.85 s against an interval of 0.8 s,
        // so two overlap briefly.
        currentLaser = LaunchBeam(*this, missileShootPoint.get(), maxLength, maxSize, currentLaunch_);
        co_await WaitForSeconds(shootIntervalTime);
    }
}

void InstallationRotateLaserMissile::SetSpeed(float ratio) {
    InstallationKit::ScaleSpin(*this, isSet, rotateSpeed, ratio);
}

void InstallationRotateLaserMissile::InitMissile() {
    if (!BeginFinish()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    InitSpeed();
    // Fire has to stop before the last beam is ended, or it could launch another one.
    StopAllRoutines();
    if (particleCreater) particleCreater->StartParticleOneTime(transform()->position());
    if (rigidbody2D) rigidbody2D->velocity = Vector2::zero();
    isSet = false;
    EndOwnBeam(currentLaser, currentLaunch_);
    Finish();
}

// --- Double vertical laser -------------------------------------------------------------------------------

void InstallationVerticalLaserMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!missilePool) return;
    // A reused copy still holds the beams of its last deployment; they are dropped so that a
    // finish in flight has none to end.
    for (auto& beam : currentLaserArr) beam.Reset();
    currentLaunch_ = {};
    StartRoutine(Deploy());
}

Routine InstallationVerticalLaserMissile::Deploy() {
    // With the defaults a Left mount waits 0.6 s and the others 0.7 s, while the try-out waits 0.4
    // s for both.
    float flight = PlayContext::IsPreview()
                       ? preview_installationTime
                       : installationTime + (location != Location::Left ? kRightMountDelay : 0.f);
    co_await WaitForSeconds(flight);
    isInstallation = true;
    StartRoutine(Fire());
    co_await WaitForSeconds(alliveTime);
    InitMissile();
}

Routine InstallationVerticalLaserMissile::Fire() {
    co_await NextFrame();
    // Deploy's alive time is already running, so this frame and the turn are taken out of it: of 3
    // s about 2.5 s are left, with pairs at roughly 0.5, 1.5 and 2.5 s.
    InstallationKit::Anchor(*this);
    InstallationKit::TurnUpright(*transform(), kTurnUprightTime);
    co_await WaitForSeconds(kTurnUprightTime);
    for (;;) {
        ShooterAudioMgr::Instance()->Play(InstallationRotateLaserMissile::kShootSound, 1.f);
        currentLaserArr[0] =
            LaunchBeam(*this, missileShootPoint1.get(), maxLength, maxSize, currentLaunch_[0]);
        currentLaserArr[1] =
            LaunchBeam(*this, missileShootPoint2.get(), maxLength, maxSize, currentLaunch_[1]);
        co_await WaitForSeconds(shootIntervalTime);
    }
}

void InstallationVerticalLaserMissile::MissileCollision(Enemy* enemy) {
    if (!enemy || isInstallation || !enemy->CompareTag(TargetTagName())) return;
    // The burst takes the plane's transform, so it is released before Hit can end that plane.
    SpawnDeathNovaMissile_Ability(enemy->transform(), shooter.get());
    enemy->Hit();
    InitMissile();
}

void InstallationVerticalLaserMissile::InitMissile() {
    if (!BeginFinish()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    InitSpeed();
    StopAllRoutines();
    SpwanSideMissile_Ability();
    if (particleCreater) particleCreater->StartParticleOneTime(transform()->position());
    if (rigidbody2D) rigidbody2D->velocity = Vector2::zero();
    isInstallation = false;
    // Before the first launch both ids are 0, so this ends nothing.
    for (size_t i = 0; i < currentLaserArr.size(); ++i) EndOwnBeam(currentLaserArr[i], currentLaunch_[i]);
    Finish();
}
