/*
 * Turns an access reply into the static model that the rest of the library reads. The parts age
 * differently: the promotion is replaced by each reply that is an object, while the badge pool,
 * interval, extra data and force-update record keep their last value when a reply has no usable
 * replacement.
 */
#include "clientlib/session/PromotionData.h"

#include <cmath>

#include "clientlib/http/Logger.h"
#include "clientlib/http/ZorvanHttpConfig.h"

namespace Zorvan {

using C = Http::ZorvanHttpConfig;

// Truncation comes before the range check: 3.9 gives 3, -3.9 gives -3, and 2147483647.5 still
// fits, while 3000000000 gives 0. The check must precede the cast, because converting an
// out-of-range double to int is undefined.
int PromotionData::IntOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return 0;
    double v = std::trunc(it->get<double>());
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return 0;
    return static_cast<int>(v);
}

std::string PromotionData::TextOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Any text other than "slide", the empty one included, counts as an image promotion.
PromotionType PromotionData::getType(const std::string& typeStr) {
    return typeStr == "slide" ? PromotionType::SLIDE : PromotionType::IMAGE;
}

void PromotionData::setData(const nlohmann::json& json) {
    if (!json.is_object()) return;
    if (auto pool = json.find(C::RES_PARAM_BADGE_POOL);
        pool != json.end() && pool->is_array() && !pool->empty()) {
        std::vector<Badge::BadgeData> entries;
        for (const auto& entry : *pool) {
            if (!entry.is_object()) {
                Logger::warning("A badge pool entry is not an object; it is skipped.");
                continue;
            }
            entries.push_back({IntOf(entry, C::RES_PARAM_GAME_ID), TextOf(entry, C::RES_PARAM_ICON_URL),
                               TextOf(entry, C::RES_PARAM_STORE_URL)});
        }
        // A pool whose entries were all skipped leaves the earlier badges in place.
        if (!entries.empty()) badgePool = std::move(entries);
    }
    // Cleared even when the reply has no promotion, so an old one can't be shown or counted as
    // new.
    crossPromotionData = CrossPromotionData{};
    if (auto cp = json.find(C::RES_PARAM_CROSSPROMOTION_DATA); cp != json.end() && cp->is_object()) {
        CrossPromotionData d;
        d.gameId = IntOf(*cp, C::RES_PARAM_GAME_ID);
        d.type = getType(TextOf(*cp, C::RES_PARAM_CROSSPROMOTION_TYPE));
        if (auto urls = cp->find(C::RES_PARAM_RESOURCE_URL); urls != cp->end() && urls->is_array())
            for (const auto& u : *urls)
                if (u.is_string()) d.resourceUrl.push_back(u.get<std::string>());
        d.storeUrl = TextOf(*cp, C::RES_PARAM_STORE_URL);
        d.rId = IntOf(*cp, C::RES_PARAM_RID);
        crossPromotionData = std::move(d);
    }
    if (json.contains(C::RES_PARAM_INTERSTITIAL_INTERVAL)) {
        int interval = IntOf(json, C::RES_PARAM_INTERSTITIAL_INTERVAL);
        // -1 is the lowest value accepted; -2 is logged and the earlier interval stays.
        if (interval < -1)
            Logger::warning("Interstitial interval has NOT valid range.");
        else
            interstitialInterval = interval;
    }
    if (auto extra = json.find(C::RES_PARAM_EXTRA_DATA); extra != json.end()) extraData = *extra;
    if (json.contains(C::RES_PARAM_FORCE_UPDATE_VERSION)) {
        std::string target = TextOf(json, C::RES_PARAM_FORCE_TARGET_VERSION);
        // An update is flagged only for the exact version named: target "1.2.0" matches an app at
        // "1.2.0" but not one at "1.1.9".
        forceUpdate = nlohmann::json{{"isUpdate", !target.empty() && target == Config::APP_VERSION},
                                     {"targetVer", target},
                                     {"latestVer", TextOf(json, C::RES_PARAM_FORCE_UPDATE_VERSION)}};
    }
}

void PromotionData::Reset() {
    badgePool.clear();
    crossPromotionData = CrossPromotionData{};
    extraData.reset();
    forceUpdate.reset();
    interstitialInterval.reset();
}

}  // namespace Zorvan
