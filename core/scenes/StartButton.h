// StartButton: the title screen's start button; its click enters "Main" through the loading scene.
#pragma once

#include "engine/core/Component.h"

class StartButton : public Component {
  public:
    void StartButtonClicked();
};
