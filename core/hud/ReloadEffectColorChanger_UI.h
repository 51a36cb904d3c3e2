// ReloadEffectColorChanger_UI: sits on a mount's "loaded" HUD effect; `image` is the picture a shooter
// tints red while its next shot carries the power-up item and white otherwise. SetColor is the scene's
// binding for the same tint. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Image;
}

class ReloadEffectColorChanger_UI : public Component {
  public:
    Ref<UI::Image> image;

    void SetColor(Color color);
};
