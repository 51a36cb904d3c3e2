// BouncingMissile: rebounds from the screen edges, planet surfaces and enemy planes until its bounces are
// spent. A screen bounce mirrors the velocity at the edge the missile is beyond (the vertical edges first)
// and ends the flight when the count falls below 0; a planet bounce (at the last pierced layer) reflects
// it about the surface normal estimated from the piece's pixels, a plane bounce about the line from the
// plane to the missile, and both end it when the count reaches 0. The edge last touched is remembered so
// that a missile still beyond it does not bounce there twice in a row. Its end plays no explosion sound.
// Once the missile has finished (back in its pool) nothing more of that step or contact acts on it.
#pragma once

#include "weapons/base/Missile.h"

class BouncingMissile : public Missile {
  public:
    static constexpr const char* kBounceSound = "Bounce";
    enum class CollisionPoint { ScreenLeft = 0, ScreenRight = 1, ScreenUp = 2, ScreenDown = 3, Etc = 4 };

    int bounceNum = 3;
    int currentBounceNum = 0;
    bool isCollisionLeft = false;
    bool isCollisionRight = false;
    bool isCollisionUp = false;
    bool isCollisionDown = false;

    using Missile::MissileCollision;
    void OnEnable() override;
    void FixedUpdate() override;
    void MissileCollision(Destructible* destructible) override;
    void MissileCollision(Enemy* enemy) override;
    void InitMissile() override;

    void ScreenBounce();
    void CollisionConstraint(CollisionPoint point);
    // The unit surface normal of `piece` at the missile (straight back along the flight when the pixels
    // around it give no chord).
    Vector2 GetNormalVector(Destructible* piece);

  private:
    // Spends one planet or plane bounce: flies on with a particle, or finishes at 0.
    void SpendContactBounce(bool raiseInitEvent);
};
