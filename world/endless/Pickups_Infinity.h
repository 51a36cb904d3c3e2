// The endless item pickups the spawner's item table drops. Each is touched when a piece of the player's
// planet ("AllyDestructible") meets it: it applies its effect, plays "BonusPlanet" and removes itself, at
// most once. A pickup that leaves the view is removed.
//
// - Recovery_Infinity: shows the passive holder's repair glow and grows back the touched piece (and what
//   hangs below it) by ten steps.
// - Shield_Infinity: raises the player's shield (found under the touched piece's root, inactive ones
//   included) for shieldTime seconds.
// - Booster_Infinity: shows the cooldown animation and makes every active shooter of the planet reload
//   `value` times as fast for `time` seconds.
// - KnockBackItem_Infinity: releases a knock-back wave (knockBackPref) where it was caught.
// A planet without a shield or without shooters gets nothing, with one warning; the pickup is still used.
// Pickups still on the field when the run ends go with it (EndlessRun::GoAtTheEnd). Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace EndlessRun {
// Removes `owner`'s object when the run ends (StageMgr.StageClearEvent); nothing without a stage hub.
void GoAtTheEnd(Component& owner);
}  // namespace EndlessRun

class Pickup_Infinity : public Component {
  public:
    static constexpr const char* kSound = "BonusPlanet";

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void Update() override;
    bool IsUsed() const { return used_; }

  protected:
    virtual void Apply(Transform* touched) = 0;
    static void WarnOnce(bool& warned, const char* text);

  private:
    bool used_ = false;
};

class Recovery_Infinity : public Pickup_Infinity {
  public:
    static constexpr int kSteps = 10;

  protected:
    void Apply(Transform* touched) override;
};

class Shield_Infinity : public Pickup_Infinity {
  public:
    float shieldTime = 5.f;

  protected:
    void Apply(Transform* touched) override;
};

class Booster_Infinity : public Pickup_Infinity {
  public:
    float value = 2.f;
    float time = 5.f;

  protected:
    void Apply(Transform* touched) override;
};

class KnockBackItem_Infinity : public Pickup_Infinity {
  public:
    Template knockBackPref;

  protected:
    void Apply(Transform* touched) override;
};
