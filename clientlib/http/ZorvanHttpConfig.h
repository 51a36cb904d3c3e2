// ZorvanHttpConfig: the back-end protocol's vocabulary. HOST is a setting (Config::Apply).
#pragma once

#include <string>

namespace Zorvan::Http {

// The constants are plain C strings: == between two of them compares pointers, and + needs a
// std::string on one side.
class ZorvanHttpConfig {
  public:
    // The one member that can change at run time; being inline, it is a single object shared by
    // every source file that includes this header.
    static inline std::string HOST;
    static constexpr const char* SLASH = "/";
    static constexpr const char* QUERY_STRING = "?";
    static constexpr const char* EQUAL = "=";
    static constexpr const char* AND = "&";
    // Spells out the "/v3" of GET_REQ_V3 again, so a change of protocol version has to be made in
    // both.
    static constexpr const char* GET_REQ_LOG = "/v3/l";
    static constexpr const char* GET_REQ_V3 = "/v3";
    // The request letters are unique only within their group: "i" is also the image kind and "p"
    // both payment and the playable kind, so a letter alone does not tell which constant it came
    // from.
    static constexpr const char* REQ_RESOURCE_INSTALL = "i";
    static constexpr const char* REQ_RESOURCE_ACCESS = "a";
    static constexpr const char* REQ_RESOURCE_REFERRER = "r";
    static constexpr const char* REQ_RESOURCE_PAYMENT = "p";
    static constexpr const char* REQ_RESOURCE_AD = "ad";
    static constexpr const char* REQ_RESOURCE_CLICK = "c";
    static constexpr const char* REQ_RESOURCE_EXPOSE = "e";
    static constexpr const char* REQ_RESOURCE_ID = "rid";
    // LetterOf returns these five, so a new PromotionType value needs a constant here and a case
    // there.
    static constexpr const char* REQ_RESOURCE_PROMOTION_TYPE_IMAGE = "i";
    static constexpr const char* REQ_RESOURCE_PROMOTION_TYPE_SLIDE = "s";
    static constexpr const char* REQ_RESOURCE_PROMOTION_TYPE_VIDEO = "v";
    static constexpr const char* REQ_RESOURCE_PROMOTION_TYPE_PLAYABLE = "p";
    static constexpr const char* REQ_RESOURCE_PROMOTION_TYPE_BADGE = "b";
    static constexpr const char* REQ_RESOURCE_PRIVACY_POLICY = "privacyPolicy";
    // Names in the server's replies, to be matched exactly and with case: this one is in capitals,
    // the others are not.
    static constexpr const char* RES_STATUS = "STATUS";
    static constexpr const char* RES_PARAM_BADGE_POOL = "badgePool";
    static constexpr const char* RES_PARAM_GAME_ID = "gameId";
    static constexpr const char* RES_PARAM_ICON_URL = "iconUrl";
    static constexpr const char* RES_PARAM_STORE_URL = "storeUrl";
    static constexpr const char* RES_PARAM_CROSSPROMOTION_DATA = "cp";
    static constexpr const char* RES_PARAM_CROSSPROMOTION_TYPE = "type";
    // The key is plural although the constant's name is singular.
    static constexpr const char* RES_PARAM_RESOURCE_URL = "resourceUrls";
    static constexpr const char* RES_PARAM_INTERSTITIAL_INTERVAL = "interstitialInterval";
    static constexpr const char* RES_PARAM_EXTRA_DATA = "extraData";
    // Same text as REQ_RESOURCE_ID, but kept apart because one names a request field and the other
    // a reply field.
    static constexpr const char* RES_PARAM_RID = "rid";
    static constexpr const char* RES_PARAM_COUNTRY_CODE = "cc";
    static constexpr const char* RES_PARAM_PRIVACY_POLICY_VERSION = "version";
    static constexpr const char* RES_PARAM_FORCE_TARGET_VERSION = "fuTargetVersion";
    static constexpr const char* RES_PARAM_FORCE_UPDATE_VERSION = "fuVersion";
};

}  // namespace Zorvan::Http
