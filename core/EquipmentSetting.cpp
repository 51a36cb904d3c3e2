/*
 * Answers each of the four mount lookups with a null pointer and the list lookup with an empty
 * vector, without reading the loadout's shooter names.
 */
#include "core/EquipmentSetting.h"

// Placeholder definitions; filled in with their behaviour.
std::shared_ptr<ShooterInfo> EnemyEquipmentInfoes::GetMainShooterInfo() const {
    return nullptr;
}
std::shared_ptr<ShooterInfo> EnemyEquipmentInfoes::GetSideShooterInfo() const {
    return nullptr;
}
std::shared_ptr<ShooterInfo> EnemyEquipmentInfoes::GetSideBottomShooterInfo() const {
    return nullptr;
}
std::shared_ptr<ShooterInfo> EnemyEquipmentInfoes::GetBottomShooterInfo() const {
    return nullptr;
}
std::vector<std::shared_ptr<ShooterInfo>> EnemyEquipmentInfoes::GetShooterInfoes() const {
    return {};
}
