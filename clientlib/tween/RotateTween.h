// RotateTween: spins a loading icon by a fixed angle every frame while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UI {
class Image;
}

namespace Zorvan::Tween {

class RotateTween : public Component {
  public:
    float rotationSpeed = 5.f;  // degrees per frame
    Ref<Transform> thisTrans;
    Ref<UI::Image> image;

    void Awake() override;
    // On: spins and shows the icon; off: stops and hides it.
    void enableRotation(bool on);

  private:
    Routine Spin();
    RoutineHandle spin_;
};

}  // namespace Zorvan::Tween
