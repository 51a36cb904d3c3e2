#include "clientlib/promo/TextureLifeCycle.h"

#include "clientlib/session/PromotionData.h"

namespace Zorvan {

void TextureLifeCycle::SetState(Status s) {
    state_ = s;
    onStateChange.Raise(s);
}

void TextureLifeCycle::load() {
    restJob = static_cast<int>(PromotionData::crossPromotionData.resourceUrl.size());
    invokeFailAction = false;
    SetState(Status::LOAD);
    // Nothing to download (no promotion in the reply): the load is complete at once.
    if (restJob == 0 && state_ == Status::LOAD) Complete();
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
