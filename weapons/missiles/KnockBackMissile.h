// KnockBackMissile: pushes the enemy planes and opposing missiles it touches back along their own path by
// `knockBackPower` world units without harming them, and flies on; on planets it explodes as any missile.
// Its end stops it, plays the explosion sound and one particle and the end animation (group 2), and only
// then returns it to its pool; a second end during that animation does nothing, nor do contacts. Its
// side missiles (the ability) are launched once per missile, at the start of the end.
#pragma once

#include "weapons/base/Missile.h"

class Rigidbody2D;
class SpriteChangeAnim;

class KnockBackMissile : public Missile {
  public:
    float knockBackPower = 1.f;
    Ref<SpriteChangeAnim> anim;
    bool isInit = false;

    using Missile::MissileCollision;
    void Awake() override;
    void OnEnable() override;
    void MissileCollisionEnter(Destructible* destructible) override;
    void MissileCollision(Destructible* destructible) override;
    void MissileCollision(Enemy* enemy) override;
    void MissileCollision(Missile* missile) override;
    void OnDisable() override;
    void InitMissile() override;

    void KnockBack(Rigidbody2D* body);
    void InitMissileNoParticle();
};
