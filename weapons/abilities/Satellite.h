// Satellites: bodies the hangar's satellite mounts place around the player's planet. A Satellite destroys
// an enemy plane that touches it (Enemy::Hit) and ends an enemy missile that touches it, playing its hit
// animation (group 0 of `anim`) each time; it takes no damage and ignores the player's own missiles.
// SatelliteShield is a satellite kind with nothing of its own. RotationSatellite turns the object it sits
// on by `rotateSpeed` degrees per second of scaled time once SetRotate() has been called (so not while
// play is paused). Main thread only.
#pragma once

#include "engine/core/Component.h"

class Collider2D;
class SpriteChangeAnim;

class Satellite : public Component {
  public:
    Ref<SpriteChangeAnim> anim;

    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    void PlayHit();
};

class SatelliteShield : public Satellite {};

class RotationSatellite : public Component {
  public:
    bool isRotate = false;
    float rotateSpeed = 30.f;

    void Update() override;
    void SetRotate() { isRotate = true; }
};
