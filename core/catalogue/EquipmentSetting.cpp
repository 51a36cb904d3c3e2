/*
 * Turns the shooter names of an enemy loadout into catalogue records, one getter per mount, and
 * gathers the non-empty ones into a list. Every call builds new records, so changing one does not
 * affect what a later call returns.
 */
#include "core/catalogue/EquipmentSetting.h"

#include <utility>

namespace {
// Enemy turrets are never levelled: every stat of their record is 1.
std::shared_ptr<ShooterInfo> EnemyShooterInfo(const std::string& fileName, int categoryNumber) {
    // An empty name means an unused mount; the null returned here is what GetShooterInfoes filters
    // out.
    if (fileName.empty()) return nullptr;
    return std::make_shared<ShooterInfo>(fileName, "Shooter", categoryNumber, Info(1.f, 1.f, 1.f, 1.f, 1.f));
}
}  // namespace

std::shared_ptr<ShooterInfo> EnemyEquipmentInfoes::GetMainShooterInfo() const {
    return EnemyShooterInfo(mainShooter, 0);
}
std::shared_ptr<ShooterInfo> EnemyEquipmentInfoes::GetSideShooterInfo() const {
    return EnemyShooterInfo(sideShooter, 1);
}
std::shared_ptr<ShooterInfo> EnemyEquipmentInfoes::GetSideBottomShooterInfo() const {
    return EnemyShooterInfo(sideBottomShooter, 2);
}
std::shared_ptr<ShooterInfo> EnemyEquipmentInfoes::GetBottomShooterInfo() const {
    return EnemyShooterInfo(bottomShooter, 3);
}

std::vector<std::shared_ptr<ShooterInfo>> EnemyEquipmentInfoes::GetShooterInfoes() const {
    std::vector<std::shared_ptr<ShooterInfo>> out;
    // The elements of a braced list are const, so each is copied into `info`; the move then
    // empties only that copy.
    for (std::shared_ptr<ShooterInfo> info :
         {GetMainShooterInfo(), GetSideShooterInfo(), GetSideBottomShooterInfo(), GetBottomShooterInfo()})
        if (info) out.push_back(std::move(info));
    return out;
}
