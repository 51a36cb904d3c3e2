// InitScene: the boot scene's script. Awake fixes the target frame rate at 60; 1.2 s of scaled time after
// the scene starts it loads "Main" through the loading scene when the stored "IntroFinish" is set, else
// the first-run cutscene "Intro" directly. Main thread only.
#pragma once

#include "engine/core/Component.h"

class InitScene : public Component {
  public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kWaitTime = 1.2f;

    void Awake() override;
    void Start() override;

  private:
    Routine Boot();
};
