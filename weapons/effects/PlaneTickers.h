// Ice and Poison: the per-plane tickers a weapon may attach to an enemy plane. Each follows its plane and
// hits it (Enemy::Hit, which destroys a plane at once) a set number of times, `freezeIntervalTime` seconds
// of scaled time apart; a plane that is gone, or the count spent, returns the ticker to its pool (once).
// Ice hits at once, one frame after activation (and plays `changeAnim` group 0); Poison hits first one
// interval after that. The damage values are accepted and not used. A ticker activated without its set-up
// (prewarming) does nothing. Main thread only.
#pragma once

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class Enemy;
class SpriteChangeAnim;

class Ice : public Component {
  public:
    Ref<ObjectPool> icePool;
    Ref<Enemy> targetEnemy;
    int freezeNum = 0;
    float freezeIntervalTime = 0.5f;
    Ref<SpriteChangeAnim> changeAnim;

    void SetIce(Enemy* target, ObjectPool* pool, int num, float iceDamage);
    void OnEnable() override;
    void Update() override;
    void Freeze(Enemy* e);
    void Hit(float damage, Enemy* enemy);
    void Init();

  private:
    Routine Ticking();
};

class Poison : public Component {
  public:
    Ref<ObjectPool> poisonPool;
    Ref<Enemy> targetEnemy;
    int poisonNum = 0;
    float freezeIntervalTime = 0.5f;
    bool isInit = false;

    void SetPoison(Enemy* target, ObjectPool* pool, int num, float poisonDamage);
    void OnEnable() override;
    void Update() override;
    void Poisoning(Enemy* enemy);
    void Hit(float damage, Enemy* enemy);
    void Init();

  private:
    Routine Ticking();
};
