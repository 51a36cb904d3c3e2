/*
 * Fires a beam and, if the ability is held, a bonus beam in the same call, then animates and
 * reloads. The drag power is ignored. Both beams read getPowerUpItem directly, with no copy kept,
 * so the flag may be cleared only after the second.
 */
#include "weapons/shooters/LaserMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/endless/InfinityModeMgr.h"
#include "engine/core/GameObject.h"
#include "weapons/missiles/LaserMissile.h"
#include "weapons/shooters/ShotLaunch.h"
#include "world/planet/PlayContext.h"

void LaserMissileShooter::Shoot(float) {
    if (reloading && !PlayContext::IsPreview()) return;
    ShootMissile(false, 0.f);
    // Needed for enemies and without the ability too, since this call also clears the power-up.
    BonusShoot();
    if (anim && !anim->spriteGroups.empty()) {
        if (isEnemy && InfinityModeMgr::IsInfinityMode() && anim->spriteGroups.size() > 1) {
            Ref<SpriteChangeAnim> a = anim;
            anim->Play(0, [a] {
                if (a) a->Play(1);
            });
        } else {
            anim->Play(0);
        }
    }
    Reload();
}

void LaserMissileShooter::ShootMissile(bool isBonusMissile, float bonusMissileValue) {
    ShootSound();
    Missile* missile = ShotLaunch::Pop(*this, {getPowerUpItem, isBonusMissile, bonusMissileValue});
    if (!missile) return;
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    // Muzzle, reach and width are set before activation, so the beam is enabled with them in
    // place. A missile of another type skips this but is still placed and activated.
    if (auto* beam = dynamic_cast<LaserMissile*>(missile)) beam->SetLaser(muzzle, maxLength, maxSize);
    ShotLaunch::Place(*missile, muzzle->position(), muzzle->rotation());
    missile->gameObject()->SetActive(true);
}

void LaserMissileShooter::BonusShoot() {
    std::shared_ptr<AbilityInfo> bonus = isEnemy ? nullptr : GetBonusAbilityInfo();
    if (bonus) ShootMissile(true, PlayContext::AbilityValue(*bonus));
    SetPowerUpItem(false);
}
