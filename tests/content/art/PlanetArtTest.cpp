/*
 * Checks the generated planet pieces for repeatable pictures, all-or-nothing alpha and the right
 * outline. Textures are made afresh for each check and compared pixel by pixel or sampled at known
 * points.
 */
#include "content/art/PlanetArt.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/content/art/ArtTestHelpers.h"

TEST(PlanetArtTest, PictureDependsOnTheSeedAndLookAlone) {
    EXPECT_TRUE(
        SamePixels(*PlanetArt::Disc(64, PlanetLook::Rock, 7), *PlanetArt::Disc(64, PlanetLook::Rock, 7)));
    EXPECT_FALSE(
        SamePixels(*PlanetArt::Disc(64, PlanetLook::Rock, 7), *PlanetArt::Disc(64, PlanetLook::Rock, 8)));
    EXPECT_FALSE(
        SamePixels(*PlanetArt::Disc(64, PlanetLook::Rock, 7), *PlanetArt::Disc(64, PlanetLook::Ice, 7)));
}

TEST(PlanetArtTest, PiecesAreSolidOrFullyClear) {
    // The damage model counts a pixel as clear only when all four channels are 0.
    for (auto tex :
         {PlanetArt::Disc(96, PlanetLook::Lava, 1), PlanetArt::Ring(96, 0.5f, PlanetLook::Jungle, 2),
          PlanetArt::Square(32, PlanetLook::Metal, 3)}) {
        // A half-transparent edge pixel, or one with alpha 0 but leftover colour, fails here.
        for (const Color32& p : tex->pixels()) EXPECT_TRUE(p.IsClear() || p.a == 255) << tex->name;
        EXPECT_EQ(tex->width(), tex->height());
    }
}

TEST(PlanetArtTest, DiscsRingsAndSquaresHaveTheirShape) {
    auto disc = PlanetArt::Disc(96, PlanetLook::Desert, 4);
    EXPECT_EQ(disc->GetPixel(48, 48).a, 255);
    EXPECT_TRUE(disc->GetPixel(0, 0).IsClear());
    EXPECT_TRUE(disc->GetPixel(95, 95).IsClear());
    EXPECT_EQ(disc->GetPixel(48, 1).a, 255);  // touches the edge

    auto ring = PlanetArt::Ring(96, 0.5f, PlanetLook::Ice, 4);
    EXPECT_TRUE(ring->GetPixel(48, 48).IsClear());
    // Row 84 is 36 pixels from the centre, between the hole's radius of 24 (half of 48) and the
    // outer radius of 48.
    EXPECT_EQ(ring->GetPixel(48, 84).a, 255);
    EXPECT_TRUE(ring->GetPixel(2, 2).IsClear());

    EXPECT_EQ(Opaque(*PlanetArt::Square(32, PlanetLook::Rock, 4)), 32 * 32);

    // Noise, not a flat fill.
    std::set<uint32_t> shades;
    // Packs red, green and blue into one number so that the set counts distinct colours; clear
    // pixels are left out.
    for (const Color32& p : disc->pixels())
        if (p.a) shades.insert(p.r << 16 | p.g << 8 | p.b);
    EXPECT_GE(shades.size(), 3u);
}
