#include "clientlib/promo/CrossPromotion.h"

#include "clientlib/consent/ForceUpdate.h"
#include "clientlib/consent/PrivacyPopup.h"
#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/http/Util.h"
#include "clientlib/session/PromotionData.h"
#include "engine/storage/SettingsStore.h"

namespace Zorvan {

void CrossPromotion::Awake() {
    instance = this;
    // A stored refusal holds from the first frame of the run.
    if (View::PrivacyPopup::storedConsent() == 0) hasAgreed = false;
    if (Config::hasBackend() && !Config::didCrossPromotionIDSet())
        Logger::error("Please set cross promotion ID X(");
}

void CrossPromotion::showPrivacyWindow(bool isFirstScreen) {
    if (!instance || !instance->privacyPopup) {
        Logger::error("Null Instance. showPrivacyWindow() will NOT be executed.");
        return;
    }
    View::PrivacyPopup* popup = instance->privacyPopup;
    if (!popup->gameObject()->activeSelf()) popup->gameObject()->SetActive(true);
    if (!isFirstScreen || !SettingsStore::Default().HasKey(PREF_AGREEMENT))
        popup->showWindow();
    else
        popup->hideSelf();
}

void CrossPromotion::addCheckForceUpdateToQueue() {
    if (!instance || !instance->forceUpdatePopup) {
        Logger::error("Null Instance. addCheckForceUpdateToQueue() will NOT be executed.");
        return;
    }
    Ref<View::ForceUpdate> popup = instance->forceUpdatePopup;
    popup->gameObject()->SetActive(true);
    instance->onLoadData.Add(
        [popup](bool isSuccess) {
            if (popup) popup->CheckForceUpdate(isSuccess);
        },
        popup.get());
}

bool CrossPromotion::IsEURegion() {
    return View::PrivacyPopup::IsEURegion(Util::getRegion());
}

const std::optional<nlohmann::json>& CrossPromotion::ExtraData() {
    return PromotionData::extraData;
}

const std::optional<nlohmann::json>& CrossPromotion::ForceUpdate() {
    return PromotionData::forceUpdate;
}

void CrossPromotion::onPromotionDataLoad(bool isSuccess) {
    if (!isSuccess) Logger::error("Could NOT Load Promotion Data.");
    onLoadData.Raise(isSuccess);
}

}  // namespace Zorvan
