// BoomerangMissile: circles the player's planet for `shootTime` s (physics steps), about the planet's centre
// where it was when the circling began, at `planetAxisRotateSpeed` degrees per step and `distance` × its
// starting offset, spinning all the while; then it flies straight at `moveSpeed` at the target it picks
// around the muzzle it left: within `detectRange`, pieces and planes of its target side ordered by their
// distance to the muzzle, the nearest for a right-hand mount, the second nearest for a left or centre
// mount (the only one when there is one); a piece is aimed at through its planet's centre. A left-hand
// boomerang circles and spins clockwise, any other counter-clockwise. Without a target it keeps its motion.
// Its whirr ("ShootBoomerang") loops while it flies. Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class BoomerangMissile : public Missile {
  public:
    static constexpr float kSpin = 1000.f;  // degrees per second
    static constexpr const char* kLoopSound = "ShootBoomerang";

    float distance = 1.f;
    float shootTime = 1.f;
    float moveSpeed = 8.f;
    float planetAxisRotateSpeed = 6.f;
    float detectRange = 12.f;
    float originPlanetRotateSpeed = 6.f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    GameObject* GetNearestTarget() const;
    void Move(GameObject* target);

  private:
    Routine Circle();
};
