/*
 * Puts the fixed order of a single shot in one place and lets derived shooters change it through
 * three hooks. Shoot launches the main missile, starts BonusShoot, then calls ShootAnim and
 * reloads. Both missiles pass through ShootMissile, so PrepareMissile and AfterPush run for the
 * bonus as well, while ShootAnim runs once per trigger. The routine works from tmpPowerUp and tmp,
 * which Shoot stores.
 */
#include "weapons/shooters/SingleMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/base/Missile.h"
#include "world/planet/PlayContext.h"

void SingleMissileShooter::Shoot(float dragPower) {
    if (reloading && !PlayContext::IsPreview()) return;
    tmpPowerUp = getPowerUpItem;
    ShootMissile(dragPower, false, 0.f);
    tmp = dragPower;
    StartRoutine(BonusShoot());
    ShootAnim();
    Reload();
}

// Called after the common fields are written and before activation, so an override sees a
// filled-in missile and may still replace values.
void SingleMissileShooter::PrepareMissile(Missile*) {}

// Not reached when the pool is absent or the copy carries no Missile.
void SingleMissileShooter::AfterPush() {}

void SingleMissileShooter::ShootAnim() {
    // Group 0 must exist before it is played, hence the test for an empty list.
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
}

void SingleMissileShooter::ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue) {
    Transform* muzzle = shootPoint ? shootPoint.get() : transform();
    Vector3 spawn = muzzle->position();
    spawn.z += static_cast<float>(cnt_Z);
    // Two missiles launched in a row get different depths: at cnt_Z 7 the first is offset by 7 and
    // the next by 8.
    ++cnt_Z;
    ShootSound();
    if (!missilePool) {
        Log::Warning("SingleMissileShooter " + name() + ": no missile pool (Init has not run)");
        return;
    }
    GameObject* go = missilePool->Pop();
    Missile* missile = go ? go->GetComponent<Missile>() : nullptr;
    if (!missile) {
        Log::Warning("SingleMissileShooter " + name() + ": the pooled object carries no Missile");
        return;
    }
    missile->bonuseMissileValue = bonusMissileValue;
    missile->isBonusMissile = isBonusMissile;
    missile->shooter = this;
    missile->missilePool = missilePool;
    missile->isEnemy = isEnemy;
    missile->location = location;
    missile->shootPoint = shootPoint;
    missile->centerTr = centerTr;
    missile->getPowerUpItem = tmpPowerUp;
    PrepareMissile(missile);
    go->SetActive(true);
    go->transform()->SetPosition(spawn);
    go->transform()->SetRotation(muzzle->rotation());
    if (missile->rigidbody2D) missile->rigidbody2D->AddForce(go->transform()->up() * (power * dragPower));
    AfterPush();
}

Routine SingleMissileShooter::BonusShoot() {
    std::shared_ptr<AbilityInfo> bonus = GetBonusAbilityInfo();
    if (!isEnemy && bonus) {
        co_await WaitForSeconds(kBonusDelay);
        // The routine's shared pointer keeps the ability alive across the wait, and its value is
        // read only now, at the launch.
        ShootMissile(tmp, true, PlayContext::AbilityValue(*bonus));
    }
    // The flag is cleared here and not in Shoot, so it stays set until the bonus missile has gone.
    if (tmpPowerUp) SetPowerUpItem(false);
}
