/*
 * Runs each carrier as a routine that launches it, times its flight and then splits it. Shoot
 * stores the power-up flag and the strength, then starts StartShot for the main carrier and
 * BonusShoot beside it. BonusShoot waits, runs a second StartShot from the stored strength and
 * clears the flag. Split reads tmpPowerUp again, so the children carry the same flag as their
 * carrier.
 */
#include "weapons/shooters/ShotMissileShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "weapons/base/Missile.h"
#include "weapons/shooters/ShotLaunch.h"
#include "world/planet/PlayContext.h"

float ShotMissileShooter::ShotTime() const {
    // StartShot asks again every frame, so a change of mode also applies to a carrier already in
    // flight.
    return PlayContext::IsPreview() ? previewShotTime : shotTime;
}

void ShotMissileShooter::Shoot(float dragPower) {
    if (reloading && !PlayContext::IsPreview()) return;
    tmpPowerUp = getPowerUpItem;
    ShootSound();
    StartRoutine(StartShot(dragPower, false, 0.f));
    tmp = dragPower;
    StartRoutine(BonusShoot());
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    Reload();
}

Routine ShotMissileShooter::BonusShoot() {
    std::shared_ptr<AbilityInfo> bonus = GetBonusAbilityInfo();
    if (!isEnemy && bonus) {
        const float value = PlayContext::AbilityValue(*bonus);
        co_await WaitForSeconds(kBonusDelay);
        // Awaiting the flight, instead of starting it as a separate routine, is what delays the
        // clearing below until the bonus carrier is done.
        co_await StartShot(tmp, true, value);
    }
    if (tmpPowerUp) SetPowerUpItem(false);
}

Routine ShotMissileShooter::StartShot(float dragPower, bool isBonusMissile, float bonusMissileValue) {
    Missile* carrier = ShotLaunch::Pop(*this, {tmpPowerUp, isBonusMissile, bonusMissileValue});
    if (!carrier) co_return;
    Transform* muzzle = ShotLaunch::Muzzle(*this);
    carrier->gameObject()->SetActive(true);
    ShotLaunch::Place(*carrier, muzzle->position(), muzzle->rotation());
    ShotLaunch::Push(*carrier, power * dragPower);
    // The copy may end and be launched again (by this shooter's bonus or another shooter of the same
    // pool) between two frames: only this flight is split.
    Ref<Missile> mine = carrier;
    const uint64_t flight = carrier->Flight();
    float t = 0.f;
    for (;;) {
        co_await WaitForEndOfFrame();
        // The reference is tested first because the object may be gone after a wait, and the other
        // two checks would then have nothing to call on.
        if (!mine || !mine->IsFlying() || mine->Flight() != flight) co_return;
        t += Time::deltaTime();
        // The time is checked once per frame, so the split comes on the first frame past the
        // limit: with frames of 0.25 s and a limit of 0.4 s it happens at 0.5 s.
        if (t > ShotTime()) break;
    }
    Split(*mine);
}

void ShotMissileShooter::Split(Missile& carrier) {
    const Vector3 at = carrier.transform()->position();
    const float heading = carrier.transform()->rotation();
    // Copying the carrier's bonus fields makes the children of a bonus carrier count as bonus
    // missiles with the same value.
    const ShotLaunch::Shot shot{tmpPowerUp, carrier.isBonusMissile, carrier.bonuseMissileValue};
    for (int k = 0; k < childMissileNum; ++k) {
        Missile* child = ShotLaunch::Pop(*this, shot);
        if (!child) break;
        ShotLaunch::Place(*child, at, heading);
        child->gameObject()->SetActive(true);
        // With heading 90, three children and an interval of 12, the rotations are 78, 90 and 102.
        // This must come before Push, which reads the child's up axis.
        child->transform()->SetRotation(heading + ShotLaunch::FanAngle(k, childMissileNum, intervalAngle));
        ShotLaunch::Push(*child, power);
    }
    // The carrier is finished last, after its position, heading and bonus fields have been used
    // for the children.
    carrier.PushMissile();
}
