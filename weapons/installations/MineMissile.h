// MineMissile: the mine that sticks to the first target piece it reaches and rides with it (parented to
// the piece, kinematic, `isInstallation` true, animation group 0, its continuous particle running). It goes
// off (InitMissile) when a missile touches it, when a blast of its own side sets it off (the contact
// component's chain rule), when the stage ends, or, with `delayExplosion`, `delayExplosionTime` seconds of
// scaled time after it sticks. Own-side delayed-explosion installations and must-kill missiles (and their
// kinds) do not set it off; nothing does while the touching missile pierces (`isMissileCollision` false).
//
// Going off: the explosion sound; when installed the side missiles and a damage number; its second
// particle; back under its pool's object, back to the pool, inactive; then the blast at the centre it had
// before it left the piece. A mine is marked finishing before its blast, so a chain of mines that set each
// other off ends, each mine once. A mine destroyed with its planet ends its subscriptions with it and is
// never handed out again. Units: seconds. Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class SpriteChangeAnim;

class MineMissile : public Missile {
  public:
    static constexpr const char* kInstallSound = "MineInstallation";

    Ref<SpriteChangeAnim> anim;
    bool delayExplosion = false;
    float delayExplosionTime = 3.f;

    using Missile::MissileCollision;
    void OnEnable() override;
    void MissileCollision(Destructible* destructible) override;
    void MissileCollision(Missile* missile) override;
    void InitMissile() override;
    void InitSpeed() override {}

  private:
    Routine DelayExplosion();
};
