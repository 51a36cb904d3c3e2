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
    float s = GetApplyPlantSolidity(solidity);
    s = GetIncreaseSolidity_Ability(s);
    s = SolidityPassiveUprade(s);
    if (isCritical) s *= kCriticalFactor;
    if (isBonusMissile) s *= bonuseMissileValue;
    if (getPowerUpItem) s *= kPowerUpFactor;
    return s;
}

void DragonMissile::MissileCollisionEnter(Destructible* destructible) {
    if (!destructible) return;
    solidity = destructible->Solidity() * kPieceFactor + kBaseSolidity;
    Missile::MissileCollisionEnter(destructible);
}

void DragonMissile::MissileCollision(Destructible* destructible) {
    isEnemy = false;
    Missile::MissileCollision(destructible);
}
