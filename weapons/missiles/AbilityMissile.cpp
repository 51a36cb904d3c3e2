/*
 * Scales a missile's solidity by the held ability's value, except for enemies, and ends it through
 * PushMissile.
 */
#include "weapons/missiles/AbilityMissile.h"

#include <optional>

#include "world/planet/PlayContext.h"

float AbilityMissile::GetSolidity() {
    float s = Missile::GetSolidity();
    if (isEnemy) return s;
    std::optional<float> v = PlayContext::HeldAbilityValue(scaledBy_);
    // A solidity of 10 with a value of 0.5 gives 5.
    return v ? s * *v : s;
}

void AbilityMissile::InitMissile() {
    // The base ending without the side-missile spawn.
    PushMissile();
}
