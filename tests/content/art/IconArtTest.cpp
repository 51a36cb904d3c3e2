/*
 * Checks generated icons by counting white pixels for the lettering and drawn pixels for the
 * shape.
 */
#include "content/art/IconArt.h"

#include <gtest/gtest.h>

#include "content/art/Palette.h"
#include "tests/content/art/ArtTestHelpers.h"

TEST(IconArtTest, IconsCarryTheirLetters) {
    auto plain = IconArt::Icon(48, IconShape::Circle, Palette::Gold);
    auto lettered = IconArt::Icon(48, IconShape::Circle, Palette::Gold, "G");
    // Gold alone gives no pure white, so the white counted in the lettered icon comes from its
    // letter.
    EXPECT_EQ(CountOf(*plain, Palette::White), 0);
    EXPECT_GT(CountOf(*lettered, Palette::White), 10);
    for (IconShape s : {IconShape::Square, IconShape::Diamond, IconShape::Star, IconShape::Shield,
                        IconShape::Heart, IconShape::Hexagon}) {
        auto icon = IconArt::Icon(32, s, Palette::Red, "x2");
        EXPECT_GT(Opaque(*icon), 100);
        EXPECT_TRUE(icon->GetPixel(0, 0).IsClear());
    }
}
