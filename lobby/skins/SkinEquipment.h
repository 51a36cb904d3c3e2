// The skins of the player's planet: SkinEquipment (the hub's skin holder: the planet's two pieces and its
// renderer, and the hangar's skin slots), SkinSettingItem_UI (one slot of the skin row, whose order is the
// relay order) and SkinSetting_UI (the row).
//
// Dressing the planet in a skin (DressPlanet, used by the first slot and by the relay): both pieces
// `myPlanet` and `myPlanet2` take the skin as their `info`, the renderer shows the sprite "Prefabs/Skin/" +
// the skin's file name, and the first piece clones its texture again (SetClone).
//
// SkinEquipment.Equip(info) hands the skin to the row (SkinSetting_UI.SelectSkin); without a row it
// dresses the planet directly. SelectSkin fills the first empty open slot, trades a skin already in the
// row with the selected slot, and in a full row replaces the selected slot's skin and moves the selection
// on. Each slot stores its skin's file name under its object name + "Skin" (not the tutorial's planet
// during the first-run tutorial); lockable slots share the stored "SkinSlotIsLock" (default true). At
// start a slot takes its stored skin from the hangar's skin slots; on a first run the first slot gets the
// first hangar skin at level 1. A stored name no hangar slot knows leaves the slot empty. Slots follow the
// lobby mode's background sprites. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "core/framework/Singleton.h"

class Destructible;
class MissileSlot;
class Sprite;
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
    void Remove(const std::shared_ptr<ShooterInfo>&) {}
    MissileSlot* EqualNameSlot(const std::string& name) const;
    // The scene's holder (through the equipment hub) dresses the planet; nothing without one.
    static void DressPlanet(const std::shared_ptr<ShooterInfo>& info);
};

class SkinSettingItem_UI : public Component {
  public:
    static constexpr const char* kLockKey = "SkinSlotIsLock";

    bool isLock = false;
    bool isFristSlot = false;
    Ref<GameObject> lockObj;
    Ref<UI::Image> image;
    Ref<UI::Image> imageBG;
    std::shared_ptr<Sprite> originBGImage_default;
    std::shared_ptr<Sprite> selectBGImage_default;
    std::shared_ptr<Sprite> originBGImage_infinity;
    std::shared_ptr<Sprite> selectBGImage_infinity;
    bool isSet = false;
    bool isSelect = false;
    std::shared_ptr<ShooterInfo> info;

    void Awake() override;
    void Start() override;

    bool IsSet() const { return isSet; }
    bool IsSelect() const { return isSelect; }
    void SetItem(std::shared_ptr<ShooterInfo> skin, bool isSwap);
    void Equip(std::shared_ptr<ShooterInfo> skin);
    void Remove(const std::shared_ptr<ShooterInfo>& skin);
    std::string Load() const;
    void Save(const ShooterInfo& skin);
    void SelectItem();
    void ReleaseItem();
    void SetInfinityImage();
    void SetDefaultImage();
    void Unlock();
    void OnClick();
    const std::shared_ptr<ShooterInfo>& GetInfo() const { return info; }

  private:
    std::string Key() const;
    void ShowBackground(bool infinity);
};

class SkinSetting_UI : public Singleton<SkinSetting_UI> {
  public:
    std::vector<Ref<SkinSettingItem_UI>> skinSettingItems;

    void Start() override;
    void SelectSkin(const std::shared_ptr<ShooterInfo>& skinInfo);
    void SelectItem(SkinSettingItem_UI* item);
};
