// The skins of the player's planet: SkinEquipment (the hub's skin holder: the planet's two pieces and its
// renderer, and the hangar's skin slots), SkinSettingItem_UI (one slot of the skin row, whose order is the
// relay order) and SkinSetting_UI (the row).
//
// Dressing the planet in a skin (DressPlanet, used by SkinSettingItem_UI.Equip and RelayGroup_UI.Equip):
// both pieces `myPlanet` and `myPlanet2` take the skin as their `info`, the renderer shows the sprite
// "Prefabs/Skin/" + the skin's file name, and the first piece clones its texture again (SetClone).
// SkinEquipment.Equip(info) puts the skin in the row's first slot and dresses the planet in it. The slots'
// locks, swaps and stored contents join these classes later. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "core/framework/Singleton.h"

class Destructible;
class MissileSlot;
class SpriteRenderer;
namespace UI {
class Image;
}

class SkinEquipment : public Component {
  public:
    Ref<SpriteRenderer> myPlanetSpriteRenderer;
    Ref<Destructible> myPlanet;
    Ref<Destructible> myPlanet2;
    std::vector<Ref<MissileSlot>> skinSlotList;

    void Equip(std::shared_ptr<ShooterInfo> info);
    // The scene's holder (through the equipment hub) dresses the planet; nothing without one.
    static void DressPlanet(const std::shared_ptr<ShooterInfo>& info);
};

class SkinSettingItem_UI : public Component {
  public:
    bool isLock = false;
    bool isFristSlot = false;
    Ref<GameObject> lockObj;
    Ref<UI::Image> image;
    bool isSet = false;
    bool isSelect = false;
    std::shared_ptr<ShooterInfo> info;

    void Equip(std::shared_ptr<ShooterInfo> skin);
};

class SkinSetting_UI : public Singleton<SkinSetting_UI> {
  public:
    std::vector<Ref<SkinSettingItem_UI>> skinSettingItems;
};
