// SettingIcons: the lobby's settings glyphs (a note for music, a speaker for effects, a shaking phone for
// vibration, an "i" for credits) drawn white on a round plate of the palette, so each reads without its
// word.
#pragma once

#include <memory>

#include "engine/core/Math.h"

class Texture;

enum class SettingGlyph { Music, Effects, Vibration, Credits };

class SettingIcons {
  public:
    static std::shared_ptr<Texture> Icon(int size, SettingGlyph glyph, Color32 plate);
};
