// BoseAirplane: the boss plane, tagged "BoseAirplane", that belongs to nobody until it is shot. Neutral, it
// circles (speed 1, 100°/s) and absorbs every missile that enters it; the first missile decides its side:
// an enemy missile makes it an enemy, a player's missile an ally. As an enemy it steers at the player's
// target piece, digs holes in the player's planet without dying and destroys ally planes; as an ally it
// hunts the nearest enemy planet piece within `detectRange`, digs holes in it and destroys enemy planes.
// `maxStack` hits from the other side turn it neutral again, its tint fading from full red or green
// towards white as they land. It is never destroyed; once play has ended it digs and destroys nothing.
// Units: world units, degrees, seconds of scaled time. Main thread only.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CircleCollider2D;
class Collider2D;
class Destructible;
class Rigidbody2D;
class SpriteRenderer;

enum class BoseAirplaneState { Neutrality = 0, Enemy = 1, Ally = 2 };

class BoseAirplane : public Component {
  public:
    static constexpr float kNeutralSpeed = 1.f;
    static constexpr float kNeutralTurn = 100.f;  // degrees per second

    Ref<SpriteRenderer> sr;
    float explosionRange = 0.45f;
    float moveSpeed = 1.2f;
    BoseAirplaneState state = BoseAirplaneState::Neutrality;
    int maxStack = 2;
    int stack = 0;
    Ref<Rigidbody2D> r2d;
    Ref<CircleCollider2D> c2d;
    Vector3 targetPos{};
    float detectRange = 8.f;
    float detectIntervalTime = 0.3f;
    float rotateSpeed = 120.f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;

    void Hit(bool isEnemy);
    void ChangeState(BoseAirplaneState newState);
    // The tint of `s` with `stack` of `maxStack` hits taken.
    Color Tint(BoseAirplaneState s) const;
    void DestructibleCollision(Destructible* piece);
    std::array<Vector2, 3> GetEnemyLeftCenterRight() const;

  private:
    Routine FindEnemyPlanet();
    bool playOver_ = false;
    ScopedConnection clearConnection_;
};
