/*
 * Maps a planet size to an index into the caller's four widths and writes the overlay's local
 * scale from it.
 */
#include "weapons/effects/OverlayScale.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace OverlayScale {

void Apply(Transform& overlay, PlanetSize size, const std::array<float, 4>& sizes) {
    int i = -1;
    switch (size) {
        case PlanetSize::Small:
            i = 0;
            break;
        case PlanetSize::Middle:
            i = 1;
            break;
        case PlanetSize::Big:
            i = 2;
            break;
        case PlanetSize::Biggest:
            i = 3;
            break;
    }
    // A size outside the four cases leaves i at -1, which must not reach the array as an index.
    if (i < 0) {
        Log::Error("Not found eqaul size");
        return;
    }
    const float a = sizes[static_cast<size_t>(i)];
    overlay.SetLocalScale({a, a, 5.f});
}

}  // namespace OverlayScale
