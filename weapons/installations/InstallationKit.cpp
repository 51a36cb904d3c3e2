/*
 * These helpers keep no state of their own and are called at the turning points of a deployment:
 * choosing the wait, stopping the body, righting it, slowing it and drawing a child. The ones that
 * move the body do nothing without a Rigidbody2D. PopChild leaves activation to its caller, so
 * launch-specific fields can still be set before the child's OnEnable runs.
 */
#include "weapons/installations/InstallationKit.h"

#include <cmath>

#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "weapons/base/Missile.h"
#include "world/planet/PlayContext.h"

namespace InstallationKit {

float FlightTime(float normal, float preview) {
    return PlayContext::IsPreview() ? preview : normal;
}

void Anchor(Missile& missile) {
    if (!missile.rigidbody2D) return;
    missile.rigidbody2D->velocity = Vector2::zero();
    missile.rigidbody2D->angularVelocity = 0.f;
    missile.rigidbody2D->gravityScale = 0.f;
}

void TurnUpright(Transform& t, float seconds) {
    float current = t.localRotation();
    // The nearest multiple of 360 is at most half a turn away: 350 goes on 10 degrees to 360, and
    // 190 goes on to 360 instead of back to 0.
    float target = std::round(current / 360.f) * 360.f;
    DOLocalRotate(&t, target, seconds);
}

void ScaleSpin(Missile& missile, bool isSet, float& rotateSpeed, float ratio) {
    if (!missile.rigidbody2D) return;
    missile.rigidbody2D->velocity *= ratio;
    if (isSet) missile.rigidbody2D->angularVelocity *= ratio;
    // A zero ratio stops the body but keeps the rate, because a rate multiplied down to 0 could
    // not be scaled up again.
    if (ratio != 0.f) rotateSpeed *= ratio;
}

Missile* PopChild(const Missile& parent, ObjectPool* pool) {
    if (!pool) return nullptr;
    GameObject* go = pool->Pop();
    Missile* child = go ? go->GetComponent<Missile>() : nullptr;
    if (!child) return nullptr;
    child->shooter = parent.shooter;
    child->isEnemy = parent.isEnemy;
    child->missilePool = pool;
    child->location = parent.location;
    child->centerTr = parent.centerTr;
    child->baseMgr = parent.baseMgr;
    child->getPowerUpItem = parent.getPowerUpItem;
    child->isBonusMissile = parent.isBonusMissile;
    child->bonuseMissileValue = parent.bonuseMissileValue;
    return child;
}

bool PlayEnded() {
    StageMgr* stage = StageMgr::Instance();
    return stage && stage->endStage;
}

}  // namespace InstallationKit
