/*
 * Compares each frame's own active flag with its mask's fill and switches only on a difference; a
 * slot without a mask counts as idle.
 */
#include "core/hud/ReloadSlotsShown_UI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ReloadSlotsShown_UI::Refresh() {
    for (const Slot& slot : slots) {
        if (!slot.frame) continue;
        bool reloading = slot.mask && slot.mask->fillAmount > 0.f;
        if (slot.frame->activeSelf() != reloading) slot.frame->SetActive(reloading);
    }
}
