// EquipmentSelect_Infinity: the lobby's selector of the endless mode's four loadouts.
// Appear() shows it in the endless mode and hides it otherwise; Disappear() hides it and turns the player's
// planet (`myPlanet`) back to no rotation. It also hides itself when either kind of run starts. Choosing a
// loadout joins this class with the hangar. Main thread only.
#pragma once

#include "engine/core/Component.h"

class EquipmentSelect_Infinity : public Component {
  public:
    int oldSelectNum = 0;
    int currentSelectNum = 0;
    Ref<Transform> myPlanet;
    bool isClick = false;

    void Awake() override;
    void Appear();
    void Disappear();
    // The endless loadout being edited (0 to 3); 0 in stage mode.
    int GetSelectedNum() const;
};
