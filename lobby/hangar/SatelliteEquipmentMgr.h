// The satellite mounts of the player's planet: SatelliteEquipment (one mount point: the satellite body
// made from "Prefabs/Satellites/" + the item's file name, `isSet`, its item) and SatelliteEquipmentMgr
// (the mount points in scene order and the hangar slots of satellites).
//
// Equip(info): the first free mount takes the item and the slot holding this very record is marked
// equipped; with every mount taken nothing happens. Remove(info): the first mount holding this record is
// emptied and its slot unmarked; nothing when none holds it. A template that cannot be loaded leaves the
// mount empty (logged). No catalogue item is a satellite today: only stored records and tests reach this.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

class MissileSlot;

class SatelliteEquipment : public Component {
  public:
    static constexpr const char* kSatellitePath = "Prefabs/Satellites/";

    Ref<GameObject> pref;
    bool isSet = false;
    std::shared_ptr<ShooterInfo> currentInfo;

    void Equip(const std::shared_ptr<ShooterInfo>& info);
    void Remove();
};

class SatelliteEquipmentMgr : public Component {
  public:
    std::vector<Ref<SatelliteEquipment>> satelliteEquipments;
    std::vector<Ref<MissileSlot>> satelliteSlots;

    void Equip(const std::shared_ptr<ShooterInfo>& info);
    void Remove(const std::shared_ptr<ShooterInfo>& info);
};
