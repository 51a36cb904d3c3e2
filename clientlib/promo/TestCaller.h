// TestCaller: a developer component (no scene of the game carries it) that starts the library the way the
// lobby's hook does, without its first-start and tutorial rules: when its object starts it queues the
// promotion and the force-update check and opens the consent step for the first screen; showGDPRWindow
// opens the consent window whatever is stored.
#pragma once

#include "engine/core/Component.h"

class TestCaller : public Component {
  public:
    void Start() override;
    void showGDPRWindow();
};
