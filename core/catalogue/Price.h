// Price: what a catalogue item costs to buy (level 0 to 1) and to upgrade, each in its own currency.
// Prices are plain numbers of the currency: gold and diamonds are whole in practice, cash is money with
// cents (CASH is real money).
#pragma once

enum class PriceMode { COIN = 0, DIAMOND = 1, CASH = 2 };

struct Price {
    float buyPrice = 0.f;
    float upgradePrice = 0.f;
    PriceMode buyMode = PriceMode::COIN;
    PriceMode upgradeMode = PriceMode::COIN;

    Price() = default;
    Price(float buy, float upgrade, PriceMode buyIn, PriceMode upgradeIn)
        : buyPrice(buy), upgradePrice(upgrade), buyMode(buyIn), upgradeMode(upgradeIn) {}
};
