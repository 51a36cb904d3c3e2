/*
 * Rescales the live pieces' solidity: at ratio 1.2, either method hands a piece of 100 the value
 * 120.
 */
#include "world/enemies/EnemyPlanet.h"

#include "world/planet/Destructible.h"

void EnemyPlanet::DecreaseSolidity(float ratio) {
    for (const Ref<Destructible>& piece : destructibles)
        if (piece) piece->SetSolidity(piece->solidity * ratio);
}

void EnemyPlanet::IncreaseSolidity(float ratio) {
    DecreaseSolidity(ratio);
}
