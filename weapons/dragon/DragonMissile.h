// DragonMissile: the dragon's fire missile. It takes its damage from what it hits: 10 until its first solid
// planet contact, then six times that piece's solidity plus ten, raised by the player's bonuses as a
// side-bottom shooter's missile. Each missile keeps its own damage (the dragon's shooter record is not
// shared state between them). It always counts as the player's missile on planets.
#pragma once

#include "weapons/base/Missile.h"

class DragonMissile : public Missile {
  public:
    static constexpr float kBaseSolidity = 10.f;
    static constexpr float kPieceFactor = 6.f;

    float solidity = kBaseSolidity;

    // The dragon's shooter item: "PetMissile", a side-bottom shooter of solidity 10.
    static std::shared_ptr<ShooterInfo> MakeShooterItem();

    using Missile::MissileCollision;
    void OnEnable() override;
    float GetSolidity() override;
    void MissileCollisionEnter(Destructible* destructible) override;
    void MissileCollision(Destructible* destructible) override;
};
