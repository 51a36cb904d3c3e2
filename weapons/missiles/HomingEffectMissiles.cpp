/*
 * Steers two kinds of missile at a target picked on activation and leaves an effect where they
 * strike: ice slows the piece it lands on, poison drops a cloud from the child pool. FixedUpdate
 * steers before the base step while the missile is flying. InitMissile clears the target, so a
 * pooled missile holds no reference to its last one.
 */
#include "weapons/missiles/HomingEffectMissiles.h"

#include "engine/core/GameObject.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/effects/Freeze.h"
#include "weapons/installations/InstallationPoison.h"
#include "weapons/missiles/MissileSteps.h"
#include "world/planet/Destructible.h"

// --- IceMissile --------------------------------------------------------------------------------------------

void IceMissile::OnEnable() {
    if (!missilePool) return;
    Missile::OnEnable();
    target = shootPoint ? GetNearestTarget() : nullptr;
}

GameObject* IceMissile::GetNearestTarget() const {
    return MissileSteps::NearestTarget(*this, detectRange);
}

void IceMissile::Move() {
    MissileSteps::Steer(*this, target, moveSpeed);
}

void IceMissile::FixedUpdate() {
    if (IsFlying()) Move();
    Missile::FixedUpdate();
}

void IceMissile::MissileCollision(Destructible* destructible) {
    if (!destructible || !IsFlying()) return;
    // The step itself may have switched the missile off, in which case the finish below must not
    // run on it.
    if (!MissileSteps::PlanetStep(*this, *destructible) || !gameObject()->activeInHierarchy()) return;
    InitEvent.Raise();
    MissileSteps::PopDamage(*this);
    InitMissile();
    // The missile has already finished here, so the freeze is given the piece, the time and the
    // pool instead of relying on the flight.
    Freeze::OnLastLayer(*destructible, slowTime, childMissilePool.get());
}

void IceMissile::InitMissile() {
    Missile::InitMissile();
    target = nullptr;
}

// --- PoisonMissile -----------------------------------------------------------------------------------------

void PoisonMissile::OnEnable() {
    if (!missilePool) return;
    Missile::OnEnable();
    target = shootPoint ? GetNearestTarget() : nullptr;
}

GameObject* PoisonMissile::GetNearestTarget() const {
    return MissileSteps::NearestTarget(*this, detectRange);
}

void PoisonMissile::Move() {
    MissileSteps::Steer(*this, target, moveSpeed);
}

void PoisonMissile::FixedUpdate() {
    if (IsFlying()) Move();
    Missile::FixedUpdate();
}

void PoisonMissile::DropCloud() {
    if (!childMissilePool) return;
    GameObject* go = childMissilePool->Pop();
    auto* cloud = go ? go->GetComponent<InstallationPoison>() : nullptr;
    if (!cloud) return;
    // Pool and side are written before SetActive, so the cloud's enabling code finds them in
    // place.
    cloud->pool = childMissilePool;
    cloud->isEnemy = isEnemy;
    go->transform()->SetPosition(transform()->position());
    go->transform()->SetRotation(0.f);
    go->SetActive(true);
}

void PoisonMissile::MissileCollision(Destructible* destructible) {
    if (!destructible || !IsFlying()) return;
    ++currentPenetrateNum;
    --penetrateNum;
    bool exploded = detectMissileCollision && detectMissileCollision->Explosion();
    // With penetrateNum 2 the first contact leaves 1 and the missile flies on; the second leaves 0
    // and ends it if the blast found something. If not, a later contact can still end it.
    if (penetrateNum > 0 || !exploded) return;
    // The cloud takes the missile's position, so it is dropped before InitMissile ends the flight.
    DropCloud();
    MissileSteps::PopDamage(*this);
    MissileSteps::ArmDeathNova(*this, *destructible);
    InitEvent.Raise();
    InitMissile();
}

void PoisonMissile::MissileCollision(Enemy* enemy) {
    if (!IsFlying()) return;
    // Dropped ahead of the base handler for the same reason: that call may finish the missile.
    DropCloud();
    Missile::MissileCollision(enemy);
}

void PoisonMissile::InitMissile() {
    Missile::InitMissile();
    target = nullptr;
}
