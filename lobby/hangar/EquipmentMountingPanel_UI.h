// EquipmentMountingPanel_UI: the hangar's mounting panel. It hides itself (ClosePanel) when a numbered
// stage starts. Main thread only.
#pragma once

#include "engine/core/Component.h"

class EquipmentMountingPanel_UI : public Component {
  public:
    void Awake() override;
    void ClosePanel();
};
