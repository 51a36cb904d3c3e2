/*
 * Checks the generated explosion, dot and shockwave by comparing alpha and colour at chosen
 * pixels, with no reference pictures.
 */
#include "content/art/EffectArt.h"

#include <gtest/gtest.h>

#include "content/art/Palette.h"
#include "tests/content/art/ArtTestHelpers.h"

TEST(EffectArtTest, ExplosionSwellsAndFadesTheSameWayForASeed) {
    auto frames = EffectArt::Explosion(48, 5, 2);
    ASSERT_EQ(frames.size(), 5u);
    // Swelling is checked between the first two frames; fading is checked at the centre, first
    // frame against last.
    EXPECT_GT(Opaque(*frames[1]), Opaque(*frames[0]));
    EXPECT_LT(frames[4]->GetPixel(24, 24).a, frames[0]->GetPixel(24, 24).a);
    auto again = EffectArt::Explosion(48, 5, 2);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_TRUE(SamePixels(*frames[i], *again[i]));
}

TEST(EffectArtTest, DotAndShockwave) {
    auto dot = EffectArt::Dot(16, Palette::White);
    EXPECT_GT(dot->GetPixel(8, 8).a, dot->GetPixel(13, 8).a);
    EXPECT_TRUE(dot->GetPixel(0, 0).IsClear());
    auto wave = EffectArt::Shockwave(32, Palette::Cyan);
    EXPECT_TRUE(wave->GetPixel(16, 16).IsClear());
    // 14 pixels from the centre of a 32-pixel picture, close to its edge, the ring has its full
    // colour.
    EXPECT_EQ(wave->GetPixel(16, 30), Palette::Cyan);
}
