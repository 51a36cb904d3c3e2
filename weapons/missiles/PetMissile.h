// PetMissile: the projectile of the pets. Its damage comes from what it hits: at each first solid contact
// with a planet piece it deals s = the pet ability's value × the piece's solidity + 10 (10 before any
// contact, and whenever it carries no ability record), through the player's damage formula with the
// bonuses of a side-bottom shot. The record holding s is the missile's own, so no missile's damage changes
// because another one touched a planet. Otherwise a plain missile (contacts, endings, end of play).
// Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/AbilityInfo.h"
#include "weapons/base/Missile.h"

class PetMissile : public Missile {
  public:
    static constexpr float kBaseSolidity = 10.f;
    static constexpr int kCategoryNumber = 2;

    std::shared_ptr<AbilityInfo> abilityInfo;
    float solidity = kBaseSolidity;

    using Missile::MissileCollision;
    void OnEnable() override;
    void MissileCollisionEnter(Destructible* destructible) override;
    void MissileCollision(Destructible* destructible) override;
    std::shared_ptr<ShooterInfo> ShooterItem() const override;

    // The made-up item a pet missile's damage is read from.
    static std::shared_ptr<ShooterInfo> Record(float solidity);
    // The solidity a pet of `ability` starts from against a piece of `pieceSolidity`.
    static float SolidityAgainst(const AbilityInfo* ability, float pieceSolidity);

  private:
    std::shared_ptr<ShooterInfo> record_ = Record(kBaseSolidity);
};
