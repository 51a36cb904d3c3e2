/*
 * Translates four controller states into view states and ignores the rest. Start announces INIT
 * first, then registers its object as the controller's view host and subscribes; with no
 * controller set, it stays at INIT.
 */
#include "clientlib/view/ViewLifeCycle.h"

#include "clientlib/promo/CrossPromotion.h"

namespace Zorvan::View {

void ViewLifeCycle::Start() {
    initialize();
    if (!crossPromotion) return;
    crossPromotion->viewHost = gameObject();
    Listen(crossPromotion->onStateChange, [this](CrossPromotion::Status s) {
        switch (s) {
            case CrossPromotion::Status::LOAD_SUCCESS:
                SetState(Status::LOAD_SUCCESS);
                break;
            case CrossPromotion::Status::LOAD_FAIL:
                SetState(Status::LOAD_FAIL);
                break;
            case CrossPromotion::Status::SHOW:
                SetState(Status::SHOW);
                break;
            case CrossPromotion::Status::HIDE:
                SetState(Status::HIDE);
                break;
            default:
                break;
        }
    });
}

void ViewLifeCycle::SetState(Status s) {
    // Stored before the raise, so a listener that calls State() sees the new value.
    state_ = s;
    onStateChange.Raise(s);
}

}  // namespace Zorvan::View
