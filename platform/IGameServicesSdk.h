// IGameServicesSdk: sign-in and leaderboards. Reached through Platform::GameServices(); the desktop
// stand-in (DesktopGameServices) signs in a local player and keeps the best score of each leaderboard in
// the settings store; tests use RecordingGameServices.
//
// Scores are whole non-negative numbers; a leaderboard keeps the best one reported. Answers (`done`) run
// once on the main thread in a later frame, unless their `owner` (when given) has been destroyed.
#pragma once

#include <functional>
#include <optional>
#include <string>

class Object;

class IGameServicesSdk {
  public:
    using ResultCallback = std::function<void(bool success)>;

    virtual ~IGameServicesSdk() = default;

    virtual void SignIn(ResultCallback done, const Object* owner = nullptr) = 0;
    virtual bool signedIn() const = 0;
    // Fails when not signed in or for a negative score.
    virtual void ReportScore(const std::string& leaderboardId, int score, ResultCallback done = {},
                             const Object* owner = nullptr) = 0;
    // The leaderboard screen.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    // The best score reported to the leaderboard, or none.
    virtual std::optional<int> BestScore(const std::string& leaderboardId) const = 0;
};
