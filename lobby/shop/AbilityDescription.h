// AbilityDescription: the bubble the ability roulette opens under a tapped cell: the ability's name and what
// it does at its level, or "???" and "Locked" while it is locked. Its window sits at the position it was
// authored at, moved right (column 0) or left (column 4) by a 2.8th of its width so that it stays on screen.
// OpenAnim scales the bubble up over 0.2 s (ease out back); CloseAnim forgets the grid's open ability and
// scales it down (ease in back). A tap on the bubble (a UI::Button on its object) closes it. It starts
// closed (scale 0). Scaled time; main thread only.
#pragma once

#include "core/catalogue/AbilityInfo.h"
#include "engine/core/Component.h"

class AbilityGrid;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI

class AbilityDescription : public Component {
  public:
    static constexpr float kAnimTime = 0.2f;
    static constexpr float kEdgeShift = 2.8f;

    Ref<AbilityGrid> ag;
    Ref<UI::Text> descriptionText;
    Ref<UI::Text> nameText;
    Ref<UI::RectTransform> descriptionWindowRt;
    Vector2 originLocalpos;

    void Awake() override;
    void OpenAnim();
    void CloseAnim();
    void SetDescription(const AbilityInfo& info, int col);
    bool IsOpen() const;
};
