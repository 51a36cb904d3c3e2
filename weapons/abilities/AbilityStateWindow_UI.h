// AbilityStateWindow_UI and AbilityStateSlot_UI: the play HUD's row of held abilities. SetAbility(info)
// adds one slot, a copy of `slotPref` under the window, that grows in over 0.5 s of scaled time (a slot
// added while play is paused grows once it resumes). A slot shows the ability's icon in the frame of its
// tier: level_1 for tier 0 (and any unknown tier), level_2 for 1, level_3 for 2. Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/AbilityInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class Sprite;
namespace UI {
class Image;
}

// The frame of an ability of `tier`: level_2 for 1, level_3 for 2, level_1 for 0 and any other tier.
const std::shared_ptr<Sprite>& TierFrame(int tier, const std::shared_ptr<Sprite>& level_1,
                                         const std::shared_ptr<Sprite>& level_2,
                                         const std::shared_ptr<Sprite>& level_3);

class AbilityStateSlot_UI : public Component {
  public:
    Ref<UI::Image> iconImage;
    Ref<UI::Image> bg;
    std::shared_ptr<Sprite> level_1;
    std::shared_ptr<Sprite> level_2;
    std::shared_ptr<Sprite> level_3;
    std::string fileName;  // the ability shown

    void SetIcon(const AbilityInfo& info);
};

class AbilityStateWindow_UI : public Component {
  public:
    static constexpr float kGrowTime = 0.5f;

    Template slotPref;

    // The new slot, or null without a slot template.
    AbilityStateSlot_UI* SetAbility(const AbilityInfo& info);
};
