// PacManMissile: hunts planes. It flies at `speed` along its nose and every 0.35 s (scaled) re-aims at the
// nearest plane of its target side within `detectRange`, else the nearest such planet piece (closer than
// 0.5 it holds its course; with nothing in range it flies along its nose). On touching a plane it bites:
// the plane is destroyed and, for `biteTime` s, further planes are ignored; its last bite (of `biteNum`)
// finishes it. It also finishes after `destroyTime` s, and as any missile on planets and off screen.
// Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class PacManMissile : public Missile {
  public:
    using Missile::MissileCollision;

    static constexpr float kSteerInterval = 0.35f;
    static constexpr float kHoldDistance = 0.5f;

    float destroyTime = 4.f;
    float detectRange = 4.f;
    float speed = 4.f;
    int biteNum = 3;
    float biteTime = 0.3f;
    int currentBiteNum = 0;
    bool isBiting = false;

    void OnEnable() override;
    void MissileCollision(Enemy* enemy) override;
    void InitMissile() override;

    GameObject* FindNearestEnemy() const;

  private:
    Routine Steer();
    Routine Lifetime();
    Routine BiteWait();
};
