#include "world/EnemyEquipment.h"

// Placeholder definitions; filled in with their behaviour.
void EnemyEquipment::Init() {}
void EnemyEquipment::Equip(const std::vector<std::shared_ptr<ShooterInfo>>&) {}
