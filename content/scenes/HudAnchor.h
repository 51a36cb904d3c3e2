// HudAnchor: a world-space stand-in for an element of the screen canvas. Every frame (LateUpdate, so it
// sees the camera's move of the frame) its object goes to the world point under the element's pivot,
// through the main camera; world effects that fly to a HUD counter (the coin and diamond flights) head
// for it. Set `element` when building; without an element or a camera it stays put. Main thread only.
#pragma once

#include "engine/core/Component.h"

class HudAnchor : public Component {
  public:
    Ref<Transform> element;

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

  private:
    void Follow();
};
