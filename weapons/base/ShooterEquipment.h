// ShooterEquipment: one mount point of a planet (a scene or template component). Equip(info) makes the
// shooter of a catalogue item from "Prefabs/Shooters/" + info.fileName as the mount's child (local pose
// reset; on a Right mount the sprite is mirrored and its first child's angle and x are negated), hands it
// the item (Shooter::Setting) and the mount's base plants, centre and side, and adds a player shooter to the
// aim's list. Remove() takes it off again and destroys it; it does nothing on an empty or an enemy mount.
// An item whose template cannot be loaded (or carries no Shooter) leaves the mount empty, logged.
//
// The HUD accessors answer the endless-mode widget while the endless mode is on, else the stage one; the
// shooter reads them when it initialises. All references are set by the scene or template builder. Main
// thread only.
#pragma once

#include <memory>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"
#include "weapons/base/Location.h"

class BaseEquipmentMgr;
class CannonAim;
class Shooter;
namespace UI {
class Image;
}

class ShooterEquipment : public Component {
  public:
    static constexpr const char* kShooterPath = "Prefabs/Shooters/";

    Ref<BaseEquipmentMgr> baseMgr;
    Ref<Transform> centerTr;
    Location location = Location::Center;
    bool isEnemy = false;
    Ref<UI::Image> itemImage_default;
    Ref<UI::Image> maskImage_default;
    Ref<UI::Image> itemImage_infinity;
    Ref<UI::Image> maskImage_infinity;
    Ref<GameObject> activationEffect_default;
    Ref<GameObject> activationEffect_infinity;
    Ref<CannonAim> aim;
    Ref<Shooter> shooter;
    std::shared_ptr<ShooterInfo> settingInfo;
    bool isSet = false;

    UI::Image* MaskImage() const;
    GameObject* ActivationEffect() const;
    UI::Image* ItemImage() const;

    void Equip(std::shared_ptr<ShooterInfo> info);
    void Remove();
};
