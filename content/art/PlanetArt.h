// PlanetArt: textures of planet pieces: noisy pixel discs (a planet's core), rings (pieces around a core)
// and solid squares, with craters, lit from the top left. Transparent pixels are fully clear (0, 0, 0, 0),
// so every opaque pixel is a solid pixel of the damage model. Square textures; the same seed and look
// always give the same pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

enum class PlanetLook { Rock, Ice, Lava, Jungle, Desert, Metal };

struct PlanetColors {
    Color32 dark, mid, light, accent;
};

class PlanetArt {
  public:
    static PlanetColors ColorsOf(PlanetLook look);
    // A disc touching the edges of a size × size texture.
    static std::shared_ptr<Texture> Disc(int size, PlanetLook look, uint32_t seed);
    // The band between innerFraction × radius and the radius of the same disc.
    static std::shared_ptr<Texture> Ring(int size, float innerFraction, PlanetLook look, uint32_t seed);
    // Every pixel solid.
    static std::shared_ptr<Texture> Square(int size, PlanetLook look, uint32_t seed);
};
