// CrossPromotionUIEventHandler: the promotion's buttons. A tap on the picture opens the promoted game's
// store page (https only, through the platform) and reports the click; the promotion stays open.
#pragma once

#include "clientlib/http/PromotionType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zorvan {

class CrossPromotion;
namespace Event {
class ClickTracker;
}

class CrossPromotionUIEventHandler : public Component {
  public:
    Ref<CrossPromotion> crossPromotion;
    Ref<Event::ClickTracker> clickTracker;

    void onHide();
    void onImageTypeClick() { OpenStore(PromotionType::IMAGE); }
    void onSlideTypeClick() { OpenStore(PromotionType::SLIDE); }

  private:
    void OpenStore(PromotionType type);
};

// Whether an address from the server may be opened: an https page only.
bool IsOpenableStoreUrl(const std::string& url);

}  // namespace Zorvan
