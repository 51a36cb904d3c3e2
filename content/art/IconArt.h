// IconArt: icons made of a shape and up to a few letters: a filled shape with a dark outline and a light
// upper half, the letters centred on it in white. Size × size textures with a clear background.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

enum class IconShape { Circle, Square, Diamond, Star, Shield, Heart, Hexagon };

class IconArt {
  public:
    static std::shared_ptr<Texture> Icon(int size, IconShape shape, Color32 fill,
                                         std::string_view letters = {});
};
