#include "content/scenes/Hangar.h"

#include "content/scenes/HangarScreens.h"

#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/JsonParser.h"
#include "core/endless/InfinityModeMgr.h"
#include "engine/core/GameObject.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/EquipmentMountinMgr.h"
#include "lobby/hangar/MissileInventory.h"
#include "lobby/hangar/UnlockPopUp_UI.h"
#include "lobby/skins/SkinEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"

namespace Scenes {

void BuildHangar() {
    GameObject::Create("JsonParser")->AddComponent<JsonParser>();
    EquipmentMgr* hub = GameObject::FindObjectOfType<EquipmentMgr>(true);
    // The player's planet's four loadouts, in their order; the first is the one of the numbered stages.
    std::vector<ShooterEquipmentMgr*> loadouts(4, nullptr);
    for (ShooterEquipmentMgr* found : GameObject::FindObjectsOfType<ShooterEquipmentMgr>(true))
        for (int n = 0; n < 4; ++n)
            if (found->gameObject()->name == "Shooters_" + std::to_string(n + 1)) loadouts[n] = found;
    if (hub) {
        hub->mainShooterEquipmentMgr = loadouts[0];
        hub->mainShooterEquipmentMgr_2 = loadouts[1];
        hub->mainShooterEquipmentMgr_3 = loadouts[2];
        hub->mainShooterEquipmentMgr_4 = loadouts[3];
    }
    if (InfinityModeMgr* mode = GameObject::FindObjectOfType<InfinityModeMgr>(true)) {
        mode->shooterMgr_1 = loadouts[0];
        mode->shooterMgr_2 = loadouts[1];
        mode->shooterMgr_3 = loadouts[2];
        mode->shooterMgr_4 = loadouts[3];
    }

    // The pop-up wakes before the slots, whose buttons queue the items they find newly opened.
    GameObject::Create("UnlockPopUp")->AddComponent<UnlockPopUp_UI>();
    GameObject* root = GameObject::Create("Hangar");
    auto* database = root->AddComponent<ItemDatabase>();
    if (hub) hub->database = database;
    // The builder wakes once its links are set: the slots must exist before anything starts.
    GameObject* builder = GameObject::Create("MissileInventory", root->transform());
    builder->SetActive(false);
    auto* inventory = builder->AddComponent<MissileInventory>();
    inventory->itemDatabase = database;
    inventory->shooterEquipmentMgr = loadouts[0];
    inventory->shooterEquipmentMgr_2 = loadouts[1];
    inventory->shooterEquipmentMgr_3 = loadouts[2];
    inventory->shooterEquipmentMgr_4 = loadouts[3];
    // The skin holder is the hub's; the skin row's builder dresses it with the player's planet.
    if (hub && !hub->skinEquipment)
        hub->skinEquipment =
            GameObject::Create("SkinEquipment", hub->transform())->AddComponent<SkinEquipment>();
    inventory->skinEquipment = hub ? hub->skinEquipment.get() : nullptr;
    // The sheet's lists and its card.
    BuildHangarSheet(inventory);
    builder->SetActive(true);

    GameObject::Create("EquipmentMountinMgr", root->transform())->AddComponent<EquipmentMountinMgr>();
}

}  // namespace Scenes
