// Reloading_UI: the HUD's reload display of the mounted shooters: one filled mask image per mount and the
// images shown while a mount reloads. ResetReloadingImage (the end of the hangar try-out) empties every
// mask and hides every reload image. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace UI {
class Image;
}

class Reloading_UI : public Component {
  public:
    std::vector<Ref<UI::Image>> maskImages;
    std::vector<Ref<UI::Image>> reloadImages;

    void ResetReloadingImage();
    void EnableReloadingImage() {}
    void DisableReloadingImage() {}
};
