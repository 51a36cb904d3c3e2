/*
 * Tests the rules by which an ability is picked and raised. A list is narrowed to the eligible
 * abilities, one is drawn by weight, and the pick either unlocks it or raises its level, storing
 * the result under keys that begin with its name. LoadProgress later puts that progress back onto
 * new records. The stored level is the one that counts throughout, since the level in memory may
 * include a loan from a skin.
 */
#include "lobby/shop/AbilityUpgrade.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// A maximum of -1 means no limit. The picks are set directly because each earlier pick takes 2 off
// the weight.
std::shared_ptr<AbilityInfo> Ability(const std::string& name, int maxUpgrade, bool locked, float weight,
                                     int picks = 0) {
    auto info = std::make_shared<AbilityInfo>(name, name, "", maxUpgrade, 0, false, locked, 10.f, 5.f, weight,
                                              1.f, Price{});
    info->upgradeSelectNum = picks;
    return info;
}

class AbilityUpgradeTest : public HeadlessFixture {
  protected:
    static SecurePrefs& Prefs() { return SecurePrefs::Default(); }
};

TEST_F(AbilityUpgradeTest, EligibilityFollowsTheStoredLevelAndTheLock) {
    struct Case {
        int maxUpgrade;
        bool locked;
        int stored;
        bool eligible;
    };
    const Case cases[] = {
        {5, false, 2, true},    // below its maximum
        {5, false, 5, false},   // at it
        {5, true, 5, true},     // locked at its maximum: the pick unlocks it
        {-1, false, 40, true},  // no maximum
        {0, false, 0, false},   // nothing to raise ever
    };
    for (const Case& c : cases) {
        auto info = Ability("A", c.maxUpgrade, c.locked, 10.f);
        Prefs().SetInt("AUpgrade", c.stored);
        // In the first case this makes 2 + 3 = 5, equal to the maximum; a check on the level in
        // memory would wrongly refuse an ability that is stored at 2.
        info->level = c.stored + 3;  // what a skin lends during a stage does not count
        EXPECT_EQ(AbilityUpgrade::IsEligible(*info), c.eligible)
            << "max " << c.maxUpgrade << " locked " << c.locked << " stored " << c.stored;
    }
}

TEST_F(AbilityUpgradeTest, DrawsFollowTheWeightsAndRefuseWithoutAPositiveOne) {
    // None of the three has a maximum, so only the weights 30, -10 and 10 decide.
    AbilityUpgrade::AbilityList list = {Ability("A", -1, false, 30.f), Ability("B", -1, false, 30.f, 20),
                                        Ability("C", -1, false, 10.f)};
    EXPECT_FLOAT_EQ(AbilityUpgrade::Weight(*list[1]), -10.f) << "30 - 2 x 20";
    // A fixed seed makes the 4000 draws the same on each run.
    Random::InitState(3);
    std::map<int, int> seen;
    // Draw only chooses and does not count as a pick, so the weights stay the same through the
    // loop. The index it returns belongs to the list it was given.
    for (int i = 0; i < 4000; ++i) ++seen[*AbilityUpgrade::Draw(list)];
    EXPECT_EQ(seen.count(1), 0u) << "a negative weight counts as 0";
    // With the negative weight taken as 0 the first has 30 of 40, or 0.75. The tolerance is more
    // than four times the expected scatter of 4000 draws, which is about 0.007.
    EXPECT_NEAR(static_cast<double>(seen[0]) / 4000.0, 0.75, 0.03);

    struct Case {
        const char* what;
        AbilityUpgrade::AbilityList list;
    };
    // In the second list B comes to 4 - 2 x 2 = 0. In the third A has weight 50 but can never be
    // raised, so its weight must not make the draw look possible.
    const Case refused[] = {
        {"empty", {}},
        {"all zero or below", {Ability("A", -1, false, 0.f), Ability("B", -1, false, 4.f, 2)}},
        {"only ineligible ones weigh", {Ability("A", 0, false, 50.f), Ability("B", -1, false, -3.f)}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(AbilityUpgrade::CanDraw(c.list)) << c.what;
        // CanDraw filters the list itself, while Draw takes one already filtered; both must agree
        // that nothing can be drawn.
        EXPECT_FALSE(AbilityUpgrade::Draw(AbilityUpgrade::Eligible(c.list))) << c.what;
    }
    EXPECT_TRUE(AbilityUpgrade::CanDraw(list));
}

TEST_F(AbilityUpgradeTest, AnUpgradeRaisesTheStoredLevelAndLeavesASkinsLoanAsItWas) {
    auto info = Ability("Critical", 10, false, 30.f);
    Prefs().SetInt("CriticalUpgrade", 2);
    info->level = 5;  // stored 2, three lent by a skin for the stage
    AbilityUpgrade::Upgrade(*info);
    // Storing 5 + 1 = 6 instead would turn the skin's three borrowed levels into permanent ones.
    EXPECT_EQ(Prefs().GetInt("CriticalUpgrade"), 3) << "from the stored level, not from the lent one";
    EXPECT_EQ(info->level, 6) << "the loan stays on top";
    EXPECT_EQ(info->upgradeSelectNum, 1);
    EXPECT_EQ(Prefs().GetInt("CriticalIsSelectNum"), 1);

    auto locked = Ability("Pet_1", 10, true, 20.f);
    AbilityUpgrade::Upgrade(*locked);
    EXPECT_FALSE(locked->isLock);
    // The unlock has to be written as a false value and not by removing the key, because a missing
    // key falls back to the catalogue, which says locked.
    EXPECT_TRUE(Prefs().HasKey("Pet_1IsLock"));
    EXPECT_FALSE(Prefs().GetBool("Pet_1IsLock", true));
    EXPECT_EQ(Prefs().GetInt("Pet_1Upgrade", 0), 0) << "an unlock does not raise the level";
    EXPECT_EQ(locked->level, 0);

    auto maxed = Ability("Max", 1, false, 20.f);
    Prefs().SetInt("MaxUpgrade", 1);
    AbilityUpgrade::Upgrade(*maxed);
    // Upgrade goes from 1 to 2 past the maximum of 1, so a caller has to check eligibility before
    // calling it.
    EXPECT_EQ(Prefs().GetInt("MaxUpgrade"), 2) << "the maximum does not limit the step itself";

    // The next lobby reads it all back onto freshly parsed records.
    AbilityUpgrade::AbilityList fresh = {Ability("Critical", 10, false, 30.f),
                                         Ability("Pet_1", 10, true, 20.f), Ability("Other", 10, true, 20.f)};
    AbilityUpgrade::LoadProgress(fresh);
    // The stored 3 without the loan, which was never saved.
    EXPECT_EQ(fresh[0]->level, 3);
    EXPECT_EQ(fresh[0]->upgradeSelectNum, 1);
    EXPECT_FALSE(fresh[1]->isLock);
    EXPECT_TRUE(fresh[2]->isLock) << "no stored lock: the catalogue's";
    EXPECT_EQ(fresh[2]->level, 0);
}

}  // namespace
