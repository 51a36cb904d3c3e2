// The floating damage numbers: DamageIndicatorMgr_UI (one per "Main" scene, found through
// Singleton<DamageIndicatorMgr_UI>) and DamageIndicator_UI (one number, a pooled world-space text).
//
// PopDamageIndicator(x, y, value, isCritical) shows `value` at the world point (x, y); negative values are
// ignored. The pool (named after the template, 20 copies, under the manager; it grows on demand) is made
// when the manager is created, so a hit in the scene's first frame already shows. A number reads the damage
// rounded to the nearest whole number (halves to even), "!" appended when critical (red, 1.5 × size, else
// white, 1 ×); it grows, rises 0.5 and drifts -0.25, 0 or +0.25 over 1 s, then shrinks and fades over
// 0.5 s and goes back to the pool: 1.5 s of scaled time in all. PopDamageIndicator is virtual so that
// tests can stand in for it. Units: world units, seconds. Main thread only.
#pragma once

#include <string>

#include "core/framework/Singleton.h"
#include "engine/core/Resources.h"

class ObjectPool;
namespace UI {
class WorldText;
}

class DamageIndicator_UI : public Component {
  public:
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kGrow = 1.f;
    static constexpr float kRise = 0.5f;
    static constexpr float kDrift = 0.25f;
    static constexpr float kShrink = 0.5f;

    Ref<UI::WorldText> damageText;

    void SetIndicator(float solidity, ObjectPool* objPool, bool isCritical);
    // The text of a number: the damage to the nearest whole number (halves to even), "!" when critical.
    static std::string DamageText(float damage, bool isCritical);
};

class DamageIndicatorMgr_UI : public Singleton<DamageIndicatorMgr_UI> {
  public:
    static constexpr int kPoolSize = 20;

    Template damageIndicatorPref;
    Ref<ObjectPool> pool;

    void Awake() override;
    virtual void PopDamageIndicator(float x, float y, float value, bool isCritical);

  private:
    void MakePool();
};
