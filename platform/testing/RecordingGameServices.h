// RecordingGameServices: game services for tests (Platform::Use<RecordingGameServices>()). It records every
// call and keeps the sign-in and score answers waiting until FinishSignIn / FinishReports; the scores
// reported are in `reports`, and BestScore answers from them.
#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/IGameServicesSdk.h"
#include "platform/testing/CallLog.h"

class RecordingGameServices : public IGameServicesSdk, public CallLog {
  public:
    std::vector<std::pair<std::string, int>> reports;  // leaderboard id, score

    void SignIn(ResultCallback done, const Object* owner = nullptr) override {
        Record("SignIn");
        signIns_.Add(std::move(done), owner);
    }
    bool signedIn() const override { return signedIn_; }
    void ReportScore(const std::string& leaderboardId, int score, ResultCallback done = {},
                     const Object* owner = nullptr) override {
        Record("ReportScore", {leaderboardId, std::to_string(score)});
        reports.emplace_back(leaderboardId, score);
        reportAnswers_.Add(std::move(done), owner);
    }
    void ShowLeaderboard(const std::string& leaderboardId) override {
        Record("ShowLeaderboard", {leaderboardId});
    }
    std::optional<int> BestScore(const std::string& leaderboardId) const override {
        std::optional<int> best;
        for (const auto& [id, score] : reports)
            if (id == leaderboardId) best = std::max(best.value_or(score), score);
        return best;
    }

    void FinishSignIn(bool success) {
        signedIn_ = signedIn_ || success;
        signIns_.AnswerAll(success);
    }
    void FinishReports(bool success) { reportAnswers_.AnswerAll(success); }

  private:
    bool signedIn_ = false;
    PendingAnswers<bool> signIns_;
    PendingAnswers<bool> reportAnswers_;
};
