/*
 * Turns a flying missile into an area field: a routine waits out the flight, then an object from
 * childMissilePool takes the missile's place. The field gets its pool and side before it is
 * activated. In the black-hole and slow deployers the field comes out of InitMissile, so an early
 * end through it places one too. The poison deployer places its cloud from the flight routine or
 * when InitEvent is raised.
 */
#include "weapons/installations/InstallationBlackHoleMissile.h"

#include <string>

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "weapons/effects/BlackHole.h"
#include "weapons/effects/InstallationPoison.h"
#include "weapons/effects/Slow.h"
#include "weapons/installations/InstallationKit.h"

namespace {

// A field object from `pool` at `at` (with its rotation when `turned`), not yet active.
GameObject* PopField(ObjectPool* pool, const Transform& at, bool turned) {
    // A deployer without a child pool gets null here, and the callers then finish without a field.
    if (!pool) return nullptr;
    GameObject* go = pool->Pop();
    go->transform()->SetPosition(at.position());
    if (turned) go->transform()->SetRotation(at.rotation());
    return go;
}

void PlayFinishSound(const std::string& key) {
    if (!key.empty()) ShooterAudioMgr::Instance()->Play(key, 1.f);
}

}  // namespace

// --- Black-hole deployer ---------------------------------------------------------------------------------

void InstallationBlackHoleMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!missilePool) return;
    // InitMissile leaves this flag raised, so a reused copy must lower it or it could never finish
    // again.
    initailizing = false;
    StartRoutine(Deploy());
}

Routine InstallationBlackHoleMissile::Deploy() {
    co_await WaitForSeconds(InstallationKit::FlightTime(installationTime, preview_installationTime));
    InitMissile();
}

void InstallationBlackHoleMissile::InitMissile() {
    // Two guards let one call through per launch, so a missile that ends early does not leave a
    // second hole when the flight timer runs out.
    if (initailizing || !BeginFinish()) return;
    PlayFinishSound(explosionAudioKey);
    initailizing = true;
    Finish();
    GameObject* go = PopField(childMissilePool.get(), *transform(), false);
    auto* hole = go ? go->GetComponent<BlackHole>() : nullptr;
    if (!hole) return;
    // The hole is given the pool it came from, not the missile's own, so that it can go back
    // there.
    hole->objectPool = childMissilePool;
    hole->isEnemy = isEnemy;
    hole->SetBlackHole(blackholeDamage, TargetTagName());
    go->SetActive(true);
}

// --- Slow deployer ---------------------------------------------------------------------------------------

void InstallationSlowMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!missilePool) return;
    initailizing = false;
    StartRoutine(Deploy());
}

Routine InstallationSlowMissile::Deploy() {
    co_await WaitForSeconds(InstallationKit::FlightTime(installationTime, preview_installationTime));
    InitMissile();
}

void InstallationSlowMissile::InitMissile() {
    if (initailizing || !BeginFinish()) return;
    PlayFinishSound(explosionAudioKey);
    // Side missiles are released before Finish, while the missile is still in the middle of
    // ending.
    SpwanSideMissile_Ability();
    initailizing = true;
    Finish();
    // The slow field also takes the missile's rotation, unlike the hole and the cloud.
    GameObject* go = PopField(childMissilePool.get(), *transform(), true);
    auto* field = go ? go->GetComponent<Slow>() : nullptr;
    if (!field) return;
    field->isEnemy = isEnemy;
    // This must precede SetActive: Slow::OnEnable returns at once without a pool, and the field
    // would then start neither its life timer nor its sound.
    field->objectPool = childMissilePool;
    go->SetActive(true);
}

// --- Poison deployer -------------------------------------------------------------------------------------

void InstallaionPoisonMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!missilePool) return;
    // A raise of InitEvent during the flight places the cloud at the missile's current position,
    // without waiting for Deploy.
    poisonConnection_ = Listen(InitEvent, [this] { _InstallationPoison(); });
    StartRoutine(Deploy());
}

void InstallaionPoisonMissile::OnDisable() {
    MultiPoolMissile::OnDisable();
    // Each activation listens anew, so the link is dropped here and a pooled copy no longer reacts
    // to the event.
    if (missilePool) poisonConnection_.Disconnect();
}

Routine InstallaionPoisonMissile::Deploy() {
    co_await WaitForSeconds(InstallationKit::FlightTime(installationTime, preview_installationTime));
    // The cloud is placed before the missile ends, while its transform still marks the spot where
    // the flight stopped.
    _InstallationPoison();
    InitMissile();
}

void InstallaionPoisonMissile::_InstallationPoison() {
    GameObject* go = PopField(childMissilePool.get(), *transform(), false);
    auto* cloud = go ? go->GetComponent<InstallationPoison>() : nullptr;
    if (!cloud) return;
    // The cloud's OnEnable checks `pool` before it starts striking, so the pool has to be in place
    // before activation.
    cloud->pool = childMissilePool;
    cloud->isEnemy = isEnemy;
    go->SetActive(true);
}
