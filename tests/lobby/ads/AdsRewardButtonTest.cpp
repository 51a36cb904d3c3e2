/*
 * Drives the lobby's ad reward button in a headless engine and checks the grant, the cooldown text
 * and the stored time together. The fixture pins the reward clock at noon, makes a wallet and
 * builds buttons with a one-hour interval. Tests then move time either by running frames or by
 * pinning a later clock before a button is made. The stored time is what links one button to the
 * next: it is written by a tap, survives a new engine, and is gone once the cooldown has ended or
 * the text proves unreadable.
 */
#include "lobby/ads/AdsRewardButton_UI.h"

#include <gtest/gtest.h>

#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Engine.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/ads/RewardClock.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using namespace std::chrono_literals;

class AdsRewardButtonTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // A whole second, so the text stored by a tap can be compared exactly with the string
        // parsed here.
        now = *RewardClock::ParseIso8601("2026-12-27T12:00:00Z");
        RewardClock::SetForTests(now);
        MakeScene();
    }
    void TearDown() override {
        // The pinned time is static and outlives the fixture, so a later test in the same process
        // would read it if it were not cleared.
        RewardClock::SetForTests(std::nullopt);
        HeadlessFixture::TearDown();
    }
    void MakeScene() {
        wallet = MakeWith<GoldMgr>("GoldMgr");
        wallet->baseGold_Stage = 90;
        wallet->increaseGold_Stage = 10;
    }
    AdsRewardButton_UI* MakeButton(bool isCoin) {
        GameObject* go = MakeObject(isCoin ? "GoldReward" : "DiamondReward");
        // The object stays inactive while its fields are set, so the button does not start with
        // its texts and panel still missing.
        go->SetActive(false);
        auto* button = go->AddComponent<AdsRewardButton_UI>();
        button->isCoin = isCoin;
        button->value = 20;
        button->intervalHours = 1.f;
        button->button = go->AddComponent<UI::Button>();
        button->price = MakeWith<UI::Text>("Price", go);
        button->timer = MakeWith<UI::Text>("Timer", go);
        button->disablePanel = MakeObject("Cover", go);
        go->SetActive(true);
        // Callers read the price, the timer and isAvailable as soon as this returns, so the frames
        // that settle them run here.
        Step();
        Step();
        return button;
    }
    void SetClock(std::chrono::seconds later) { RewardClock::SetForTests(now + later); }
    // The game closes and opens again on the same data folder.
    void Restart() {
        // The old engine goes first, then the settings store, so the new engine starts from what
        // was saved and not from memory. Pointers into the old scene are dead afterwards;
        // MakeScene replaces the wallet, and tests must make a new button.
        engine.reset();
        SettingsStore::Reset();
        engine = std::make_unique<Engine>();
        MakeScene();
    }
    static std::string Stored(const char* key) { return SecurePrefs::Default().GetString(key); }

    RewardClock::TimePoint now;
    GoldMgr* wallet = nullptr;
};

TEST_F(AdsRewardButtonTest, ATapGrantsOnceAndTheCooldownEndsAtItsTime) {
    AdsRewardButton_UI* button = MakeButton(false);
    EXPECT_TRUE(button->isAvailable);
    EXPECT_EQ(button->price->text, "x20");
    EXPECT_FALSE(button->disablePanel->activeSelf());

    // No frame runs between the two taps, so the second must be refused by state the first tap
    // changed at once.
    button->AdsRewardButtonClicked();
    button->AdsRewardButtonClicked();
    EXPECT_EQ(wallet->Diamond(), 20) << "one grant";
    EXPECT_EQ(Stored(AdsRewardButton_UI::kDiamondKey), "2026-12-27T12:00:00Z");
    EXPECT_FALSE(button->isAvailable);
    EXPECT_FALSE(button->button->interactable);
    Step();
    EXPECT_TRUE(button->disablePanel->activeSelf());
    EXPECT_EQ(button->timer->text, "01:00:00");

    // 3599 of the 3600 seconds pass, which leaves 00:00:01; the next 1.5 seconds cross the end. A
    // step of 0.25 is exact in binary, so thousands of frames add no rounding error.
    Advance(3599.f, 0.25f);
    EXPECT_FALSE(button->isAvailable) << "not before its time";
    EXPECT_EQ(button->timer->text, "00:00:01");
    Advance(1.5f, 0.25f);
    EXPECT_TRUE(button->isAvailable);
    EXPECT_TRUE(button->button->interactable);
    EXPECT_FALSE(button->disablePanel->activeSelf());
    EXPECT_FALSE(SecurePrefs::Default().HasKey(AdsRewardButton_UI::kDiamondKey));
}

TEST_F(AdsRewardButtonTest, ACooldownSurvivesARestart) {
    MakeButton(false)->AdsRewardButtonClicked();
    Restart();
    // Set before the button is made, because it works out the remaining time from the stored one:
    // 12:00 plus one hour, less 12:30, is 30 minutes.
    SetClock(30min);
    AdsRewardButton_UI* button = MakeButton(false);
    EXPECT_FALSE(button->isAvailable) << "half the interval has passed";
    EXPECT_EQ(button->timer->text, "00:30:00");
    button->AdsRewardButtonClicked();
    EXPECT_EQ(wallet->Diamond(), 20) << "still the first grant only";

    Restart();
    // Counted from the fixture's noon and not from the last SetClock, so this is 13:01, one minute
    // past the end.
    SetClock(61min);
    button = MakeButton(false);
    EXPECT_TRUE(button->isAvailable);
    EXPECT_FALSE(SecurePrefs::Default().HasKey(AdsRewardButton_UI::kDiamondKey));
}

TEST_F(AdsRewardButtonTest, StoredTimesThatCannotBeUsedAsTheyAre) {
    struct Case {
        const char* name;
        std::string stored;
        bool available;
        const char* countdown;
    };
    // The clock stands at 12:00 for these rows. A stored 13:00 ends its hour at 14:00, so the
    // countdown shows two hours and is not cut to the interval. A null countdown leaves the timer
    // unchecked.
    const Case cases[] = {
        {"unreadable counts as none", "12/27/2026 11:30:00 AM", true, nullptr},
        {"damaged counts as none", "2026-12-27T1", true, nullptr},
        {"clock set back: longer than the interval", "2026-12-27T13:00:00Z", false, "02:00:00"},
        {"long ago", "2026-12-20T12:00:00Z", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecurePrefs::Default().SetString(AdsRewardButton_UI::kDiamondKey, c.stored);
        AdsRewardButton_UI* button = MakeButton(false);
        EXPECT_EQ(button->isAvailable, c.available);
        if (c.countdown) {
            EXPECT_EQ(button->timer->text, c.countdown);
        }
        if (c.available) {
            EXPECT_FALSE(SecurePrefs::Default().HasKey(AdsRewardButton_UI::kDiamondKey));
        }
        // A row that is still cooling down keeps its key, so it is deleted here before the next
        // row.
        SecurePrefs::Default().DeleteKey(AdsRewardButton_UI::kDiamondKey);
        Destroy(button->gameObject());
        Step();
    }
}

TEST_F(AdsRewardButtonTest, TheGoldButtonPaysTenStageClears) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    stage->currentStageNum = 4;
    AdsRewardButton_UI* button = MakeButton(true);
    // With the fixture's 90 and 10, stage number 4 gives 90 + 4 * 10 = 130 a clear, and ten clears
    // make 1300; the button's value of 20 plays no part.
    EXPECT_EQ(button->price->text, "x1300");
    button->AdsRewardButtonClicked();
    EXPECT_EQ(wallet->Gold(), 1300);
    EXPECT_TRUE(SecurePrefs::Default().HasKey(AdsRewardButton_UI::kGoldKey));
    // Each kind of button has its own key, so a gold tap starts no diamond cooldown.
    EXPECT_FALSE(SecurePrefs::Default().HasKey(AdsRewardButton_UI::kDiamondKey));
}

}  // namespace
