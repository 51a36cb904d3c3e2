#include "weapons/shooters/DrillMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"

void PlayDrillLauncherAnim(SpriteChangeAnim* anim) {
    if (!anim || anim->spriteGroups.size() < 2) return;
    anim->Play(1, [anim] { anim->Play(0); });
}

void DrillMissileShooter::ShootAnim() {
    PlayDrillLauncherAnim(anim.get());
}

void DrillMultiPoolMissileShooter::AfterPush() {
    PlayDrillLauncherAnim(anim.get());
}
