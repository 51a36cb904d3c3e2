// OverlayScale: how the ice and fire overlays are sized to the planet they cover: the local scale becomes
// (a, a, 5) with `a` the size's entry of `sizes` (Small, Middle, Big, Biggest); any other size logs
// "Not found eqaul size" and keeps the scale.
#pragma once

#include <array>

#include "core/catalogue/PlanetSize.h"

class Transform;

namespace OverlayScale {

void Apply(Transform& overlay, PlanetSize size, const std::array<float, 4>& sizes);

}  // namespace OverlayScale
