/*
 * Checks the wallet for gold and diamonds: loading and storing balances, spending, earning, the
 * HUD texts, and the reward and shop amounts. A change reaches the stored balance and the
 * listeners at once; the HUD shows a spend at once too, but counts up to an earning over several
 * frames. MakeWallet has to store the balances before the wallet is activated. The formula tests
 * also build a StageScene, which supplies the lobby stage, the planets and the held abilities.
 */
#include "core/stage/GoldMgr.h"

#include <gtest/gtest.h>

#include "core/anim/TweenNumberText.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "tests/core/fixtures/StageTestHelpers.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class GoldMgrTest : public HeadlessFixture {
  protected:
    // A wallet with HUD texts, over stored balances.
    GoldMgr* MakeWallet(int gold, int diamond) {
        SecurePrefs::Default().SetInt("Gold", gold);
        SecurePrefs::Default().SetInt("Diamond", diamond);
        GameObject* go = MakeObject("GoldMgr");
        // The object is inactive while its texts and stage values are set, so that activation
        // finds them in place when it loads and shows the balances.
        go->SetActive(false);
        auto* wallet = go->AddComponent<GoldMgr>();
        wallet->goldText = MakeWith<UI::Text>("GoldText");
        wallet->diamondText = MakeWith<UI::Text>("DiamondText");
        wallet->baseGold_Stage = 100;
        wallet->increaseGold_Stage = 20;
        go->SetActive(true);
        // Some tests make several wallets without destroying the earlier ones, so the newest is
        // set as the instance explicitly.
        GoldMgr::SetInstance(wallet);
        wallet->ChangeMoneyEvent.Add([this] { ++changes; });
        return wallet;
    }
    // Counts the change events of the wallets made in a test. MakeWallet does not reset it.
    int changes = 0;
};

TEST_F(GoldMgrTest, LoadsTheBalancesIntoTheHud) {
    GoldMgr* wallet = MakeWallet(120, 7);
    EXPECT_EQ(wallet->Gold(), 120);
    EXPECT_EQ(wallet->Diamond(), 7);
    EXPECT_EQ(wallet->goldText->text, "120");
    EXPECT_EQ(wallet->diamondText->text, "7");
}

TEST_F(GoldMgrTest, SpendingRefusesToGoBelowZero) {
    struct Case {
        int balance, spend;
        bool ok;
        int after;
    };
    // The whole balance may be spent, and a spend of 0 succeeds and still raises the event. A
    // negative spend is refused, as it would otherwise add money.
    const Case cases[] = {
        {100, 150, false, 100}, {100, 100, true, 0}, {100, 0, true, 100}, {100, -5, false, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " - " << c.spend);
        for (bool isGold : {true, false}) {
            GoldMgr* wallet = MakeWallet(c.balance, c.balance);
            changes = 0;
            bool ok = isGold ? wallet->DecreaseGold(c.spend) : wallet->DecreaseDiamond(c.spend);
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(isGold ? wallet->Gold() : wallet->Diamond(), c.after);
            EXPECT_EQ(SecurePrefs::Default().GetInt(isGold ? "Gold" : "Diamond"), c.after);
            EXPECT_EQ(changes, c.ok ? 1 : 0);
            EXPECT_EQ((isGold ? wallet->goldText : wallet->diamondText)->text, std::to_string(c.after))
                << "a payment shows at once";
        }
    }
}

TEST_F(GoldMgrTest, EarningStoresAtOnceCountsTheHudAndRefusesNegativeAmounts) {
    GoldMgr* wallet = MakeWallet(100, 3);
    int seen = -1;
    // Reading the balance inside the listener shows the order: it is already 400 when the event is
    // raised.
    wallet->ChangeMoneyEvent.Add([&] { seen = wallet->Gold(); });
    wallet->IncreaseGold(300);
    EXPECT_EQ(seen, 400) << "listeners see the new balance";
    EXPECT_EQ(SecurePrefs::Default().GetInt("Gold"), 400);
    Step();
    EXPECT_NE(wallet->goldText->text, "400") << "the HUD counts up";
    // The count is over within 0.6 seconds, and the text then matches the balance.
    Advance(0.6f);
    EXPECT_EQ(wallet->goldText->text, "400");

    // A negative earning changes no balance, raises no event and logs one error. Hence changes
    // stays at 1 from the 300 above, and two errors are logged.
    wallet->IncreaseDiamond(-2);
    wallet->IncreaseGold(-1);
    EXPECT_EQ(wallet->Diamond(), 3);
    EXPECT_EQ(wallet->Gold(), 400);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
}

// Gold 100, +50 counting up, then -120 before the count ends: the HUD settles on the balance, 30, and
// stays there; an earning after the spend counts from what the HUD shows.
TEST_F(GoldMgrTest, ASpendDuringACountUpEndsTheCount) {
    for (bool isGold : {true, false}) {
        SCOPED_TRACE(isGold ? "gold" : "diamonds");
        GoldMgr* wallet = MakeWallet(100, 100);
        UI::Text* text = isGold ? wallet->goldText.get() : wallet->diamondText.get();
        isGold ? wallet->IncreaseGold(50) : wallet->IncreaseDiamond(50);
        Advance(0.2f);
        ASSERT_NE(text->text, "150") << "still counting";
        ASSERT_TRUE(isGold ? wallet->DecreaseGold(120) : wallet->DecreaseDiamond(120));
        EXPECT_EQ(text->text, "30");
        // A count still running towards 150 would overwrite the 30 during this second.
        Advance(1.f);
        EXPECT_EQ(text->text, "30");
        isGold ? wallet->IncreaseGold(20) : wallet->IncreaseDiamond(20);
        Advance(1.f);
        EXPECT_EQ(text->text, "50");
    }
}

TEST_F(GoldMgrTest, RewardFormulas) {
    StageScene s = StageScene::Make(20, 2, 10, 7);
    GoldMgr* wallet = MakeWallet(0, 0);
    struct Case {
        const char* name;
        int lobbyIndex;
        int planets;
        float abilityDefault;  // 0: IncreaseGold not held
        float abilityUpgrade;
        int abilityLevel;
        int perPlanet;
    };
    // Lobby index 5 gives 100 + 5 * 20 = 200 gold for the stage, and 200 / 7 is cut to 28. The
    // ability then stands at 100 + 2 * 10 = 120, and 28 * 1.2 = 33.6 is cut to 33; applying the
    // factor before the division would give 34. In the third case a factor slightly below 1.05
    // would be cut to 104.
    const Case cases[] = {
        {"stage gold spread over the planets", 5, 7, 0, 0, 0, 28},
        {"with IncreaseGold at 120", 5, 7, 100, 10, 2, 33},
        {"whole-number factor: 100 gold at 105 pays 105", 0, 1, 105, 0, 0, 105},
        {"a stage without planets pays nothing", 5, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.stage->currentStageNum = c.lobbyIndex;
        // With no planets the stage is an empty group, so the share for each planet must not be
        // reached by dividing by zero.
        s.stage->SetCurrentPlanetStage(c.planets ? OneWaveStage(c.planets)
                                                 : std::make_shared<PlanetStageGroup>());
        // The cases share one scene, so an ability held in one would raise the pay in the next.
        s.abilities->held.clear();
        if (c.abilityDefault > 0)
            s.abilities->Hold(AbilityFileName::IncreaseGold, c.abilityDefault, c.abilityUpgrade,
                              c.abilityLevel);
        EXPECT_EQ(wallet->GetDestroyPlanetGold(), c.perPlanet);
    }
    // The argument counts from zero like the lobby index: 100 + 4 * 20 = 180.
    EXPECT_EQ(wallet->GetStageClearGold(4), 180);
    EXPECT_EQ(wallet->GetDestroyBonusPlanetDiamond(), 1);
    s.abilities->Hold(AbilityFileName::IncreaseDiamond, 100, 0, 0);
    EXPECT_EQ(wallet->GetDestroyBonusPlanetDiamond(), 2);
}

TEST_F(GoldMgrTest, ShopGoldGrowsWithTheLobbyStage) {
    StageScene s = StageScene::Make(20);
    GoldMgr* wallet = MakeWallet(0, 0);
    s.stage->currentStageNum = 10;
    struct Case {
        const char* fileName;
        int value, expected;
    };
    // The bonus depends on the file name, as all four items have the same merchandise type. At
    // lobby stage 10 the three boxes add 9000, 27000 and 81000 to their value, and any other name
    // here adds 10.
    const Case cases[] = {{"Gold_WoodBox", 1000, 10000},
                          {"Gold_SilverBox", 5000, 32000},
                          {"Gold_GoldBox", 10000, 91000},
                          {"Diamond_Pack", 300, 310}};
    for (const Case& c : cases) {
        ShopInfo item(c.fileName, 0.99f, c.value, "", PriceMode::CASH, MerchandiseType::Gold);
        EXPECT_EQ(wallet->GetShopGold(item), c.expected) << c.fileName;
    }
}

TEST_F(GoldMgrTest, NumberCountTweenStartsFromTheShownNumber) {
    auto* text = MakeWith<UI::Text>("Text");
    text->text = "not a number";
    EXPECT_EQ(TextNumber(text), 0);
    text->text = "40";
    // The text says 40 now but 80 by the first frame. A tween that took its start value here would
    // show a number below 80 after one short step.
    TweenNumberText(text, 100, 0.5f);
    text->text = "80";  // read when the tween starts
    Step();
    EXPECT_GE(TextNumber(text), 80);
    Advance(0.6f);
    EXPECT_EQ(text->text, "100");
}

}  // namespace
