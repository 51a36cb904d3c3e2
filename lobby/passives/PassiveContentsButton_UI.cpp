/*
 * Turns taps on an item button into spending or buying, and keeps the shown count in step with the
 * stored one. A tap lowers and saves the count before the effect starts; the effect then drives
 * the same button back through SetMask() and SetDisalbe(). The panel's toggle reads the same
 * stored counts for its mark.
 */
#include "lobby/passives/PassiveContentsButton_UI.h"

#include <algorithm>
#include <string>

#include "core/turn/VirtualJoystickCtrl.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/passives/PassivePanel_UI.h"

// The key must match Key() and the one the purchase panel writes: "Shield" is stored as
// "ShieldButton".
int PassiveContentsButton_UI::StoredCount(const std::string& fileName) {
    return SecurePrefs::Default().GetInt(fileName + "Button", 0);
}

void PassiveContentsButton_UI::Start() {
    Init();
}

// Also called by the purchase panel after a sale, to pick up the new count.
void PassiveContentsButton_UI::Init() {
    number = StoredCount(passiveFileName);
    if (numText) numText->text = number > 0 ? std::to_string(number) : "";
}

void PassiveContentsButton_UI::OnClick() {
    if (number <= 0) {
        if (Tutorial::IsTutorialFirst()) return;
        std::shared_ptr<ShooterInfo> row =
            passiveEquipment ? passiveEquipment->PassiveInfo(passiveFileName) : nullptr;
        if (!row || !passiveBuyPanel) return;
        // Filled before it is shown, so the panel never appears with the previous item's price.
        passiveBuyPanel->Init(row, this);
        passiveBuyPanel->gameObject()->SetActive(true);
        return;
    }
    // Tested after the empty-count branch, so buying stays possible while an item is still
    // running.
    if (!interactalbe) return;
    --number;
    if (numText) numText->text = number > 0 ? std::to_string(number) : "";
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetInt(Key(), number);
    prefs.Save();
    // Runs after the save, because the effect may lock this button again through its mask.
    if (passiveEquipment) passiveEquipment->StartPassive(passiveFileName);
    if (Tutorial::IsTutorialFirst())
        if (Tutorial* tutorial = Tutorial::Instance()) tutorial->SetPassiveState(false);
}

// With a length of 10 and 4 elapsed the mask is 0.6 full and taps are refused; at 10 it is empty
// and the button is free. The clamp absorbs an overshoot such as 10.02.
void PassiveContentsButton_UI::SetMask(float coolTime, float currentCoolTime) {
    // A length of 0 is over at once.
    float part = coolTime > 0.f ? currentCoolTime / coolTime : 1.f;
    if (maskImage) maskImage->fillAmount = std::clamp(1.f - part, 0.f, 1.f);
    interactalbe = part - 1.f >= 0.f;
}

void PassiveContentsButton_UI::SetDisalbe() {
    if (maskImage) maskImage->fillAmount = 1.f;
    interactalbe = false;
}

// --- The panel's toggle
// --------------------------------------------------------------------------------------

void PassiveButton_UI::Start() {
    if (!passivePanel) return;
    if (isOpen)
        passivePanel->Open();
    else
        passivePanel->Hide();
}

void PassiveButton_UI::OnEnable() {
    bool owned = false;
    if (EquipmentMgr* hub = EquipmentMgr::Instance(); hub && hub->database)
        for (const std::shared_ptr<ShooterInfo>& info : hub->database->passiveList)
            if (info && PassiveContentsButton_UI::StoredCount(info->fileName) > 0) owned = true;
    if (exclamationMark) exclamationMark->SetActive(owned);
    DOPunchScale(transform(), {0.1f, 0.1f, 0.f}, 0.3f, 5, 1.f)->SetUpdate(true);
}

void PassiveButton_UI::OnClick() {
    const bool tutorial = Tutorial::IsTutorialFirst();
    Tutorial* guide = tutorial ? Tutorial::Instance() : nullptr;
    // During the tutorial a missing guide refuses the tap as well, so past this point a null guide
    // means normal play.
    if (tutorial && (!guide || !guide->isUsePassiveStart)) return;
    if (guide && guide->isRelayStart) return;
    isOpen = !isOpen;
    if (passivePanel) {
        if (isOpen)
            passivePanel->Open();
        else
            passivePanel->Close();
    }
    if (!guide) return;
    if (isOpen)
        guide->MoveDestroyButton();
    else
        guide->MovePassiveBuyButton();
}

void PassiveButton_UI::Click() {
    if (Tutorial::IsTutorialFirst() || !joystick) return;
    runningBeforePress = joystick->isRunning;
    joystick->isRunning = false;
}

void PassiveButton_UI::Release() {
    if (Tutorial::IsTutorialFirst() || !joystick) return;
    joystick->isRunning = runningBeforePress;
}
