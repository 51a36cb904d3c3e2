// AbilityButton_UI: one card of the ability panel; a tap on it (pointer click) picks its ability once it
// has settled (`isSelected`). Init() lays it face down; SetInfoWindow(info) shows an ability on its face;
// FinishEffect() settles it with a flash. The engine's transforms turn about z only, so the card's turn
// about its vertical axis (SetYRotation, degrees) is drawn as its width shrinking to the edge-on card at
// 90. Every tween runs on real time (the panel pauses play). Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/AbilityInfo.h"
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

class AbilitySelect_UI;
class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI

class AbilityButton_UI : public Component, public UI::IPointerClickHandler {
  public:
    static constexpr float kFlashTime = 1.f;

    Ref<AbilitySelect_UI> abilitySelect;
    Ref<UI::Image> iconImage;
    Ref<UI::Image> maskImage;
    std::shared_ptr<Sprite> questionMarkSprite;
    Ref<UI::Text> nameText;
    Ref<UI::Text> lvText;
    Ref<UI::Text> descriptionText;
    std::shared_ptr<AbilityInfo> info;
    bool isSelected = false;
    Vector2 originPos;

    void Init();
    void SetInfoWindow(const std::shared_ptr<AbilityInfo>& info);
    void FinishEffect();
    void OnPointerClick(UI::PointerEventData& e) override;

    // "MAX" at the ability's maximum level, else "Lv." and the level the pick gives (level + 1).
    static std::string LevelText(const AbilityInfo& info);

    float yRotation() const { return yRotation_; }
    void SetYRotation(float degrees);
    // The card's scale apart from its turn.
    Vector3 faceScale() const { return faceScale_; }
    void SetFaceScale(Vector3 scale);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void ApplyScale();

    float yRotation_ = 0.f;
    Vector3 faceScale_{1.f, 1.f, 1.f};
};
