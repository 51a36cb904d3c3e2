/*
 * Plays the launcher animation of the drill shooters, starting the rest group when the firing
 * group ends, and sends the multi-pool shooter through the delayed-bonus trigger.
 */
#include "weapons/shooters/DrillMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "weapons/shooters/DelayedBonusShot.h"

void PlayDrillLauncherAnim(SpriteChangeAnim* anim) {
    if (!anim || anim->spriteGroups.size() < 2) return;
    anim->Play(1, [anim] { anim->Play(0); });
}

void DrillMissileShooter::ShootAnim() {
    PlayDrillLauncherAnim(anim.get());
}

void DrillMultiPoolMissileShooter::Shoot(float dragPower) {
    // tmpDrill carries the drag power over to the later bonus volley.
    DelayedBonusShot::Trigger<DrillMultiPoolMissileShooter, &DrillMultiPoolMissileShooter::tmpDrill>(
        *this, dragPower);
}

void DrillMultiPoolMissileShooter::Volley(float dragPower, bool isBonus, float value) {
    ShootMissile(dragPower, isBonus, value);
    PlayDrillLauncherAnim(anim.get());
}
