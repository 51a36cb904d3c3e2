// EmptyRowPlate_UI: sits on the plate of a HUD row whose entries are its children (the relay strip). The
// plate is drawn, and takes presses, only while one of its entries shows, so an empty row draws nothing
// over the field; its activation stays its owner's. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Image;
}

class EmptyRowPlate_UI : public Component {
  public:
    Ref<UI::Image> plate;

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

  private:
    void Refresh();
};
