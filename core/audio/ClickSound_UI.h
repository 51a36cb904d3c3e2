// ClickSound_UI: plays the click sound ("Audio/Click", loaded when the component is created) through the
// persistent root's effect channel, at volume 1, on every click of its UI element. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

class AudioClip;

class ClickSound_UI : public Component, public UI::IPointerClickHandler {
  public:
    std::shared_ptr<AudioClip> clickClip;

    void Awake() override;
    void OnPointerClick(UI::PointerEventData& e) override;
};
