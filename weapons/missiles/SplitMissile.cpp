/*
 * Replaces a missile in flight with copies of itself, each with one split level fewer, until the
 * level reaches 0. OnEnable starts the timed split, and OnDisable stops it and restores the level
 * saved in Awake. LaunchCopy fills in a copy before activating it, because activation starts the
 * copy's own routine; the caller sets the velocity afterwards. ChildMissile does not split and
 * shares only the timed ending.
 */
#include "weapons/missiles/SplitMissile.h"

#include "core/framework/MyExtension.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/base/Shooter.h"
#include "world/planet/PlayContext.h"

namespace {

// A copy of `parent` from its own pool with `levels` split levels left, placed over the parent and
// launched; null when the pool gave nothing usable. Bonus flags are not handed on.
template <class M>
M* LaunchCopy(M& parent, int levels) {
    if (!parent.missilePool) return nullptr;
    GameObject* go = parent.missilePool->Pop();
    auto* copy = go ? go->template GetComponent<M>() : nullptr;
    if (!copy) return nullptr;
    // These fields must be in place before SetActive: OnEnable starts the split routine only with
    // a shooter and a pool, and the level left by OnDisable is the full one, not the reduced one
    // wanted here.
    copy->splitNum = levels;
    copy->isEnemy = parent.isEnemy;
    copy->getPowerUpItem = parent.getPowerUpItem;
    copy->shooter = parent.shooter;
    copy->missilePool = parent.missilePool;
    copy->location = parent.location;
    copy->shootPoint = parent.shootPoint;
    copy->centerTr = parent.centerTr;
    go->SetActive(true);
    Transform* from = parent.transform();
    // The pose is copied after activation, so nothing done while enabling the copy can override
    // it.
    go->transform()->SetPosition(from->position());
    go->transform()->SetRotation(from->rotation());
    go->transform()->SetLocalScale(from->localScale());
    return copy;
}

Vector2 VelocityOf(const Missile& m) {
    // A missile without a body counts as being at rest.
    return m.rigidbody2D ? m.rigidbody2D->velocity : Vector2{};
}

void SetVelocity(Missile& m, Vector2 v) {
    if (m.rigidbody2D) m.rigidbody2D->velocity = v;
}

}  // namespace

// --- SplitMissile ------------------------------------------------------------------------------------------

void SplitMissile::Awake() {
    Missile::Awake();
    originSplitNum = splitNum;
}

void SplitMissile::OnEnable() {
    Missile::OnEnable();
    if (shooter && missilePool) StartRoutine(SplitRoutine());
}

void SplitMissile::OnDisable() {
    Missile::OnDisable();
    // Ends a split that is still waiting, so it cannot go off in the next flight of this pooled
    // object.
    StopAllRoutines();
    // However it ended, the next launch of this copy splits fully.
    splitNum = originSplitNum;
}

float SplitMissile::SplitIntervalTime() const {
    return PlayContext::IsPreview() ? previewSplitIntervalTime : splitIntervalTime;
}

void SplitMissile::Split() {
    // Does not split at once: it starts the same wait and checks as a launch does.
    StartRoutine(SplitRoutine());
}

Routine SplitMissile::SplitRoutine() {
    co_await WaitForSeconds(SplitIntervalTime());
    // A shooter that is gone could not arm the copies: the missile flies on whole.
    if (splitNum <= 0 || !IsFlying() || !shooter) co_return;
    // A missile with splitNum 2 becomes two copies with 1, and those become four with 0, which do
    // not split.
    const int levels = splitNum - 1;
    // Just the speed is kept from the parent; the direction of each copy comes from its launch
    // point.
    const float speed = VelocityOf(*this).magnitude();
    Ref<Transform> dirs[2] = {missilePoint_1, missilePoint_2};
    for (const Ref<Transform>& dir : dirs) {
        SplitMissile* copy = LaunchCopy(*this, levels);
        if (!copy) continue;
        // A missing launch point falls back to the parent's own up axis, so the copy is still
        // launched.
        Vector2 up = dir ? dir->up() : transform()->up();
        SetVelocity(*copy, up * speed);
    }
    // The parent ends last, because LaunchCopy reads its pose, pool and shooter for each copy.
    DestroyMissile();
}

void SplitMissile::DestroyMissile() {
    OutOfScreenInit();
}

void SplitMissile::InitMissile() {
    Missile::InitMissile();
}

// --- CircleSplitMissile ------------------------------------------------------------------------------------

void CircleSplitMissile::Awake() {
    Missile::Awake();
    baseSplitNum = splitNum;
}

void CircleSplitMissile::OnEnable() {
    Missile::OnEnable();
    if (shooter && missilePool) StartRoutine(BurstRoutine());
}

void CircleSplitMissile::OnDisable() {
    Missile::OnDisable();
    StopAllRoutines();
    splitNum = baseSplitNum;
}

float CircleSplitMissile::StartSplitTime() const {
    return PlayContext::IsPreview() ? preview_startSplitTime : startSplitTime;
}

Routine CircleSplitMissile::BurstRoutine() {
    // Tested before the wait, so a copy at level 0 starts no timer and simply flies on.
    if (splitNum <= 0) co_return;
    co_await WaitForSeconds(StartSplitTime());
    // Tested again after the wait, as the missile may have ended or lost its shooter meanwhile.
    if (!IsFlying() || !shooter) co_return;
    const int levels = splitNum - 1;
    // Velocity and axis are read once, so all copies of a burst share the same starting values.
    const Vector2 velocity = VelocityOf(*this);
    const Vector2 up = transform()->up();
    for (int i = 0; i < childNum; ++i) {
        CircleSplitMissile* copy = LaunchCopy(*this, levels);
        if (!copy) continue;
        // Each copy first takes the parent's whole velocity and then a push of `power` along the
        // up axis turned by RayAngle(i), so the burst travels on with the parent's motion.
        SetVelocity(*copy, velocity);
        if (copy->rigidbody2D)
            copy->rigidbody2D->AddForce(Extension::MyExtension::Rotate(up, static_cast<float>(RayAngle(i))) *
                                        power);
    }
    DestroyMissile();
}

void CircleSplitMissile::DestroyMissile() {
    // Ends through PushMissile, whereas the other two kinds here end through OutOfScreenInit.
    PushMissile();
}

void CircleSplitMissile::InitMissile() {
    Missile::InitMissile();
}

// --- ChildMissile ------------------------------------------------------------------------------------------

void ChildMissile::OnEnable() {
    Missile::OnEnable();
    // Without a shooter and a pool no timer starts, so the child does not end by age.
    if (shooter && missilePool) StartRoutine(LifeRoutine());
}

void ChildMissile::OnDisable() {
    Missile::OnDisable();
    // Stops the life timer of a child that ended early, for example by a hit; left running, it
    // could cut short the object's next flight.
    StopAllRoutines();
}

Routine ChildMissile::LifeRoutine() {
    co_await WaitForSeconds(alliveTime);
    DestroyMissile();
}

void ChildMissile::DestroyMissile() {
    OutOfScreenInit();
}
