/*
 * Holds one pending grant between the offer and the player's answer. The grant goes from
 * SetSupplyWindow through Act to _YesButtonClicked, which runs as the rewarded video's callback.
 * Declining drops it instead.
 */
#include "lobby/ads/SupplyWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"

void SupplyWindow::SetSupplyWindow(std::shared_ptr<Sprite> icon, const std::string& name,
                                   std::function<void()> act) {
    if (panel) panel->SetActive(true);
    // An item without icon art keeps the dialog's own picture.
    if (iconImage && icon) iconImage->sprite = std::move(icon);
    if (itemName) itemName->text = name;
    Act = std::move(act);
}

void SupplyWindow::YesButtonClicked() {
    AdMgr* ads = AdMgr::Instance();
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    if (!ads || !wrapper) {
        Log::Error("SupplyWindow: no ads front or wrapper; the supply is not offered");
        return;
    }
    // The dialog may be gone when the video ends, so the callback holds a Ref, which then reads
    // null, and not a bare `this`.
    Ref<SupplyWindow> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (SupplyWindow* window = self.get()) window->_YesButtonClicked();
        },
        wrapper->rv_clear);
}

void SupplyWindow::_YesButtonClicked() {
    // Moved out and cleared before it runs, so a repeated call finds nothing to grant. The
    // explicit null is needed because a moved-from std::function has no specified content.
    std::function<void()> grant = std::move(Act);
    Act = nullptr;
    if (grant) grant();
    if (panel) panel->SetActive(false);
}

void SupplyWindow::NoButtonClicked() {
    Act = nullptr;
    if (panel) panel->SetActive(false);
}
