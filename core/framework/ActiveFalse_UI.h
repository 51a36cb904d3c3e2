// ActiveFalse_UI: click-outside-to-close on a panel's backdrop. A click whose press landed on an object
// with the backdrop's own name (the backdrop itself, not a child of it) deactivates `target`.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

class ActiveFalse_UI : public Component, public UI::IPointerClickHandler {
  public:
    Ref<GameObject> target;

    void OnPointerClick(UI::PointerEventData& e) override;
};
