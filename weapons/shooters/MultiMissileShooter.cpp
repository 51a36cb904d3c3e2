/*
 * Launches a whole volley within one call by running the ShotLaunch steps in a loop. The ability
 * is looked up once before the loop to fix the count and the bonus value, and each pass then pops,
 * activates, places and pushes one missile. Nothing is left to a routine, so the power-up flag can
 * be cleared as soon as the loop ends.
 */
#include "weapons/shooters/MultiMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "weapons/base/Missile.h"
#include "weapons/shooters/ShotLaunch.h"
#include "world/planet/PlayContext.h"

void MultiMissileShooter::Shoot(float dragPower) {
    if (reloading && !PlayContext::IsPreview()) return;
    std::shared_ptr<AbilityInfo> bonus = isEnemy ? nullptr : GetBonusAbilityInfo();
    const int count = missileNum + (bonus ? 1 : 0);
    const float bonusValue = bonus ? PlayContext::AbilityValue(*bonus) : 0.f;
    const bool powerUp = getPowerUpItem;
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    ShootSound();
    for (int k = 1; k <= count; ++k) {
        const bool isBonus = k > missileNum;
        Missile* missile = ShotLaunch::Pop(*this, {powerUp, isBonus, isBonus ? bonusValue : 0.f});
        if (!missile) break;
        Vector3 spawn = ShotLaunch::NextSpawnPoint(*this, *muzzle);
        missile->gameObject()->SetActive(true);
        ShotLaunch::Place(*missile, spawn, muzzle->rotation());
        // Because k starts at 1, even the first missile is damped: with missileNum 3 the factors
        // are 0.95, 0.90 and 0.85, and a bonus missile gets 0.80.
        ShotLaunch::Push(*missile, power * dragPower * ForceFactor(k));
    }
    SetPowerUpItem(false);
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    Reload();
}
