// PassivePanelCover_UI: sits on a dialog that opens over play (the result panels). Each time the dialog
// shows it hides the passive item row at once, so that the row's buttons are never drawn through the
// dialog's. Main thread only.
#pragma once

#include "engine/core/Component.h"

class PassivePanel_UI;

class PassivePanelCover_UI : public Component {
  public:
    Ref<PassivePanel_UI> passivePanel;

    void OnEnable() override;
};
