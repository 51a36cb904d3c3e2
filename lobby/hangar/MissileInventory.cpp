#include "lobby/hangar/MissileInventory.h"

#include "engine/core/Log.h"

void MissileInventory::Awake() {
    if (!itemDatabase) {
        Log::Error("MissileInventory: no item database to build");
        return;
    }
    itemDatabase->BuildDatabase_Shooter();
}
