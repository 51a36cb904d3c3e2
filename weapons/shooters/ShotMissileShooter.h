// ShotMissileShooter: fires a carrier that splits, ShotTime seconds of scaled time after launch, into a fan
// of `childMissileNum` copies of itself `intervalAngle` degrees apart, symmetric about the carrier's
// heading; the carrier then finishes with its sound and particle. A carrier that hits something or leaves
// the screen before that releases nothing, and the split watches only the flight it launched: a carrier
// that ended and was launched again by another shot is left alone. The children's force ignores the
// joystick's strength. A bonus carrier follows 0.1 s after the trigger (player shooters holding the bonus
// ability of their mount); a held power-up is cleared once the bonus carrier has split or ended.
// The shot sound plays once per trigger (the bonus carrier is silent). Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class Missile;

class ShotMissileShooter : public Shooter {
  public:
    static constexpr float kBonusDelay = 0.1f;

    int childMissileNum = 3;
    float shotTime = 0.4f;
    float previewShotTime = 0.4f;
    float intervalAngle = 12.f;
    bool tmpPowerUp = false;
    float tmp = 0.f;

    // previewShotTime while the hangar try-out runs, else shotTime.
    float ShotTime() const;

    void Shoot(float dragPower) override;
    Routine StartShot(float dragPower, bool isBonusMissile, float bonusMissileValue);

  private:
    Routine BonusShoot();
    void Split(Missile& carrier);
};
