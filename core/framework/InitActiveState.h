// InitActiveState: lets an object run its creation code (subscriptions, look-ups) and then hide itself.
// 0.1 s of scaled time after Awake, ChangeActiveState deactivates the object unless `isActive` is set.
//
// Tuning: isActive (default false).
#pragma once

#include "engine/core/Component.h"

class InitActiveState : public Component {
  public:
    bool isActive = false;

    void Awake() override;
    void ChangeActiveState();
};
