// The shop's product hub: what each kind of product grants once the store reports it paid, one purchase at
// a time, the store's silence ending in a message, late completions kept for the next lobby, failed grants
// kept unreported, and gold boxes bought with diamonds.
#include "lobby/shop/PayMgr.h"

#include <gtest/gtest.h>

#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/JsonParser.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/UpgradeButton.h"
#include "lobby/services/AnalyticsMgr.h"
#include "lobby/shop/PackageGrant.h"
#include "lobby/skins/SkinEquipment.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAnalytics.h"
#include "platform/testing/RecordingStore.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class PayMgrTest : public HeadlessFixture {
  protected:
    // The order matters: the store and analytics doubles come first, the database is built before
    // EquipmentMgr is given it, and the shop comes last because its start grants what is still
    // unclaimed and needs the wallet and the other managers for that.
    void SetUp() override {
        HeadlessFixture::SetUp();
        store = &Platform::Use<RecordingStore>();
        analytics = &Platform::Use<RecordingAnalytics>();
        MakeWith<JsonParser>("JsonParser");
        auto* db = MakeWith<ItemDatabase>("ItemDatabase");
        db->BuildDatabase_Shooter();
        MakeWith<EquipmentMgr>("EquipmentMgr")->database = db;
        wallet = MakeWith<GoldMgr>("GoldMgr");
        MakeWith<StageMgr>("StageMgr");
        MakeWith<AnalyticsMgr>("AnalyticsMgr");
        shop = MakeLobby();
    }
    // The lobby's shop as a scene builds it: a loading panel and a message panel with its text.
    PayMgr* MakeLobby() {
        GameObject* go = MakeObject("PayMgr");
        // Kept inactive until the panels are set, so the shop wakes with them in place.
        go->SetActive(false);
        auto* pay = go->AddComponent<PayMgr>();
        pay->loadingPanel = MakeObject("Loading", go);
        pay->messagePanel = MakeObject("Message", go);
        pay->messageText = pay->messagePanel->AddComponent<UI::Text>();
        pay->messagePanel->SetActive(false);
        go->SetActive(true);
        // One frame lets the shop start, which is also when purchases left from an earlier lobby
        // are granted.
        Step();
        return pay;
    }
    // Buys a product and has the store answer at once. A failed ASSERT in here leaves only this
    // helper, so the test goes on to its own checks.
    void Pay(int index, PurchaseResult result = PurchaseResult::Success) {
        ASSERT_TRUE(shop->BuyProduct(index));
        ASSERT_TRUE(store->Complete(kShopProducts[index].code, result));
    }
    // Counts every logged event, which works as a count of reported purchases because nothing else
    // is logged in these tests.
    size_t Purchases() const { return analytics->Count("LogEvent"); }
    static SecurePrefs& Prefs() { return SecurePrefs::Default(); }

    RecordingStore* store = nullptr;
    RecordingAnalytics* analytics = nullptr;
    GoldMgr* wallet = nullptr;
    PayMgr* shop = nullptr;
};

// One product with the balances expected after it is paid, starting from an empty wallet.
struct GrantCase {
    const char* name;
    int index;
    int gold;
    int diamonds;
    const char* flag;  // a stored flag the grant sets, or null
};
void PrintTo(const GrantCase& c, std::ostream* os) {
    *os << c.name;
}

class PayMgrGrantTest : public PayMgrTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(PayMgrGrantTest, PaidProductIsGrantedAndReportedOnce) {
    const GrantCase& c = GetParam();
    Pay(c.index);
    EXPECT_EQ(wallet->Gold(), c.gold);
    EXPECT_EQ(wallet->Diamond(), c.diamonds);
    if (c.flag) {
        EXPECT_TRUE(Prefs().GetBool(c.flag));
    }
    ASSERT_EQ(Purchases(), 1u);
    const RecordedCall* event = analytics->Last("LogEvent");
    // The event carries the product's label from the shop table and a count of 1, so the label
    // must not be confused with the store code used to buy it.
    EXPECT_EQ(event->args,
              (std::vector<std::string>{"in_app", "purchase", kShopProducts[c.index].label, "1"}));
    // A granted product must leave the unclaimed list, or the next lobby would give it a second
    // time.
    EXPECT_TRUE(PayMgr::Unclaimed().empty());
    EXPECT_FALSE(shop->loadingPanel->activeSelf());
}

// Packages give gold and diamonds together, boxes give diamonds only, and the VIP and dragon
// products leave the wallet alone and set a stored flag instead.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PayMgrGrantTest,
    ::testing::Values(GrantCase{"StarterPack", kStarterPack, 20000, 100, nullptr},
                      GrantCase{"SpecialPack1", kSpecialPack1, 60000, 300, nullptr},
                      GrantCase{"DiamondWoodBox", kDiamondWoodBox, 0, 60, nullptr},
                      GrantCase{"DiamondSilverBox", kDiamondSilverBox, 0, 330, nullptr},
                      GrantCase{"VIP", kVIPPack, 0, 0, "BuyNoAds"},
                      GrantCase{"Dragon", kSuperPowerDragon, 0, 0, "BuySuperPowerDragon"}),
    [](const ::testing::TestParamInfo<GrantCase>& param) { return std::string(param.param.name); });

TEST_F(PayMgrTest, PackageRecordsItsNameAndGivesItsOtherContents) {
    Pay(kSpecialPack1);
    // Names are added in the order of purchase and the earlier ones are kept. The package window
    // reads this list to leave out what is already bought.
    EXPECT_EQ(PackageGrant::LoadBuyPackageNames(), (std::vector<std::string>{"Special Pack1"}));
    EXPECT_EQ(StageMgr::GetFreeRevive(), 3);
    Pay(kStarterPack);
    EXPECT_EQ(PackageGrant::LoadBuyPackageNames(),
              (std::vector<std::string>{"Special Pack1", "Starter Pack"}));
    // The starter pack also gives one unit of the first passive, stored under the same "Button"
    // key that the small buy buttons count with.
    EXPECT_EQ(Prefs().GetInt(EquipmentMgr::Instance()->database->passiveList.at(0)->fileName + "Button"), 1);
}

TEST_F(PayMgrTest, RefusedOrFailedPurchaseGrantsNothing) {
    // The second round can only begin if the first answer freed the shop, because Pay asserts that
    // the purchase is accepted.
    for (PurchaseResult result : {PurchaseResult::Cancelled, PurchaseResult::Failed}) {
        Pay(kDiamondGoldBox, result);
        EXPECT_EQ(wallet->Diamond(), 0);
        EXPECT_FALSE(shop->purchasing());
        EXPECT_FALSE(shop->loadingPanel->activeSelf());
    }
    EXPECT_EQ(Purchases(), 0u);
}

TEST_F(PayMgrTest, TapsWhilePendingAreRefusedSoADoubleTapBuysOnce) {
    ASSERT_TRUE(shop->BuyProduct(kDiamondWoodBox));
    // While one purchase waits, any other product is refused too, not just the same one, and the
    // store sees a single request.
    EXPECT_FALSE(shop->BuyProduct(kDiamondWoodBox));
    EXPECT_FALSE(shop->BuyProduct(kVIPPack));
    EXPECT_EQ(store->Count("Purchase"), 1u);
    EXPECT_TRUE(shop->loadingPanel->activeSelf());
    store->Complete("nebix_gem_wood_box", PurchaseResult::Success);
    EXPECT_EQ(wallet->Diamond(), 60);
    EXPECT_TRUE(shop->BuyProduct(kDiamondWoodBox));  // free again once answered
}

TEST_F(PayMgrTest, SilentStoreTimesOutWithAMessageAndNoGrant) {
    ASSERT_TRUE(shop->BuyProduct(kDiamondWoodBox));
    // Stops one second short of the limit, where the shop must still be waiting. The next two
    // seconds carry it past the limit.
    Advance(static_cast<float>(PayMgr::kStoreTimeout) - 1.f);
    EXPECT_TRUE(shop->purchasing());
    Advance(2.f);
    EXPECT_FALSE(shop->purchasing());
    EXPECT_FALSE(shop->loadingPanel->activeSelf());
    EXPECT_TRUE(shop->messagePanel->activeSelf());
    EXPECT_EQ(shop->messageText->text, PayMgr::kTimeoutMessage);
    EXPECT_EQ(wallet->Diamond(), 0);
    EXPECT_EQ(Purchases(), 0u);
    // A later purchase is accepted; the old one's late answer does not end its wait.
    ASSERT_TRUE(shop->BuyProduct(kVIPPack));
    // Answers are matched by product: the diamond box was paid for, so its 60 diamonds are given,
    // but the wait for the VIP package goes on.
    store->Complete("nebix_gem_wood_box", PurchaseResult::Success);
    EXPECT_EQ(wallet->Diamond(), 60);  // paid late: still granted
    EXPECT_TRUE(shop->purchasing());
}

TEST_F(PayMgrTest, CompletionAfterTheLobbyIsGoneIsGrantedOnTheNextLobby) {
    ASSERT_TRUE(shop->BuyProduct(kDiamondSilverBox));
    // The store's answer arrives with no shop object left. It is kept in a stored list, which
    // Unclaimed can read without an instance.
    Destroy(shop->gameObject());
    Step();
    store->Complete("nebix_gem_silver_box", PurchaseResult::Success);
    EXPECT_EQ(PayMgr::Unclaimed(), std::vector<int>{kDiamondSilverBox});
    EXPECT_EQ(wallet->Diamond(), 0);
    // The new lobby's start gives the 330 diamonds, empties the list and reports the purchase,
    // which had not been reported while it could not be granted.
    shop = MakeLobby();
    EXPECT_EQ(wallet->Diamond(), 330);
    EXPECT_TRUE(PayMgr::Unclaimed().empty());
    EXPECT_EQ(Purchases(), 1u);
}

TEST_F(PayMgrTest, GrantThatCannotBeDoneIsKeptAndNotReported) {
    // No skin slots in this lobby: the skin cannot be given.
    Pay(kSkin8);
    // The product stays listed so that a later lobby can try again, and it is not reported as long
    // as it has not been given. The shop itself is free for the next purchase.
    EXPECT_EQ(PayMgr::Unclaimed(), std::vector<int>{kSkin8});
    EXPECT_EQ(Purchases(), 0u);
    EXPECT_FALSE(shop->purchasing());
}

TEST_F(PayMgrTest, CashSkinButtonAsksTheStoreForItsProduct) {
    auto* skins = MakeWith<SkinEquipment>("SkinEquipment");
    // The cash skin needs the whole chain: the equipment manager knows the skin list, the list
    // holds the slot, and the slot has the button whose event asks for the purchase.
    EquipmentMgr::Instance()->skinEquipment = skins;
    GameObject* go = MakeObject("Skin_9Slot");
    auto* slot = go->AddComponent<MissileSlot>();
    slot->upgradeMissileInfo = std::make_shared<ShooterInfo>(
        "Skin_9", "Skin", 0, "", "", -1, 5, 0, Price(4.99f, 0.f, PriceMode::CASH, PriceMode::CASH),
        Info(0.f, 0.f, 0.f, 0.f, -1.f));
    slot->upgradeButton = MakeWith<UpgradeButton>("Button", go);
    skins->skinSlotList.push_back(slot);
    // The first lobby started before the slot existed. It is replaced so that the new shop starts
    // with the slot already listed.
    Destroy(shop->gameObject());
    Step();
    shop = MakeLobby();
    slot->upgradeButton->cashPurchase.Raise();
    // A single request also shows that the destroyed lobby no longer answers the button.
    ASSERT_EQ(store->Count("Purchase"), 1u);
    EXPECT_EQ(store->Last("Purchase")->args.at(0), "nebix_product_skin_9");
    EXPECT_TRUE(shop->purchasing());
}

TEST_F(PayMgrTest, DamagedUnclaimedListDropsWhatIsNotAProduct) {
    // Of the five entries, x is not a number and 99 and -1 lie outside the product table. The
    // valid 12 and 11 are kept in their stored order, so one damaged entry does not lose the
    // others.
    Prefs().SetString(PayMgr::kUnclaimedKey, "12,x,99,-1,11");
    EXPECT_EQ(PayMgr::Unclaimed(), (std::vector<int>{12, 11}));
}

// One attempt at a gold box: the diamonds held before it, whether it is bought, and the balances
// after it. A refused box leaves the diamonds as they were.
struct GoldBoxCase {
    const char* entry;
    int diamonds;
    bool bought;
    int diamondsLeft;
    int gold;
};
void PrintTo(const GoldBoxCase& c, std::ostream* os) {
    *os << c.entry << " with " << c.diamonds << " diamonds";
}

class PayMgrGoldBoxTest : public PayMgrTest, public ::testing::WithParamInterface<GoldBoxCase> {};

TEST_P(PayMgrGoldBoxTest, GoldBoxCostsItsPriceInDiamonds) {
    const GoldBoxCase& c = GetParam();
    wallet->IncreaseDiamond(c.diamonds);
    EXPECT_EQ(shop->BuyGoldBox(c.entry), c.bought);
    EXPECT_EQ(wallet->Diamond(), c.diamondsLeft);
    EXPECT_EQ(wallet->Gold(), c.gold);
    // Gold boxes are paid from the wallet alone, so neither the store nor the purchase report is
    // involved.
    EXPECT_EQ(store->Count("Purchase"), 0u);
    EXPECT_EQ(Purchases(), 0u);
}

// The wooden box costs 20 diamonds for 3000 gold, so 19 are refused. The silver box takes 80 of
// 100, leaves 20 and gives 9000. An entry name that is not a gold box is refused even with 500
// diamonds.
INSTANTIATE_TEST_SUITE_P(Boxes, PayMgrGoldBoxTest,
                         ::testing::Values(GoldBoxCase{"Gold_WoodBox", 20, true, 0, 3000},
                                           GoldBoxCase{"Gold_WoodBox", 19, false, 19, 0},
                                           GoldBoxCase{"Gold_SilverBox", 100, true, 20, 9000},
                                           GoldBoxCase{"Gold_GoldBox", 199, false, 199, 0},
                                           GoldBoxCase{"Diamond_Nothing", 500, false, 500, 0}));

}  // namespace
