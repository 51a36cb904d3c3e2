// MissileArt: shots: a finned missile nose up (+y), a round glowing bullet, and a beam strip for line
// renderers (length along x, fading to the edges across its width).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class MissileArt {
  public:
    static std::shared_ptr<Texture> Missile(int width, int height, Color32 body, uint32_t seed);
    static std::shared_ptr<Texture> Bullet(int size, Color32 color);
    static std::shared_ptr<Texture> Beam(int length, int width, Color32 color);
};
