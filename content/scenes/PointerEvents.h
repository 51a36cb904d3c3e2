// PointerEvents: hands a UI element's pointer-down and pointer-up to whatever the scene binds (the stage
// arrows, whose hold repeats steps). Raised by the UI event system on the element it sits on.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

class PointerEvents : public Component, public UI::IPointerDownHandler, public UI::IPointerUpHandler {
  public:
    Event<> down;
    Event<> up;

    void OnPointerDown(UI::PointerEventData&) override { down.Raise(); }
    void OnPointerUp(UI::PointerEventData&) override { up.Raise(); }
};
