// The ability panel's rules away from the scene: the deck of one card (its size, the weighted winner and
// where the shuffle shows it), the shuffle's pace, the figure filled into descriptions, the card's level
// label, the defence scale, the spare life and the pet pick's hold on the other pets' weights.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/catalogue/ItemDatabase.h"
#include "core/stage/StageMgr.h"
#include "lobby/hangar/MissileInventory.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/abilities/AbilityButton_UI.h"
#include "weapons/abilities/AbilityDescription_UI.h"
#include "weapons/abilities/AbilitySelect_UI.h"

namespace {

// Builds an ability whose effect figures are fixed at 10 and 2.5, so tests vary just the weight,
// level, maximum and text. The level is not a constructor argument and is set afterwards.
std::shared_ptr<AbilityInfo> Ability(const std::string& fileName, float probability, int level = 0,
                                     int max = 10, const std::string& description = "") {
    auto a = std::make_shared<AbilityInfo>(fileName, fileName, description, max, 0, false, false, 10.f, 2.5f,
                                           0.f, probability, Price{});
    a->level = level;
    return a;
}

class AbilitySelectTest : public HeadlessFixture {};

// Deals many decks per case and gathers the abilities that end the shuffle. The two checks after
// the rounds work as a pair: no winner outside the expected set, and as many winners as expected,
// which together make the sets equal.
TEST_F(AbilitySelectTest, TheDeckHoldsUpToFourAndEndsOnAWeightedWinner) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        int shuffleNum;
        size_t deckSize;
        std::set<std::string> winners;  // the abilities that may end the shuffle
    };
    // The step counts differ on purpose, so the winner has to be placed in different slots: ten
    // steps over four cards end on slot 1, while three steps over four cards end on slot 2.
    const Case cases[] = {
        {"zero weights never win", {0.f, 0.f, 5.f, 5.f}, 10, 4, {"A2", "A3"}},
        {"one positive weight always wins", {0.f, 7.f, 0.f}, 10, 3, {"A1"}},
        {"all weights zero: any of them", {0.f, 0.f, 0.f}, 4, 3, {"A0", "A1", "A2"}},
        {"six candidates: a deck of four",
         {1.f, 1.f, 1.f, 1.f, 1.f, 1.f},
         3,
         4,
         {"A0", "A1", "A2", "A3", "A4", "A5"}},
        {"a single candidate", {0.f}, 2, 1, {"A0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AbilityList candidates;
        for (size_t i = 0; i < c.weights.size(); ++i)
            candidates.push_back(Ability("A" + std::to_string(i), c.weights[i]));
        std::set<std::string> won;
        // Enough rounds for the six equal candidates: if each wins one time in six, the chance
        // that a given one never comes up is (5/6)^200, far below one in a trillion.
        for (int round = 0; round < 200; ++round) {
            AbilityList deck = AbilitySelect_UI::MakeDeck(candidates, c.shuffleNum);
            ASSERT_EQ(deck.size(), c.deckSize);
            std::set<std::string> distinct;
            // The set drops repeated names, so a duplicate in the deck makes it smaller than the
            // deck.
            for (auto& a : deck) distinct.insert(a->fileName);
            ASSERT_EQ(distinct.size(), deck.size()) << "no ability twice in a deck";
            // Steps count from zero, so the card left showing belongs to step shuffleNum - 1.
            int last = AbilitySelect_UI::ShownIndex(c.shuffleNum - 1, static_cast<int>(deck.size()));
            won.insert(deck[static_cast<size_t>(last)]->fileName);
        }
        for (const std::string& w : won) EXPECT_TRUE(c.winners.count(w)) << w << " ended a shuffle";
        EXPECT_EQ(won.size(), c.winners.size()) << "every possible winner comes up";
    }
    EXPECT_TRUE(AbilitySelect_UI::MakeDeck({}, 10).empty()) << "no candidate: no deck";
}

// Only "Win" has a positive weight, so the outcome is fixed even though the deal is random. The
// order of the other three is left open, and the test looks at slot 1 alone.
TEST_F(AbilitySelectTest, WithTenStepsTheWinnerSitsAtOneAndShowsAtSteps159) {
    AbilityList candidates = {Ability("A", 0.f), Ability("B", 0.f), Ability("Win", 1.f), Ability("C", 0.f)};
    AbilityList deck = AbilitySelect_UI::MakeDeck(candidates, 10);
    ASSERT_EQ(deck.size(), 4u);
    EXPECT_EQ(deck[1]->fileName, "Win");
    std::vector<int> shown;
    // Slot 1 of four comes round whenever the step leaves a remainder of 1: steps 1, 5 and 9. Step
    // 9 is the last of the ten, which is why the winner has to sit there.
    for (int step = 0; step < 10; ++step)
        if (AbilitySelect_UI::ShownIndex(step, 4) == 1) shown.push_back(step);
    EXPECT_EQ(shown, (std::vector<int>{1, 5, 9}));
}

TEST_F(AbilitySelectTest, TheShuffleWaitFollowsRateAndCurveAndFallsBackToAFrame) {
    auto* panel = MakeWith<AbilitySelect_UI>("Panel");
    panel->shuffleSpeedPerSec = 4;
    panel->shuffleNum = 5;
    // A curve with two levels shows which half a step falls in.
    panel->animCurve = [](float t) { return t < 0.5f ? 1.f : 0.5f; };
    // Four steps per second at curve value 1 give 1 / 4 = 0.25 seconds.
    EXPECT_FLOAT_EQ(panel->ShuffleWait(0), 0.25f);
    // Step 4 of 5 lies in the curve's second half, so the wait is 1 / (4 × 0.5) = 0.5. An integer
    // 4 / 5 would be 0, read the first half and give 0.25.
    EXPECT_FLOAT_EQ(panel->ShuffleWait(4), 0.5f) << "a float division: the curve halves the pace";
    panel->animCurve = [](float) { return 0.f; };
    EXPECT_EQ(panel->ShuffleWait(1), 0.f) << "a zero curve value: one step per frame";
    // The curve is missing as well as the rate, so the result has to be 0 without dividing by zero
    // or calling an empty function.
    panel->animCurve = nullptr;
    panel->shuffleSpeedPerSec = 0;
    EXPECT_EQ(panel->ShuffleWait(1), 0.f) << "a zero rate: one step per frame";
}

TEST_F(AbilitySelectTest, DescriptionsGetTheirFigure) {
    struct Case {
        const char* description;
        float defaultValue, upgradeValue;
        int level;
        const char* expected;
    };
    // The figure is default + upgrade × level, so the first row gives 10 + 2.5 × 1 = 12.5. The
    // second row wants each placeholder filled and a whole number without decimals. In the last,
    // 0.1 × 3 is not exactly 0.3 as a float, yet the text must read 0.3.
    const Case cases[] = {
        {"Blasts <VALUE> bigger.", 10.f, 2.5f, 1, "Blasts 12.5% bigger."},
        {"<VALUE> and <VALUE>", 10.f, 0.f, 3, "10% and 10%"},
        {"No figure here.", 10.f, 2.5f, 1, "No figure here."},
        {"<VALUE>", 0.f, 0.1f, 3, "0.3%"},
    };
    for (const Case& c : cases) {
        // Built directly because the Ability helper fixes the effect figures that these cases
        // vary.
        AbilityInfo info("X", "X", c.description, 10, 0, false, false, c.defaultValue, c.upgradeValue, 0.f,
                         1.f, Price{});
        info.level = c.level;
        EXPECT_EQ(AbilityDescription_UI::GetAbilityDescription(info), c.expected) << c.description;
    }
}

// The card names the level a pick would lead to, so a stored level of 0 reads "Lv.1". At 4 of 4
// there is no next level, and the text changes to "MAX".
TEST_F(AbilitySelectTest, TheCardShowsMaxAtTheTopLevelElseTheNextLevel) {
    EXPECT_EQ(AbilityButton_UI::LevelText(*Ability("A", 1.f, 4, 4)), "MAX");
    EXPECT_EQ(AbilityButton_UI::LevelText(*Ability("A", 1.f, 0, 4)), "Lv.1");
    EXPECT_EQ(AbilityButton_UI::LevelText(*Ability("A", 1.f, 2, 4)), "Lv.3");
}

// The expected values fit 3 + 3 × level / maximum: level 2 of 4 gives 4.5 and level 0 gives 3. A
// maximum of 0 or -1 has no usable fraction and counts as full, giving 6 whatever the level.
TEST_F(AbilitySelectTest, TheDefenceScaleTreatsAnUnlimitedMaximumAsFull) {
    EXPECT_FLOAT_EQ(AbilitySelect_UI::DeffenceScale(*Ability("DeffencePlanet", 1.f, 2, 4)), 4.5f);
    EXPECT_FLOAT_EQ(AbilitySelect_UI::DeffenceScale(*Ability("DeffencePlanet", 1.f, 0, 4)), 3.f);
    EXPECT_FLOAT_EQ(AbilitySelect_UI::DeffenceScale(*Ability("DeffencePlanet", 1.f, 3, 0)), 6.f);
    EXPECT_FLOAT_EQ(AbilitySelect_UI::DeffenceScale(*Ability("DeffencePlanet", 1.f, 3, -1)), 6.f);
}

TEST_F(AbilitySelectTest, TheSpareLifeRaisesLivesToOneAndNeverLowersThem) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    auto* panel = MakeWith<AbilitySelect_UI>("Panel");
    panel->heart = MakeObject("Heart");
    // Hidden at the start, so the check at the end shows that ExtraLife turned it on.
    panel->heart->SetActive(false);
    Step();
    // Covers below, at and above one life: 0 is raised to 1, while 1 and 2 stay as they are. A
    // version that simply added a life would fail on the second pair.
    for (auto [before, after] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}}) {
        stage->Life = before;
        panel->ExtraLife();
        EXPECT_EQ(stage->Life, after) << "from " << before;
    }
    EXPECT_TRUE(panel->heart->activeSelf());
}

TEST_F(AbilitySelectTest, APetPickZeroesTheOtherPetsInTheListThatDealsNext) {
    auto* database = MakeWith<ItemDatabase>("Catalogue");
    auto* inventory = database->gameObject()->AddComponent<MissileInventory>();
    inventory->itemDatabase = database;
    // The weights start out equal, so a difference afterwards can only come from the pick.
    // "Critical" is there to show that an ability that is not a pet keeps its weight.
    database->abilityList = {Ability("Pet_1", 5.f), Ability("Pet_2", 5.f), Ability("Pet_3", 5.f),
                             Ability("Critical", 5.f)};
    auto* panel = MakeWith<AbilitySelect_UI>("Panel");
    panel->missileInventory = inventory;
    Step();
    // No deal yet (the endless mode never deals): the catalogue is the list the next deal reads.
    ASSERT_TRUE(panel->abilityInfoes.empty());
    // Picks "Pet_2" by passing the catalogue's own entry, not a copy of it.
    panel->ApplyAbility(database->abilityList[1]);
    EXPECT_TRUE(panel->isStartSpawnPet);
    std::map<std::string, float> weights;
    // Read back by name after the pick, so the checks do not depend on the order of the list.
    for (auto& a : database->abilityList) weights[a->fileName] = a->probability;
    EXPECT_EQ(weights["Pet_1"], 0.f);
    // The picked pet keeps its weight, so it can still be dealt again while the other two cannot
    // win against a positive weight.
    EXPECT_EQ(weights["Pet_2"], 5.f);
    EXPECT_EQ(weights["Pet_3"], 0.f);
    EXPECT_EQ(weights["Critical"], 5.f);
}

}  // namespace
