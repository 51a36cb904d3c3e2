// DesktopGameServices: the desktop stand-in for the game services (see IGameServicesSdk.h). Sign-in
// always succeeds for the local player (in the next frame). Each leaderboard keeps the best score
// reported, in the plain settings store under kBestKeyPrefix + leaderboard id (saved at once).
// ShowLeaderboard writes the leaderboard's best score to the log; there is no screen.
// Owned by Platform. Main thread only.
#pragma once

#include "platform/DeferredCalls.h"
#include "platform/IGameServicesSdk.h"

class DesktopGameServices : public IGameServicesSdk, private DeferredPoster {
  public:
    static constexpr const char* kBestKeyPrefix = "Platform.Best.";

    void SignIn(ResultCallback done, const Object* owner = nullptr) override;
    bool signedIn() const override { return signedIn_; }
    void ReportScore(const std::string& leaderboardId, int score, ResultCallback done = {},
                     const Object* owner = nullptr) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    std::optional<int> BestScore(const std::string& leaderboardId) const override;

  private:
    void Answer(ResultCallback done, bool success, const Object* owner);

    bool signedIn_ = false;
};
