// HomingMissile: 0.3 s after launch, and then every `targetDetectTimeInterval` s, it looks within
// `targetDetectRange` of itself for the nearest planet piece or plane of its target side (a piece is aimed
// at through its planet's centre); a search that finds nothing keeps the last target. Every physics step
// it steers at a live target, turning fastest when the target is at a right angle, and flies at `speed`
// along its nose; without one it faces its velocity like any missile. It finishes after `alliveTime` s of
// physics time. SetSpeed(ratio) scales speed and turning (0 also ends steering for the flight); InitSpeed
// restores them. Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class HomingMissile : public Missile {
  public:
    static constexpr float kFirstSearchWait = 0.3f;

    Ref<Transform> targetTr;
    float speed = 5.f;
    float originSpeed = 5.f;
    float rotateSpeed = 200.f;
    float originRotateSpeed = 200.f;
    float targetDetectRange = 4.f;
    float targetDetectTimeInterval = 0.25f;
    float alliveTime = 4.f;
    float spendTime = 0.f;
    bool availableHoming = true;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void InitMissile() override;
    void SetSpeed(float ratio) override;
    void InitSpeed() override;

    // One search: the new target, or the current one when nothing is in range.
    void SearchTarget();

  private:
    Routine TargetRoutine();
};
