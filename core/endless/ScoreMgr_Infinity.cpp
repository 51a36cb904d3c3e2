/*
 * Keeps the endless run's counters and derives scores and rewards from them on demand. Awake
 * subscribes to the start and end events; the start event launches two routines that advance the
 * time bonus and the level once per frame. Kill reports go through Count, which shares the Ended()
 * test with the bonus routine, so both freeze at the same moment.
 */
#include "core/endless/ScoreMgr_Infinity.h"

#include <string>

#include "core/anim/TweenNumberText.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

// Each subscription is made only if its source already exists when this runs.
void ScoreMgr_Infinity::Awake() {
    if (StageMgr* stage = StageMgr::Instance())
        Listen(stage->StageClearEvent, [this] {
            stop = true;
            if (scorePanelObj) scorePanelObj->SetActive(false);
        });
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        Listen(buttons->OnInfinityModeStartButtonClickEvent, [this] {
            if (scorePanelObj) scorePanelObj->SetActive(true);
            StartRoutine(TimeBonusRoutine());
            StartRoutine(LevelRoutine());
        });
}

// Play ends when the planet dies, a moment before the end event stops the score: kills in that moment
// would lift the score over the record the result stored.
bool ScoreMgr_Infinity::Ended() const {
    if (stop) return true;
    StageMgr* stage = StageMgr::Instance();
    return stage && stage->endStage;
}

// Takes the counter by reference so that the three kinds share one path. The new total includes
// the time bonus: at 10 points per plane and a bonus of 2, the sixth plane takes the text from 100
// to 120.
void ScoreMgr_Infinity::Count(int& counter) {
    if (Ended()) return;
    ++counter;
    if (scorePanel) TweenNumberText(scorePanel.get(), GetTotalScore(), kCountTime);
}

void ScoreMgr_Infinity::IncreaseNumOfDestroyedPlane() {
    Count(numOfPlanesDestroyed);
}

void ScoreMgr_Infinity::IncreaseNumOfDestroyedObstacle() {
    Count(numOfObstacleDestroyed);
}

void ScoreMgr_Infinity::IncreaseNumOfBoss() {
    Count(numOfBossDestroyed);
}

float ScoreMgr_Infinity::GetLevelRatio() const {
    return maxLevel == 0 ? 0.f : static_cast<float>(level / maxLevel);
}

// Keeps looping after play ends, but then adds no time.
Routine ScoreMgr_Infinity::TimeBonusRoutine() {
    for (;;) {
        co_await WaitForEndOfFrame();
        // The result pays the bonus of the moment play ended.
        if (Ended()) continue;
        timer += Time::deltaTime();
        if (timer >= kTimeBonusInterval) {
            // The overshoot is dropped, not carried over: reaching 30.02 s restarts the count from
            // 0.
            timer = 0.f;
            ++timeBonus;
        }
    }
}

Routine ScoreMgr_Infinity::LevelRoutine() {
    for (;;) {
        // The wait must come before the checks: each continue returns here, and without it the
        // loop would spin without yielding while maxLevel is 0.
        co_await WaitForEndOfFrame();
        // Until the spawner's table is known there is no level to reach.
        if (maxLevel <= 0) continue;
        // Covers a table with a single row, where level 0 is already the last.
        if (LevelAtLastRow()) co_return;
        levelTimer += Time::deltaTime();
        if (levelTimer < levelIntervalTime) continue;
        levelTimer = 0.f;
        ++level;
        Log::Info("LEVEL : " + std::to_string(level));
        // With 5 rows the routine ends on reaching level 4, after about 80 s at the default
        // interval.
        if (LevelAtLastRow()) co_return;
    }
}

void ScoreMgr_Infinity::GetLog() const {
    Log::Info("PLANE : " + std::to_string(numOfPlanesDestroyed));
    Log::Info("OBSTACLE : " + std::to_string(numOfObstacleDestroyed));
    Log::Info("PLANE SCORE : " + std::to_string(GetAirplaneScore()));
    Log::Info("OBSTACLE SCORE : " + std::to_string(GetObstalceScore()));
    Log::Info("TIME BONUS : " + std::to_string(timeBonus));
    Log::Info("TOTAL SCORE : " + std::to_string(GetTotalScore()));
}
