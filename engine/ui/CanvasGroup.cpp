/*
 * Folds the groups from an object up to its root into one effect: alphas multiply, so 0.5 inside
 * 0.5 gives 0.25, and a single false flag wins.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace UI {

CanvasGroup::Effect CanvasGroup::On(const Transform* t) {
    Effect e;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= Mathf::Clamp01(g->alpha);
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop, so sibling groups on the stopping object still count.
        if (stop) break;
    }
    return e;
}

}  // namespace UI
