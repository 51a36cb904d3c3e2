// MissileInventory: the hangar builder of the lobby. It builds the scene's catalogue (`itemDatabase`,
// ItemDatabase::BuildDatabase_Shooter) when the scene's objects are created, before any object starts; its
// ability list (itemDatabase.abilityList) is what the ability panel deals from. Building the hangar's slots
// joins this class later. Main thread only.
#pragma once

#include "core/catalogue/ItemDatabase.h"
#include "engine/core/Component.h"

class MissileInventory : public Component {
  public:
    Ref<ItemDatabase> itemDatabase;

    void Awake() override;
};
