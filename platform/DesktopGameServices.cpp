/*
 * Plays the game services for one local player, with the settings store as the only record of
 * scores. Sign-in sets a flag that ReportScore requires, while reading or showing a best score
 * works without it. Results go through Answer, which defers the callback so that it does not run
 * inside the call that asked.
 */
#include "platform/DesktopGameServices.h"

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {
std::string BestKey(const std::string& leaderboardId) {
    return DesktopGameServices::kBestKeyPrefix + leaderboardId;
}
}  // namespace

void DesktopGameServices::Answer(ResultCallback done, bool success, const Object* owner) {
    Later(
        0,
        [done = std::move(done), success] {
            if (done) done(success);
        },
        owner);
}

void DesktopGameServices::SignIn(ResultCallback done, const Object* owner) {
    signedIn_ = true;
    Log::Info("Game services: signed in the local player");
    Answer(std::move(done), true, owner);
}

void DesktopGameServices::ReportScore(const std::string& leaderboardId, int score, ResultCallback done,
                                      const Object* owner) {
    // Sign-in is checked first, so a negative score sent before it is refused as "not signed in".
    // Zero is a valid score.
    const char* refusal = !signedIn_ ? "not signed in" : score < 0 ? "negative score" : nullptr;
    if (refusal) {
        Log::Warning("Game services: score for " + leaderboardId + " not reported: " + refusal);
        Answer(std::move(done), false, owner);
        return;
    }
    std::optional<int> best = BestScore(leaderboardId);
    // Only a strictly higher score is written: with a best of 50, a report of 50 or 40 leaves the
    // store alone, yet still answers true.
    if (!best || score > *best) {
        SettingsStore& store = SettingsStore::Default();
        store.SetInt(BestKey(leaderboardId), score);
        store.Save();
    }
    Answer(std::move(done), true, owner);
}

void DesktopGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    std::optional<int> best = BestScore(leaderboardId);
    Log::Info("Leaderboard " + leaderboardId + ": " +
              (best ? "local player " + std::to_string(*best) : std::string("no score yet")));
}

std::optional<int> DesktopGameServices::BestScore(const std::string& leaderboardId) const {
    const SettingsStore& store = SettingsStore::Default();
    // The key test tells a stored score of 0 from no score at all.
    if (!store.HasKey(BestKey(leaderboardId))) return std::nullopt;
    return store.GetInt(BestKey(leaderboardId), 0);
}
