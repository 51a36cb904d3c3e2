// EffectArt: effect pictures: explosion flip-book frames (a fireball that swells, breaks up and fades),
// a soft round dot for particles, a shockwave ring and a warp portal (a vortex with a bright rim and
// spiral arms over a dark heart). Same seed, same frames.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class EffectArt {
  public:
    static std::vector<std::shared_ptr<Texture>> Explosion(int size, int frames, uint32_t seed);
    static std::shared_ptr<Texture> Dot(int size, Color32 color);
    static std::shared_ptr<Texture> Shockwave(int size, Color32 color);
    static std::shared_ptr<Texture> Portal(int size, Color32 color);
};
