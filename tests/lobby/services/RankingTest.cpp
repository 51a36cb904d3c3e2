/*
 * Checks the five-place score table, which lives in the store under Record_0 to Record_4, best
 * first. A new score goes through SetRecord, which updates the store and the labels, tells the
 * caller whether it is a new best and reports only such a score to the game services. The board
 * opened from the rank button reads the same store. Sign-in hangs on a static flag that outlives
 * the objects, so the test that uses it has to reset it.
 */
#include "lobby/services/Ranking.h"

#include <gtest/gtest.h>

#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "lobby/services/RankingBoard_UI.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingGameServices.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class RankingTest : public HeadlessFixture {
  protected:
    // Fills the store first and then starts a Ranking on it. A list shorter than five leaves the
    // remaining keys unset, and those read as 0.
    Ranking* MakeRanking(std::vector<int> stored) {
        for (size_t i = 0; i < stored.size(); ++i)
            SecurePrefs::Default().SetInt("Record_" + std::to_string(i), stored[i]);
        GameObject* go = MakeObject("Ranking");
        // Kept inactive while the labels are attached, so the component does not wake up with
        // empty label pointers.
        go->SetActive(false);
        auto* ranking = go->AddComponent<Ranking>();
        for (auto& label : ranking->records) label = MakeWith<UI::Text>("Record");
        go->SetActive(true);
        Step();  // Start shows the stored records
        return ranking;
    }
    // Reads the table back from the store, not from the labels, so a test can tell the two apart.
    static std::vector<int> Stored() {
        std::vector<int> out;
        for (int i = 0; i < Ranking::kRecordCount; ++i)
            out.push_back(SecurePrefs::Default().GetInt("Record_" + std::to_string(i), 0));
        return out;
    }
};

// Runs a score through each kind of place in the table. With 600 against 900, 700, 500, 300, 100
// it lands third, the lower ones move down and 100 drops out. A tie with the best goes in second
// and does not count as a new best.
TEST_F(RankingTest, SetRecordKeepsTheFiveBestAndReportsOnlyANewBest) {
    struct Case {
        const char* name;
        std::vector<int> before;
        int score;
        bool best;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"in the middle", {900, 700, 500, 300, 100}, 600, false, {900, 700, 600, 500, 300}},
        {"equal to the best is not best", {900, 700, 500, 300, 100}, 900, false, {900, 900, 700, 500, 300}},
        {"a new best", {900, 700, 500, 300, 100}, 950, true, {950, 900, 700, 500, 300}},
        {"below all five", {900, 700, 500, 300, 100}, 50, false, {900, 700, 500, 300, 100}},
        {"first score", {}, 120, true, {120, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case, so the report made by a new best is not counted again in
        // the next one.
        auto& services = Platform::Use<RecordingGameServices>();
        Ranking* ranking = MakeRanking(c.before);
        // Starts as the opposite of the expected answer, so the check fails if SetRecord leaves
        // the argument untouched.
        bool best = !c.best;
        ranking->SetRecord(c.score, best);
        EXPECT_EQ(best, c.best);
        EXPECT_EQ(Stored(), c.after);
        for (int i = 0; i < Ranking::kRecordCount; ++i)
            EXPECT_EQ(ranking->records[static_cast<size_t>(i)]->text,
                      std::to_string(c.after[static_cast<size_t>(i)]));
        EXPECT_EQ(services.Count("ReportScore"), c.best ? 1u : 0u);
        // The "first score" case stores nothing beforehand; without this it would find the five
        // scores of the case before it.
        for (int i = 0; i < Ranking::kRecordCount; ++i)
            SecurePrefs::Default().DeleteKey("Record_" + std::to_string(i));
    }
}

// Labels may hold something other than the stored score, such as a number still counting up. If
// they were read back, "12" would make 600 a new best and "99999" would push it out of the table;
// from the store it is third each time.
TEST_F(RankingTest, TheRecordsAreReadFromTheStoreNotFromWhatTheLabelsShow) {
    struct Case {
        const char* name;
        std::string shown;  // every label
    };
    const Case cases[] = {
        {"a label still counting", "12"},
        {"a label that is not a number", "NEW!"},
        {"an empty label", ""},
        {"a label above every stored score", "99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Use<RecordingGameServices>();
        Ranking* ranking = MakeRanking({900, 700, 500, 300, 100});
        for (auto& label : ranking->records) label->text = c.shown;
        bool best = true;
        ranking->SetRecord(600, best);
        EXPECT_FALSE(best);
        EXPECT_EQ(Stored(), (std::vector<int>{900, 700, 600, 500, 300}));
        // The row is rewritten from the store, whatever text was put in it above.
        EXPECT_EQ(ranking->records[2]->text, "600");
    }
}

// The lobby's board opened by RANK shows the scores stored since the scene loaded, not those of its load.
TEST_F(RankingTest, TheRankButtonOpensTheBoardWithTheScoresStoredSinceTheLoad) {
    Platform::Use<RecordingGameServices>();
    Ranking* ranking = MakeRanking({900, 700});
    GameObject* panel = MakeObject("RankingPanel");
    // The board fills its rows when the panel becomes active, so the panel must stay closed until
    // the score has been stored.
    panel->SetActive(false);
    auto* board = panel->AddComponent<RankingBoard_UI>();
    for (auto& label : board->records) label = MakeWith<UI::Text>("Row");
    ranking->rankingPanel = panel;
    bool best = false;
    // Goes between 900 and 700 after the Ranking has already started; a board showing the scores
    // of the load would miss it.
    ranking->SetRecord(800, best);
    ranking->OnClickRankingButton();
    ASSERT_TRUE(panel->activeSelf());
    std::vector<std::string> shown;
    for (const auto& label : board->records) shown.push_back(label->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"900", "800", "700", "0", "0"}));
}

TEST_F(RankingTest, SignsInOncePerProcess) {
    // The flag is static and may be left set by another test in the same process, hence the reset
    // here and again at the end.
    Ranking::isLoginSuccess = false;
    auto& services = Platform::Use<RecordingGameServices>();
    MakeRanking({});
    EXPECT_EQ(services.Count("SignIn"), 1u);
    // Set by hand to stand for a sign-in that went through. The second Ranking then finds it and
    // adds no call, so the count stays at 1.
    Ranking::isLoginSuccess = true;
    MakeRanking({});
    EXPECT_EQ(services.Count("SignIn"), 1u);
    Ranking::isLoginSuccess = false;
}

}  // namespace
