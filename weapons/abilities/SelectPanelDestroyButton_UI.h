// SelectPanelDestroyButton_UI: the tap on the ability panel that closes it; it takes taps only once a pick
// has settled (SetRaycastTarget), so the panel is not left without a pick.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

class SelectPanelDestroyButton_UI : public Component, public UI::IPointerClickHandler {
  public:
    Ref<GameObject> selectPanel;

    void SetRaycastTarget(bool on);
    bool IsRaycastTarget() const;
    void OnPointerClick(UI::PointerEventData& e) override;
};
