// Tail, TailFire, TailIce: the segments a trail missile drops behind it. A segment destroys the planes of
// the other side that begin to touch it (an enemy's segment the player's ally planes, the player's
// segment enemy planes, then the death-nova ability for a player's segment) and lives on; it never
// touches planets or missiles. Each keeps its dropping shooter (by Ref) and the side that shooter had at
// the drop, so a segment that outlives its missile and shooter keeps working as it was launched.
// - Tail: lives `alliveTime` seconds of scaled time.
// - TailFire: plays "Fire", burns 3 s, then shrinks to a third and fades out over 2 s, and ends 0.5 s
//   later (5.5 s in all; `alliveTime` unused).
// - TailIce: plays its animation groups 0 and 1 and ends (`alliveTime` unused).
// A segment activated without a pool (prewarming) does nothing. Main thread only.
#pragma once

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class Collider2D;
class Shooter;
class SpriteChangeAnim;

class Tail : public Component {
  public:
    float alliveTime = 1.f;
    Ref<ObjectPool> tailPool;
    Ref<Shooter> shooter;
    bool isEnemy = false;  // the dropping shooter's side at the drop

    void SetTail(ObjectPool* pool, Vector3 position, Shooter* by, float life);
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    virtual void InitTail();
    virtual Routine Destroy();
};

class TailFire : public Tail {
  public:
    static constexpr float kBurnTime = 3.f;
    static constexpr float kFadeTime = 2.f;
    static constexpr float kEndWait = 0.5f;
    static constexpr const char* kSound = "Fire";

    Vector3 originScale{1.f, 1.f, 1.f};

    void Awake() override;
    void OnEnable() override;
    void InitTail() override;
    Routine Destroy() override;
};

class TailIce : public Tail {
  public:
    Ref<SpriteChangeAnim> anim;

    void Awake() override;
    void OnEnable() override;
    void InitTail() override;
};
