// SkyArt: the scenery pictures: a star field that tiles seamlessly sideways (clear between the stars, so
// the camera's colour shows through), a soft cloud of dust for drifting background objects, the rays of a
// spinning light, a planet's eye (a white almond with a dark pupil), an intro weapon (a barrel pointing
// up, +y) with its muzzle flash frames. Same arguments, same pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class SkyArt {
  public:
    // `stars` points of light on a width × height picture; a star near an edge wraps to the other side.
    static std::shared_ptr<Texture> Stars(int width, int height, int stars, uint32_t seed);
    static std::shared_ptr<Texture> Dust(int size, Color32 color, uint32_t seed);
    static std::shared_ptr<Texture> Rays(int size, int rays, Color32 color);
    static std::shared_ptr<Texture> Eye(int width, int height);
    // frame 0: the barrel alone; later frames: the flash at its mouth, growing then fading.
    static std::vector<std::shared_ptr<Texture>> Weapon(int width, int height, Color32 body, int flashFrames);
};
