/*
 * Offers and charges for a revive. Opening the panel loads the stored free revives and sets the
 * look from them; a click takes the payment first and only then passes control to ButtonClick_UI,
 * which does the reviving.
 */
#include "core/stage/ContinueButton_UI.h"

#include <string>

#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ContinueButton_UI::Awake() {
    // A button assigned beforehand is kept; otherwise the one on this object is used.
    if (!button) button = GetComponent<UI::Button>();
    if (button) Listen(button->onClick, [this] { ButtonClicked(); });
}

void ContinueButton_UI::OnEnable() {
    // Must be read before SetButton, which decides by this number.
    freeNum = StageMgr::GetFreeRevive();
    if (freeReviveNumText) freeReviveNumText->text = "x" + std::to_string(freeNum);
    SetButton(price);
}

void ContinueButton_UI::SetButton(int cost) {
    if (freeNum >= 1) {
        free = true;
        if (diamondRevive) diamondRevive->SetActive(false);
        if (freeRevive) freeRevive->SetActive(true);
        return;
    }
    GoldMgr* wallet = GoldMgr::Instance();
    if (wallet && wallet->Diamond() >= cost) return;
    free = false;
    if (diamondRevive) diamondRevive->SetActive(true);
    if (freeRevive) freeRevive->SetActive(false);
    if (button) button->interactable = false;
}

void ContinueButton_UI::ButtonClicked() {
    if (free && freeNum >= 1) {
        --freeNum;
        // Stored at once, before the revive: with 2 free revives, 1 is saved.
        StageMgr::SetFreeRevive(freeNum);
    } else {
        GoldMgr* wallet = GoldMgr::Instance();
        if (!wallet || !wallet->DecreaseDiamond(price)) {
            free = false;
            // Run again after a refused payment to update the button; the return skips the revive.
            SetButton(price);
            return;
        }
    }
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) buttons->ContinueButtonClicked();
}
