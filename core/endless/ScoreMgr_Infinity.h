// ScoreMgr_Infinity: the endless run's score (one per "Main" scene, found through
// Singleton<ScoreMgr_Infinity>): kills of planes, obstacles and bosses, the time bonus (a score multiplier
// that starts at 1 and grows by 1 every 30 s of scaled time) and the difficulty level the endless spawner
// reads (+1 every levelIntervalTime seconds).
//
// The endless start shows the score panel and starts the bonus and level routines (end of every frame);
// the end of play (StageMgr.StageClearEvent) hides the panel and freezes the kills and the time bonus, so
// the result reads the figures of the moment play ended. Total score = timeBonus × the three kind scores;
// total reward = the three kind rewards (no bonus).
//
// `maxLevel` is the number of rows of the endless spawner's level table, set by the table's owner once it
// exists; the level never passes the last row (maxLevel - 1) and stays 0 while the table is unknown.
// Units: seconds, points, gold. Main thread only.
#pragma once

#include "core/framework/Singleton.h"

namespace UI {
class Text;
}

class ScoreMgr_Infinity : public Singleton<ScoreMgr_Infinity> {
  public:
    static constexpr float kTimeBonusInterval = 30.f;
    static constexpr float kCountTime = 0.5f;

    Ref<UI::Text> scorePanel;
    Ref<GameObject> scorePanelObj;
    int scorePerNumOfPlane = 0;
    int scorePerNumOfObstacle = 0;
    int scorePerNumOfBoss = 0;
    int rewardPerNumOfPlane = 0;
    int rewardPerNumOfObstacle = 0;
    int rewardPerNumOfBoss = 0;
    int maxLevel = 0;
    float levelIntervalTime = 20.f;
    int numOfPlanesDestroyed = 0;
    int numOfObstacleDestroyed = 0;
    int numOfBossDestroyed = 0;
    bool stop = false;
    int timeBonus = 1;
    float timer = 0.f;
    int level = 0;
    float levelTimer = 0.f;

    void Awake() override;

    void IncreaseNumOfDestroyedPlane();
    void IncreaseNumOfDestroyedObstacle();
    void IncreaseNumOfBoss();

    int GetLevel() const { return level; }
    // level / maxLevel in whole numbers (0 without a table).
    float GetLevelRatio() const;
    int GetAirplaneScore() const { return numOfPlanesDestroyed * scorePerNumOfPlane; }
    int GetObstalceScore() const { return numOfObstacleDestroyed * scorePerNumOfObstacle; }
    int GetBossScore() const { return numOfBossDestroyed * scorePerNumOfBoss; }
    int GetTimeBonus() const { return timeBonus; }
    int GetTotalScore() const {
        return timeBonus * (GetAirplaneScore() + GetObstalceScore() + GetBossScore());
    }
    int GetAirplaneReward() const { return numOfPlanesDestroyed * rewardPerNumOfPlane; }
    int GetObstacleReward() const { return numOfObstacleDestroyed * rewardPerNumOfObstacle; }
    int GetBossReward() const { return numOfBossDestroyed * rewardPerNumOfBoss; }
    int GetTotalReward() const { return GetAirplaneReward() + GetObstacleReward() + GetBossReward(); }
    void GetLog() const;

  private:
    bool Ended() const;
    void Count(int& counter);
    Routine TimeBonusRoutine();
    Routine LevelRoutine();
    bool LevelAtLastRow() const { return level + 1 >= maxLevel; }
};
