#include "content/scenes/Hangar.h"

#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/JsonParser.h"
#include "core/endless/InfinityModeMgr.h"
#include "engine/core/GameObject.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/EquipmentMountinMgr.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/skins/SkinEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"

namespace Scenes {

namespace {

// One shooter slot: the slot, its equip toggle and its level.
Template ShooterSlot() {
    return Template{.name = "MissileSlot", .build = [](GameObject& go) {
                        auto* slot = go.AddComponent<MissileSlot>();
                        auto* toggle = go.AddComponent<MissileSlotClick>();
                        auto* level = go.AddComponent<UpgradeButton>();
                        slot->missileSlotClick = toggle;
                        slot->upgradeButton = level;
                        toggle->missileSlot = slot;
                        level->missileSlot = slot;
                    }};
}

}  // namespace

void BuildHangar() {
    GameObject::Create("JsonParser")->AddComponent<JsonParser>();
    EquipmentMgr* hub = GameObject::FindObjectOfType<EquipmentMgr>(true);
    // The first loadout of the player's planet; the endless ones join it with the endless mode's planet.
    auto* loadout = GameObject::FindObjectOfType<ShooterEquipmentMgr>(true);
    if (hub) hub->mainShooterEquipmentMgr = loadout;
    if (InfinityModeMgr* mode = GameObject::FindObjectOfType<InfinityModeMgr>(true))
        mode->shooterMgr_1 = loadout;

    GameObject* root = GameObject::Create("Hangar");
    auto* database = root->AddComponent<ItemDatabase>();
    if (hub) hub->database = database;
    // The builder wakes once its links are set: the slots must exist before anything starts.
    GameObject* builder = GameObject::Create("MissileInventory", root->transform());
    builder->SetActive(false);
    auto* inventory = builder->AddComponent<MissileInventory>();
    inventory->itemDatabase = database;
    inventory->shooterEquipmentMgr = loadout;
    inventory->missileSlotPref = ShooterSlot();
    inventory->mainShooterTr = GameObject::Create("MainShooters", root->transform())->transform();
    inventory->sideShooterTr = GameObject::Create("SideShooters", root->transform())->transform();
    inventory->sideBottomShooterTr = GameObject::Create("SideBottomShooters", root->transform())->transform();
    inventory->bottomShooterTr = GameObject::Create("BottomShooters", root->transform())->transform();
    // The skin holder is the hub's; the skin row's builder dresses it with the player's planet.
    if (hub && !hub->skinEquipment)
        hub->skinEquipment =
            GameObject::Create("SkinEquipment", hub->transform())->AddComponent<SkinEquipment>();
    inventory->skinEquipment = hub ? hub->skinEquipment.get() : nullptr;
    inventory->skinTr = GameObject::Create("Skins", root->transform())->transform();
    builder->SetActive(true);

    GameObject::Create("EquipmentMountinMgr", root->transform())->AddComponent<EquipmentMountinMgr>();
}

}  // namespace Scenes
