#include "platform/DesktopGameServices.h"

#include <gtest/gtest.h>

#include "engine/storage/SettingsStore.h"
#include "platform/Platform.h"
#include "tests/support/HeadlessFixture.h"

namespace {

constexpr const char* kBoard = "infinity_best";

class DesktopGameServicesTest : public HeadlessFixture {
  protected:
    void SignIn() {
        bool ok = false;
        Platform::GameServices().SignIn([&](bool success) { ok = success; });
        EXPECT_FALSE(ok) << "the answer comes later";
        Step();
        // A failed ASSERT leaves only this helper, and the test that called it carries on.
        ASSERT_TRUE(ok);
    }
    // Reports and returns the answer of the next frame.
    std::optional<bool> Report(int score) {
        // Empty means that no answer came, which differs from false, so comparing the result with
        // false also proves that the callback ran.
        std::optional<bool> answer;
        Platform::GameServices().ReportScore(kBoard, score, [&](bool success) { answer = success; });
        Step();
        return answer;
    }
};

TEST_F(DesktopGameServicesTest, ScoresNeedASignedInPlayer) {
    EXPECT_EQ(Report(500), false);
    EXPECT_FALSE(Platform::GameServices().BestScore(kBoard));
    SignIn();
    EXPECT_TRUE(Platform::GameServices().signedIn());
    EXPECT_EQ(Report(500), true);
    EXPECT_EQ(Platform::GameServices().BestScore(kBoard), 500);
}

TEST_F(DesktopGameServicesTest, EachLeaderboardKeepsItsBestScoreAcrossRestarts) {
    SignIn();
    // 400 after 900 is still answered with true; a lower score is accepted but does not replace
    // the best.
    for (int score : {300, 900, 400, 900}) EXPECT_EQ(Report(score), true);
    EXPECT_EQ(Report(-1), false);
    EXPECT_EQ(Platform::GameServices().BestScore(kBoard), 900);
    EXPECT_FALSE(Platform::GameServices().BestScore("other_board"));

    SettingsStore::Reset();
    // A new object after the reset has only the saved settings to read from, and it gives the best
    // score without a sign-in.
    EXPECT_EQ(DesktopGameServices().BestScore(kBoard), 900);
}

TEST_F(DesktopGameServicesTest, ShowLeaderboardListsTheLocalBest) {
    SignIn();
    Platform::GameServices().ShowLeaderboard(kBoard);
    EXPECT_TRUE(Logged("Leaderboard infinity_best: no score yet"));
    Report(1234);
    Platform::GameServices().ShowLeaderboard(kBoard);
    EXPECT_TRUE(Logged("Leaderboard infinity_best: local player 1234"));
}

}  // namespace
