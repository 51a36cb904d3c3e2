/*
 * Makes a missile's damage depend on the piece it strikes. OnEnable resets the stored solidity,
 * MissileCollisionEnter derives it from the piece, and GetSolidity rescales the base class's
 * result by it.
 */
#include "weapons/dragon/DragonMissile.h"

#include "world/planet/Destructible.h"

std::shared_ptr<ShooterInfo> DragonMissile::MakeShooterItem() {
    return std::make_shared<ShooterInfo>("PetMissile", "Shooter", 2, Info(1.f, 1.f, kBaseSolidity, 1.f, 1.f));
}

void DragonMissile::OnEnable() {
    solidity = kBaseSolidity;
    Missile::OnEnable();
}

float DragonMissile::GetSolidity() {
    // The player's rule is linear in the item's solidity: scaled from the shared item's to this missile's.
    std::shared_ptr<ShooterInfo> item = ShooterItem();
    float itemSolidity = item ? item->info.solidity : 0.f;
    // Guards the division below, and covers a missing item as well.
    if (itemSolidity <= 0.f) return 0.f;
    return Missile::GetSolidity() * (solidity / itemSolidity);
}

void DragonMissile::MissileCollisionEnter(Destructible* destructible) {
    if (!destructible) return;
    // Set before the base call so its handling can use the new value: a piece of solidity 5 gives
    // 5 × 6 + 10 = 40, four times an item's 10.
    solidity = destructible->Solidity() * kPieceFactor + kBaseSolidity;
    Missile::MissileCollisionEnter(destructible);
}

void DragonMissile::MissileCollision(Destructible* destructible) {
    isEnemy = false;
    Missile::MissileCollision(destructible);
}
