// AbilityMissile: a missile an in-run ability releases rather than a shooter fires (the side missiles, the
// death-nova burst). It deals the launching shooter's damage scaled by its ability's value, and it ends
// with its sound and flash but releases no side missiles, so these missiles never multiply. Without its
// ability held (it cannot be launched then) it deals the shooter's damage unscaled. Main thread only.
#pragma once

#include "weapons/abilities/AbilityFileName.h"
#include "weapons/base/Missile.h"

class AbilityMissile : public Missile {
  public:
    explicit AbilityMissile(AbilityFileName scaledBy) : scaledBy_(scaledBy) {}

    float GetSolidity() override;
    void InitMissile() override;

  private:
    AbilityFileName scaledBy_;
};

// The missiles of the SideMissile ability: two leave every finishing player missile, left and right.
class SideMissile : public AbilityMissile {
  public:
    SideMissile() : AbilityMissile(AbilityFileName::SideMissile) {}
};

// The missiles of the DeathNovaMissile ability: eight burst from every plane or planet the player kills.
class DeathNovaMissile : public AbilityMissile {
  public:
    DeathNovaMissile() : AbilityMissile(AbilityFileName::DeathNovaMissile) {}
};
