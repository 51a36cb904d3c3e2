// StatWindow_UI: the stat display of a hangar slot: cool time and solidity (a skin's solidity under the
// shield icon), each entry hidden when its stat is -1; a plant shows its description with every "%" read
// as its one bonus followed by "%". SetClickColor / SetReleaseColor colour the entries for an equipped or a
// free slot. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/catalogue/PlantInfo.h"
#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"

class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI

class StatWindow_UI : public Component {
  public:
    Ref<UI::Text> coolTimeText;
    Ref<UI::Text> solidityText;
    Ref<UI::Image> coolTimeIcon;
    Ref<UI::Image> solidityIcon;
    std::shared_ptr<Sprite> shieldSprite;
    Ref<GameObject> statIconWindow;
    Ref<GameObject> descriptionWindow;
    Ref<UI::Text> descriptionText;
    Color originColor = Color::white();

    void Awake() override;
    void Init(const ShooterInfo& shooterInfo, bool isSkin);
    void Init(const PlantInfo& plantInfo);
    void SetCoolTimeValue(float value);
    void SetSolidityValue(float value, bool isSkin);
    void SetClickColor();
    void SetReleaseColor();

    // A stat as the window writes it: a plain number, at most two decimals, no trailing zeros.
    static std::string Number(float value);
    // The description of a plant with each "%" replaced by its shown bonus and "%".
    static std::string PlantDescription(const PlantInfo& plantInfo);

  private:
    void Paint(Color color);
};
