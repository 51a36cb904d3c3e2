// MultiPoolMissileShooter and TriplePoolMissileShooter: the launchers of projectiles that release objects
// of their own (trail segments, overlays, clouds). Init makes the missile pool and the child pools (one,
// resp. two: taken by template name from PoolMgr, else made with poolSize_2 / poolSize_3 copies); every
// launch hands the missile its pools, muzzle and mount side before activating it. Otherwise a shot is the
// single-missile launcher's: refused while reloading outside the try-out, one missile along the muzzle
// with up × power × dragPower, the bonus missile 0.1 s later for a player holding its mount's bonus
// ability, the power-up kept for both and then cleared, the launcher's animation and Reload(). Main
// thread only.
#pragma once

#include "weapons/base/Shooter.h"

class Missile;

class MultiPoolMissileShooter : public Shooter {
  public:
    static constexpr float kBonusDelay = 0.1f;

    Template childMissilePref;
    Ref<ObjectPool> childMissilePool;
    int poolSize_2 = 10;
    bool tmpPowerUp = false;
    float tmp = 0.f;

    void Init() override;
    void Shoot(float dragPower) override;
    // One launch; the missile, or null when there is no pool yet.
    Missile* ShootMissile(float dragPower, bool isBonusMissile, float bonusMissileValue);

  protected:
    // Hands the missile the child pools before it is activated.
    virtual void GiveChildPools(Missile& missile);

  private:
    Routine BonusShoot();
};

class TriplePoolMissileShooter : public MultiPoolMissileShooter {
  public:
    int poolSize_3 = 10;
    Template childMissilePref2;
    Ref<ObjectPool> childMissilePool2;

    void Init() override;

  protected:
    void GiveChildPools(Missile& missile) override;
};
