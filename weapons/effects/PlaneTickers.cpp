/*
 * Drives two tickers that ride on an enemy plane and hit it at intervals until a counter runs out
 * or the plane is gone. The set-up call must come before activation, because OnEnable starts the
 * ticking only when a pool is set. Update moves the ticker while Ticking counts, and Init clears
 * the target, count and pool so that a reused copy starts blank.
 */
#include "weapons/effects/PlaneTickers.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "world/planes/Enemy.h"

namespace {
bool Alive(const Ref<Enemy>& e) {
    return e && e->gameObject()->activeInHierarchy();
}
void Follow(Component& ticker, const Ref<Enemy>& e) {
    // Once the plane is inactive the ticker stays at its last position until Ticking next checks
    // and returns it.
    if (Alive(e)) ticker.transform()->SetPosition(e->transform()->position());
}
}  // namespace

// --- Ice ---------------------------------------------------------------------------------------------------

void Ice::SetIce(Enemy* target, ObjectPool* pool, int num, float) {
    targetEnemy = target;
    icePool = pool;
    freezeNum = num;
}

void Ice::OnEnable() {
    if (!icePool) return;
    StartRoutine(Ticking());
}

void Ice::Update() {
    Follow(*this, targetEnemy);
}

Routine Ice::Ticking() {
    co_await NextFrame();
    while (freezeNum > 0) {
        --freezeNum;
        if (!Alive(targetEnemy)) {
            Init();
            co_return;
        }
        Freeze(targetEnemy.get());
        // The wait follows the hit: with a count of 3 and 0.5 s, a plane that stays active is hit
        // at about 0, 0.5 and 1 s, and the ticker goes back at 1.5 s.
        co_await WaitForSeconds(freezeIntervalTime);
    }
    Init();
}

void Ice::Freeze(Enemy* e) {
    if (changeAnim && !changeAnim->spriteGroups.empty()) changeAnim->Play(0);
    Hit(0.f, e);
}

void Ice::Hit(float, Enemy* enemy) {
    if (enemy) enemy->Hit();
}

void Ice::Init() {
    StopAllRoutines();
    targetEnemy = nullptr;
    freezeNum = 0;
    // The pool is kept in a local because the field is cleared before the push; the empty field
    // keeps a later activation without SetIce idle.
    ObjectPool* pool = icePool.get();
    icePool = nullptr;
    gameObject()->SetActive(false);
    if (pool) pool->Push(gameObject());
}

// --- Poison ------------------------------------------------------------------------------------------------

void Poison::SetPoison(Enemy* target, ObjectPool* pool, int num, float) {
    targetEnemy = target;
    poisonPool = pool;
    poisonNum = num;
}

void Poison::OnEnable() {
    if (!poisonPool) return;
    isInit = false;
    StartRoutine(Ticking());
}

void Poison::Update() {
    Follow(*this, targetEnemy);
}

Routine Poison::Ticking() {
    co_await NextFrame();
    while (poisonNum > 0) {
        // The wait comes before the hit here: a count of 3 at 0.5 s falls at about 0.5, 1 and 1.5
        // s, and the ticker returns right after the last.
        co_await WaitForSeconds(freezeIntervalTime);
        --poisonNum;
        if (!Alive(targetEnemy)) {
            Init();
            co_return;
        }
        Poisoning(targetEnemy.get());
    }
    Init();
}

void Poison::Poisoning(Enemy* enemy) {
    Hit(0.f, enemy);
}

void Poison::Hit(float, Enemy* enemy) {
    if (enemy) enemy->Hit();
}

void Poison::Init() {
    // A second call stops here, so the ticker is not pushed twice; OnEnable lowers the flag for
    // the next use.
    if (isInit) return;
    isInit = true;
    StopAllRoutines();
    poisonNum = 0;
    ObjectPool* pool = poisonPool.get();
    poisonPool = nullptr;
    targetEnemy = nullptr;
    gameObject()->SetActive(false);
    if (pool) pool->Push(gameObject());
}
