// The package window in a lobby: a new world's offer counts down once a second and gives way to a general
// package at zero; a stored start that cannot be read shows no offer; a granted package moves it on; the
// content rows show what the shown package holds.
#include "lobby/shop/BestPackage_UI.h"

#include <gtest/gtest.h>

#include "core/catalogue/PackageInfo.h"
#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "lobby/shop/PackageGrant.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Builds a package with a single content, 100 GOLD, and the title "<name> TITLE". The tests pass
// world -1 for a package sold in general and a world index for one tied to that world's offer.
std::shared_ptr<PackageInfo> Package(const std::string& name, int world) {
    return std::make_shared<PackageInfo>(name, 7.99f, 5.f, name + " TITLE", world,
                                         std::vector<std::string>{"GOLD"}, std::vector<float>{100.f});
}

class BestPackageTest : public HeadlessFixture {
  protected:
    // Ten stages make a world here, so stage 10 is the first of world 1. Three named worlds are
    // listed so that index 1 exists when the window looks for a newly reached world.
    void SetUp() override {
        HeadlessFixture::SetUp();
        stage = MakeWith<StageMgr>("StageMgr");
        auto* worlds = MakeWith<WorldMgr>("WorldMgr");
        worlds->worldInterval = 10;
        for (const char* name : {"A", "B", "C"}) {
            StageWorld world;
            world.worldName = name;
            worlds->worlds.push_back(world);
        }
    }
    // Builds the window with its children and returns it after its first frame. The stage, the
    // stored offer and the bought names must be set before the call, because the choice of package
    // is already made when it returns.
    BestPackage_UI* MakeWindow(float hours,
                               const std::vector<std::shared_ptr<PackageInfo>>* packages = nullptr) {
        GameObject* go = MakeObject("BestPackage");
        // The object stays inactive while its fields are filled, so the component wakes with its
        // list, clock and texts in place.
        go->SetActive(false);
        auto* w = go->AddComponent<BestPackage_UI>();
        w->packageList = {Package("Starter Pack", -1), Package("Toxic Pack", 1)};
        w->intervalHours = hours;
        // The clock stands still at 2026-03-01T10:00:00Z. The stored start is therefore
        // predictable, and a countdown seen in a test comes from Advance alone.
        w->clock = [] { return std::time_t{1772359200}; };
        w->titleText = MakeObject("Title", go)->AddComponent<UI::Text>();
        w->timer = MakeObject("Timer", go)->AddComponent<UI::Text>();
        w->timerParent = w->timer->gameObject();
        w->notiIcon = MakeObject("Notice", go);
        w->soldOutPanel = MakeObject("SoldOut", go);
        w->slotObj = MakeObject("Contents", go);
        w->valueText = MakeObject("Value", go)->AddComponent<UI::Text>();
        w->valueObj = w->valueText->gameObject();
        // Three rows are more than the packages used here fill, which leaves at least one row that
        // has to be hidden.
        for (int i = 0; i < 3; ++i) {
            GameObject* row = MakeObject("Row", w->slotObj.get());
            auto* item = row->AddComponent<BestPackageItem_UI>();
            item->itemName = MakeObject("Name", row)->AddComponent<UI::Text>();
            item->description = MakeObject("Amount", row)->AddComponent<UI::Text>();
            w->bestPackageItemList.emplace_back(item);
        }
        // A caller's list replaces the two default packages while the object is still inactive,
        // before anything is chosen from it.
        if (packages) w->packageList = *packages;
        go->SetActive(true);
        Step();
        return w;
    }
    StageMgr* stage = nullptr;
};

TEST_F(BestPackageTest, NewWorldOfferCountsDownAndEnds) {
    stage->currentStageNum = 10;                   // world 1
    BestPackage_UI* w = MakeWindow(2.f / 3600.f);  // two seconds
    ASSERT_TRUE(w->currentPackage);
    EXPECT_EQ(w->currentPackage->packageName, "Toxic Pack");
    EXPECT_TRUE(w->timed());
    EXPECT_EQ(w->timer->text, "00:00:02");
    EXPECT_TRUE(w->notiIcon->activeSelf());
    EXPECT_EQ(SecurePrefs::Default().GetString(BestPackage_UI::kStartKey), "2026-03-01T10:00:00Z");
    // Each advance goes 0.05 s past a whole second, so the tick is surely behind it and rounding
    // in the summed frame times cannot decide the result.
    Advance(1.05f);
    EXPECT_EQ(w->timer->text, "00:00:01");
    Advance(2.05f);  // through "00:00:00" to the end
    EXPECT_FALSE(w->timed());
    EXPECT_EQ(w->currentPackage->packageName, "Starter Pack");
    EXPECT_FALSE(w->notiIcon->activeSelf());
    // The stored name is emptied when the offer ends. Left in place, it would make the next start
    // look for a running offer again.
    EXPECT_EQ(SecurePrefs::Default().GetString(BestPackage_UI::kNameKey), "");
}

TEST_F(BestPackageTest, LongOfferShowsTotalHours) {
    stage->currentStageNum = 10;
    // Hours do not roll over into days: 30 hours read "30:00:00", not "06:00:00" with a day beside
    // it.
    BestPackage_UI* w = MakeWindow(30.f);
    EXPECT_EQ(w->timer->text, "30:00:00");
}

TEST_F(BestPackageTest, UnreadableStoredStartShowsNoOffer) {
    stage->currentStageNum = 10;
    SecurePrefs& prefs = SecurePrefs::Default();
    // The stored world equals the current one, so no new offer begins and the window has to go on
    // with the stored one. Its start is in another date format, so the offer is dropped and its
    // name cleared instead of being restarted.
    prefs.SetInt(BestPackage_UI::kWorldKey, 1);
    prefs.SetString(BestPackage_UI::kNameKey, "Toxic Pack");
    prefs.SetString(BestPackage_UI::kStartKey, "3/1/2026 10:00:00 AM");
    BestPackage_UI* w = MakeWindow(24.f);
    EXPECT_FALSE(w->timed());
    ASSERT_TRUE(w->currentPackage);
    EXPECT_EQ(w->currentPackage->packageName, "Starter Pack");
    EXPECT_EQ(prefs.GetString(BestPackage_UI::kNameKey), "");
}

TEST_F(BestPackageTest, AllGeneralPackagesBoughtIsSoldOut) {
    // Starter Pack is the only general package in the default list. Toxic Pack is not bought but
    // belongs to world 1, so it does not fill the gap and the window is sold out.
    PackageGrant::SaveBuyPackageNames("Starter Pack");
    BestPackage_UI* w = MakeWindow(24.f);
    EXPECT_FALSE(w->currentPackage);
    EXPECT_TRUE(w->soldOutPanel->activeSelf());
    EXPECT_EQ(w->titleText->text, "Sold Out");
    EXPECT_FALSE(w->slotObj->activeSelf());
    EXPECT_FALSE(w->valueObj->activeSelf());
}

TEST_F(BestPackageTest, RowsShowThePackageContentsAndHideTheRest) {
    // Names and amounts are paired by position: GEM goes with 100 and TOXIC MISSILES with 1. The 5
    // is the value factor, shown as "X5".
    const std::vector<std::shared_ptr<PackageInfo>> packages = {std::make_shared<PackageInfo>(
        "Starter Pack", 2.99f, 5.f, "STARTER PACK", -1, std::vector<std::string>{"GEM", "TOXIC MISSILES"},
        std::vector<float>{100.f, 1.f})};
    BestPackage_UI* w = MakeWindow(24.f, &packages);
    // Compares pointers, so the window must show the very object from the list and not an equal
    // copy.
    ASSERT_EQ(w->currentPackage, packages[0]);
    EXPECT_EQ(w->valueText->text, "X5");
    const auto& rows = w->bestPackageItemList;
    ASSERT_EQ(rows.size(), 3u);
    // Only the two filled rows are compared with what GetItemNumText gives for the same content.
    // The literal checks after the loop pin the texts themselves, since a mistake in that method
    // would otherwise pass on both sides.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Contents& content = packages[0]->contents[i];
        ASSERT_TRUE(rows[i]->gameObject()->activeSelf());
        EXPECT_EQ(rows[i]->itemName->text, content.fileName);
        const std::optional<StringAndColor> expected = w->GetItemNumText(content);
        ASSERT_TRUE(expected);
        EXPECT_EQ(rows[i]->description->text, expected->str);
        EXPECT_EQ(rows[i]->description->color, expected->color);
    }
    EXPECT_EQ(rows[0]->description->text, "100");
    EXPECT_EQ(rows[0]->description->color, w->diamondColor);
    EXPECT_EQ(rows[1]->description->text, "ALL");
    EXPECT_FALSE(rows[2]->gameObject()->activeSelf()) << "two contents in three rows";
}

TEST_F(BestPackageTest, RowTextPerContentName) {
    BestPackage_UI* w = MakeWindow(24.f);
    struct Case {
        const char* name;
        float num;
        const char* text;
        // A pointer to member, so the expected colour is read from the window under test and
        // follows whatever that window is set to.
        Color BestPackage_UI::*colour;
    };
    // The name decides the form of the text: GOLD and GEM show the bare amount with a fraction
    // only when there is one (500, 2.5), revives and item packages show a count such as "x2", and
    // a missile set shows "ALL" in place of its 1.
    const Case cases[] = {{"GOLD", 500.f, "500", &BestPackage_UI::goldColor},
                          {"GEM", 2.5f, "2.5", &BestPackage_UI::diamondColor},
                          {"FREE REVIVE", 2.f, "x2", &BestPackage_UI::numColor},
                          {"ITEM PACKAGE", 3.f, "x3", &BestPackage_UI::numColor},
                          {"ICE AGE MISSILES", 1.f, "ALL", &BestPackage_UI::numColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<StringAndColor> text = w->GetItemNumText(Contents(c.name, c.num, ""));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->str, c.text);
        EXPECT_EQ(text->color, w->*c.colour);
    }
    // An unknown name gives an empty optional and not a blank text, so a caller must test the
    // result before using it.
    EXPECT_FALSE(w->GetItemNumText(Contents("MYSTERY", 1.f, "")));
}

}  // namespace
