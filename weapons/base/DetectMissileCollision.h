// DetectMissileCollision: the contact component of every projectile. It turns the physics engine's trigger
// contacts into the missile's contact operations by the other object's tag, decides from a planet piece's
// pixels whether a contact is solid, and owns Explosion(), the one way a projectile's blast reaches planets,
// planes and other missiles.
//
// Contacts (ignored while the missile is not in flight or already finishing):
// - began: a piece with the missile's target piece tag is remembered (`detectedPlanet`); when it is solid
//   at one of the missile's three leading points the missile gets MissileCollisionEnter (it fixes how many
//   layers it pierces and hits) and `isCollision`; a plane with the target plane tag gets
//   MissileCollision(Enemy); an object tagged "Missile" gets MissileCollision(Missile). Every beginning
//   contact clears `isFind` first.
// - lasting (every physics step; never for an installed missile): a target piece is hit again
//   (MissileCollision) while solid pixels remain under the collider (or, for a collider wider than the
//   blast, near its centre); before the first solid contact it is tested like a beginning one. Ally planes
//   ("Ally") get MissileCollision(MyPlane), enemy planes MissileCollision(Enemy), missiles
//   MissileCollision(Missile).
// - ended with a target piece: `isCollision` and `isFind` clear.
//
// Explosion(): with a live remembered piece the blast goes off against it (nothing at all when the missile
// is not `isCrashable`) and the result is true; else it is centred on the collider and false. The blast
// (radius GetExplosionRange()) hits every enemy plane in range (player missiles only), finishes every
// opposing missile in range that finishes on missile hits and every installed mine of the missile's own
// side, and holes every target piece in range (not for enemy missiles during the try-out), each at
// GetMissilePos against that piece: the collider centre pushed away from the piece's planet centre by
// 2 × range × clamp(piece solidity / missile solidity, 0, 0.6) (cap 1 during the first-run tutorial; a
// missile solidity of 0 or below counts as the cap, 0 / 0 as 0).
//
// The remembered piece is forgotten when the missile is launched again, so a reused missile never blasts
// against a planet of an earlier flight; between launches it is kept across contacts. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CircleCollider2D;
class Collider2D;
class Destructible;
class Enemy;
class ExplosionRange;
class Missile;

class DetectMissileCollision : public Component {
  public:
    static constexpr float kCraterCap = 0.6f;
    static constexpr float kTutorialCraterCap = 1.f;

    Ref<Destructible> detectedPlanet;
    Ref<ExplosionRange> explosionRange;
    Ref<Missile> missile;
    Ref<CircleCollider2D> c2d;
    bool isFind = false;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    bool Explosion();
    // The blast centre of `m` against `destructible` (world point).
    Vector2 GetMissilePos(Missile* m, Destructible* destructible) const;
    void ExplosionEnemy(const std::vector<Enemy*>& enemyList);
    void ExplosionMissile(std::vector<Missile*> missileList);
    void ExplosionPlanet(const std::vector<Destructible*>& planetList);

  private:
    // The collider's bounds centre (the object's position without a collider).
    Vector2 ColliderCenter() const;
    // Whether `piece` is solid at one of the missile's three leading points; sets `isFind` and
    // `isCollision` as the first solid contact requires and reports it to the missile.
    void TestFirstContact(Destructible* piece);
    bool InFlight() const;
};
