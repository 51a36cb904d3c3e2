/*
 * Maps each promotion kind to its protocol letter through one switch, for example VIDEO to "v"; a
 * value outside the enum matches no case and falls through to the final return.
 */
#include "clientlib/http/PromotionType.h"

#include "clientlib/http/ZorvanHttpConfig.h"

namespace Zorvan {

std::string LetterOf(PromotionType type) {
    using C = Http::ZorvanHttpConfig;
    // There is no default label, so a compiler with switch warnings on can point out a new kind
    // that has no letter yet.
    switch (type) {
        case PromotionType::IMAGE:
            return C::REQ_RESOURCE_PROMOTION_TYPE_IMAGE;
        case PromotionType::SLIDE:
            return C::REQ_RESOURCE_PROMOTION_TYPE_SLIDE;
        case PromotionType::VIDEO:
            return C::REQ_RESOURCE_PROMOTION_TYPE_VIDEO;
        case PromotionType::PLAYABLE:
            return C::REQ_RESOURCE_PROMOTION_TYPE_PLAYABLE;
        case PromotionType::BADGE:
            return C::REQ_RESOURCE_PROMOTION_TYPE_BADGE;
    }
    return "";
}

}  // namespace Zorvan
