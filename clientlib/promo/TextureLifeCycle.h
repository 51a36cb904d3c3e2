// TextureLifeCycle: counts the images of the current promotion as its views load them, on the object named
// "TextureLifeCycle"; reports once: true when all are shown, false at the first failure.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Zorvan {

class CrossPromotion;

class TextureLifeCycle : public Component {
  public:
    enum class Status { INIT = 0, LOAD = 1, LOAD_ALL = 2 };

    Ref<CrossPromotion> crossPromotion;
    ::Event<Status> onStateChange;
    int restJob = 0;
    bool invokeFailAction = false;
    std::function<void(bool)> onAllTextureLoad;

    Status State() const { return state_; }
    // Starts a load of the current promotion's images (its views download them on LOAD).
    void load();
    void onEachTextureLoad(bool isSuccess);

  private:
    void SetState(Status s);
    void Complete();
    Status state_ = Status::INIT;
};

}  // namespace Zorvan
