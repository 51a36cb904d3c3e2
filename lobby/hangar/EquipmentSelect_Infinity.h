// EquipmentSelect_Infinity: the lobby's selector of the endless mode's four loadouts (held by the mode
// switch as InfinityModeMgr.select_Infinity), and EquipmentSelectItem_Infinity, one of its four numbered
// buttons around the player's planet.
//
// ItemClick(item): the loadout the button stands for becomes the edited one (currentSelectNum); the
// planet (`myPlanet`) turns by the shorter way, a quarter turn per step (diff of -3 / 3 taken as +1 / -1),
// in 1 s, during which further choices are ignored; every button's number moves by the same step (so each
// keeps naming the loadout facing it) and the hangar's marks follow the new selection.
// Both mode events return the selector to loadout 0: a running turn is killed first, and the planet turns
// from where it stands. Appear() shows the selector in the endless mode only; Disappear() hides it. A run
// that starts (either start event) kills the turn, hides the selector and sets the planet upright.
// GetSelectedNum() is the edited loadout, 0 in stage mode. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class EquipmentSelect_Infinity;
namespace UI {
class Text;
}

class EquipmentSelectItem_Infinity : public Component {
  public:
    int num = 0;
    Ref<EquipmentSelect_Infinity> selectCtrl;
    Ref<UI::Text> text;

    void Awake() override;
    void SetNum(int value);
    int GetNum() const { return num; }
    void OnClick();
};

class EquipmentSelect_Infinity : public Component {
  public:
    static constexpr float kTurnTime = 1.f;

    int oldSelectNum = 0;
    int currentSelectNum = 0;
    Ref<Transform> myPlanet;
    std::vector<Ref<EquipmentSelectItem_Infinity>> items;
    bool isClick = false;

    void Awake() override;
    void ItemClick(EquipmentSelectItem_Infinity* item);
    void Appear();
    void Disappear();
    // The endless loadout being edited (0 to 3); 0 in stage mode.
    int GetSelectedNum() const;
    int GetDiff(int oNum, int cNum) const;
    static int RotNum(int num, int maxNum);
    // The step from `from` to `to` by the shorter way: -2 to 2.
    static int Step(int from, int to);

  private:
    // Back to loadout 0, whatever is running.
    void BackToFirst();
    void StopTurn();
    float restAngle_ = 0.f;  // the planet's angle once the running turn ends (degrees)
};
