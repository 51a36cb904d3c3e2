/*
 * Puts stored plants back on their mounts and sums the bonuses they give to shooters.
 * BaseEquipment::Init reads the key that Equip wrote and mounts the plant through the same Equip.
 * The start button's event makes CollectBases gather the Base of each filled mount into `bases`.
 * Reload queries read only that list, so a plant mounted afterwards counts from the next
 * collection on.
 */
#include "lobby/hangar/BaseEquipmentMgr.h"

#include "core/catalogue/ItemDatabase.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MountedTemplate.h"

namespace {
// Shared choice for reload time and solidity. With all 5 and side 10, category 1 gets 10 + 5 = 15.
// An unknown category gets 0, without even the all-shooter part.
float ByCategory(const ShooterInfo& info, float all, float main, float side, float sideBottom, float bottom) {
    switch (info.categoryNumber) {
        case 0:
            return main + all;
        case 1:
            return side + all;
        case 2:
            return sideBottom + all;
        case 3:
            return bottom + all;
        default:
            Log::Error("Not Found Shooter");
            return 0.f;
    }
}
}  // namespace

float Base::GetShooterReloadTimeValue(const ShooterInfo& info) const {
    return ByCategory(info, allShooterReloadTime, mainShooterReloadTime, sideShooterReloadTime,
                      sideBottomShooterReloadTime, bottomShooterReloadTime);
}

float Base::GetMissileSolidityValue(const ShooterInfo& info) const {
    return ByCategory(info, allShooterMissileSolidity, mainShooterMissileSolidity, sideShooterMissileSolidity,
                      sideBottomShooterMissileSolidity, bottomShooterMissileSolidity);
}

void BaseEquipment::Start() {
    Init();
}

void BaseEquipment::Init() {
    const std::string& key = gameObject()->name;
    SecurePrefs& prefs = SecurePrefs::Default();
    // A filled mount is left alone, so running Init again does not put a second plant on it.
    if (isSet || !prefs.HasKey(key)) return;
    if (std::shared_ptr<PlantInfo> plant = BaseEquipmentMgr::EqualNameInfo(prefs.GetString(key, "")))
        Equip(plant);
}

// State and key change only after the template object exists, so a failed Make leaves the mount
// free and its stored value as it was. The mount must be free beforehand, as both callers here
// check: `pref` can hold only one plant.
void BaseEquipment::Equip(const std::shared_ptr<PlantInfo>& info) {
    if (!info) return;
    GameObject* plant = MountedTemplate::Make(kPlantPath + info->fileName, transform());
    if (!plant) return;
    pref = plant;
    currentInfo = info;
    isSet = true;
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetString(gameObject()->name, info->fileName);
    prefs.Save();
}

// Clears the mount for another plant. As the stored key stays, a later Init mounts the same plant
// again.
void BaseEquipment::Remove() {
    if (pref) Destroy(pref.get());
    pref = nullptr;
    currentInfo = nullptr;
    isSet = false;
}

void BaseEquipmentMgr::Awake() {
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        Listen(buttons->OnStartButtonClickEvent, [this] { CollectBases(); });
}

void BaseEquipmentMgr::CollectBases() {
    // Rebuilt from nothing at each start, so a second stage start does not count a plant twice.
    bases.clear();
    for (const Ref<BaseEquipment>& mount : baseEquipments) {
        if (!mount || !mount->isSet || !mount->pref) continue;
        if (Base* base = mount->pref->GetComponentInChildren<Base>(true)) bases.push_back(base);
    }
}

void BaseEquipmentMgr::Equip(const std::shared_ptr<PlantInfo>& info) {
    // The search ends at the first free mount, even if no plant object could be made there;
    // without the return every free mount would take one.
    for (const Ref<BaseEquipment>& mount : baseEquipments)
        if (mount && !mount->isSet) {
            mount->Equip(info);
            return;
        }
}

std::shared_ptr<PlantInfo> BaseEquipmentMgr::EqualNameInfo(const std::string& name) {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (!hub || !hub->database) return nullptr;
    // Compared with fileName because that is the value BaseEquipment::Equip stores.
    for (const std::shared_ptr<PlantInfo>& plant : hub->database->plantList)
        if (plant && plant->fileName == name) return plant;
    return nullptr;
}

float BaseEquipmentMgr::GetShooterReloadTime(const ShooterInfo& info) const {
    float sum = 0.f;
    // A Base destroyed since the collection reads null and adds nothing.
    for (const Ref<Base>& base : bases)
        if (base) sum += base->GetShooterReloadTimeValue(info);
    return sum;
}

// The summed bonus is a percentage taken off. Bases giving 10 and 15 turn a reloadTime of 2 into 2
// + 25 x 2 / -100 = 1.5. With no bases collected the time comes back unchanged, and a negative sum
// lengthens it.
float BaseEquipmentMgr::GetShooterReloadTime(const ShooterInfo& info, float reloadTime) const {
    return reloadTime + (GetShooterReloadTime(info) * reloadTime) / -100.f;
}
