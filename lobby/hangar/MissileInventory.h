// MissileInventory: the hangar builder of the lobby. When the scene's objects are created, before any object
// starts, it builds the scene's catalogue (`itemDatabase`, ItemDatabase::BuildDatabase_Shooter) and one
// slot per shooter of the catalogue: for main, side, side-bottom and bottom in that order, a copy of
// `missileSlotPref` under the category's container, listed in that category's slots of each of the four
// loadouts (so they share the slot objects) and bound to its item (MissileSlot::UpdateSlot); then one
// slot per skin under `skinTr`, kept in the skin holder's `skinSlotList`. The ability
// list (itemDatabase.abilityList) is what the ability panel deals from; it gets the stored progress of the
// roulette and the gem boxes (AbilityUpgrade::LoadProgress) right after the parse. A missing loadout or
// container is skipped; a template without MissileSlot gives no slot (logged). Main thread only.
#pragma once

#include "core/catalogue/ItemDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class ShooterEquipmentMgr;
class SkinEquipment;

class MissileInventory : public Component {
  public:
    Ref<ShooterEquipmentMgr> shooterEquipmentMgr;
    Ref<ShooterEquipmentMgr> shooterEquipmentMgr_2;
    Ref<ShooterEquipmentMgr> shooterEquipmentMgr_3;
    Ref<ShooterEquipmentMgr> shooterEquipmentMgr_4;
    Ref<ItemDatabase> itemDatabase;
    Template missileSlotPref;
    Ref<Transform> mainShooterTr;
    Ref<Transform> sideShooterTr;
    Ref<Transform> sideBottomShooterTr;
    Ref<Transform> bottomShooterTr;
    // The skins' list and their holder, which keeps the slots (`skinSlotList`).
    Ref<Transform> skinTr;
    Ref<SkinEquipment> skinEquipment;

    void Awake() override;

  private:
    void BuildShooterSlots();
    void BuildSkinSlots();
};
