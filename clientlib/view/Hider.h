// Hider: removes a whole promotion variant (the image or the carousel) when the session fails, the
// promotion fails to load, or the promotion is of the other kind.
#pragma once

#include "clientlib/http/PromotionType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zorvan {
class CrossPromotion;
class SessionLifeCycle;
}  // namespace Zorvan

namespace Zorvan::View {

class Hider : public Component {
  public:
    PromotionType type = PromotionType::IMAGE;
    Ref<CrossPromotion> crossPromotion;
    Ref<SessionLifeCycle> session;

    void hide();
    void Awake() override;
};

}  // namespace Zorvan::View
