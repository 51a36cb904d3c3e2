// LoadingPanel_UI: a panel that hides itself: on every activation it waits waitTime seconds of scaled time
// and deactivates its own object; a deactivation in between drops the wait. Main thread only.
#pragma once

#include "engine/core/Component.h"

class LoadingPanel_UI : public Component {
  public:
    float waitTime = 1.f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Hide();
};
