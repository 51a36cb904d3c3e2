// Shield: the player's shield object, raised by the Shield passive item (PassiveEquipment).
// - Create(): the caller activates the object first; stops the shield's own routines and plays "Shield".
// - Destroy(): starts the disappearance; the object is deactivated after kDisappear seconds of real time.
// Only the calls the passive item needs are here so far; the shield's look and its blocking of enemy
// missiles join this class with the abilities. Main thread only.
#pragma once

#include "engine/core/Component.h"

class Shield : public Component {
  public:
    static constexpr float kDisappear = 0.5f;

    virtual void Create();
    virtual void Destroy();

  private:
    Routine Disappear();
};
