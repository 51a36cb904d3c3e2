#include "weapons/effects/FireAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {
float BurstSize(PlanetSize size) {
    switch (size) {
        case PlanetSize::Small:
            return 5.f;
        case PlanetSize::Middle:
            return 7.f;
        case PlanetSize::Big:
            return 12.f;
        case PlanetSize::Biggest:
            return 20.f;
    }
    return 0.f;
}
}  // namespace

void FireAnim::Init(float seconds, PlanetSize pSize, ObjectPool* returnPool) {
    if (float a = BurstSize(pSize); a > 0.f)
        transform()->SetLocalScale({a, a, 5.f});
    else
        Log::Error("Not found eqaul size");
    time = seconds;
    pool = returnPool;
    isInit = true;
}

void FireAnim::OnEnable() {
    if (!isInit) return;
    if (auto* sr = GetComponent<SpriteRenderer>()) {
        sr->color = Color{1.f, 1.f, 1.f, kStartAlpha};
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
