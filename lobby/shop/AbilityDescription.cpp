/*
 * Animates and fills a description bubble whose open state lives in the grid, not here. The grid
 * sets currentSelectInfo and calls SetDescription, which places the window, starts the opening
 * tween and writes the texts. CloseAnim clears that field, so IsOpen turns false when the closing
 * starts, not when the tween ends.
 */
#include "lobby/shop/AbilityDescription.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/shop/AbilityGrid.h"
#include "weapons/abilities/AbilityDescription_UI.h"

void AbilityDescription::Awake() {
    if (descriptionWindowRt) {
        // The authored position is taken once, before any shift. SetDescription always starts from
        // it, so shifts for edge columns never add up.
        Vector3 p = descriptionWindowRt->localPosition();
        originLocalpos = {p.x, p.y};
    }
    transform()->SetLocalScale({0.f, 0.f, 0.f});
    if (auto* button = GetComponent<UI::Button>()) Listen(button->onClick, [this] { CloseAnim(); });
}

bool AbilityDescription::IsOpen() const {
    return ag && ag->currentSelectInfo != nullptr;
}

void AbilityDescription::OpenAnim() {
    // A closing tween may still be running; killing it keeps two tweens from driving the same
    // scale.
    Tween::Kill(transform());
    transform()->SetLocalScale({0.f, 0.f, 0.f});
    DOScale(transform(), 1.f, kAnimTime)->SetEase(Ease::OutBack);
}

void AbilityDescription::CloseAnim() {
    if (ag) ag->currentSelectInfo = nullptr;
    // Without this return, closing a hidden bubble would snap it to full size and play the shrink.
    // The grid's selection is already cleared by then.
    if (transform()->localScale().x <= 0.f) return;  // already closed
    Tween::Kill(transform());
    transform()->SetLocalScale({1.f, 1.f, 1.f});
    DOScale(transform(), 0.f, kAnimTime)->SetEase(Ease::InBack);
}

void AbilityDescription::SetDescription(const AbilityInfo& info, int col) {
    if (descriptionWindowRt) {
        float x = originLocalpos.x;
        // A window 280 wide moves by 280 / 2.8 = 100.
        const float shift = descriptionWindowRt->rect().width / kEdgeShift;
        if (col == 0) x += shift;
        if (col == 4) x -= shift;
        descriptionWindowRt->SetLocalPosition({x, originLocalpos.y, 0.f});
    }
    OpenAnim();
    const bool locked = info.isLock;
    if (nameText) nameText->text = locked ? "???" : info.name;
    if (descriptionText) {
        descriptionText->text = locked ? "Locked" : AbilityDescription_UI::GetAbilityDescription(info);
        descriptionText->alignment = locked ? UI::TextAnchor::MiddleCenter : UI::TextAnchor::MiddleLeft;
    }
}
