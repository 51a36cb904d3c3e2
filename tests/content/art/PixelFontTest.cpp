/*
 * Checks the font's glyph rows by counting their set bits.
 */
#include "content/art/PixelFont.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>

TEST(PixelFontTest, EveryLetterDigitAndSymbolHasAGlyph) {
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.!?:/%x")) {
        size_t dots = 0;
        for (uint8_t row : PixelFont::Glyph(c)) dots += std::bitset<8>(row).count();
        EXPECT_GT(dots, 0u) << c;
    }
    // Lower case shares the capitals' glyphs, and a character without a glyph yields blank rows.
    EXPECT_EQ(PixelFont::Glyph('a'), PixelFont::Glyph('A'));
    for (uint8_t row : PixelFont::Glyph('~')) EXPECT_EQ(row, 0);
}
