/*
 * Carries three explosives that wait out a flight, anchor and then arm, each through its own
 * Deploy routine. The first two start a BlastTimer once stopped: one blasts inside InitMissile, so
 * an early end blasts too, while the other blasts from its timer. The mine starts no timer and
 * leaves its end to the base class. missilePool must be set before activation, or Deploy does not
 * start.
 */
#include "weapons/installations/DelayExplosionMissile.h"

#include "core/anim/ParticleCreater.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/installations/InstallationKit.h"
#include "world/planet/Destructible.h"

namespace {

void PlayArmed(SpriteChangeAnim* anim) {
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
}

}  // namespace

// --- DelayExplosionMissile -----------------------------------------------------------------------------

void DelayExplosionMissile::OnEnable() {
    Missile::OnEnable();
    if (missilePool) StartRoutine(Deploy());
}

Routine DelayExplosionMissile::Deploy() {
    co_await WaitForSeconds(InstallationKit::FlightTime(installationTime, preview_installationTime));
    InstallationKit::Anchor(*this);
    Installation();
}

void DelayExplosionMissile::Installation() {
    ShooterAudioMgr::Instance()->Play(kInstallSound, 1.f);
    StartRoutine(BlastTimer());
    PlayArmed(anim.get());
    InstallationKit::Anchor(*this);
}

Routine DelayExplosionMissile::BlastTimer() {
    // This wait begins after the flight: with the defaults the blast comes 0.8 + 1.5 = 2.3 s after
    // launch, or 0.5 + 1.5 = 2 s in the try-out.
    co_await WaitForSeconds(explosionTime);
    InitMissile();
}

void DelayExplosionMissile::InitMissile() {
    // BeginFinish refuses a second entry, so a call that comes back here during the blast or from
    // the timer ends at once. Finish closes what this opens and therefore comes last.
    if (!BeginFinish()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    SpwanSideMissile_Ability();
    if (particleCreater) particleCreater->StartParticle2();
    if (detectMissileCollision) detectMissileCollision->Explosion();
    Finish();
}

// --- InstallationDelayExplosionMissile ---------------------------------------------------------------

void InstallationDelayExplosionMissile::Awake() {
    Missile::Awake();
    anim = GetComponent<SpriteChangeAnim>();
}

void InstallationDelayExplosionMissile::OnEnable() {
    Missile::OnEnable();
    if (missilePool) StartRoutine(Deploy());
}

Routine InstallationDelayExplosionMissile::Deploy() {
    co_await WaitForSeconds(InstallationKit::FlightTime(installationTime, preview_installationTime));
    Installation();
}

void InstallationDelayExplosionMissile::Installation() {
    ShooterAudioMgr::Instance()->Play(DelayExplosionMissile::kInstallSound, 1.f);
    PlayArmed(anim.get());
    InstallationKit::Anchor(*this);
    StartRoutine(BlastTimer());
}

Routine InstallationDelayExplosionMissile::BlastTimer() {
    co_await WaitForSeconds(explosionTime);
    // The missile may have ended on a planet piece while the timer waited; then there is nothing
    // left to blast.
    if (!IsFlying()) co_return;
    if (detectMissileCollision) detectMissileCollision->Explosion();
    InitMissile();
}

void InstallationDelayExplosionMissile::MissileCollision(Destructible* destructible) {
    // A piece that touches the missile after it has ended must not raise InitEvent or show a
    // second number.
    if (!destructible || !IsFlying()) return;
    ArmDeathNova(*destructible);
    PopDamageNumber();
    InitEvent.Raise();
    InitMissile();
}

void InstallationDelayExplosionMissile::InitMissile() {
    // The guard keeps the steps below from running again on a missile that has already ended.
    if (!IsFlying()) return;
    if (missilePool) transform()->SetParent(missilePool->parent.get(), true);
    // Arming plays group 0, so its first frame is put back before the copy is pooled and the next
    // launch does not start on a later one.
    if (anim && !anim->spriteGroups.empty()) anim->SetSprite(0, 0);
    Missile::InitMissile();
}

// --- InstallationMineMissile ---------------------------------------------------------------------------

void InstallationMineMissile::Awake() {
    Missile::Awake();
    anim = GetComponent<SpriteChangeAnim>();
}

void InstallationMineMissile::OnEnable() {
    Missile::OnEnable();
    if (missilePool) StartRoutine(Deploy());
}

Routine InstallationMineMissile::Deploy() {
    co_await WaitForSeconds(InstallationKit::FlightTime(installationTime, preview_installationTime));
    // Set at the stop and not at launch, so the flight keeps whatever value the missile was given.
    // No wait follows, so this routine never ends the mine.
    isMissileCollision = true;
    ShooterAudioMgr::Instance()->Play(DelayExplosionMissile::kInstallSound, 1.f);
    InstallationKit::Anchor(*this);
    PlayArmed(anim.get());
}
