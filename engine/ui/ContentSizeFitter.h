// ContentSizeFitter: sizes its own RectTransform to what it holds, per axis: Unconstrained leaves the axis
// alone; PreferredSize takes the preferred size of the object's layout group, text or sprite (see
// LayoutGroup::PreferredOf). A scroll view's content with a layout group and a fitter grows with its items.
// Applied by the UI system before the layout group on the same object, parents first.
#pragma once

#include "engine/core/Component.h"

namespace UI {

class ContentSizeFitter : public Component {
  public:
    ContentSizeFitter() { AddKind(ComponentKind::ContentSizeFitter); }
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();
};

}  // namespace UI
