// AbilityItem_Infinity: the endless ability pickup a destroyed boss leaves (AbilitySpawn_Infinity). It is
// not caught: from its start it flies to the lower-left corner of the view over 2 s (out-cubic) while its
// icon and frame fade out over 1.3 s (in-quart); 1.5 s after the start it arrives: the ability goes to the
// endless registry (a HUD slot) and gets the same pick effects as a card pick (AbilitySelect_UI), once.
// One frame later the pickup removes itself. A pickup still in flight when the run ends applies nothing
// and goes. The frame shows the ability's tier: level_1 for tier 0 (and any unknown tier), level_2 for 1,
// level_3 for 2. Units: world units, seconds of scaled time (a pause holds it in flight). Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/AbilityInfo.h"
#include "engine/core/Component.h"

class Sprite;
class SpriteRenderer;

class AbilityItem_Infinity : public Component {
  public:
    static constexpr float kFlightTime = 2.f;
    static constexpr float kFadeTime = 1.3f;
    static constexpr float kArrivalWait = 1.5f;

    Ref<SpriteRenderer> itemSr;
    std::shared_ptr<AbilityInfo> info;
    Ref<SpriteRenderer> bg;
    std::shared_ptr<Sprite> level_1;
    std::shared_ptr<Sprite> level_2;
    std::shared_ptr<Sprite> level_3;

    void Init(std::shared_ptr<AbilityInfo> ability);
    void Start() override;
    // The arrival: the ability is held and its pick effects happen (once).
    void ApplyAbility();
    bool IsApplied() const { return applied_; }

  private:
    Routine Flight();
    bool applied_ = false;
};
