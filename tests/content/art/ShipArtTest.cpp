/*
 * Draws each kind of ship twice from one seed and checks its coverage, outline and repeatability.
 */
#include "content/art/ShipArt.h"

#include <gtest/gtest.h>

#include "content/art/Palette.h"
#include "tests/content/art/ArtTestHelpers.h"

TEST(ShipArtTest, EveryKindIsANoseUpPlaneAndSeedsRepeat) {
    for (ShipKind kind : {ShipKind::Fighter, ShipKind::Bomber, ShipKind::Interceptor, ShipKind::Boss}) {
        auto ship = ShipArt::Ship(64, kind, Palette::Blue, 11);
        // At least 410 of the 4096 pixels must be drawn, so a nearly empty picture fails.
        EXPECT_GT(Opaque(*ship), 64 * 64 / 10);
        EXPECT_TRUE(ship->GetPixel(0, 63).IsClear());  // corners stay open
        EXPECT_EQ(ship->GetPixel(32, 40).a, 255);      // the body runs up the middle
        EXPECT_TRUE(SamePixels(*ship, *ShipArt::Ship(64, kind, Palette::Blue, 11)));
    }
}
