/*
 * Closes the item row without a slide whenever this component is enabled.
 */
#include "lobby/passives/PassivePanelCover_UI.h"

#include "lobby/passives/PassivePanel_UI.h"

void PassivePanelCover_UI::OnEnable() {
    if (passivePanel) passivePanel->Hide();
}
