// The drill launchers: the single shot with a two-step launcher animation (group 1 firing, then group 0 at
// rest). DrillMissileShooter animates once per trigger; DrillMultiPoolMissileShooter (which also hands
// its missiles a child pool, as the multi-pool shooter does) animates after every launch, the bonus shot
// included. A drill bomb bursts only when the second one fired it. Main thread only.
#pragma once

#include "weapons/shooters/MultiPoolMissileShooter.h"
#include "weapons/shooters/SingleMissileShooter.h"

class DrillMissileShooter : public SingleMissileShooter {
  protected:
    void ShootAnim() override;
};

class DrillMultiPoolMissileShooter : public MultiPoolMissileShooter {
  public:
    float tmpDrill = 0.f;

    void Shoot(float dragPower) override;

    // For DelayedBonusShot: the animation plays per launch instead.
    void Volley(float dragPower, bool isBonus, float value);
    void PlayShotAnim() {}
};

// Plays the launcher's firing group and then its rest group.
void PlayDrillLauncherAnim(SpriteChangeAnim* anim);
