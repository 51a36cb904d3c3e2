/*
 * Fires a whole fan in one trigger: it gathers the missiles from the pool, then activates, places
 * and pushes them in order, and finally plays the animation, reloads and clears the power-up.
 */
#include "weapons/shooters/FanShapedMissileShooter.h"

#include <vector>

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "weapons/base/Missile.h"
#include "weapons/shooters/ShotLaunch.h"
#include "world/planet/PlayContext.h"

void FanShapedMissileShooter::Shoot(float dragPower) {
    if (reloading && !PlayContext::IsPreview()) return;
    ShootSound();
    std::shared_ptr<AbilityInfo> bonus = isEnemy ? nullptr : GetBonusAbilityInfo();
    const int count = missileNum + (bonus ? 1 : 0);
    const float value = bonus ? PlayContext::AbilityValue(*bonus) : 0.f;
    // Every copy is taken first, so the pool grows once for the whole fan.
    std::vector<Missile*> fan;
    for (int k = 0; k < count; ++k) {
        // With missileNum 3 and a bonus, k runs from 0 to 3 and k = 3 is the bonus; without one, k
        // stops at 2 and this stays false.
        const bool isBonus = k == missileNum;
        if (Missile* m = ShotLaunch::Pop(*this, {getPowerUpItem, isBonus, isBonus ? value : 0.f}))
            fan.push_back(m);
    }
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    for (size_t k = 0; k < fan.size(); ++k) {
        Missile* missile = fan[k];
        Vector3 spawn = ShotLaunch::NextSpawnPoint(*this, *muzzle);
        missile->gameObject()->SetActive(true);
        ShotLaunch::Place(
            *missile, spawn,
            muzzle->rotation() + ShotLaunch::FanAngle(static_cast<int>(k), count, intervalAngle));
        ShotLaunch::Push(*missile, power * dragPower);
    }
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    Reload();
    // Cleared last, because the Pop calls above read the flag directly.
    SetPowerUpItem(false);
}
