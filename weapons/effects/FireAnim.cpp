/*
 * Shows a timed burst that returns itself to a pool. Init stores the settings that OnEnable reads,
 * so it must come before the activation; Burn then waits out the time and calls Destroy.
 */
#include "weapons/effects/FireAnim.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "weapons/effects/OverlayScale.h"

namespace {
constexpr std::array<float, 4> kBurstSizes{5.f, 7.f, 12.f, 20.f};
}  // namespace

void FireAnim::Init(float seconds, PlanetSize pSize, ObjectPool* returnPool) {
    OverlayScale::Apply(*transform(), pSize, kBurstSizes);
    time = seconds;
    pool = returnPool;
    isInit = true;
}

void FireAnim::OnEnable() {
    if (!isInit) return;
    if (auto* sr = GetComponent<SpriteRenderer>()) {
        sr->color = Color{1.f, 1.f, 1.f, kStartAlpha};
        // For a time of 4 s the sprite holds for 2 s and fades for 2 s, ending together with Burn.
        // Without a sprite renderer the fade is left out, but Burn still runs.
        Tween::ToBlendable<Color>(
            sr, [sr] { return sr->color; }, [sr](Color c) { sr->color = c; }, Color::clear(), time * 0.5f)
            ->SetDelay(time * 0.5f);
    }
    StartRoutine(Burn());
}

void FireAnim::OnDisable() {
    // A burst cut short must not carry its fade into its next burn.
    if (auto* sr = GetComponent<SpriteRenderer>()) Tween::Kill(sr);
}

Routine FireAnim::Burn() {
    co_await WaitForSeconds(time);
    Destroy();
}

void FireAnim::Destroy() {
    isInit = false;
    if (pool) pool->Push(gameObject());
    gameObject()->SetActive(false);
}
