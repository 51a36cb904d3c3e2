// PanelArt: UI backgrounds: rounded panels with a border, buttons with a label and a lower shade, and
// gauge bars. Pixel sizes; clear outside the rounded corners.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class PanelArt {
  public:
    static std::shared_ptr<Texture> Panel(int width, int height, int radius, Color32 fill, Color32 border,
                                          int borderWidth);
    static std::shared_ptr<Texture> Button(int width, int height, Color32 fill, std::string_view label = {});
    static std::shared_ptr<Texture> Bar(int width, int height, Color32 fill);
};
