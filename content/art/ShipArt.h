// ShipArt: simple planes seen from above, nose up (+y), mirrored left to right: a body, wings, a cockpit
// and engine glow in the palette. The seed varies wing span, sweep and cockpit; same seed, same pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

enum class ShipKind { Fighter, Bomber, Interceptor, Boss };

class ShipArt {
  public:
    static std::shared_ptr<Texture> Ship(int size, ShipKind kind, Color32 body, uint32_t seed);
};
