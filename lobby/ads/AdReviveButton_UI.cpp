/*
 * Offers a revive in exchange for a rewarded video. A tap goes through AdMgr, and the reward comes
 * back later to Revive, which continues the run through ButtonClick_UI. Whether a revive is left
 * is asked of ButtonClick_UI each time and not stored here.
 */
#include "lobby/ads/AdReviveButton_UI.h"

#include "core/stage/ButtonClick_UI.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"

namespace {
bool ReviveUsed() {
    ButtonClick_UI* buttons = ButtonClick_UI::Instance();
    // Without a ButtonClick_UI there is nothing to continue, so the revive counts as used and the
    // button stays off.
    return !buttons || buttons->ContinueIsFirst();
}
}  // namespace

void AdReviveButton_UI::Awake() {
    if (!button) button = GetComponent<UI::Button>();
    if (button) Listen(button->onClick, [this] { ButtonClicked(); });
}

void AdReviveButton_UI::OnEnable() {
    if (button) button->interactable = !ReviveUsed();
}

void AdReviveButton_UI::ButtonClicked() {
    if (ReviveUsed()) return;
    AdMgr* ads = AdMgr::Instance();
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    if (!ads || !wrapper) {
        Log::Error("AdReviveButton_UI: no ads front or wrapper; the video revive is not offered");
        return;
    }
    // The reward may arrive long after the tap, so the closure holds a Ref and checks it: this
    // button can be gone while the ads front, the owner known to the wrapper, still exists.
    Ref<AdReviveButton_UI> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (AdReviveButton_UI* revive = self.get()) revive->Revive();
        },
        wrapper->rv_clear);
}

void AdReviveButton_UI::Revive() {
    // Asked again because another revive may have been used between the tap and the reward.
    if (ReviveUsed()) return;
    if (button) button->interactable = false;
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) buttons->ContinueButtonClicked();
}
