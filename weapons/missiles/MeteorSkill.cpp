/*
 * Runs one shower per activation: OnEnable switches the child meteors on, and Update polls until
 * none is active, then clears the bonus state and returns the shower to its pool. `launched_`
 * links the two, so Update ignores a shower that started nothing.
 */
#include "weapons/missiles/MeteorSkill.h"

#include <algorithm>

#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "weapons/missiles/MeteorMissile.h"
#include "world/planet/PlayContext.h"

void MeteorSkill::OnEnable() {
    launched_ = false;
    if (!skillPool) return;
    const size_t n = missileList.size();
    // With 4 meteors a plain shot launches 3 and a bonus shot 4. The n > 0 test keeps the unsigned
    // n - 1 from wrapping on an empty list.
    const size_t count = isBonusMissile ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < count; ++i) {
        MeteorMissile* meteor = missileList[i].get();
        if (!meteor) continue;
        if (isBonusMissile && i + 1 == n) {
            meteor->isBonusMissile = true;
            meteor->bonuseMissileValue = info ? PlayContext::AbilityValue(*info) : 0.f;
        }
        meteor->gameObject()->SetActive(true);
        launched_ = true;
    }
}

void MeteorSkill::Update() {
    if (!launched_) return;
    const bool flying = std::any_of(missileList.begin(), missileList.end(), [](const Ref<MeteorMissile>& m) {
        return m && m->gameObject()->activeSelf();
    });
    if (flying) return;
    launched_ = false;
    // Cleared before the push, so the next user of this shower does not inherit the bonus.
    isBonusMissile = false;
    info = nullptr;
    gameObject()->SetActive(false);
    if (skillPool) skillPool->Push(gameObject());
}
