/*
 * Checks the roulette wheel from its sector data to the finished spin. One path goes through
 * SelectItems, which picks a sector and starts the board turning, and on to the exit panel, whose
 * tap is ignored until the spin and the flash are over. The other path covers the data: JSON
 * parsed into sectors, with faulty entries logged and left out, and a sector's kind and value
 * turned into its label and icon. Time moves by explicit Advance calls, so the spin's stages are
 * checked at fixed moments.
 */
#include "lobby/shop/Roulette.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class RouletteTest : public HeadlessFixture {
  protected:
    // A wheel of `n` sectors, alternating gold x2 and 5 diamonds, its board and flash images.
    Roulette* MakeWheel(int n) {
        GameObject* go = MakeObject("Roulette");
        // The object stays inactive while its references and sectors are filled in, and is
        // switched on last, so code that runs on activation finds the whole wheel.
        go->SetActive(false);
        wheel = go->AddComponent<Roulette>();
        exit = go->AddComponent<RouletteExitPanel>();
        exit->panel = go;
        wheel->exitPanel = exit;
        wheel->board = MakeObject("Board", go)->transform();
        wheel->indicator = MakeObject("Indicator", go)->transform();
        wheel->whitePanel = MakeWith<UI::Image>("White", go);
        wheel->effect = MakeWith<UI::Image>("Effect", go);
        for (int i = 0; i < n; ++i) {
            auto* item = MakeWith<RouletItem>("Sector", wheel->board->gameObject());
            item->goldAndDiamond = i % 2 ? GoldAndDiamond::Diamond : GoldAndDiamond::Gold;
            item->value = i % 2 ? 5.f : 2.f;
            wheel->rouletteItems.push_back(item);
        }
        go->SetActive(true);
        return wheel;
    }
    Roulette* wheel = nullptr;
    RouletteExitPanel* exit = nullptr;
};

TEST_F(RouletteTest, SpinTurnsToThePickedSectorAndClosesOnlyAfterTheFlash) {
    MakeWheel(8);
    RouletItem* picked = wheel->SelectItems();
    ASSERT_NE(picked, nullptr);
    int index = 0;
    while (wheel->rouletteItems[static_cast<size_t>(index)].get() != picked) ++index;
    // Eight sectors are 45 degrees apart and the board makes four full turns first: sector 3 gives
    // 135 + 1440 = 1575 degrees.
    const float target = 45.f * static_cast<float>(index) + 4 * 360.f;
    Advance(4.1f);
    EXPECT_GT(wheel->board->localRotation(), target) << "it goes past the sector by up to 5 degrees";
    EXPECT_LE(wheel->board->localRotation(), target + 5.f);
    UI::PointerEventData tap;
    exit->OnPointerClick(tap);
    EXPECT_TRUE(wheel->gameObject()->activeSelf()) << "a tap during the spin does nothing";
    // This brings the time to 5.2 s, when the board has swung back from its overshoot and the
    // panel accepts a tap.
    Advance(1.1f);
    EXPECT_NEAR(wheel->board->localRotation(), target, 0.01f);
    exit->OnPointerClick(tap);
    EXPECT_FALSE(wheel->gameObject()->activeSelf());
}

TEST_F(RouletteTest, SectorsBelowOneAreRejectedAtLoad) {
    auto sectors =
        Roulette::ParseSectors(R"({"sectors": [{"kind": "Gold", "value": 2}, {"kind": "Gold", "value": 0.5},
        {"kind": "Diamond", "value": 0}, {"kind": "Diamond", "value": 30}, {"kind": "Gem", "value": 3},
        {"kind": "Gold", "value": "2"}]})",
                               "wheel");
    ASSERT_EQ(sectors.size(), 2u);
    EXPECT_EQ(sectors[0].kind, GoldAndDiamond::Gold);
    EXPECT_EQ(sectors[1].value, 30.f);
    // The 0.5 and the 0 are refused for either kind. The entries at input positions 0 and 3
    // survive and become results 0 and 1, while log messages use the input position, as in
    // "sectors[5]" for the quoted number.
    EXPECT_EQ(log().CountContaining("is below 1"), 2u);
    EXPECT_TRUE(Logged("unknown kind \"Gem\""));
    EXPECT_TRUE(Logged("sectors[5]"));
    EXPECT_TRUE(Roulette::ParseSectors("[]", "wheel").empty());
    EXPECT_EQ(Roulette::LoadSectors().size(), 8u) << "the shipped wheel";
}

TEST_F(RouletteTest, SectorLabels) {
    struct Case {
        GoldAndDiamond kind;
        float value;
        const char* label;
    };
    // Gold is a multiplier, so it gets an "x" and drops a zero fraction; diamonds are a plain
    // count.
    const Case cases[] = {{GoldAndDiamond::Gold, 1.5f, "x1.5"},
                          {GoldAndDiamond::Gold, 2.f, "x2"},
                          {GoldAndDiamond::Diamond, 30.f, "30"}};
    for (const Case& c : cases) {
        GameObject* go = MakeObject("Sector");
        go->SetActive(false);
        auto* item = go->AddComponent<RouletItem>();
        item->goldAndDiamond = c.kind;
        item->value = c.value;
        item->text = MakeWith<UI::Text>("Text", go);
        item->gold = MakeObject("Gold", go);
        item->diamond = MakeObject("Diamond", go);
        go->SetActive(true);
        EXPECT_EQ(item->text->text, c.label);
        EXPECT_EQ(item->gold->activeSelf(), c.kind == GoldAndDiamond::Gold);
        EXPECT_EQ(item->diamond->activeSelf(), c.kind == GoldAndDiamond::Diamond);
    }
}

TEST_F(RouletteTest, AWheelWithoutSectorsPicksNothing) {
    MakeWheel(0);
    EXPECT_EQ(wheel->SelectItems(), nullptr);
    EXPECT_TRUE(Logged("the wheel has no sectors"));
}

}  // namespace
