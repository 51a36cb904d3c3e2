/*
 * Checks panels, buttons and bars at points picked from their sizes: corner, border and middle.
 */
#include "content/art/PanelArt.h"

#include <gtest/gtest.h>

#include "content/art/Palette.h"
#include "tests/content/art/ArtTestHelpers.h"

TEST(PanelArtTest, PanelsButtonsAndBars) {
    auto panel = PanelArt::Panel(60, 40, 10, Palette::Night, Palette::Mist, 3);
    EXPECT_TRUE(panel->GetPixel(0, 0).IsClear());
    // Row 1 falls within the 3-pixel border, while (30, 20) is the middle of the 60 by 40 panel
    // and shows the fill.
    EXPECT_EQ(panel->GetPixel(30, 1), Palette::Mist);
    EXPECT_EQ(panel->GetPixel(30, 20), Palette::Night);
    auto button = PanelArt::Button(120, 40, Palette::Green, "PLAY");
    EXPECT_TRUE(button->GetPixel(0, 0).IsClear());
    EXPECT_GT(CountOf(*button, Palette::White), 20);
    auto bar = PanelArt::Bar(100, 12, Palette::Lime);
    EXPECT_EQ(bar->GetPixel(50, 2), Palette::Lime);
}
