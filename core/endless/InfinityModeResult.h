// InfinityModeResult: the endless run's result panel. The first time its panel is shown it stops the
// music, plays "StageClear", takes the figures of ScoreMgr_Infinity once, pays the run's gold (the kind
// rewards, no bonus) and the time-bonus diamonds (2 × timeBonus), records the total score (Ranking), then
// counts the rows up one by one: planes, obstacles, bosses, the time bonus; each row 1 s of scaled time
// apart with "IncreaseCoin"; counts read "x7"; figures count over 0.5 s. A new best shows the best mark.
// Showing the panel again pays and counts nothing. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Text;
}

class InfinityModeResult : public Component {
  public:
    static constexpr float kRowInterval = 1.f;
    static constexpr float kCountTime = 0.5f;

    Ref<GameObject> bestParticle;
    Ref<GameObject> bestMark;
    Ref<GameObject> airplanePanel;
    Ref<GameObject> obstaclePanel;
    Ref<GameObject> bossPanel;
    Ref<GameObject> timeBonusPanel;
    Ref<UI::Text> airplaneNum;
    Ref<UI::Text> obstacleNum;
    Ref<UI::Text> bossNum;
    Ref<UI::Text> airPlaneScore;
    Ref<UI::Text> obstacleScore;
    Ref<UI::Text> bossScore;
    Ref<UI::Text> airPlaneReward;
    Ref<UI::Text> obstacleReward;
    Ref<UI::Text> bossReward;
    Ref<UI::Text> timeBonus;
    Ref<UI::Text> timeBonusDia;
    Ref<UI::Text> totalScore;
    Ref<UI::Text> totalGold;
    Ref<UI::Text> totalDia;

    void OnEnable() override;
    bool HasPaid() const { return paid_; }

  private:
    Routine ResultRoutine();
    bool paid_ = false;
};
