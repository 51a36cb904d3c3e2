/*
 * Keeps a short list of best scores in local storage, mirrors it to labels and reports the top one
 * to an online leaderboard. Local places are read and written through RecordKey, so storage and
 * labels share one index, with 0 the best. Start fills the labels before any sign-in, which means
 * they do not depend on the online service.
 */
#include "lobby/services/Ranking.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace {
std::string RecordKey(int i) {
    return "Record_" + std::to_string(i);
}
}  // namespace

void Ranking::Start() {
    InitScore();
    // The flag is static, so it outlasts this object: a later scene's Ranking fills its labels and
    // stops here.
    if (isLoginSuccess) return;
    InitGameServices();
    SignIn([](bool success) { isLoginSuccess = success; });
}

int Ranking::StoredRecord(int index) {
    return SecurePrefs::Default().GetInt(RecordKey(index), 0);
}

void Ranking::InitScore() {
    for (int i = 0; i < kRecordCount; ++i)
        if (UI::Text* label = records[static_cast<size_t>(i)]) label->text = std::to_string(StoredRecord(i));
}

// The desktop game services need no set-up of their own; the service is reached through the platform.
void Ranking::InitGameServices() {}

void Ranking::SignIn(std::function<void(bool)> onComplete) {
    Platform::GameServices().SignIn(std::move(onComplete), this);
}

int Ranking::GetBestRecord() const {
    return StoredRecord(0);
}

void Ranking::SetRecordToReaderboard(int record) {
    Platform::GameServices().ReportScore(kLeaderboardId, record);
}

void Ranking::SetRecord(int record, bool& isBest) {
    // Compared before the loop below rewrites place 0; afterwards the new score would be measured
    // against itself and never count as best.
    isBest = record > GetBestRecord();
    if (isBest) SetRecordToReaderboard(record);
    SecurePrefs& prefs = SecurePrefs::Default();
    // The stored list is the truth: a label may still be counting or show something else.
    std::vector<int> scores;
    for (int i = 0; i < kRecordCount; ++i) scores.push_back(prefs.GetInt(RecordKey(i), 0));
    scores.push_back(record);
    // With 90, 70, 50, 30, 10 stored, a new 60 gives 90, 70, 60, 50, 30, 10, and the loop keeps
    // the first five, dropping the 10.
    std::sort(scores.begin(), scores.end(), std::greater<int>());
    for (int i = 0; i < kRecordCount; ++i) {
        int score = scores[static_cast<size_t>(i)];
        if (UI::Text* label = records[static_cast<size_t>(i)]) label->text = std::to_string(score);
        Log::Info(std::to_string(score));
        prefs.SetInt(RecordKey(i), score);
        prefs.Save();
    }
}

void Ranking::OnClickRankingButton() {
    if (rankingPanel) rankingPanel->SetActive(true);
    SetRecordToReaderboard(GetBestRecord());
}

void Ranking::OpenLeaderboard() {
    Platform::GameServices().ShowLeaderboard(kLeaderboardId);
}
