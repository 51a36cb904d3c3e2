/*
 * Swaps the portrait axes on a wide screen and then refits the canvas; without a UI scaler beside
 * it, neither happens.
 */
#include "clientlib/view/CanvasScaler.h"

#include "clientlib/view/View.h"
#include "engine/ui/Canvas.h"

namespace Zorvan::View {

void CanvasScaler::setCanvasScalerByMode() {
    auto* scaler = GetComponent<UI::CanvasScaler>();
    if (!scaler) return;
    scaler->referenceResolution = IsLandscape() ? Vector2{kPortrait.y, kPortrait.x} : kPortrait;
    if (auto* canvas = GetComponent<UI::Canvas>()) canvas->Fit();
}

}  // namespace Zorvan::View
