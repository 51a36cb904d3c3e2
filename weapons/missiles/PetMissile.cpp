/*
 * Derives a missile's damage record from the piece it touches. OnEnable puts `solidity` and
 * `record_` back to the base value, and MissileCollisionEnter replaces both before the base
 * contact runs. ShooterItem hands out the current record.
 */
#include "weapons/missiles/PetMissile.h"

#include "world/planet/Destructible.h"
#include "world/planet/PlayContext.h"

std::shared_ptr<ShooterInfo> PetMissile::Record(float s) {
    return std::make_shared<ShooterInfo>("PetMissile", "Shooter", kCategoryNumber,
                                         Info(1.f, 1.f, s, 1.f, 1.f));
}

float PetMissile::SolidityAgainst(const AbilityInfo* ability, float pieceSolidity) {
    if (!ability) return kBaseSolidity;
    // An ability value of 0.5 against a piece of solidity 40 gives 0.5 * 40 + 10 = 30.
    return PlayContext::AbilityValue(*ability) * pieceSolidity + kBaseSolidity;
}

void PetMissile::OnEnable() {
    if (shooter) {
        // Reset before the base activation, so a reused missile does not start with the last
        // piece's damage.
        solidity = kBaseSolidity;
        record_ = Record(solidity);
    }
    Missile::OnEnable();
}

std::shared_ptr<ShooterInfo> PetMissile::ShooterItem() const {
    return record_;
}

void PetMissile::MissileCollisionEnter(Destructible* destructible) {
    if (!destructible) return;
    isEnemy = false;
    solidity = SolidityAgainst(abilityInfo.get(), destructible->Solidity());
    // A new record is made rather than the old one changed, so a holder of the earlier pointer
    // keeps its values.
    record_ = Record(solidity);
    Missile::MissileCollisionEnter(destructible);
}

void PetMissile::MissileCollision(Destructible* destructible) {
    Missile::MissileCollision(destructible);
}
