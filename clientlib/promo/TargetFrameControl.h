// TargetFrameControl: runs the library at 60 frames per second and gives the game its own rate back two
// seconds of real time after each close of a promotion (a paused game still gets it back).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zorvan {

class CrossPromotion;

class TargetFrameControl : public Component {
  public:
    static constexpr float kRestoreDelay = 2.f;
    Ref<CrossPromotion> crossPromotion;
    int gameTargetFrame = 0;

    void Start() override;

  private:
    Routine ReturnFrameRate();
};

}  // namespace Zorvan
