// CanvasScaler: beside the promotion canvas's UI scaler, it sets the reference resolution by the screen's
// orientation when its object is created: 1242 × 2208 upright, 2208 × 1242 in landscape.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zorvan::View {

class CanvasScaler : public Component {
  public:
    static constexpr Vector2 kPortrait{1242.f, 2208.f};

    void Awake() override { setCanvasScalerByMode(); }
    void setCanvasScalerByMode();
};

}  // namespace Zorvan::View
