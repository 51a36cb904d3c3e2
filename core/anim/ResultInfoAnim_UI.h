// ResultInfoAnim_UI: the pop-in of a result row: each activation scales it up by 1.3 and back to 1 over
// 0.1 s (linear, scaled time). Main thread only.
#pragma once

#include "engine/core/Component.h"

class ResultInfoAnim_UI : public Component {
  public:
    static constexpr float kPop = 1.3f;
    static constexpr float kTime = 0.1f;

    void OnEnable() override;
};
