// ReloadSlotsShown_UI: keeps a HUD reload row off the field while nothing reloads. Each slot (a frame
// holding its mount's mask) is shown only while its mask is filled, i.e. while that mount reloads, so an
// idle row draws nothing over the play field. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class GameObject;
namespace UI {
class Image;
}

class ReloadSlotsShown_UI : public Component {
  public:
    struct Slot {
        Ref<GameObject> frame;
        Ref<UI::Image> mask;
    };
    std::vector<Slot> slots;

    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

  private:
    void Refresh();
};
