// SingleMissileShooter: the shooter variant that fires one missile along its muzzle per shot, and a second,
// weaker one 0.1 s later while the bonus-shot ability of its mount category is held (player shooters only).
// Shoot(dragPower) is refused while reloading outside the try-out; the shot (and its bonus) carries the
// power-up item when the shooter held it, which is cleared once the shot is done. Each missile is placed at
// the muzzle (its z + cnt_Z, which grows per missile) with the muzzle's rotation and gets the force
// up × power × dragPower. dragPower is 0 to 1. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class Missile;

class SingleMissileShooter : public Shooter {
  public:
    static constexpr float kBonusDelay = 0.1f;

    bool tmpPowerUp = false;
    float tmp = 0.f;

    void Shoot(float dragPower) override;
    void ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue);

  protected:
    // Hooks of the variants built on this shot: what else a popped missile is handed before activation,
    // what follows its push, and the launcher animation of a trigger (group 0 here).
    virtual void PrepareMissile(Missile* missile);
    virtual void AfterPush();
    virtual void ShootAnim();

  private:
    Routine BonusShoot();
};
