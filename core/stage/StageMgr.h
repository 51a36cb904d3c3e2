// StageMgr: the numbered-stage state machine of "Main" (one per scene, found through Singleton<StageMgr>):
// which stage is played, kill counting wave by wave, the step to the next wave, clear and fail, the two
// events that stop and restart play, the stored progress, the lobby's stage selection and the result and
// fail panels.
//
// Stage numbers: `currentStageNum` is the lobby's selection; CurrentStageNum() is the stage being played:
// continueStartStageNum + continueNum while a chain of Next reloads runs (continueNum > 0), else the
// selection. The chain counters are class-level and live for the process; everything else lives with the
// scene. `nextStageNum` is the furthest unlocked stage (stored "NextStage", within [0, stage count]).
//
// A run: the start event (ButtonClick_UI) -> StartStage; each enemy planet's death -> DestoryPlanet. A
// wave is cleared when its kill count reaches its planet count; while waves remain, 1.5 s of real time
// later the ability panel opens (it pauses play) and the spawner lays out the next wave. The last wave, or
// the last boss planet, clears the stage; StageFailed fails it. Once a run has ended, kills are neither
// counted nor paid. On either end: the analytics event ("stage_info", "clear"/"fail", the lobby's stage
// index, 1) unless the tutorial runs, the result or fail count-up starts, StageClearEvent follows 0.2 s
// later (a clear also logs "CLEAR") and the panel 3 s later (scaled time). An endless run ends once, the
// same way, with the endless result panel. ContinueStage (the revive) raises StageContinuEvent.
//
// Stored: "NextStage" (int), "FreeRevive" (int), "RateUs" (bool), through SecurePrefs, each write saved.
// The routines are this component's; the reward video and the release of a stage arrow stop all of them.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/stage/PlanetStageGroup.h"

class Animation_UI;
class NumberAnim_UI;
class Roulette;
namespace UI {
class Button;
class Text;
}  // namespace UI

class StageMgr : public Singleton<StageMgr> {
  public:
    static constexpr float kNextWaveDelay = 1.5f;  // real time
    static constexpr float kEndEventDelay = 0.2f;
    static constexpr float kPanelDelay = 3.f;
    static constexpr float kChainStartDelay = 0.1f;
    static constexpr int kRateUsStage = 3;

    // --- Stage data and tuning (set by the scene builder) ------------------------------------------------
    std::vector<std::shared_ptr<PlanetStageGroup>> stagePlanet;
    int Life = 0;
    float initEnemyMissileSolidity = 0.f;
    float increaseEnemyMissileSolidity = 0.f;
    float planeIntervalTime = 0.f;
    float minPlaneIntervalTime = 0.f;
    float decreasePlaneIntervalTime = 0.f;
    int SpawnNumberOfPlanesAtOnce = 0;
    int maxSpawnNumberOfPlanesAtOnce = 0;
    float IncreaseSpawnNumberOfPlanesAtOnce = 0.f;

    // --- Progress and the run ------------------------------------------------------------------------------
    int nextStageNum = 0;
    int currentStageNum = 0;
    static inline int continueStartStageNum = 0;
    static inline int continueNum = 0;
    std::shared_ptr<PlanetStageGroup> selectedStage;
    int killNum = 0;
    int totalKiilNum = 0;
    int boseKillNum = 0;
    int clearWaveNum = 0;
    int totalPlanetDestroyGold = 0;
    int totalBonusPlanetDestoryDiamond = 0;
    int totalDestroyBonusPlanetNum = 0;
    int totalGold = 0;
    int totalDiamond = 0;
    bool isFirst = false;
    bool stageResult = false;
    bool endStage = false;
    bool isBonusPlanet = false;
    bool doubleCoin = false;  // the double-reward item: kills pay double from its use on
    Event<> StageClearEvent;
    Event<> StageContinuEvent;

    // --- Scene references ----------------------------------------------------------------------------------
    Ref<GameObject> abilitySelectPanel;
    Ref<GameObject> stageResultPanel;
    Ref<GameObject> stageClearParticle;
    Ref<GameObject> failResultPanel;
    Ref<GameObject> resultPanel_Infinit;
    Ref<GameObject> rateUs;
    Ref<Animation_UI> animation_UI;

    // Lobby selection.
    Ref<UI::Text> stageText;
    Ref<GameObject> stageSelectLeftButton;
    Ref<GameObject> stageSelectrightButton;
    bool leftButtonClick = false;
    bool rightButtonClick = false;
    bool up = false;

    // Result panel.
    Ref<NumberAnim_UI> goldTextAnim;
    Ref<NumberAnim_UI> diamondTextAnim;
    Ref<GameObject> destroyPlanetInfo;
    Ref<GameObject> bonusPlanetInfo;
    Ref<GameObject> firstClearInfo;
    Ref<UI::Text> destroyPlanetText;
    Ref<UI::Text> planetGoldText;
    Ref<UI::Text> bonusPlanetText;
    Ref<UI::Text> bonusPlanetDiamondText;
    Ref<UI::Text> firstClearDiamondText;
    Ref<UI::Button> doubleRewardButton;
    Ref<GameObject> iconBalloon;
    Ref<Roulette> roulette;
    Ref<GameObject> adsInfo;
    Ref<UI::Text> adsRatioText;
    Ref<GameObject> adsGoldIcon;
    Ref<GameObject> adsDiamondIcon;

    // Fail panel.
    Ref<GameObject> failPlanetInfo;
    Ref<GameObject> failBonusDiaPlanetInfo;
    Ref<UI::Text> failPlanetKillNum;
    Ref<UI::Text> failPlanetValueNum;
    Ref<UI::Text> failBonusDiaPlanetKillNum;
    Ref<UI::Text> failBonusDiaPlanetValueNum;
    Ref<NumberAnim_UI> failTotalGoldNum;
    Ref<NumberAnim_UI> failTotalDiaNum;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // --- Stages --------------------------------------------------------------------------------------------
    int CurrentStageNum() const;
    int StageCount() const { return static_cast<int>(stagePlanet.size()); }
    // The stage being played: selectedStage, else stagePlanet[min(CurrentStageNum, count - 1)] (initialised
    // and kept); null when there are no stages.
    PlanetStageGroup* CurrentPlanetStage();
    // Replaces the stage being played (the tutorial's), without Init.
    void SetCurrentPlanetStage(std::shared_ptr<PlanetStageGroup> stage) { selectedStage = std::move(stage); }
    float PlanetSolidityOfStage(float planetSolidity, float increaseValue) const;
    float IncreaseEnemyMissileSolidity(float solidity) const;
    float EnemyHPOfStage(float enemyHP) const { return enemyHP; }
    static int GetFreeRevive();
    static void SetFreeRevive(int n);

    // --- The run -------------------------------------------------------------------------------------------
    void StartStage();
    void DestoryPlanet(bool isBose) { IncreaseKillNum(isBose); }
    void IncreaseKillNum(bool isBose);
    int GetTotalKillNum() const { return totalKiilNum; }
    int GetCurrentWaveKillNum() const { return killNum; }
    void GetDestroyBonusPlanetDiamond();
    void StageFailed();
    void ContinueStage();
    void ClearStage();
    void EndStage(bool result);
    void InitNextStage();

    // --- Labels and the lobby selection --------------------------------------------------------------------
    // "TUTORIAL" while the tutorial runs; else (stage + 1) mod worldInterval in decimal, "BOSE" for 0.
    static std::string GetStageText(int stageNum);
    // The lobby label.
    void SetStageText();
    // The in-play label, into `text`.
    void SetStageText(UI::Text* text);
    void UpStage();
    void DownStage();
    void Prees_Left() { leftButtonClick = true; }
    void Press_Right() { rightButtonClick = true; }
    void PressStageButton();
    void PointerUpStageButton();
    void SetArrows();

    // --- Result panel --------------------------------------------------------------------------------------
    void RewardVideoClicked();
    void RewardStep();

  private:
    // The name of the played stage's world and the stage's label.
    std::pair<std::string, std::string> WorldAndLabel() const;
    void ClearWave(bool layOutNextWave);
    Routine SceneStart();
    Routine NextWave();
    Routine ClearRoutine();
    Routine FailRoutine();
    Routine DelayedEndEvent(bool cleared);
    Routine HoldArrow();
    Routine ResultCountUp();
    Routine FailCountUp();
    Routine RewardRoutine();
    void EndEndlessRun();
    void StartEndEvent(bool cleared);

    ScopedConnection startConnection_;
};
