#include "world/EnemySpawnAnim.h"

// Placeholder definitions; filled in with their behaviour.
void EnemySpawnAnim::Awake() {}
void EnemySpawnAnim::SpawnAnim() {}
