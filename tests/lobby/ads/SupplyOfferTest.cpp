// The lobby's supply offer: a passive item for a rewarded video, opened after counted late failures.
#include <gtest/gtest.h>

#include "core/catalogue/ItemDatabase.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/ads/SupplyWindow.h"
#include "lobby/ads/UserHelpReward.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAds.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class SupplyOfferTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Installed before the ad components are made, so that they work with the recording ads
        // from the start.
        ads = &Platform::Use<RecordingAds>();
        wrapper = MakeWith<AdsCommunicator>("AdsCommunicator");
        MakeWith<AdMgr>("AdMgr");
        database = MakeWith<ItemDatabase>("ItemDatabase");
        MakeWith<EquipmentMgr>("EquipmentMgr")->database = database;
        window = MakeWith<SupplyWindow>("SupplyWindow");
        window->panel = MakeObject("SupplyPanel");
        window->panel->SetActive(false);
    }
    void TearDown() override {
        // The failure count is static, so it would carry over into the next test's lobby.
        UserHelpReward::dieNum = 0;
        HeadlessFixture::TearDown();
    }
    void AddPassive(const std::string& fileName) {
        database->passiveList.push_back(
            std::make_shared<ShooterInfo>(fileName, "Passive", 0, fileName, "", 0, 1, 0, Price{}, Info{}));
    }
    // The lobby's scene starts with `failures` counted.
    void StartLobby(int failures) {
        // The count must be in place before the component starts, since starting is what decides
        // on the offer. The object is inactive until its window is set for the same reason.
        UserHelpReward::dieNum = failures;
        GameObject* go = MakeObject("UserHelpReward");
        go->SetActive(false);
        go->AddComponent<UserHelpReward>()->supplyWindow = window;
        go->SetActive(true);
        Step();
    }
    static int Stock(const std::string& fileName) {
        // An item's stock is an integer stored under its file name plus "Button", so Shield is
        // counted under ShieldButton.
        return SecurePrefs::Default().GetInt(fileName + "Button");
    }

    RecordingAds* ads = nullptr;
    AdsCommunicator* wrapper = nullptr;
    ItemDatabase* database = nullptr;
    SupplyWindow* window = nullptr;
};

TEST_F(SupplyOfferTest, TwoLateFailuresOpenTheOfferAndAWatchedVideoGrantsTheItemOnce) {
    AddPassive("Shield");
    StartLobby(2);
    ASSERT_TRUE(window->panel->activeSelf());
    // Opening the offer uses up the count, so the next lobby start does not offer again for the
    // same failures.
    EXPECT_EQ(UserHelpReward::dieNum, 0);

    window->YesButtonClicked();  // no video ready: only a request
    EXPECT_TRUE(window->panel->activeSelf()) << "the dialog stays to try again";
    EXPECT_EQ(Stock("Shield"), 0);

    // The recording ads need both steps: one marks the video as loaded, the other raises the event
    // that tells listeners so.
    ads->SetLoaded(AdUnitType::RewardedVideo, wrapper->rv_clear.key);
    ads->rewardedVideo.loaded.Raise(wrapper->rv_clear.key);
    window->YesButtonClicked();
    EXPECT_EQ(Stock("Shield"), 0) << "nothing before the end of the video";
    // The reward event is what grants the item; pressing Yes with a loaded video leaves the stock
    // at 0 until it arrives.
    ads->rewardReceived.Raise(wrapper->rv_clear.key, "reward", 1.f);
    EXPECT_EQ(Stock("Shield"), 1);
    EXPECT_FALSE(window->panel->activeSelf());
}

TEST_F(SupplyOfferTest, NoDeclinesAndAdsBoughtOffGrantAtOnce) {
    AddPassive("Booster");
    StartLobby(2);
    window->NoButtonClicked();
    EXPECT_FALSE(window->panel->activeSelf());
    EXPECT_EQ(Stock("Booster"), 0);

    SecurePrefs::Default().SetBool("BuyNoAds", true);
    // The first opening set the count back to 0, so it has to be given again for a second offer.
    StartLobby(2);
    ASSERT_TRUE(window->panel->activeSelf());
    window->YesButtonClicked();
    EXPECT_EQ(Stock("Booster"), 1);
    EXPECT_FALSE(window->panel->activeSelf());
    // Nothing was shown in the whole test: No needs no video, and with BuyNoAds stored Yes grants
    // the item without one.
    EXPECT_EQ(ads->Count("Show"), 0u);
}

TEST_F(SupplyOfferTest, WithoutAPassiveItemThereIsNoOffer) {
    StartLobby(2);
    EXPECT_FALSE(window->panel->activeSelf());
    // The count is spent even though there was no item to offer and the window stayed closed.
    EXPECT_EQ(UserHelpReward::dieNum, 0);
}

TEST_F(SupplyOfferTest, NoCountedFailureNoOffer) {
    // An item is on offer, so the zero count alone must keep the window closed.
    AddPassive("Shield");
    StartLobby(0);
    EXPECT_FALSE(window->panel->activeSelf());
}

}  // namespace
