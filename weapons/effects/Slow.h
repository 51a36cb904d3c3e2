// Slow: the pooled slow field an installation sets down (a trigger area). For `alliveTime` seconds of
// scaled time it slows the opposing side: a player field divides the speed of the enemy planes inside by
// `slowRatio` (given back when they leave or the field ends) and an enemy field does so for ally planes;
// an opposing missile that enters is slowed for good (SetSpeed(1 / slowRatio)). "Slow" repeats while it
// lasts. It never touches planes of its own side. It ends (InitMissile: inactive, back to `objectPool`)
// after its life or when play ends, and lets go of every plane it holds when it deactivates. A copy
// without `objectPool` stays inert. Main thread only.
#pragma once

#include <vector>

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class Enemy;
class MyPlane;

class Slow : public Component {
  public:
    static constexpr const char* kSound = "Slow";
    static constexpr float kSoundGap = 0.7f;

    bool isEnemy = false;
    Ref<ObjectPool> objectPool;
    float alliveTime = 3.f;
    float slowRatio = 2.f;
    std::vector<Ref<Enemy>> slowEnemies;
    std::vector<Ref<MyPlane>> slowMyPlanes;

    const char* TargetTagName() const { return isEnemy ? "Ally" : "Enemy"; }
    void InitMissile();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

  private:
    Routine Life();
    Routine Sound();
    ScopedConnection clearConnection_;
};
