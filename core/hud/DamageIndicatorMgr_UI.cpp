/*
 * Shows damage as short-lived texts taken from a pool. PopDamageIndicator makes sure the pool
 * exists, then places and activates a number and hands it to SetIndicator, which starts the
 * tweens. The growth tween's completion starts the shrink and fade, and the end of the fade
 * returns the number to the pool.
 */
#include "core/hud/DamageIndicatorMgr_UI.h"

#include <cmath>

#include "core/framework/ObjectPool.h"
#include "core/framework/PoolMgr.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WorldText.h"

std::string DamageIndicator_UI::DamageText(float damage, bool isCritical) {
    // nearbyint rounds halves to even under the default rounding mode.
    std::string text = std::to_string(static_cast<long long>(std::nearbyint(damage)));
    // So 2.5 reads "2", 3.5 reads "4" and a critical 3.5 reads "4!".
    if (isCritical) text += "!";
    return text;
}

void DamageIndicator_UI::SetIndicator(float solidity, ObjectPool* objPool, bool isCritical) {
    Transform* tr = transform();
    // A reused number still has the state its last animation left, so scale, text and colour are
    // set afresh.
    tr->SetLocalScale({0.5f, 0.5f, 0.5f});
    UI::WorldText* text = damageText.get();
    if (text) {
        text->text = DamageText(solidity, isCritical);
        text->color = Color::clear();
        UI::DOColor(text, isCritical ? Color::red() : Color::white(), kFadeIn);
    }
    float target = isCritical ? 1.5f : 1.f;
    // Held as Refs because the pool or the number may be destroyed before the tweens end.
    Ref<ObjectPool> pool = objPool;
    Ref<GameObject> self = gameObject();
    DOScale(tr, Vector3{target, target, 0.f}, kGrow)->OnComplete([tr, text, pool, self] {
        DOScale(tr, 0.5f, kShrink);
        auto back = [pool, self] {
            if (!self) return;
            if (pool) pool->Push(self.get());
            // Push leaves the object active, so it is hidden here, even when the pool is gone.
            self->SetActive(false);
        };
        if (text)
            UI::DOFade(text, 0.f, kShrink)->OnComplete(back);
        else
            back();
    });
    DOMoveY(tr, kRise, kGrow)->SetRelative()->SetEase(Ease::Linear);
    // The upper bound is exclusive, so the factor is -1, 0 or 1.
    float drift = static_cast<float>(Random::Range(-1, 2)) * kDrift;
    DOMoveX(tr, drift, kGrow)->SetRelative()->SetEase(Ease::InQuad);
}

void DamageIndicatorMgr_UI::Awake() {
    MakePool();
}

void DamageIndicatorMgr_UI::MakePool() {
    PoolMgr* pools = PoolMgr::Instance();
    // Does nothing while a pool is live or the template cannot build, which makes it cheap to call
    // for each hit.
    if (pool || !pools || !damageIndicatorPref.build) return;
    pool = pools->CreatePool(damageIndicatorPref.name, damageIndicatorPref, kPoolSize, transform());
}

void DamageIndicatorMgr_UI::PopDamageIndicator(float x, float y, float value, bool isCritical) {
    if (value < 0.f) return;
    // A template given after creation still gets its pool.
    MakePool();
    if (!pool) return;
    GameObject* number = pool->Pop();
    // Placed before SetIndicator, whose rise and drift are relative to this position.
    number->transform()->SetPosition({x, y, 0.f});
    number->SetActive(true);
    if (auto* indicator = number->GetComponent<DamageIndicator_UI>())
        indicator->SetIndicator(value, pool.get(), isCritical);
}
