// ItemAnim_Infinity: pops an endless item in: on every activation its scale starts at 0 and springs to 1
// over 0.5 s with a short overshoot (out-back). Seconds of scaled time. Main thread only.
#pragma once

#include "engine/core/Component.h"

class ItemAnim_Infinity : public Component {
  public:
    static constexpr float kPopTime = 0.5f;

    void OnEnable() override;
};
