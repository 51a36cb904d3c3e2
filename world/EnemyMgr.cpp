/*
 * Gives EnemyMgr's methods bodies that change no state. The plain methods return at once, the
 * routines finish without waiting for anything, and the grid lookup answers null, so a caller has
 * to handle getting no slot.
 */
#include "world/EnemyMgr.h"

// Placeholder definitions; filled in with their behaviour.
void EnemyMgr::Awake() {}
void EnemyMgr::OnDisable() {}
void EnemyMgr::SpawnEnemyPlanet() {}
void EnemyMgr::RelaySpawnEnemyPlanet() {}
StagePlanet* EnemyMgr::GetPlanetSizeInEmptyPlanetStage(PlanetStage&, PlanetSize&) {
    return nullptr;
}
void EnemyMgr::RecoveryRelaySpawn() {}
// The co_return is what makes this a coroutine; without it the body would run off its end with no
// Routine to return.
Routine EnemyMgr::RelaySpawn() {
    co_return;
}
Routine EnemyMgr::DestroyRelaySpawn() {
    co_return;
}
Routine EnemyMgr::EnemyPlanetSpawn(GameObject*) {
    co_return;
}
void EnemyMgr::InitSpawnPoint() {}
void EnemyMgr::CreateEnemyPool() {}
void EnemyMgr::Spawner() {}
void EnemyMgr::CreateBonusPlanet() {}
Routine EnemyMgr::Spawn() {
    co_return;
}
void EnemyMgr::SpawnEnemy() {}
void EnemyMgr::SpawnEnemyPlane() {}
void EnemyMgr::SpawnEnemyStone() {}
void EnemyMgr::CoinEffect(Transform*) {}
void EnemyMgr::DiamondEffect(Transform*) {}
Routine EnemyMgr::PreviewPlaneSpawn() {
    co_return;
}
void EnemyMgr::PreviewSpawnPlane() {}
