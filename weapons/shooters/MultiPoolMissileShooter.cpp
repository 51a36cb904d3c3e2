/*
 * Fires the main missile directly from Shoot and leaves the bonus missile to the BonusShoot
 * routine. The two share state through members: Shoot stores the power-up flag in tmpPowerUp and
 * the strength in tmp, and the routine launches from those stored values after its wait. Both go
 * through ShootMissile, which calls the virtual GiveChildPools so that a derived launcher can add
 * pools without repeating the launch.
 */
#include "weapons/shooters/MultiPoolMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/base/MultiPoolMissile.h"
#include "world/planet/PlayContext.h"

void MultiPoolMissileShooter::Init() {
    Shooter::Init();
    // The child pool is made only when the template can build something; otherwise
    // childMissilePool is left as it was.
    if (childMissilePref.build) MakeMissilePool(childMissilePref, childMissilePool, poolSize_2);
}

void MultiPoolMissileShooter::Shoot(float dragPower) {
    if (reloading && !PlayContext::IsPreview()) return;
    tmpPowerUp = getPowerUpItem;
    ShootMissile(dragPower, false, 0.f);
    tmp = dragPower;
    StartRoutine(BonusShoot());
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    Reload();
}

Missile* MultiPoolMissileShooter::ShootMissile(float dragPower, bool isBonusMissile,
                                               float bonusMissileValue) {
    Transform* muzzle = shootPoint ? shootPoint.get() : transform();
    Vector3 spawn = muzzle->position();
    spawn.z += static_cast<float>(cnt_Z);
    // The depth counter and the sound are spent before the pool is checked, so a launch that
    // returns null has still used both.
    ++cnt_Z;
    ShootSound();
    if (!missilePool) {
        Log::Warning(name() + ": no missile pool (Init has not run)");
        return nullptr;
    }
    GameObject* go = missilePool->Pop();
    Missile* missile = go ? go->GetComponent<Missile>() : nullptr;
    if (!missile) {
        Log::Warning(name() + ": the pooled object carries no Missile");
        return nullptr;
    }
    missile->bonuseMissileValue = bonusMissileValue;
    missile->isBonusMissile = isBonusMissile;
    missile->shooter = this;
    missile->missilePool = missilePool;
    missile->isEnemy = isEnemy;
    missile->location = location;
    missile->shootPoint = shootPoint;
    missile->centerTr = centerTr;
    missile->baseMgr = baseMgr;
    // Takes the flag stored at the trigger, not the live one, so the bonus missile matches the
    // main missile even if the live flag changes during the wait.
    missile->getPowerUpItem = tmpPowerUp;
    GiveChildPools(*missile);
    go->SetActive(true);
    go->transform()->SetPosition(spawn);
    go->transform()->SetRotation(muzzle->rotation());
    // The rotation has to be set before this line, since up() is read from the missile's own
    // transform.
    if (missile->rigidbody2D) missile->rigidbody2D->AddForce(go->transform()->up() * (power * dragPower));
    return missile;
}

void MultiPoolMissileShooter::GiveChildPools(Missile& missile) {
    // A missile of another kind fails the cast and is launched without a child pool.
    if (auto* multi = dynamic_cast<MultiPoolMissile*>(&missile)) multi->childMissilePool = childMissilePool;
}

Routine MultiPoolMissileShooter::BonusShoot() {
    std::shared_ptr<AbilityInfo> bonus = GetBonusAbilityInfo();
    // An enemy, or a player without the ability, skips the wait and goes straight to clearing the
    // flag.
    if (!isEnemy && bonus) {
        co_await WaitForSeconds(kBonusDelay);
        ShootMissile(tmp, true, PlayContext::AbilityValue(*bonus));
    }
    // When the trigger found no power-up, the live flag is left alone, so one gained during the
    // wait is not lost.
    if (tmpPowerUp) SetPowerUpItem(false);
}

void TriplePoolMissileShooter::Init() {
    MultiPoolMissileShooter::Init();
    if (childMissilePref2.build) MakeMissilePool(childMissilePref2, childMissilePool2, poolSize_3);
}

void TriplePoolMissileShooter::GiveChildPools(Missile& missile) {
    // The base call hands over the first pool; the second goes only to a missile that is a
    // TriplePoolMissile.
    MultiPoolMissileShooter::GiveChildPools(missile);
    if (auto* triple = dynamic_cast<TriplePoolMissile*>(&missile))
        triple->childMissilePool2 = childMissilePool2;
}
