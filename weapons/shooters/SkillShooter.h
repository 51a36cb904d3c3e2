// SkillShooter: the meteor-shower launcher, mounted as a pair. Only the right-hand mount launches: it pops
// a shower (MeteorSkill) from its pool, hands the shower the pool and every meteor this shooter, the side
// and the power-up flag, marks a bonus shot with the ability for a player shooter holding its mount
// category's bonus ability, and activates it. Both mounts clear the power-up, animate and reload, so a pair
// launches one shower per trigger. Main thread only.
#pragma once

#include "weapons/base/Shooter.h"

class SkillShooter : public Shooter {
  public:
    void Shoot(float dragPower) override;
};
