/*
 * Runs one card's face and its input. Activation resets the card to a blank, unsettled state,
 * SetInfoWindow repaints it with whichever ability it is given, and FinishEffect makes it answer
 * clicks, which it hands on to the panel. The turn and the face scale are stored apart and
 * multiplied together in ApplyScale, so a tween on one does not overwrite the other.
 */
#include "weapons/abilities/AbilityButton_UI.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "weapons/abilities/AbilityDescription_UI.h"
#include "weapons/abilities/AbilitySelect_UI.h"

namespace {
void ShowText(const Ref<UI::Text>& text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}
}  // namespace

void AbilityButton_UI::Awake() {
    // Init returns the card to this position, which undoes the sideways slide a picked card makes.
    if (auto* rect = dynamic_cast<UI::RectTransform*>(transform())) originPos = rect->anchoredPosition();
}

void AbilityButton_UI::OnEnable() {
    Init();
}

void AbilityButton_UI::Init() {
    if (lvText) lvText->text.clear();
    ShowText(nameText, false);
    ShowText(descriptionText, false);
    if (auto* rect = dynamic_cast<UI::RectTransform*>(transform())) rect->SetAnchoredPosition(originPos);
    // The turn is the panel's flip-in, which may already have started in this activation.
    SetFaceScale({1.f, 1.f, 1.f});
    isSelected = false;
    info.reset();
    if (iconImage) iconImage->sprite = questionMarkSprite;
    if (maskImage) maskImage->color = Color(1.f, 1.f, 1.f, 0.f);
}

void AbilityButton_UI::SetInfoWindow(const std::shared_ptr<AbilityInfo>& shown) {
    if (!shown) return;
    info = shown;
    if (iconImage) iconImage->sprite = Resources::LoadAsset<Sprite>(info->iconPath);
    if (descriptionText) descriptionText->text = AbilityDescription_UI::GetAbilityDescription(*info);
    if (nameText) nameText->text = info->name;
    if (lvText) lvText->text = LevelText(*info);
}

std::string AbilityButton_UI::LevelText(const AbilityInfo& shown) {
    if (shown.level == shown.maxUpgradeNum) return "MAX";
    return "Lv." + std::to_string(shown.level + 1);
}

void AbilityButton_UI::FinishEffect() {
    if (AbilitySelect_UI* panel = abilitySelect.get()) panel->PlaySound("SelectSlotItem");
    isSelected = true;
    ShowText(nameText, true);
    if (!maskImage) return;
    maskImage->color = Color::white();
    DOFade(maskImage.get(), 0.f, kFlashTime)->SetUpdate(true);
}

void AbilityButton_UI::OnPointerClick(UI::PointerEventData&) {
    // A card that is still shuffling, or was turned away after another pick, ignores the click.
    // The description first appears here, not when the card settles.
    if (!isSelected) return;
    ShowText(nameText, true);
    ShowText(descriptionText, true);
    if (AbilitySelect_UI* panel = abilitySelect.get()) panel->ClickedButton(this);
}

void AbilityButton_UI::SetYRotation(float degrees) {
    yRotation_ = degrees;
    ApplyScale();
}

void AbilityButton_UI::SetFaceScale(Vector3 scale) {
    faceScale_ = scale;
    ApplyScale();
}

void AbilityButton_UI::ApplyScale() {
    constexpr float kDegToRad = 3.14159265358979f / 180.f;
    // The absolute value keeps the width positive past the edge: 60 and 120 degrees both give 0.5,
    // so the card never mirrors.
    float width = std::fabs(std::cos(yRotation_ * kDegToRad));
    // Edge-on the card has no width: nothing is drawn and nothing is hit.
    if (width < 1e-3f) width = 0.f;
    transform()->SetLocalScale({faceScale_.x * width, faceScale_.y, faceScale_.z});
}
