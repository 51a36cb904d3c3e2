// GoToDemeScene: a redirect; when its scene starts it loads "DemoScene" directly.
#pragma once

#include "engine/core/Component.h"

class GoToDemeScene : public Component {
  public:
    void Start() override;
};
