// Move: the turn-speed factor of the turn gauge. An ice hit slows the gauge to half speed for a while
// (SlowTurnTime); a second hit restarts the slow period from its full length, and a continue ends it.
// One per "Main" scene, referenced by the gauge. Units: seconds of scaled time. Main thread only.
#pragma once

#include "engine/core/Component.h"

class Move : public Component {
  public:
    Ref<GameObject> iceTurnPanel;
    bool slow = false;

    void Awake() override;
    // 0.5 while slowed, else 1.
    float MoveTurnTime() const { return slow ? 0.5f : 1.f; }
    void SlowTurnTime(float time);

  private:
    Routine _SlowTurnTime(float time);
    void ShowPanel(bool shown);
};
