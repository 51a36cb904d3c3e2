// PixelFont: a 5 × 7 capital-letter font for icons, badges and panel labels. Letters A–Z (lower case draws
// as upper case), digits and + - . ! ? : / % x; anything else draws as a blank cell.
#pragma once

#include <array>
#include <cstdint>

class PixelFont {
  public:
    static constexpr int kWidth = 5;
    static constexpr int kHeight = 7;
    static constexpr int kAdvance = 6;  // a column of space between letters
    // Rows top first; bit 4 is the left column.
    static const std::array<uint8_t, kHeight>& Glyph(char c);
};
