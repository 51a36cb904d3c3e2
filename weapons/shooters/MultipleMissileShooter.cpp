/*
 * Spreads a burst over time: Shoot stores the power-up flag, starts the TripleShoot routine and
 * goes on to animate and reload without waiting for it. The routine fixes its count and bonus
 * value once at the start. It reads the muzzle again for each missile, so later ones follow an aim
 * that has moved.
 */
#include "weapons/shooters/MultipleMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "weapons/base/Missile.h"
#include "weapons/shooters/ShotLaunch.h"
#include "world/planet/PlayContext.h"

void MultipleMissileShooter::Shoot(float dragPower) {
    if (reloading && !PlayContext::IsPreview()) return;
    tmpPowerUp = getPowerUpItem;
    StartRoutine(TripleShoot(dragPower));
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    Reload();
}

Routine MultipleMissileShooter::TripleShoot(float dragPower) {
    std::shared_ptr<AbilityInfo> bonus = isEnemy ? nullptr : GetBonusAbilityInfo();
    const int count = missileNum + (bonus ? 1 : 0);
    const float value = bonus ? PlayContext::AbilityValue(*bonus) : 0.f;
    for (int i = 0; i < count; ++i) {
        ShootSound();
        Transform* muzzle = ShotLaunch::Muzzle(*this);
        Vector3 spawn = muzzle->position();
        spawn.z += static_cast<float>(cnt_Z);
        // With missileNum 3, indexes 0 to 2 are ordinary; index 3 is reached only when the ability
        // raises count to 4.
        const bool isBonus = i == missileNum;
        if (Missile* missile = ShotLaunch::Pop(*this, {tmpPowerUp, isBonus, isBonus ? value : 0.f})) {
            missile->gameObject()->SetActive(true);
            ShotLaunch::Place(*missile, spawn, muzzle->rotation());
            ShotLaunch::Push(*missile, power * dragPower);
        }
        // The wait also follows the last missile, so three missiles at 0.12 s hold the flag for
        // about 0.36 s.
        co_await WaitForSeconds(shootIntervalTime);
        ++cnt_Z;
    }
    if (tmpPowerUp) SetPowerUpItem(false);
}
