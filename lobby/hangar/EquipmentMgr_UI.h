// The beginnings of the equipment collection screen: EquipmentInfo (a collectable piece of equipment or a
// pet, with a level and the copies needed for the next), EquipmentMgr_UI (the screen's manager, found
// through Singleton<EquipmentMgr_UI>), EquipmentInfoPanel_UI (the info panel, closed by a tap on its
// backdrop, not on its content), EquipmentItem_UI (a card: a tap pops it for 0.3 s and opens the info
// panel; taps during the pop are ignored) and EquipmentGetButton_UI (the button for getting equipment, for
// diamonds or, drawn once at creation, for a rewarded video).
//
// Nothing fills the cards or grants equipment yet, so the get button grants nothing: the lobby does not
// place it. Its wallet subscription ends with the button. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/framework/Singleton.h"
#include "engine/ui/EventSystem.h"

class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI

enum class EquipmentType { Equipment = 0, Pet = 1 };

struct EquipmentInfo {
    static constexpr const char* kIconPath = "Sprites/Icon/Equipment/";

    std::string fileName;
    std::string name;
    std::shared_ptr<Sprite> icon;
    int level = 0;
    int requiredNumberToLevelUp = 0;
    int tier = 0;
    EquipmentType type = EquipmentType::Equipment;

    EquipmentInfo(std::string fileName, std::string name, int tier, EquipmentType type,
                  int requiredNumberToLevelUp);
};

class EquipmentInfoPanel_UI : public Component, public UI::IPointerClickHandler {
  public:
    void Close();
    void SetInfoPanel() {}
    // Closes only for a tap on the backdrop itself (an object of the panel's own name).
    void OnPointerClick(UI::PointerEventData& data) override;
};

class EquipmentMgr_UI : public Singleton<EquipmentMgr_UI> {
  public:
    Ref<EquipmentInfoPanel_UI> infoPanel;
};

class EquipmentItem_UI : public Component, public UI::IPointerClickHandler {
  public:
    static constexpr float kPopTime = 0.3f;

    bool isStartAnim = false;

    void ClickAnim();
    void SetItem() {}
    void OnPointerClick(UI::PointerEventData& data) override;
};

class EquipmentGetButton_UI : public Component, public UI::IPointerClickHandler {
  public:
    Ref<GameObject> exclamationMark;
    Ref<GameObject> adContents;
    Ref<GameObject> originContents;
    bool isAd = false;
    int price = 0;
    Ref<UI::Text> priceText;
    Ref<UI::Image> buttonImage;
    std::shared_ptr<Sprite> defaultImage;
    std::shared_ptr<Sprite> disableImage;
    bool interactible = true;

    void Awake() override;
    void OnEnable() override;
    void SetButtonState();
    void AdsReward() {}
    void OnPointerClick(UI::PointerEventData& data) override;
};
