// MeteorMissile: one meteor of a shower (MeteorSkill), a child of the shower object; it has no pool of its
// own and ends by deactivating. On activation (once its shower's shooter has set `shooter`) it plays
// "Fire", goes back to its place in the shower and falls at `speed`: an enemy meteor at the player's piece
// every enemy aims at, a player meteor at a random enemy planet piece within 60 units, else straight down
// or down-left. It flies on through planes and missiles and leaves only through the bottom of the screen.
// Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class MeteorMissile : public Missile {
  public:
    static constexpr float kReach = 60.f;
    static constexpr const char* kSound = "Fire";

    Vector3 originPos{};  // its place in the shower (local to the shower), kept when created
    float speed = 5.f;

    void Awake() override;
    void OnEnable() override;
    void OutOfScreen() override;

    // True when a target was found (the velocity is set either way).
    bool TrackingEnemyPlanet();
};
