// The package window's choice at a lobby start: a new world's timed offer, one still running, one whose
// time is up or whose stored start is unreadable, and the general packages down to sold out.
#include "lobby/shop/PackageOffer.h"

#include <gtest/gtest.h>

#include "core/catalogue/PackageInfo.h"
#include "lobby/shop/OfferClock.h"

namespace {

constexpr std::time_t kNow = 1772359200;  // 2026-03-01T10:00:00Z

// Each package holds 100 GOLD, since the choice depends only on its name and world.
std::shared_ptr<PackageInfo> Package(const std::string& name, int world) {
    return std::make_shared<PackageInfo>(name, 2.99f, 5.f, name, world, std::vector<std::string>{"GOLD"},
                                         std::vector<float>{100.f});
}

// The order matters for the general packages, those with world -1: the first one not yet bought is
// shown, so Special Pack1 appears only after Starter Pack is bought.
const std::vector<std::shared_ptr<PackageInfo>> kPackages{
    Package("Starter Pack", -1), Package("Toxic Pack", 1), Package("Ice Age Pack", 2),
    Package("Special Pack1", -1)};

// One lobby start: the stored state as world, offer name and start, the current world and the
// names bought, followed by the expected choice and the name to be stored next.
struct Case {
    const char* name;
    OfferState stored;
    int world;
    std::vector<std::string> bought;
    const char* shown;  // null: sold out
    bool timed;
    double remaining;
    bool notice;
    const char* storedName;
};

TEST(PackageOfferTest, ChoosesWhatTheWindowShows) {
    const std::string hourAgo = OfferClock::Format(kNow - 3600);
    const std::string dayAgo = OfferClock::Format(kNow - 24 * 3600);
    // A current world above the stored one starts that world's offer, and a jump from 0 to 2
    // offers only world 2's package. World 3 has no package, so a general one is shown but the
    // notice is still raised. An offer begun an hour ago has 23 of its 24 hours left, and one
    // begun exactly a day ago is over.
    const Case cases[] = {
        {"first start", {0, "", ""}, 0, {}, "Starter Pack", false, 0.0, false, ""},
        {"new world", {0, "", ""}, 1, {}, "Toxic Pack", true, 24 * 3600.0, true, "Toxic Pack"},
        {"two worlds at once", {0, "", ""}, 2, {}, "Ice Age Pack", true, 24 * 3600.0, true, "Ice Age Pack"},
        {"new world without a package", {2, "", ""}, 3, {}, "Starter Pack", false, 0.0, true, ""},
        {"offer running",
         {1, "Toxic Pack", hourAgo},
         1,
         {},
         "Toxic Pack",
         true,
         23 * 3600.0,
         true,
         "Toxic Pack"},
        {"offer over", {1, "Toxic Pack", dayAgo}, 1, {}, "Starter Pack", false, 0.0, false, ""},
        {"unreadable start",
         {1, "Toxic Pack", "3/1/2026 9:00 AM"},
         1,
         {},
         "Starter Pack",
         false,
         0.0,
         false,
         ""},
        {"general bought", {0, "", ""}, 0, {"Starter Pack"}, "Special Pack1", false, 0.0, false, ""},
        {"sold out", {0, "", ""}, 0, {"Starter Pack", "Special Pack1"}, nullptr, false, 0.0, false, ""},
    };
    for (const Case& c : cases) {
        OfferChoice choice = PackageOffer::Choose(kPackages, c.bought, c.stored, c.world, 24.0, kNow);
        if (c.shown) {
            // ASSERT ends the test here on a null package, which the next line would otherwise
            // dereference.
            ASSERT_TRUE(choice.package) << c.name;
            EXPECT_EQ(choice.package->packageName, c.shown) << c.name;
        } else {
            EXPECT_FALSE(choice.package) << c.name;
        }
        EXPECT_EQ(choice.timed, c.timed) << c.name;
        EXPECT_DOUBLE_EQ(choice.remaining, c.remaining) << c.name;
        EXPECT_EQ(choice.notice, c.notice) << c.name;
        EXPECT_EQ(choice.next.name, c.storedName) << c.name;
        // The current world is stored in every case, even without a package for it, so the same
        // world does not count as new at the next start.
        EXPECT_EQ(choice.next.world, c.world) << c.name;
        // A start is stored exactly when an offer name is, so the two are written and cleared
        // together.
        EXPECT_EQ(choice.next.startedAt.empty(), std::string(c.storedName).empty()) << c.name;
    }
}

TEST(PackageOfferTest, NewOfferStartsNowAndReadsBack) {
    // The 48 hours differ from the table's 24, which shows that the time left comes from the
    // interval passed in.
    OfferChoice choice = PackageOffer::Choose(kPackages, {}, {0, "", ""}, 1, 48.0, kNow);
    EXPECT_EQ(OfferClock::Parse(choice.next.startedAt), kNow);
    EXPECT_EQ(OfferClock::Countdown(choice.remaining), "48:00:00");
}

}  // namespace
