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
// - OnClick(): the toggle's click while the item is owned: "EquipUnEquip", then a skin is pressed (chosen,
//   never taken off) and a shooter released when equipped, else pressed.
// Mode colours: a slot without a tier style takes the stage or the endless colour pair on each mode switch.
// Levels through SecurePrefs. Main thread only.
#pragma once

#include <memory>
#include <string>

#include <vector>

#include "core/catalogue/PlantInfo.h"
#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"
#include "lobby/hangar/UpgradeButton.h"

class Sprite;
class SpriteChangeAnim;
class MissileSlotClick;
class ShooterUpgrade;
class StatWindow_UI;
namespace UI {
class Image;
class Text;
}  // namespace UI

// One tier's look of a slot.
struct TierPanel {
    int tier = 0;
    std::shared_ptr<Sprite> sprite;
    Color defaultColor = Color::white();
    Color pressColor = Color::white();
};

class MissileSlot : public Component {
  public:
    Ref<GameObject> isUsedPanel;
    Ref<UI::Image> panelImage;
    bool isSet = false;
    std::vector<TierPanel> tierPanelList;
    Color defaultColor = Color::white();
    Color pressColor = Color::white();
    Color defaultColor_default = Color::white();
    Color pressColor_default = Color::white();
    Color defaultColor_infinity = Color::white();
    Color pressColor_infinity = Color::white();
    std::shared_ptr<ShooterInfo> missileInfo;
    std::shared_ptr<ShooterInfo> upgradeMissileInfo;
    Ref<UI::Text> missileName;
    Ref<MissileSlotClick> missileSlotClick;
    Ref<UpgradeButton> upgradeButton;
    Ref<GameObject> disablePanel;
    Ref<UI::Image> missileImage;
    Ref<StatWindow_UI> statWindow;
    Ref<ShooterUpgrade> upgrade;
    std::shared_ptr<PlantInfo> plantInfo;
    std::shared_ptr<PlantInfo> upgradePlantInfo;
    bool isTier = false;

    void Awake() override;
    void UpdateSlot(const std::shared_ptr<ShooterInfo>& shooterInfo, bool isSkin);
    void SetInfinityColor();
    void SetDefaultColor();

  private:
    void PaintPanel();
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

    void OnEnable() override;
    void OnClick();
    void OnPress();
    void OnRelease();
    void ConfirmEquip(int num);
    void ConfirmRemove(const std::shared_ptr<ShooterInfo>& info);
    void SetAvailable();
    void SetDisable();
    void SetAvailable_Infinity();
    void SetDisable_Infinity();
};
