// Credit_UI: the credits panel, opened by the button hub; a press anywhere on it (a button laid on it takes
// its own presses) hides it. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

class Credit_UI : public Component, public UI::IPointerDownHandler {
  public:
    void OnPointerDown(UI::PointerEventData& eventData) override;
};
