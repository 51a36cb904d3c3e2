// The base plants of the player's planet: Base (the bonuses a plant template carries, in hundredths),
// BaseEquipment (one base mount: the mounted plant object `pref`, `isSet`, its PlantInfo; the mount's
// object name is its stored key) and BaseEquipmentMgr (the mounts in scene order; it is also handed around
// as the `baseMgr` of mounts, shooters and missiles).
//
// - BaseEquipment::Equip(plant): the template "Prefabs/Plants/" + the plant's file name becomes the
//   mount's child and the plant's name is stored under the mount's name; Remove() takes it off (the key
//   stays). Init(), when the scene starts: the plant stored under the mount's name, looked up in the
//   catalogue, is mounted again; an unknown name leaves the mount empty.
// - BaseEquipmentMgr::Equip(plant): the first free mount takes it (none free: nothing); Remove does nothing.
//   EqualNameInfo(name): the catalogue plant of that name, or null.
// - When a numbered stage starts (ButtonClick_UI.OnStartButtonClickEvent) the Base of every mounted plant
//   is collected into `bases`, in mount order. GetShooterReloadTime(info, t): t shortened by the sum of
//   the bases' reload bonuses (hundredths) for the shooter's category.
// No screen sells or mounts plants: only stored keys reach them. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/PlantInfo.h"
#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

namespace UI {
class Text;
}

class Base : public Component {
  public:
    float allShooterReloadTime = 0.f;
    float mainShooterReloadTime = 0.f;
    float sideShooterReloadTime = 0.f;
    float sideBottomShooterReloadTime = 0.f;
    float bottomShooterReloadTime = 0.f;
    float allShooterMissileSolidity = 0.f;
    float mainShooterMissileSolidity = 0.f;
    float sideShooterMissileSolidity = 0.f;
    float sideBottomShooterMissileSolidity = 0.f;
    float bottomShooterMissileSolidity = 0.f;
    float allSatelliteReloadTime = 0.f;

    // The bonus of the shooter's category plus the all-shooter one; 0 (logged) for another category.
    float GetShooterReloadTimeValue(const ShooterInfo& info) const;
    float GetMissileSolidityValue(const ShooterInfo& info) const;
};

class BaseEquipment : public Component {
  public:
    static constexpr const char* kPlantPath = "Prefabs/Plants/";

    Ref<GameObject> pref;
    bool isSet = false;
    std::shared_ptr<PlantInfo> currentInfo;

    void Start() override;
    void Init();
    void Equip(const std::shared_ptr<PlantInfo>& info);
    void Remove();
};

class BaseEquipmentMgr : public Component {
  public:
    int equipNum = 0;
    Ref<UI::Text> equipText;
    std::vector<Ref<BaseEquipment>> baseEquipments;
    std::vector<Ref<Base>> bases;

    void Awake() override;
    void CollectBases();
    void Equip(const std::shared_ptr<PlantInfo>& info);
    void Remove(const std::shared_ptr<PlantInfo>&) {}
    static std::shared_ptr<PlantInfo> EqualNameInfo(const std::string& name);
    float GetShooterReloadTime(const ShooterInfo& info) const;
    float GetShooterReloadTime(const ShooterInfo& info, float reloadTime) const;
};
