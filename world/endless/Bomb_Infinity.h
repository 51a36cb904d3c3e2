// Bomb_Infinity: an endless item that acts by itself from the moment it is made. It plays "Bomb_Infinity",
// its arming animation (group 0) and then its running loop (group 1); for `time` seconds every enemy plane
// entering it is hit, every enemy missile finishes and every obstacle ("Obstacle") dies as a planet. Then it
// stops acting (`isDestroy`), plays its ending (group 2) and removes itself; without an animation it goes
// at once. The player's missiles and other tags are ignored. It also goes when the run ends. Units: seconds
// of scaled time. Main thread only.
#pragma once

#include "engine/core/Component.h"

class SpriteChangeAnim;

class Bomb_Infinity : public Component {
  public:
    static constexpr const char* kSound = "Bomb_Infinity";
    enum Group { kStart = 0, kRunning = 1, kEnding = 2 };

    Ref<SpriteChangeAnim> anim;
    float time = 3.f;
    bool isDestroy = false;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    // Kills an obstacle touched by `other`: through its Obstacle when it has one, else through its planet's
    // death logic (its core piece).
    static void DestroyObstacle(Collider2D* other);

  private:
    Routine Life();
};
