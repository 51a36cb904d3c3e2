/*
 * Answers a tap on a shop button with a sound, adding a shake when the button is disabled.
 */
#include "lobby/shop/ShopButtonClick.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

void ShopButtonClick::OnPointerClick(UI::PointerEventData&) {
    if (!button) return;
    ShooterAudioMgr* audio = ShooterAudioMgr::Instance();
    if (button->IsInteractable()) {
        if (audio) audio->Play("Click", 1.f);
        return;
    }
    // The null check lets the error sound play even if no tween was made.
    if (Tween* shake =
            DOShakePosition(button->transform(), kShakeTime, kShakeStrength, 50, 90.f, false, true))
        shake->SetUpdate(true);
    if (audio) audio->Play("Error", 1.f);
}
