/*
 * Counts only direct children by their own active flag, and hides the plate through alpha because
 * deactivating its object would stop these updates.
 */
#include "core/hud/EmptyRowPlate_UI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void EmptyRowPlate_UI::Refresh() {
    if (!plate) return;
    bool any = false;
    Transform* row = plate->transform();
    for (int i = 0; i < row->childCount() && !any; ++i) any = row->GetChild(i)->gameObject()->activeSelf();
    plate->color.a = any ? 1.f : 0.f;
    plate->raycastTarget = any;
}
