#include "world/enemies/EnemyEquipment.h"

#include <array>

#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"

namespace {
// Mounts `info` and hands back the shooter it made, or null when the mount made none (a missing mount or
// template). The mount's handle is cleared first so that a shooter of an earlier Equip is not taken for it.
Shooter* Mount(ShooterEquipment* mount, const std::shared_ptr<ShooterInfo>& info) {
    if (!mount) return nullptr;
    mount->shooter.Reset();
    mount->Equip(info);
    return mount->shooter.get();
}
}  // namespace

void EnemyEquipment::Init() {
    Equip(equipmentInfoes.GetShooterInfoes());
}

void EnemyEquipment::Equip(const std::vector<std::shared_ptr<ShooterInfo>>& shooterInfoes) {
    // Enemy mounts are never unmounted, so a second Equip (the try-out reset) replaces this set's shooters
    // here instead of piling new copies on the mounts.
    for (const Ref<Shooter>& old : shooters)
        if (old) Destroy(old->gameObject());
    shooters.clear();
    for (const std::shared_ptr<ShooterInfo>& info : shooterInfoes) {
        if (!info) continue;
        std::array<ShooterEquipment*, 2> pair{};
        switch (info->categoryNumber) {
            case 0:
                pair = {mainEquipment.get(), nullptr};
                break;
            case 1:
                pair = {sideEquipment_L.get(), sideEquipment_R.get()};
                break;
            case 2:
                pair = {sideBottomEquipment_L.get(), sideBottomEquipment_R.get()};
                break;
            case 3:
                pair = {bottomEquipment_L.get(), bottomEquipment_R.get()};
                break;
            default:
                continue;
        }
        // Both mounts of a pair are filled before either shooter initialises; left goes first.
        std::array<Shooter*, 2> made{Mount(pair[0], info), Mount(pair[1], info)};
        for (Shooter* s : made)
            if (s) s->Init();
        for (Shooter* s : made)
            if (s) shooters.emplace_back(s);
    }
}
