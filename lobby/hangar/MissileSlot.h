// The hangar's slots: MissileSlot (one shooter or skin: the catalogue item, the slot's own levelled copy
// that gets mounted, its buy/upgrade button and its equip toggle), MissileSlotClick (the toggle) and
// UpgradeButton (the item's level).
//
// MissileSlotClick:
// - OnPress(): ends the hangar try-out first when the camera frames it; mounting the slot's item on the
//   loadout being edited joins this class with the equipment hub.
// - ConfirmEquip(num) / ConfirmRemove(info), only while the item is owned (`interactible`): the slot shows
//   equipped (line and edge shown, the equip animation when the slot is on screen, pressed background) or
//   not (line and edge hidden, default background), and `isSet` follows.
// - SetAvailable() / SetDisable(): owned or not: the disable overlay hidden or shown.
// UpgradeButton:
// - GetUpgradeNum(): the stored level under `key` (the item's file name), 0 when absent.
// - IncreaseUpgrade(num): makes the slot available, raises the stored level by `num`, saves and shows
//   "Lv. " and the level; no clamp to the maximum, no price, no mount.
// Levels through SecurePrefs. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

class SpriteChangeAnim;
class MissileSlotClick;
class UpgradeButton;
namespace UI {
class Image;
class Text;
}  // namespace UI

class MissileSlot : public Component {
  public:
    Ref<GameObject> isUsedPanel;
    Ref<UI::Image> panelImage;
    bool isSet = false;
    Color defaultColor = Color::white();
    Color pressColor = Color::white();
    std::shared_ptr<ShooterInfo> missileInfo;
    std::shared_ptr<ShooterInfo> upgradeMissileInfo;
    Ref<UI::Text> missileName;
    Ref<MissileSlotClick> missileSlotClick;
    Ref<UpgradeButton> upgradeButton;
    Ref<GameObject> disablePanel;
    Ref<UI::Image> missileImage;
};

class MissileSlotClick : public Component {
  public:
    Ref<GameObject> equipedLine;
    Ref<UI::Image> bgImage;
    Ref<SpriteChangeAnim> effect;
    Ref<GameObject> edge;
    Ref<MissileSlot> missileSlot;
    bool interactible = false;
    bool isUsed = false;

    void OnPress();
    void ConfirmEquip(int num);
    void ConfirmRemove(const std::shared_ptr<ShooterInfo>& info);
    void SetAvailable();
    void SetDisable();
};

class UpgradeButton : public Component {
  public:
    Ref<MissileSlot> missileSlot;
    int upgradeNum = 0;
    Ref<UI::Text> lvText;
    std::string key;
    bool interactable = true;

    int GetUpgradeNum() const;
    void IncreaseUpgrade(int num);
    void SetLevelText(int num);
};
