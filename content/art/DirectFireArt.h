// DirectFireArt: the shots of the direct-fire weapons that the plain missile art does not cover: a
// spinning boomerang, a biting devourer, a falling meteor (tail up, rock at the bottom, so it faces its
// fall nose first like a missile), the beam's end glow and the chain bolt's strip. Generated in code, the
// same every build.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

class Texture;

namespace DirectFireArt {

std::shared_ptr<Texture> Boomerang(int size, Color32 color);
std::shared_ptr<Texture> Devourer(int size, Color32 color);
std::shared_ptr<Texture> Meteor(int width, int height, uint32_t seed);
std::shared_ptr<Texture> Glow(int size, Color32 color);

}  // namespace DirectFireArt
