/*
 * Start asks the subclass for an action once and attaches it to the button's click. The handler is
 * looked up by object name at that moment, so the "CrossPromotion" object has to exist before a
 * binder starts; if it does not, the button stays unbound.
 */
#include "clientlib/promo/ButtonEventBinder.h"

#include "clientlib/promo/CrossPromotionUIEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Zorvan::Event {

namespace {
CrossPromotionUIEventHandler* Handler() {
    GameObject* go = GameObject::Find("CrossPromotion");
    return go ? go->GetComponent<CrossPromotionUIEventHandler>() : nullptr;
}
}  // namespace

void ButtonEventBinder::Start() {
    auto* button = GetComponent<UI::Button>();
    std::function<void()> action = onFindMethod();
    if (button && action) Listen(button->onClick, std::move(action));
}

std::function<void()> CheckButtonEventBinder::onFindMethod() {
    // The actions capture this Ref and test it at each tap, because the handler may be gone while
    // the button remains.
    Ref<CrossPromotionUIEventHandler> handler = Handler();
    if (!handler) return {};
    // `type` is read here and not at the tap, so it must be set before Start. Kinds other than
    // IMAGE and SLIDE get no action.
    if (type == PromotionType::IMAGE)
        return [handler] {
            if (handler) handler->onImageTypeClick();
        };
    if (type == PromotionType::SLIDE)
        return [handler] {
            if (handler) handler->onSlideTypeClick();
        };
    return {};
}

std::function<void()> XButtonEventBinder::onFindMethod() {
    Ref<CrossPromotionUIEventHandler> handler = Handler();
    if (!handler) return {};
    return [handler] {
        if (handler) handler->onHide();
    };
}

}  // namespace Zorvan::Event
