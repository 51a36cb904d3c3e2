// Ranking: the endless mode's five best scores and its game-services leaderboard (one per scene, found
// through Singleton<Ranking>).
//
// - Start: the five labels `records` (best first) show the stored "Record_0" .. "Record_4" (default 0);
//   then, unless a sign-in has already succeeded in this process (isLoginSuccess), it signs in to the game
//   services; a failed sign-in is tried again at the next scene start.
// - SetRecord(record, isBest): isBest = record > stored "Record_0" (an equal score is not best); a best
//   score is reported to the leaderboard (its outcome ignored). Then the five stored scores and the new one
//   are sorted, highest first, and the first five are shown, logged, stored under "Record_" + i and
//   saved.
// - OnClickRankingButton shows `rankingPanel` and reports the best score again; OpenLeaderboard opens the
//   leaderboard screen.
// Scores through SecurePrefs. Main thread only.
#pragma once

#include <array>

#include "core/framework/Singleton.h"

namespace UI {
class Text;
}

class Ranking : public Singleton<Ranking> {
  public:
    static constexpr const char* kLeaderboardId = "planetkeep_infinity_best";
    static constexpr int kRecordCount = 5;
    static inline bool isLoginSuccess = false;

    Ref<GameObject> rankingPanel;
    std::array<Ref<UI::Text>, kRecordCount> records;

    void Start() override;

    // The stored score at place `index` (0 is the best); 0 when none is stored.
    static int StoredRecord(int index);
    void SetRecord(int record, bool& isBest);
    int GetBestRecord() const;
    void SetRecordToReaderboard(int record);
    void OnClickRankingButton();
    void OpenLeaderboard();
    void InitScore();
    void InitGameServices();
    void SignIn(std::function<void(bool)> onComplete);
};
