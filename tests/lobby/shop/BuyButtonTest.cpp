// The small buy buttons and the confirmation panel: which price each compares with which balance, what a
// tap takes and gives, and that nothing priced in real money is given without the store.
#include "lobby/shop/BuyButton.h"

#include <gtest/gtest.h>

#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/MissileSlot2.h"
#include "lobby/hangar/MissileSlot3.h"
#include "lobby/shop/BuyPanel_UI.h"
#include "lobby/shop/PayMgr.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingStore.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Shared by the passive rows, the shop slots and the panel. The recording store takes the platform
// store's place before the managers are made, so a purchase is only counted and no real store is
// asked.
class BuyButtonTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        store = &Platform::Use<RecordingStore>();
        wallet = MakeWith<GoldMgr>("GoldMgr");
        MakeWith<StageMgr>("StageMgr");
    }
    // Adds to the balances and does not set them. Called once on a fresh wallet, the arguments are
    // the balances.
    void Fill(int gold, int diamonds) {
        wallet->IncreaseGold(gold);
        wallet->IncreaseDiamond(diamonds);
    }
    // A passive row with its button, made inactive and woken once the wallet is filled.
    BuyButton* PassiveRow(PriceMode mode, float buyPrice, float upgradePrice, bool isbuy = false) {
        GameObject* row = MakeObject("ShieldRow");
        row->SetActive(false);
        auto* slot = row->AddComponent<MissileSlot2>();
        // The mode passed in is the one for buying, while the upgrade mode is fixed to DIAMOND.
        // Both amounts are given so that a test can tell which of them the button compares.
        slot->missileInfo =
            std::make_shared<ShooterInfo>("Shield", "Passive", 0, "Shield", "", -1, -1, 0,
                                          Price(buyPrice, upgradePrice, mode, PriceMode::DIAMOND), Info{});
        auto* button = row->AddComponent<BuyButton>();
        button->missileSlot2 = slot;
        button->isbuy = isbuy;
        button->numberText = MakeObject("Count", row)->AddComponent<UI::Text>();
        return button;
    }
    // Slot and button are linked both ways before Fill, because filling the slot is what readies
    // its button. The object is active from the start, so the wallet must be filled before this is
    // called.
    BuyButton3* ShopSlot(const char* fileName, PriceMode mode, MerchandiseType kind, float price, int value) {
        GameObject* go = MakeObject(std::string(fileName) + "Slot");
        auto* slot = go->AddComponent<MissileSlot3>();
        auto* button = go->AddComponent<BuyButton3>();
        button->mSlot3 = slot;
        slot->buyButton = button;
        slot->Fill(std::make_shared<ShopInfo>(fileName, price, value, "", mode, kind));
        return button;
    }
    // The number of units owned is stored under the row's file name followed by "Button", and a
    // missing entry counts as zero.
    static int Count() { return SecurePrefs::Default().GetInt("ShieldButton", 0); }

    RecordingStore* store = nullptr;
    GoldMgr* wallet = nullptr;
    UI::PointerEventData tap;
};

// One row of the price table: the two prices, the balances before the tap, whether the button
// should be enabled, and the balances and stored count after it. In a refused case the balances
// after equal those before.
struct PassiveCase {
    const char* name;
    PriceMode mode;
    float buyPrice, upgradePrice;
    int gold, diamonds;
    bool isbuy;
    bool enabled;
    int goldAfter, diamondsAfter, countAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const PassiveCase& c, std::ostream* os) {
    *os << c.name;
}

class BuyButtonPassiveTest : public BuyButtonTest, public ::testing::WithParamInterface<PassiveCase> {};

// The tap is sent even when the button is disabled, so a refusal is proved by unchanged balances
// and count and not just by the look of the button.
TEST_P(BuyButtonPassiveTest, ComparesTheRightPriceAndBuysOneUnitWhenEnabled) {
    const PassiveCase& c = GetParam();
    Fill(c.gold, c.diamonds);
    BuyButton* button = PassiveRow(c.mode, c.buyPrice, c.upgradePrice, c.isbuy);
    // Waking the row now lets the button judge its price against a wallet that is already filled.
    button->gameObject()->SetActive(true);
    EXPECT_EQ(button->interactable, c.enabled);
    button->OnPointerClick(tap);
    EXPECT_EQ(wallet->Gold(), c.goldAfter);
    EXPECT_EQ(wallet->Diamond(), c.diamondsAfter);
    EXPECT_EQ(Count(), c.countAfter);
    // A count of zero leaves the text empty instead of showing "0".
    EXPECT_EQ(button->numberText->text, c.countAfter ? std::to_string(c.countAfter) : "");
}

// COIN compares gold with the first price and DIAMOND compares diamonds with the second. A
// fraction is dropped, so 1500.9 is paid with 1500 gold. In DiamondsShort, 14 diamonds would cover
// the first price of 10 and there is plenty of gold, yet the button stays off because 15 is the
// price that counts. The bought flag and a cash price disable the button whatever the balances
// are.
INSTANTIATE_TEST_SUITE_P(
    Prices, BuyButtonPassiveTest,
    ::testing::Values(
        PassiveCase{"GoldPriceFractionDropped", PriceMode::COIN, 1500.9f, 15.f, 1500, 0, false, true, 0, 0,
                    1},
        PassiveCase{"GoldShort", PriceMode::COIN, 1500.f, 15.f, 1499, 50, false, false, 1499, 50, 0},
        PassiveCase{"DiamondsPayTheUpgradePrice", PriceMode::DIAMOND, 1500.f, 15.f, 0, 15, false, true, 0, 0,
                    1},
        PassiveCase{"DiamondsShort", PriceMode::DIAMOND, 10.f, 15.f, 99999, 14, false, false, 99999, 14, 0},
        PassiveCase{"BoughtFlagDisables", PriceMode::COIN, 10.f, 15.f, 500, 500, true, false, 500, 500, 0},
        PassiveCase{"CashIsNotGivenAway", PriceMode::CASH, 1.f, 1.f, 500, 500, false, false, 500, 500, 0}),
    [](const ::testing::TestParamInfo<PassiveCase>& param) { return std::string(param.param.name); });

TEST_F(BuyButtonTest, PassiveCountContinuesFromTheStoredOneAndFollowsTheWallet) {
    SecurePrefs::Default().SetInt("ShieldButton", 2);
    BuyButton* button = PassiveRow(PriceMode::COIN, 100.f, 15.f);
    // The wallet is still empty here, so the stored count of 2 appears while the button is
    // disabled for its price of 100.
    button->gameObject()->SetActive(true);
    EXPECT_EQ(button->numberText->text, "2");
    EXPECT_FALSE(button->interactable);
    // Of these 150 gold the tap takes 100. The 50 left no longer cover the price, so the button
    // goes off by itself and the second tap changes nothing.
    wallet->IncreaseGold(150);
    EXPECT_TRUE(button->interactable) << "the wallet's change re-evaluates the button";
    button->OnPointerClick(tap);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(button->numberText->text, "3");
    EXPECT_FALSE(button->interactable) << "50 gold left";
    button->OnPointerClick(tap);
    EXPECT_EQ(Count(), 3);
}

// One shop entry with the diamonds held before the tap. The balances after it are those before any
// answer from the store, and storeAsked tells whether a purchase was requested.
struct ShopSlotCase {
    const char* name;
    const char* fileName;
    PriceMode mode;
    MerchandiseType kind;
    float price;
    int value;
    int diamonds;
    bool enabled;
    int goldAfter, diamondsAfter;
    bool storeAsked;
};
void PrintTo(const ShopSlotCase& c, std::ostream* os) {
    *os << c.name;
}

class BuyButton3Test : public BuyButtonTest, public ::testing::WithParamInterface<ShopSlotCase> {};

TEST_P(BuyButton3Test, ATapPaysAndGivesOrAsksTheStore) {
    const ShopSlotCase& c = GetParam();
    Fill(0, c.diamonds);
    // The purchase hub is made and stepped before the slot, so it is running when a cash entry is
    // tapped.
    MakeWith<PayMgr>("PayMgr");
    Step();
    BuyButton3* button = ShopSlot(c.fileName, c.mode, c.kind, c.price, c.value);
    EXPECT_EQ(button->interactable, c.enabled);
    button->OnPointerClick(tap);
    EXPECT_EQ(wallet->Gold(), c.goldAfter);
    EXPECT_EQ(wallet->Diamond(), c.diamondsAfter);
    // For a cash entry the request is all that may happen on the tap. The store in this test does
    // not answer, so the balances must still be unchanged.
    EXPECT_EQ(store->Count("Purchase"), c.storeAsked ? 1u : 0u);
}

// An entry priced in diamonds pays and gives at once: 20 - 20 leaves 0 and adds 1200 gold, and 10
// - 10 + 5 leaves 5 diamonds. With 19 the price of 20 is not met and nothing moves. Cash entries
// are enabled without any balance; the diamond box goes to the store, while gold priced in cash is
// neither given nor requested.
INSTANTIATE_TEST_SUITE_P(
    Entries, BuyButton3Test,
    ::testing::Values(ShopSlotCase{"GoldForDiamonds", "Gold_WoodBox", PriceMode::DIAMOND,
                                   MerchandiseType::Gold, 20.f, 1200, 20, true, 1200, 0, false},
                      ShopSlotCase{"DiamondsForDiamonds", "Gems", PriceMode::DIAMOND,
                                   MerchandiseType::Diamond, 10.f, 5, 10, true, 0, 5, false},
                      ShopSlotCase{"TooFewDiamonds", "Gold_WoodBox", PriceMode::DIAMOND,
                                   MerchandiseType::Gold, 20.f, 1200, 19, false, 0, 19, false},
                      ShopSlotCase{"DiamondBoxThroughTheStore", "Diamond_WoodBox", PriceMode::CASH,
                                   MerchandiseType::Diamond, 0.99f, 60, 0, true, 0, 0, true},
                      ShopSlotCase{"GoldForCashIsNotGivenAway", "Gold_Cash", PriceMode::CASH,
                                   MerchandiseType::Gold, 0.99f, 5000, 0, true, 0, 0, false}),
    [](const ::testing::TestParamInfo<ShopSlotCase>& param) { return std::string(param.param.name); });

TEST_F(BuyButtonTest, AShopSlotButtonDoesNothingUntilItsSlotIsFilled) {
    Fill(0, 100);
    GameObject* go = MakeObject("Slot");
    auto* slot = go->AddComponent<MissileSlot3>();
    auto* button = go->AddComponent<BuyButton3>();
    button->mSlot3 = slot;
    // The entry is assigned directly and Fill is not called. The 100 diamonds would cover the
    // price of 20, so the refusal can only come from the slot not having been filled.
    slot->shopInfo =
        std::make_shared<ShopInfo>("Gold_WoodBox", 20.f, 1200, "", PriceMode::DIAMOND, MerchandiseType::Gold);
    button->OnPointerClick(tap);
    EXPECT_EQ(wallet->Diamond(), 100);
    EXPECT_EQ(wallet->Gold(), 0);
}

class BuyPanelTest : public BuyButtonTest {
  protected:
    // Builds an open panel with just the confirm button and the price text. SetBuyPanel must
    // follow before a button method is called, since it supplies the price and the callback.
    BuyPanel_UI* Panel() {
        GameObject* go = MakeObject("BuyPanel");
        auto* panel = go->AddComponent<BuyPanel_UI>();
        panel->confirmButton = MakeObject("Confirm", go)->AddComponent<UI::Button>();
        panel->priceText = MakeObject("Price", go)->AddComponent<UI::Text>();
        return panel;
    }
};

// The price is cut to a whole number before the comparison, so 30.9 is met by 30 gold and 12.5 by
// 12 diamonds. A cash price is refused even at 0, as no balance in the wallet stands for money.
TEST_F(BuyPanelTest, CanItBuyComparesTheWholePriceWithTheMatchingBalance) {
    Fill(30, 12);
    EXPECT_TRUE(BuyPanel_UI::CanItBuy(PriceMode::COIN, 30.9f));
    EXPECT_FALSE(BuyPanel_UI::CanItBuy(PriceMode::COIN, 31.f));
    EXPECT_TRUE(BuyPanel_UI::CanItBuy(PriceMode::DIAMOND, 12.5f));
    EXPECT_FALSE(BuyPanel_UI::CanItBuy(PriceMode::DIAMOND, 13.f));
    EXPECT_FALSE(BuyPanel_UI::CanItBuy(PriceMode::CASH, 0.f));
}

TEST_F(BuyPanelTest, ConfirmPaysAndRunsTheResultOnceAndCloses) {
    Fill(0, 20);
    BuyPanel_UI* panel = Panel();
    int results = 0;
    // The callback counts its runs, so a purchase confirmed once but delivered twice would show up
    // as 2.
    panel->SetBuyPanel(PriceMode::DIAMOND, 15.f, nullptr, [&] { ++results; });
    EXPECT_EQ(panel->priceText->text, "x15");
    EXPECT_TRUE(panel->confirmButton->interactable);
    panel->ConfirmButtonClicked();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(wallet->Diamond(), 5);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // Too few left: the wallet refuses, nothing runs.
    panel->gameObject()->SetActive(true);
    // Five diamonds are left against a price of 15. ConfirmButtonClicked is called directly, past
    // the disabled button, which shows that payment is checked again on confirming.
    panel->SetBuyPanel(PriceMode::DIAMOND, 15.f, nullptr, [&] { ++results; });
    EXPECT_FALSE(panel->confirmButton->interactable);
    panel->ConfirmButtonClicked();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(wallet->Diamond(), 5);
}

TEST_F(BuyPanelTest, ACashPriceIsNeverConfirmed) {
    Fill(1000, 1000);
    BuyPanel_UI* panel = Panel();
    bool ran = false;
    // Both balances are far above 0.99, so the refusal comes from the mode alone. The panel still
    // closes when confirmed.
    panel->SetBuyPanel(PriceMode::CASH, 0.99f, nullptr, [&] { ran = true; });
    EXPECT_FALSE(panel->confirmButton->interactable);
    panel->ConfirmButtonClicked();
    EXPECT_FALSE(ran);
    EXPECT_EQ(wallet->Gold(), 1000);
    EXPECT_EQ(wallet->Diamond(), 1000);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(BuyPanelTest, CancelClosesWithoutPaying) {
    Fill(100, 0);
    BuyPanel_UI* panel = Panel();
    bool ran = false;
    panel->SetBuyPanel(PriceMode::COIN, 50.f, nullptr, [&] { ran = true; });
    // The 100 gold would cover the price of 50, so the unchanged balance shows that cancelling
    // does not pay and also drops the callback.
    panel->CancleButtonClicked();
    EXPECT_FALSE(ran);
    EXPECT_EQ(wallet->Gold(), 100);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
