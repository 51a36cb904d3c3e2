/*
 * Shows or hides the update pop-up according to the back end's reply. CheckForceUpdate reads the
 * reply, fills in the message and offers one of two buttons: OpenUpdateURL where a store page can
 * open, Close where it cannot. A failed request, or no update due, switches the whole object off.
 */
#include "clientlib/consent/ForceUpdate.h"

#include <nlohmann/json.hpp>

#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/http/Util.h"
#include "clientlib/session/PromotionData.h"
#include "engine/ui/Text.h"

namespace Zorvan::View {

void ForceUpdate::CheckForceUpdate(bool isSuccess) {
    gameObject()->SetActive(isSuccess);
    if (!isSuccess) return;
    const auto& fu = PromotionData::forceUpdate;
    auto isUpdate = fu ? fu->find("isUpdate") : nlohmann::json::const_iterator{};
    // Anything but a JSON true, such as a missing reply, a missing key or the string "true",
    // counts as no update. Testing fu first keeps the empty iterator from being compared.
    isForceUpdate = fu && isUpdate != fu->end() && isUpdate->is_boolean() && isUpdate->get<bool>();
    if (window) window->SetActive(isForceUpdate);
    if (!isForceUpdate) {
        gameObject()->SetActive(false);
        return;
    }
    std::string latest = PromotionData::TextOf(*fu, "latestVer");
    const bool market = Util::canOpenMarket();
    if (message)
        message->text = market ? "A new version " + latest + " is out.\nPlease update to keep playing."
                               : "A new version " + latest +
                                     " is out.\nThe store cannot be opened here: update on your phone.";
    if (updateButton) updateButton->SetActive(market);
    if (closeButton) closeButton->SetActive(!market);
}

void ForceUpdate::OpenUpdateURL() {
    if (Config::ANDROID_BUNDLE_IDENTIFIER.empty()) {
        Logger::error("No store identifier is set; the store page cannot be opened.");
        return;
    }
    if (!Util::goMarket("market://details?id=" + Config::ANDROID_BUNDLE_IDENTIFIER))
        Logger::warning("The store page could not be opened.");
}

void ForceUpdate::Close() {
    if (window) window->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace Zorvan::View
