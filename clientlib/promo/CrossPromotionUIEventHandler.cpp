/*
 * Turns taps into actions. A tap on the picture counts only while the controller is in SHOW; then
 * the address is checked, the store opened and the click reported, in that order. The close button
 * goes to the controller's hide().
 */
#include "clientlib/promo/CrossPromotionUIEventHandler.h"

#include "clientlib/http/Logger.h"
#include "clientlib/http/Util.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/tracking/InHouseTracker.h"

namespace Zorvan {

bool IsOpenableStoreUrl(const std::string& url) {
    static constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && url.compare(0, kScheme.size(), kScheme) == 0 &&
           url.find_first_of(" \t\r\n\"'`\\") == std::string::npos;
}

void CrossPromotionUIEventHandler::onHide() {
    if (crossPromotion) crossPromotion->hide();
}

void CrossPromotionUIEventHandler::OpenStore(PromotionType type) {
    if (!crossPromotion || crossPromotion->state != CrossPromotion::Status::SHOW) return;
    const CrossPromotionData& data = PromotionData::crossPromotionData;
    // A refused address returns before the tracker, so it is not reported as a click.
    if (!IsOpenableStoreUrl(data.storeUrl)) {
        Logger::error("The promotion's store address is not an https page; nothing is opened.");
        return;
    }
    Util::goMarket(data.storeUrl);
    if (clickTracker) clickTracker->trigger(type, data.gameId);
}

}  // namespace Zorvan
