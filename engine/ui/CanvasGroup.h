// CanvasGroup: settings for a whole UI subtree. alpha multiplies the drawing of every graphic below (and of
// nested groups); interactable false makes every Button below refuse presses; blocksRaycasts false lets
// presses go through every graphic below, to whatever lies under them or to the play field. A group with
// ignoreParentGroups starts afresh, as if no group were above it. An alpha of 0 hides the drawing but not
// the raycasts: use blocksRaycasts for that. A disabled group has no effect.
#pragma once

#include "engine/core/Component.h"

namespace UI {

class CanvasGroup : public Component {
  public:
    CanvasGroup() { AddKind(ComponentKind::CanvasGroup); }
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on `t` and above it.
    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect On(const Transform* t);
};

}  // namespace UI
