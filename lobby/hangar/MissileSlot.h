// The hangar's slots: MissileSlot (one shooter or skin: the catalogue item, the slot's own levelled copy
// that gets mounted, its buy/upgrade button and its equip toggle), MissileSlotClick (the toggle) and
// UpgradeButton (the item's level).
//
// MissileSlot::UpdateSlot(info, isSkin): binds the slot to a catalogue item: `missileInfo`, its own levelled
// copy `upgradeMissileInfo`, the name, then the level button's Init (ownership and level).
// MissileSlotClick:
// - OnPress() / OnRelease(): end the hangar try-out first when the camera frames it, then equip / remove
//   the slot's levelled item through the equipment hub on the endless loadout being edited (0 in stages).
// - ConfirmEquip(num) / ConfirmRemove(info), only while the item is owned (`interactible`): the slot shows
//   equipped (line and edge shown, the equip animation when the slot is on screen, pressed background) or
//   not (line and edge hidden, default background), and `isSet` follows.
// - SetAvailable() / SetDisable(): owned or not: the disable overlay hidden or shown.
// - SetAvailable_Infinity() / SetDisable_Infinity(): used by another endless loadout or not: the used
//   overlay hidden or shown and `isUsed` follows.
// UpgradeButton:
// - Init(info): `key` = the item's file name; an item with a stored level is owned (slot available, that
//   level), any other is not (slot disabled, level 0).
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

    void UpdateSlot(const std::shared_ptr<ShooterInfo>& shooterInfo, bool isSkin);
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
    void OnRelease();
    void ConfirmEquip(int num);
    void ConfirmRemove(const std::shared_ptr<ShooterInfo>& info);
    void SetAvailable();
    void SetDisable();
    void SetAvailable_Infinity();
    void SetDisable_Infinity();
};

class UpgradeButton : public Component {
  public:
    Ref<MissileSlot> missileSlot;
    int upgradeNum = 0;
    Ref<UI::Text> lvText;
    std::string key;
    bool interactable = true;

    void Init(const std::shared_ptr<ShooterInfo>& info);
    int GetUpgradeNum() const;
    void IncreaseUpgrade(int num);
    void SetLevelText(int num);
};
