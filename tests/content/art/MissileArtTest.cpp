/*
 * Samples the middle and a corner or edge of each projectile picture to check its body and its
 * clear surroundings.
 */
#include "content/art/MissileArt.h"

#include <gtest/gtest.h>

#include "content/art/Palette.h"

TEST(MissileArtTest, MissileBulletAndBeam) {
    auto missile = MissileArt::Missile(16, 40, Palette::Orange, 1);
    EXPECT_EQ(missile->GetPixel(8, 20).a, 255);
    EXPECT_TRUE(missile->GetPixel(0, 39).IsClear());

    auto bullet = MissileArt::Bullet(12, Palette::Red);
    // The core is white although the bullet was asked for in red.
    EXPECT_EQ(bullet->GetPixel(6, 6), Palette::White);
    EXPECT_TRUE(bullet->GetPixel(0, 0).IsClear());

    auto beam = MissileArt::Beam(32, 9, Palette::Cyan);
    EXPECT_GT(beam->GetPixel(10, 4).a, beam->GetPixel(10, 0).a);  // brightest along the core
}
