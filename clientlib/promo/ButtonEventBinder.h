// ButtonEventBinder: connects the button on its object to an action of the promotion's button handler
// when the object starts. CheckButtonEventBinder opens the promoted store page for its kind of promotion;
// XButtonEventBinder closes the promotion.
#pragma once

#include <functional>

#include "clientlib/http/PromotionType.h"
#include "engine/core/Component.h"

namespace Zorvan::Event {

class ButtonEventBinder : public Component {
  public:
    // The action to bind; none binds nothing.
    virtual std::function<void()> onFindMethod() = 0;
    void Start() override;
};

class CheckButtonEventBinder : public ButtonEventBinder {
  public:
    PromotionType type = PromotionType::IMAGE;
    std::function<void()> onFindMethod() override;
};

class XButtonEventBinder : public ButtonEventBinder {
  public:
    std::function<void()> onFindMethod() override;
};

}  // namespace Zorvan::Event
