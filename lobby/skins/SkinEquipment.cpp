#include "lobby/skins/SkinEquipment.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "world/planet/Destructible.h"

void SkinEquipment::DressPlanet(const std::shared_ptr<ShooterInfo>& info) {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    SkinEquipment* holder = hub ? hub->skinEquipment.get() : nullptr;
    if (!holder || !info) return;
    if (holder->myPlanet) holder->myPlanet->info = info;
    if (holder->myPlanet2) holder->myPlanet2->info = info;
    if (holder->myPlanetSpriteRenderer)
        holder->myPlanetSpriteRenderer->sprite =
            Resources::LoadAsset<Sprite>("Prefabs/Skin/" + info->fileName);
    if (holder->myPlanet) holder->myPlanet->SetClone();
}

void SkinEquipment::Equip(std::shared_ptr<ShooterInfo> info) {
    SkinSetting_UI* row = SkinSetting_UI::Instance();
    if (row && !row->skinSettingItems.empty() && row->skinSettingItems.front()) {
        row->skinSettingItems.front()->Equip(std::move(info));
        return;
    }
    DressPlanet(info);
}

void SkinSettingItem_UI::Equip(std::shared_ptr<ShooterInfo> skin) {
    info = skin;
    isSet = static_cast<bool>(skin);
    SkinEquipment::DressPlanet(skin);
}
