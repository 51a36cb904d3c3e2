#include "clientlib/promo/TextureLifeCycle.h"

#include <algorithm>

#include "clientlib/http/Logger.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"

namespace Zorvan {

void TextureLifeCycle::SetState(Status s) {
    state_ = s;
    onStateChange.Raise(s);
}

void TextureLifeCycle::load() {
    const CrossPromotionData& data = PromotionData::crossPromotionData;
    const int addresses = static_cast<int>(data.resourceUrl.size());
    // An image promotion shows (and so loads) only its first address; a carousel loads them all.
    restJob = data.type == PromotionType::IMAGE ? std::min(addresses, 1) : addresses;
    // Nothing is downloaded for a promotion no variant will draw (of another kind, or put away after its
    // close): the reply is in all the same.
    if (!crossPromotion || !crossPromotion->hasVisibleVariant(data.type)) restJob = 0;
    invokeFailAction = false;
    SetState(Status::LOAD);
    if (restJob > 0 || state_ != Status::LOAD) return;
    // Nothing to download: the reply itself is in, so its listeners (the force update) still hear of it;
    // the controller refuses to show a promotion without a picture.
    if (!PromotionData::isPromotionDataNull() && data.type == PromotionType::IMAGE)
        Logger::error("The image promotion has no image address; it is not shown.");
    Complete();
}

void TextureLifeCycle::Complete() {
    restJob = 0;
    SetState(Status::LOAD_ALL);
    if (onAllTextureLoad) onAllTextureLoad(true);
}

void TextureLifeCycle::onEachTextureLoad(bool isSuccess) {
    if (state_ != Status::LOAD || invokeFailAction) return;
    if (!isSuccess) {
        invokeFailAction = true;
        if (onAllTextureLoad) onAllTextureLoad(false);
        return;
    }
    if (--restJob <= 0) Complete();
}

}  // namespace Zorvan
