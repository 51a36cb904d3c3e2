/*
 * Fires its volley in one loop, with the loop index choosing both the force factor and which
 * missile is the bonus. Since the loop finishes within the call, the live power-up flag can be
 * read directly and needs no stored copy.
 */
#include "weapons/shooters/TweenMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "weapons/base/Missile.h"
#include "weapons/shooters/ShotLaunch.h"
#include "world/planet/PlayContext.h"

void TweenMissileShooter::Shoot(float dragPower) {
    if (reloading && !PlayContext::IsPreview()) return;
    ShootSound();
    std::shared_ptr<AbilityInfo> bonus = isEnemy ? nullptr : GetBonusAbilityInfo();
    // Must not exceed the three entries of kForceFactors, which is indexed by i below.
    const int count = bonus ? 3 : 2;
    const float value = bonus ? PlayContext::AbilityValue(*bonus) : 0.f;
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    for (int i = 0; i < count; ++i) {
        const bool isBonus = i == 2;
        Missile* missile = ShotLaunch::Pop(*this, {getPowerUpItem, isBonus, isBonus ? value : 0.f});
        if (!missile) break;
        Vector3 spawn = ShotLaunch::NextSpawnPoint(*this, *muzzle);
        missile->gameObject()->SetActive(true);
        ShotLaunch::Place(*missile, spawn, muzzle->rotation());
        // With power 1000 and dragPower 0.5 the forces are 500, 450 and, for the bonus, 400.
        ShotLaunch::Push(*missile, power * dragPower * kForceFactors[i]);
    }
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    SetPowerUpItem(false);
    Reload();
}
