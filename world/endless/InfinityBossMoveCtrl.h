// InfinityBossMoveCtrl: the endless boss's steering, ramming and drop, on the boss template's root.
//
// Each physics step it flies forward along its up axis at moveSpeed and turns towards the player's target
// piece (EnemyMgr::targetDestructible), faster the more the target lies to its side; frozen (DontMove) or
// after ramming it stands still. Touching a piece of the player's planet or a mounted shooter with solid
// boss pixels (its pieces relay their contacts here), once, and not while it is dying already: unless the
// player's shield is up, the ramming explosion (a hole of explosionRange in every player piece in reach,
// "MineExplosion"), then the boss dies as a planet. Overlapping freezes last until the last one ends. When
// the boss goes during a run it leaves an ability pickup where it was (SpawnMgr_Infinity.abilitySpawn), or
// an item of the endless item table once no ability is left to give; destroyed at the end of the run or with
// the scene it leaves nothing. Units: world units, degrees, seconds of scaled time. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "world/endless/IFreeze.h"

class Destructible;
class DestroyPlanet;
class Rigidbody2D;

class InfinityBossMoveCtrl : public Component, public IFreeze {
  public:
    float moveSpeed = 0.6f;
    float rotSpeed = 40.f;
    Ref<Rigidbody2D> r2d;
    float explosionRange = 1.f;
    Ref<Destructible> planet;
    Ref<DestroyPlanet> destroyPlanet;
    Template explosionEffect;
    Ref<Destructible> skinDestructible;
    bool isDestroy = false;
    bool isFreeze = false;
    int dontMoveCnt = 0;

    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnDestroy() override;
    void DontMove(float slowTime) override;
    void Explosion();
    void Destroy();
    // The turn rate towards `target` for a boss at `position` whose up axis is `up` (degrees per second).
    static float TurnRate(Vector2 position, Vector2 up, Vector2 target, float rotSpeed);

  private:
    void Touch(Collider2D* other);
};
