/*
 * Holds the launch steps as free functions that keep no state of their own; what lasts between
 * calls, such as the depth counter, lives in the shooter. Callers run Pop first, then activate the
 * copy, Place it and Push it. Push depends on Place, because the force follows the rotation Place
 * has set.
 */
#include "weapons/shooters/ShotLaunch.h"

#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"

namespace ShotLaunch {

Missile* Pop(Shooter& shooter, const Shot& shot) {
    if (!shooter.missilePool) {
        Log::Warning("Shooter " + shooter.name() + ": no missile pool (Init has not run)");
        return nullptr;
    }
    GameObject* go = shooter.missilePool->Pop();
    Missile* missile = go ? go->GetComponent<Missile>() : nullptr;
    if (!missile) {
        Log::Warning("Shooter " + shooter.name() + ": the pooled object carries no Missile");
        return nullptr;
    }
    // Pooled copies are reused, so each field is written on every pop, even when false or 0;
    // otherwise a copy could keep the bonus or power-up of its previous flight.
    missile->shooter = &shooter;
    missile->missilePool = shooter.missilePool;
    missile->isEnemy = shooter.isEnemy;
    missile->getPowerUpItem = shot.powerUp;
    missile->isBonusMissile = shot.bonus;
    missile->bonuseMissileValue = shot.bonusValue;
    return missile;
}

Transform* Muzzle(Shooter& shooter) {
    return shooter.shootPoint ? shooter.shootPoint.get() : shooter.transform();
}

Vector3 NextSpawnPoint(Shooter& shooter, Transform& muzzle) {
    Vector3 p = muzzle.position();
    // The counter is read before it grows: at 4 the point gets z + 4 and the next missile gets z +
    // 5.
    p.z += static_cast<float>(shooter.cnt_Z);
    ++shooter.cnt_Z;
    return p;
}

void Place(Missile& missile, Vector3 position, float rotation) {
    missile.transform()->SetPosition(position);
    missile.transform()->SetRotation(rotation);
}

void Push(Missile& missile, float force) {
    if (missile.rigidbody2D) missile.rigidbody2D->AddForce(missile.transform()->up() * force);
}

float FanAngle(int k, int count, float interval) {
    // For count 3 and interval 12, k = 0 gives (0 - 1) × 12 = -12 and k = 2 gives +12; a count of
    // 1 gives 0. Dividing by 2.f keeps the half step that even counts need.
    return (static_cast<float>(k) - static_cast<float>(count - 1) / 2.f) * interval;
}

}  // namespace ShotLaunch
