/*
 * Resizes a RectTransform to its preferred size on the chosen axes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void ContentSizeFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(0, LayoutGroup::PreferredOf(rt, 0));
    // Height follows width, so a preferred height that depends on the width can use the new one.
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(1, LayoutGroup::PreferredOf(rt, 1));
}

}  // namespace UI
