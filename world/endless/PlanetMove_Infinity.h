// PlanetMove_Infinity: the endless mode's mover of the player's planet, on the planet's root object.
//
// From the first endless start to the end of the scene it drifts `target` under the joystick (DirVector ×
// Magnitude × moveSpeed per second) and spins `rotTarget` clockwise at rotSpeed, at the end of every
// frame in scaled time. Each axis of a step is kept only while the planet would stay strictly inside the
// main camera's view on that axis, so the planet slides along an edge and never leaves the screen.
// Slow() (a slow plane touching the planet) halves both speeds and shows `slowEffect` for 2 s from the
// last call. A second endless start in the same scene runs no second mover. Slow is virtual so that tests
// can stand in for the mover. Units: world units, degrees, seconds. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class VirtualJoystickCtrl;

class PlanetMove_Infinity : public Component {
  public:
    static constexpr float kSlowTime = 2.f;
    static constexpr float kSlowShare = 0.5f;

    Ref<GameObject> slowEffect;
    Ref<Transform> target;
    Ref<Transform> rotTarget;
    float moveSpeed = 3.f;
    float rotSpeed = 10.f;
    Ref<VirtualJoystickCtrl> joystickCtrl;
    float originMoveSpeed = 0.f;
    float originRotSpeed = 0.f;

    void Awake() override;
    void Start() override;
    virtual void Slow();
    // The step kept of `step` for a planet at `position`: each axis only while the moved planet stays
    // strictly inside the view on it.
    static Vector2 ClampStep(Vector2 position, Vector2 step);
    bool IsMoving() const { return moving_; }

  private:
    void Wire();
    Routine Move();
    Routine SlowRoutine();
    bool wired_ = false;
    bool moving_ = false;
};
