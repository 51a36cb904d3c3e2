// ViewLifeCycle: relays the controller's state to the promotion's views, on the object named
// "ViewLifeCycle". The controller's end of life is not relayed. Its object carries the views' exposure
// tracker (see CrossPromotion::viewHost).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Zorvan {
class CrossPromotion;
}

namespace Zorvan::View {

class ViewLifeCycle : public Component {
  public:
    enum class Status { INIT = 0, LOAD_SUCCESS = 1, LOAD_FAIL = 2, SHOW = 3, HIDE = 4 };

    Ref<CrossPromotion> crossPromotion;
    ::Event<Status> onStateChange;

    Status State() const { return state_; }
    void initialize() { SetState(Status::INIT); }

    void Start() override;

  private:
    void SetState(Status s);
    Status state_ = Status::INIT;
};

}  // namespace Zorvan::View
