// PromotionData: the model of the last access reply, shared by the whole library for the process.
// setData reads a reply defensively: a key of the wrong type reads as absent (a number as 0, a text as
// empty), and only objects count as badge entries.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "clientlib/http/Config.h"
#include "clientlib/http/PromotionType.h"

namespace Zorvan {

namespace Badge {
struct BadgeData {
    int gameId = 0;
    std::string iconUrl;
    std::string storeUrl;
};
}  // namespace Badge

struct CrossPromotionData {
    int gameId = Constants::VALUE_INT_NULL;
    PromotionType type = PromotionType::IMAGE;
    std::vector<std::string> resourceUrl;
    std::string storeUrl;
    int rId = 0;
};

class PromotionData {
  public:
    static inline std::vector<Badge::BadgeData> badgePool;
    static inline CrossPromotionData crossPromotionData;
    static inline std::optional<nlohmann::json> extraData;
    static inline std::optional<nlohmann::json> forceUpdate;
    // The interval the last reply asked for (the pacing component takes it over); none when absent.
    static inline std::optional<int> interstitialInterval;

    static void setData(const nlohmann::json& json);
    static PromotionType getType(const std::string& typeStr);
    static bool isPromotionDataNull() { return crossPromotionData.gameId == Constants::VALUE_INT_NULL; }
    static bool isBadgePoolNull() { return badgePool.empty(); }
    // Back to the state of a fresh process (tests).
    static void Reset();

    // A reply's number truncated toward zero, 0 when absent or not a number (or out of range).
    static int IntOf(const nlohmann::json& object, const char* key);
    // A reply's text, empty when absent or not a text.
    static std::string TextOf(const nlohmann::json& object, const char* key);
};

}  // namespace Zorvan
