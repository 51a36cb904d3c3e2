/*
 * Starts one routine that checks the object before its end-of-frame wait but the axis and freeze
 * after it, just before turning.
 */
#include "world/enemies/RotateAroundEnemy.h"

#include "engine/core/Time.h"
#include "world/enemies/EnemyAutoAim.h"

void RotateAroundEnemy::Start() {
    StartRoutine(RotateAxis());
}

Routine RotateAroundEnemy::RotateAxis() {
    co_await NextFrame();
    while (gameObject()->activeInHierarchy()) {
        co_await WaitForEndOfFrame();
        if (axis && !EnemyAutoAim::IsPlanetFrozen(*this)) axis->Rotate(rotateSpeed * Time::deltaTime());
    }
}
