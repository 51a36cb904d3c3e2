// The base plants of the player's planet: Base (the bonuses a plant template carries, in hundredths),
// BaseEquipment (one base mount: the mounted plant object `pref`, `isSet`, its PlantInfo) and
// BaseEquipmentMgr (the mounts in scene order; it is also handed around as the `baseMgr` of mounts,
// shooters and missiles).
//
// When a numbered stage starts (ButtonClick_UI.OnStartButtonClickEvent) BaseEquipmentMgr collects the Base
// of every mounted plant into `bases`, in mount order. Mounting itself joins these classes with the hangar.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/PlantInfo.h"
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
};

class BaseEquipment : public Component {
  public:
    Ref<GameObject> pref;
    bool isSet = false;
    std::shared_ptr<PlantInfo> currentInfo;
};

class BaseEquipmentMgr : public Component {
  public:
    int equipNum = 0;
    Ref<UI::Text> equipText;
    std::vector<Ref<BaseEquipment>> baseEquipments;
    std::vector<Ref<Base>> bases;

    void Awake() override;
    void CollectBases();
};
