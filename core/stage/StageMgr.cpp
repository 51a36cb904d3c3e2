/*
 * Runs a stage from the start event to the result or fail panel, and handles the lobby's stage
 * selection before it. Kills feed counters that lead to the next wave or to a clear; a stage's
 * clear and fail meet in EndStage, which sets endStage and starts the matching count-up. Gold and
 * bonus diamonds reach the wallet during play, so the panels mainly replay stored totals, and only
 * the first-clear and reward-video amounts are added at the end. The waits are routines on this
 * component, so StopAllRoutines in one method also cuts short what another has started.
 */
#include "core/stage/StageMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/anim/Animation_UI.h"
#include "core/anim/NumberAnim_UI.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/GameMgr.h"
#include "core/framework/TimeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/WorldMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/ads/UserHelpReward.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/services/AnalyticsMgr.h"
#include "lobby/shop/Roulette.h"
#include "world/spawn/EnemyMgr.h"

namespace {
void Show(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Write(const Ref<UI::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Play(const char* key) {
    ShooterAudioMgr::Instance()->Play(key, 1.f);
}

void StopBgm() {
    if (AudioMgr* audio = GameMgr::Instance()->audioMgr.get()) audio->StopBgm();
}

GoldMgr* Wallet() {
    return GoldMgr::Instance();
}

// A panel's figure is on screen once its counter's object is.
bool Visible(const Ref<NumberAnim_UI>& counter) {
    // A missing counter counts as visible; otherwise a WaitUntil on it would never finish.
    return !counter || counter->gameObject()->activeInHierarchy();
}

void Count(const Ref<NumberAnim_UI>& counter, int from, int to) {
    if (counter) counter->SetStatePanel(from, to, 0.5f);
}
}  // namespace

// --- Scene start
// ---------------------------------------------------------------------------------------------

void StageMgr::Awake() {
    // The lambda holds `this`, so the connection is kept in startConnection_ for OnDisable to cut.
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        startConnection_ = Listen(buttons->OnStartButtonClickEvent, [this] { StartStage(); });
    // The top of the range is one past the last index and means that every stage is unlocked: with
    // 20 stages, 20 is a valid progress value but no index into stagePlanet.
    nextStageNum = std::clamp(SecurePrefs::Default().GetInt("NextStage", 0), 0, StageCount());
    currentStageNum = nextStageNum;
    // A chained start that the start button would refuse (every stage is unlocked) lands in the lobby
    // instead, as Restart does.
    if (continueNum > 0 && currentStageNum == StageCount()) continueNum = 0;
    SetStageText();
}

void StageMgr::Start() {
    StartRoutine(SceneStart());
}

Routine StageMgr::SceneStart() {
    if (continueNum > 0) {
        co_await WaitForSeconds(kChainStartDelay);
        InitNextStage();
    }
    SecurePrefs& prefs = SecurePrefs::Default();
    // The flag is saved as the prompt is shown, so it does not come back whatever the player does
    // with it.
    if (CurrentStageNum() == kRateUsStage && !prefs.GetBool("RateUs", false)) {
        Show(rateUs, true);
        prefs.SetBool("RateUs", true);
        prefs.Save();
    }
    SetArrows();
}

void StageMgr::OnDisable() {
    startConnection_.Disconnect();
}

void StageMgr::InitNextStage() {
    if (animation_UI) animation_UI->CloseSettings();
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) buttons->StartButtonClicked();
}

// --- Stages
// --------------------------------------------------------------------------------------------------

int StageMgr::CurrentStageNum() const {
    // With continueStartStageNum 4 and continueNum 2 the played stage is 6, whatever the lobby has
    // selected.
    return continueNum > 0 ? continueStartStageNum + continueNum : currentStageNum;
}

PlanetStageGroup* StageMgr::CurrentPlanetStage() {
    // The first successful call fixes the stage for the scene: later changes of the stage numbers
    // do not switch it, only SetCurrentPlanetStage does.
    if (selectedStage) return selectedStage.get();
    if (stagePlanet.empty()) return nullptr;
    // CurrentStageNum() can equal StageCount(), so it is capped to a real index: with 20 stages,
    // number 20 plays index 19.
    int index = std::clamp(CurrentStageNum(), 0, StageCount() - 1);
    selectedStage = stagePlanet[static_cast<size_t>(index)];
    if (selectedStage) selectedStage->Init();
    return selectedStage.get();
}

float StageMgr::PlanetSolidityOfStage(float planetSolidity, float increaseValue) const {
    // Zero stays zero on every stage instead of growing. Otherwise growth is linear: base 10 with
    // an increase of 2 gives 16 at stage number 3.
    if (planetSolidity == 0.f) return 0.f;
    return planetSolidity + static_cast<float>(CurrentStageNum()) * increaseValue;
}

float StageMgr::IncreaseEnemyMissileSolidity(float solidity) const {
    // Growth is a share of the base value: 10 with a rate of 0.1 gives 15 at stage number 5.
    return solidity + solidity * increaseEnemyMissileSolidity * static_cast<float>(CurrentStageNum());
}

int StageMgr::GetFreeRevive() {
    return SecurePrefs::Default().GetInt("FreeRevive", 0);
}

void StageMgr::SetFreeRevive(int n) {
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetInt("FreeRevive", n);
    prefs.Save();
}

// --- The run
// -------------------------------------------------------------------------------------------------

void StageMgr::StartStage() {
    // Decided at the start because ClearStage raises nextStageNum before the result panel is
    // filled; the same comparison made then would no longer recognise a first clear.
    isFirst = CurrentStageNum() == nextStageNum;
}

void StageMgr::IncreaseKillNum(bool isBose) {
    // Missiles still in flight after the end must not pay or move the run on.
    if (endStage) return;
    PlanetStageGroup* stage = CurrentPlanetStage();
    if (!stage) return;
    // killNum restarts with each wave, while totalKiilNum and boseKillNum run on across waves for
    // the panels and the boss check.
    ++killNum;
    ++totalKiilNum;
    if (GoldMgr* wallet = Wallet()) {
        // The double-reward item doubles what the run's kills pay from its use on.
        int gold = wallet->GetDestroyPlanetGold() * (doubleCoin ? 2 : 1);
        totalPlanetDestroyGold += gold;
        wallet->IncreaseGold(gold);
    }
    bool lastBose = false;
    if (isBose) {
        ++boseKillNum;
        lastBose = boseKillNum == stage->AllBosePlanetNum();
    }
    // A kill that also takes the last boss clears the stage: no ability pick, no further wave.
    if (killNum >= stage->SelectedStagePlanetNum()) {
        killNum = 0;
        ClearWave(!lastBose);
    }
    // This also applies while the wave still has planets left: the last boss ends the stage at
    // once.
    if (lastBose) {
        killNum = 0;
        ClearStage();
        StartRoutine(ClearRoutine());
    }
}

void StageMgr::ClearWave(bool layOutNextWave) {
    // Raised before the comparison: in a stage of 3 waves the first two clears lead to NextWave,
    // and at the third 3 < 3 fails and the stage is cleared.
    ++clearWaveNum;
    PlanetStageGroup* stage = CurrentPlanetStage();
    if (stage && clearWaveNum < stage->GetTotalWaveNum()) {
        if (layOutNextWave) StartRoutine(NextWave());
        return;
    }
    if (!layOutNextWave) return;  // the boss kill clears the stage itself
    ClearStage();
    StartRoutine(ClearRoutine());
}

Routine StageMgr::NextWave() {
    co_await WaitForSecondsRealtime(kNextWaveDelay);
    Show(abilitySelectPanel, true);
    if (PlanetStageGroup* stage = CurrentPlanetStage()) stage->ClearWave();
    if (EnemyMgr* spawner = EnemyMgr::Instance()) spawner->SpawnEnemyPlanet();
}

void StageMgr::ClearStage() {
    if (Tutorial::IsTutorialFirst()) return;
    // Replaying an older stage leaves progress alone. The check also makes a repeated call
    // harmless to progress: clearing stage 4 stores 5, and a second call finds 4 != 5 and returns.
    if (CurrentStageNum() != nextStageNum) return;
    nextStageNum = CurrentStageNum() + 1;
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetInt("NextStage", nextStageNum);
    prefs.Save();
}

Routine StageMgr::ClearRoutine() {
    // The first ending wins: a fail that follows a clear, or a second clear, stops here, so the
    // count-up and its payments do not start twice.
    if (endStage) co_return;
    // RewardRoutine checks this flag and pays nothing unless the stage was cleared.
    stageResult = true;
    EndStage(true);
    co_await WaitForSeconds(kPanelDelay);
    Show(stageResultPanel, true);
    Show(stageClearParticle, true);
    Play("StageClear");
    StopBgm();
}

void StageMgr::StageFailed() {
    StartRoutine(FailRoutine());
}

Routine StageMgr::FailRoutine() {
    if (endStage) co_return;
    if (InfinityModeMgr::IsInfinityMode()) {
        EndEndlessRun();
        co_await WaitForSeconds(kPanelDelay);
        co_return;
    }
    stageResult = false;
    EndStage(false);
    co_await WaitForSeconds(kPanelDelay);
    Play("GameOver");
    StopBgm();
    Show(failResultPanel, true);
}

// The endless run ends once: its panel and the end event, like a stage's, but without a stage's
// bookkeeping.
void StageMgr::EndEndlessRun() {
    endStage = true;
    Show(resultPanel_Infinit, true);
    StartEndEvent(false);
}

void StageMgr::EndStage(bool result) {
    endStage = true;
    if (!Tutorial::IsTutorialFirst())
        if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
            analytics->analytics.LogEvent("stage_info", result ? "clear" : "fail",
                                          std::to_string(currentStageNum), 1);
    if (!result) UserHelpReward::SetSupplyPassive();
    // Both count-ups hold until their panel's counter is visible, which happens when the calling
    // routine opens the panel after kPanelDelay.
    StartRoutine(result ? ResultCountUp() : FailCountUp());
    StartEndEvent(result);
}

void StageMgr::StartEndEvent(bool cleared) {
    // With no listeners the routine is not started at all, so the "CLEAR" log line is skipped too.
    if (StageClearEvent.Count() > 0) StartRoutine(DelayedEndEvent(cleared));
}

// The event ends play on either outcome; only a cleared stage says "CLEAR".
Routine StageMgr::DelayedEndEvent(bool cleared) {
    co_await WaitForSeconds(kEndEventDelay);
    StageClearEvent.Raise();
    if (cleared) Log::Info("CLEAR");
}

void StageMgr::GetDestroyBonusPlanetDiamond() {
    GoldMgr* wallet = Wallet();
    if (!wallet) return;
    // The diamonds are paid here, during play; the two totals are kept for the end panels, which
    // must not pay them again.
    int d = wallet->GetDestroyBonusPlanetDiamond();
    ++totalDestroyBonusPlanetNum;
    totalBonusPlanetDestoryDiamond += d;
    wallet->IncreaseDiamond(d);
}

void StageMgr::ContinueStage() {
    // Lifting endStage lets kills count again and lets the resumed run end a second time through
    // the same routines.
    endStage = false;
    if (StageContinuEvent.Count() > 0) {
        StageContinuEvent.Raise();
        if (EquipmentMgr::HeldAbility(AbilityFileName::ExtraLife))
            if (AbilitySelect_UI* abilities = EquipmentMgr::GetAbilitySelect()) abilities->ExtraLife();
    }
    if (TimeMgr* time = TimeMgr::Instance()) time->ForcePlay();
}

// --- Labels and the lobby selection
// --------------------------------------------------------------------------

std::string StageMgr::GetStageText(int stageNum) {
    if (Tutorial::IsTutorialFirst()) return "TUTORIAL";
    WorldMgr* worlds = WorldMgr::Instance();
    int interval = worlds ? worlds->worldInterval : 0;
    // With an interval of 10, stage 0 gives "1", stage 9 gives 10 % 10 = 0 and so "BOSE", and
    // stage 10 starts again at "1". An interval of 0 skips the modulo, which would divide by zero.
    int n = interval == 0 ? stageNum + 1 : (stageNum + 1) % interval;
    return n == 0 ? "BOSE" : std::to_string(n);
}

std::pair<std::string, std::string> StageMgr::WorldAndLabel() const {
    WorldMgr* worlds = WorldMgr::Instance();
    std::string name = worlds ? worlds->GetCurrentWorld(CurrentStageNum()).worldName : std::string();
    return {name, GetStageText(CurrentStageNum())};
}

void StageMgr::SetStageText() {
    if (!stageText) return;
    // One past the last stage has no world or label to show, so this is tested before anything
    // else.
    if (currentStageNum == StageCount()) {
        stageText->text = "COMING SOON !";
        return;
    }
    if (Tutorial::IsTutorialFirst()) {
        stageText->text = "TUTORIAL";
        return;
    }
    auto [name, label] = WorldAndLabel();
    stageText->text = label == "BOSE" ? name + " : <color=red>BOSE</color>"
                                      : name + " : <color=yellow>" + label + "</color>";
}

void StageMgr::SetStageText(UI::Text* text) {
    if (!text) return;
    if (Tutorial::IsTutorialFirst()) {
        text->text = "TUTORIAL";
        return;
    }
    if (InfinityModeMgr::IsInfinityMode()) {
        text->text = "INFINITY";
        return;
    }
    auto [name, label] = WorldAndLabel();
    text->text = label == "BOSE" ? name + " BOSE" : name + " " + label;
}

void StageMgr::SetArrows() {
    // Arrows are only hidden here, never shown; UpStage and DownStage show them again as the
    // selection moves.
    if (currentStageNum == nextStageNum) Show(stageSelectrightButton, false);
    if (currentStageNum == 0) Show(stageSelectLeftButton, false);
}

void StageMgr::UpStage() {
    ++currentStageNum;
    if (currentStageNum != 0) Show(stageSelectLeftButton, true);
    if (currentStageNum == nextStageNum) Show(stageSelectrightButton, false);
    // Stepping past the furthest unlocked stage is undone: at 4 with nextStageNum 4 the number
    // becomes 5, goes back to 4, and the click sound, world and label updates are skipped.
    if (currentStageNum > nextStageNum) {
        currentStageNum = nextStageNum;
        return;
    }
    Play("Click");
    currentStageNum = std::min(currentStageNum, StageCount());
    if (WorldMgr* worlds = WorldMgr::Instance()) worlds->SetCurrentWorld();
    SetStageText();
}

void StageMgr::DownStage() {
    if (currentStageNum <= 0) return;
    --currentStageNum;
    if (currentStageNum == 0) Show(stageSelectLeftButton, false);
    if (currentStageNum != nextStageNum) Show(stageSelectrightButton, true);
    Play("Click");
    if (WorldMgr* worlds = WorldMgr::Instance()) worlds->SetCurrentWorld();
    SetStageText();
}

void StageMgr::PressStageButton() {
    StartRoutine(HoldArrow());
}

void StageMgr::PointerUpStageButton() {
    // This ends HoldArrow even during its first half second, so a short tap never reaches the
    // repeat loop.
    StopAllRoutines();
    leftButtonClick = false;
    rightButtonClick = false;
    up = true;
}

Routine StageMgr::HoldArrow() {
    float step = 0.1f;
    co_await WaitForSeconds(0.5f);
    // The previous release left `up` true, so it must be cleared before the loop or a second hold
    // would not repeat.
    up = false;
    while (!up) {
        if (leftButtonClick)
            DownStage();
        else if (rightButtonClick)
            UpStage();
        co_await WaitForSeconds(step);
        // Each wait is 5% shorter than the last (0.1, 0.095, 0.09025 s), so a held arrow speeds
        // up. If both flags are set, left wins.
        step *= 0.95f;
    }
}

// --- Result and fail panels
// ----------------------------------------------------------------------------------

Routine StageMgr::ResultCountUp() {
    totalGold = 0;
    totalDiamond = 0;
    int p = totalPlanetDestroyGold;
    int f = 0;
    // The first-clear bonus stays 0 on a replay, which also makes the IncreaseDiamond call below
    // add nothing.
    if (isFirst && Wallet()) f = Wallet()->firstClearDiamond;
    int b = 0;
    Write(destroyPlanetText, "x" + std::to_string(totalKiilNum));
    Write(planetGoldText, std::to_string(p));
    if (isFirst) Write(firstClearDiamondText, std::to_string(f));
    if (totalDestroyBonusPlanetNum > 0) {
        b = totalBonusPlanetDestoryDiamond;
        Write(bonusPlanetText, "x" + std::to_string(totalDestroyBonusPlanetNum));
        Write(bonusPlanetDiamondText, std::to_string(b));
        isBonusPlanet = true;
    }
    // The totals are set before the wait because RewardRoutine reads them after stopping this
    // routine. Only `f` is paid here, as `p` and `b` went to the wallet kill by kill.
    totalGold = p;
    totalDiamond = f + b;
    if (GoldMgr* wallet = Wallet()) wallet->IncreaseDiamond(f);

    co_await WaitUntil([this] { return Visible(diamondTextAnim); });
    Show(destroyPlanetInfo, true);
    Play("IncreaseCoin");
    Count(goldTextAnim, 0, p);
    if (isBonusPlanet) {
        co_await WaitForSeconds(1.f);
        Show(bonusPlanetInfo, true);
        Play("IncreaseCoin");
        Count(diamondTextAnim, 0, b);
    }
    if (isFirst) {
        co_await WaitForSeconds(1.f);
        Show(firstClearInfo, true);
        Play("IncreaseCoin");
        // The diamond counter continues from the bonus planets' figure: with b = 6 and f = 5 it
        // runs 0 to 6, then 6 to 11, which is totalDiamond.
        Count(diamondTextAnim, b, b + f);
    }
}

Routine StageMgr::FailCountUp() {
    totalGold = 0;
    totalDiamond = 0;
    int p = totalPlanetDestroyGold;
    int b = 0;
    if (totalDestroyBonusPlanetNum > 0) {
        b = totalBonusPlanetDestoryDiamond;
        Write(failBonusDiaPlanetKillNum, "x" + std::to_string(totalDestroyBonusPlanetNum));
        isBonusPlanet = true;
    }
    co_await WaitUntil([this] { return Visible(failTotalDiaNum); });
    // A run without kills leaves the planet row hidden. Nothing is paid in this routine; it only
    // shows what play has already earned.
    if (totalKiilNum > 0) {
        Write(failPlanetKillNum, "x" + std::to_string(totalKiilNum));
        Write(failPlanetValueNum, std::to_string(p));
        Play("IncreaseCoin");
        Count(failTotalGoldNum, 0, p);
        Show(failPlanetInfo, true);
    }
    if (isBonusPlanet) {
        co_await WaitForSeconds(1.f);
        Show(failBonusDiaPlanetInfo, true);
        Write(failBonusDiaPlanetValueNum, std::to_string(b));
        Play("IncreaseCoin");
        Count(failTotalDiaNum, 0, b);
    }
}

void StageMgr::RewardVideoClicked() {
    AdMgr* ads = AdMgr::Instance();
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    if (!ads || !wrapper) {
        Log::Error("StageMgr: no ads front or wrapper; the reward video is not offered");
        return;
    }
    // The video can outlast the scene, so the callback goes through a Ref and checks it rather
    // than using `this`.
    Ref<StageMgr> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (StageMgr* stage = self.get()) stage->RewardStep();
        },
        wrapper->rv_clear);
}

void StageMgr::RewardStep() {
    // The count-up must stop first, or its later steps would overwrite the figures RewardRoutine
    // sets.
    StopAllRoutines();
    StartRoutine(RewardRoutine());
}

Routine StageMgr::RewardRoutine() {
    if (!stageResult) co_return;
    // The counters jump to their final totals, since the stopped count-up may have left them
    // part-way.
    if (goldTextAnim) goldTextAnim->SetNumber(totalGold);
    if (diamondTextAnim) diamondTextAnim->SetNumber(totalDiamond);
    Ref<RouletItem> item;
    if (Roulette* wheel = roulette) {
        wheel->gameObject()->SetActive(true);
        // The prize is fixed before the wait; the routine then resumes once the wheel's object is
        // inactive, and pays it.
        item = wheel->SelectItems();
        // The predicate captures only `this`: the wait outlives this frame.
        co_await WaitUntil([this] { return !roulette || !roulette->gameObject()->activeSelf(); });
    }
    Play("IncreaseCoin");
    if (doubleRewardButton) doubleRewardButton->interactable = false;
    // Rows are shown again here because the count-up may have been stopped before it reached them.
    Show(destroyPlanetInfo, true);
    Show(iconBalloon, false);
    Show(adsInfo, true);
    if (isBonusPlanet) Show(bonusPlanetInfo, true);
    if (isFirst) Show(firstClearInfo, true);
    // Without a wheel there is no item: the rows appear but nothing is paid.
    if (!item) co_return;
    GoldMgr* wallet = Wallet();
    float v = item->value;
    if (item->goldAndDiamond == GoldAndDiamond::Diamond) {
        int diamonds = static_cast<int>(std::trunc(v));
        Write(adsRatioText, FormatNumber(v));
        Count(diamondTextAnim, totalDiamond, totalDiamond + diamonds);
        if (wallet) wallet->IncreaseDiamond(diamonds);
        Show(adsDiamondIcon, true);
        Show(adsGoldIcon, false);
    } else {
        double multiplied = static_cast<double>(v) * totalGold;
        Write(adsRatioText, "x" + FormatNumber(v));
        Count(goldTextAnim, totalGold, static_cast<int>(std::trunc(multiplied)));
        // The base gold is already in the wallet, so only the difference is added. With 101 gold
        // and 1.5 the product is 151.5: the counter ends at 151 and the wallet gains 50.
        if (wallet) wallet->IncreaseGold(static_cast<int>(std::trunc(multiplied - totalGold)));
        Show(adsGoldIcon, true);
        Show(adsDiamondIcon, false);
    }
}
