// DelayedBonusShot: the trigger of the variants whose bonus shot follows 0.1 s later (the homing, two-muzzle,
// child-pool and two-child-pool shooters). A variant S provides Volley(dragPower, isBonus, bonusValue),
// PlayShotAnim() and the fields tmpPowerUp and a drag-power store named by `Drag`.
//
// Trigger: refused while reloading outside the try-out; the power-up flag as it was is kept for the shot
// and its bonus; the volley; the bonus routine; the launcher animation; Reload. The bonus routine: for a
// player shooter holding its mount category's bonus ability, 0.1 s (scaled) later the volley again as a
// bonus shot; then, in every case, a held power-up is cleared. A shooter deactivated during the wait loses
// the bonus and keeps its power-up for the next trigger.
#pragma once

#include "engine/core/Routine.h"
#include "world/planet/PlayContext.h"

namespace DelayedBonusShot {

inline constexpr float kBonusDelay = 0.1f;

template <class S, float S::*Drag>
Routine Bonus(S* s) {
    std::shared_ptr<AbilityInfo> bonus = s->GetBonusAbilityInfo();
    if (!s->isEnemy && bonus) {
        const float value = PlayContext::AbilityValue(*bonus);
        co_await WaitForSeconds(kBonusDelay);
        s->Volley(s->*Drag, true, value);
    }
    if (s->tmpPowerUp) s->SetPowerUpItem(false);
}

template <class S, float S::*Drag>
void Trigger(S& s, float dragPower) {
    if (s.reloading && !PlayContext::IsPreview()) return;
    s.tmpPowerUp = s.getPowerUpItem;
    s.Volley(dragPower, false, 0.f);
    s.*Drag = dragPower;
    s.StartRoutine(Bonus<S, Drag>(&s));
    s.PlayShotAnim();
    s.Reload();
}

}  // namespace DelayedBonusShot
