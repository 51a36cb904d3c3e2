// TornadoMissile: leaves at a random angle within 45 degrees of its muzzle's up direction at `moveSpeed`
// (the launch force adds to that), is slowed by every planet piece stronger than itself at the last layer
// it pierces there, and lives for `collisionNum` hits of planet layers, planes and missiles. Its end plays
// the end animation (group 2) while it keeps moving; then the explosion sound, the side missiles and back
// to its pool. A second end during that animation does nothing, nor do contacts. A plane or missile it
// finishes on is hit and blasted before it ends.
#pragma once

#include "weapons/base/Missile.h"

class SpriteChangeAnim;

class TornadoMissile : public Missile {
  public:
    static constexpr int kSpreadMin = -45;
    static constexpr int kSpreadMax = 44;

    float moveSpeed = 3.f;
    int collisionNum = 3;
    int currentCollisionNum = 0;
    Ref<SpriteChangeAnim> anim;
    bool init = false;

    using Missile::MissileCollision;
    void Awake() override;
    void OnEnable() override;
    void MissileCollisionEnter(Destructible* destructible) override;
    void MissileCollision(Destructible* destructible) override;
    void MissileCollision(Enemy* enemy) override;
    void MissileCollision(Missile* missile) override;
    void InitMissile() override;

    void StartAnim();
    void SetVelocity();
    void DecreaseSpeed(float ratio);

  private:
    // One hit spent; true when that was the last one.
    bool SpendHit();
    void FinishAfterAnim();
};
