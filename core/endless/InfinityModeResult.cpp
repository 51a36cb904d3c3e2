/*
 * Pays out an endless run and then plays its figures row by row. OnEnable starts one routine,
 * which copies the score figures into locals, credits the wallet and records the total before its
 * first wait; everything after that is display. The display therefore works from the copied
 * figures, and the running totals build up to the sums already paid.
 */
#include "core/endless/InfinityModeResult.h"

#include <string>

#include "core/anim/TweenNumberText.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "core/framework/GameMgr.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/ui/Text.h"
#include "lobby/services/Ranking.h"

namespace {
void Play(const char* key) {
    if (ShooterAudioMgr* sound = ShooterAudioMgr::Instance()) sound->Play(key, 1.f);
}

void CountTo(const Ref<UI::Text>& text, int value) {
    if (text) TweenNumberText(text.get(), value, InfinityModeResult::kCountTime);
}

void WriteCount(const Ref<UI::Text>& text, int count) {
    if (text) text->text = "x" + std::to_string(count);
}

void Show(const Ref<GameObject>& object) {
    if (object) object->SetActive(true);
}
}  // namespace

void InfinityModeResult::OnEnable() {
    // Pays once, however often the panel is shown.
    if (paid_) return;
    // Set before the routine starts, so enabling the panel again while the rows are still counting
    // cannot start a second payment.
    paid_ = true;
    StartRoutine(ResultRoutine());
}

Routine InfinityModeResult::ResultRoutine() {
    if (AudioMgr* audio = GameMgr::Instance()->audioMgr.get()) audio->StopBgm();
    Play("StageClear");

    ScoreMgr_Infinity* score = ScoreMgr_Infinity::Instance();
    struct Row {
        int count = 0, score = 0, reward = 0;
    };
    // Without a score manager the rows stay at zero and the bonus at 1.
    Row planes, obstacles, bosses;
    int bonus = 1, total = 0, reward = 0;
    if (score) {
        planes = {score->numOfPlanesDestroyed, score->GetAirplaneScore(), score->GetAirplaneReward()};
        obstacles = {score->numOfObstacleDestroyed, score->GetObstalceScore(), score->GetObstacleReward()};
        bosses = {score->numOfBossDestroyed, score->GetBossScore(), score->GetBossReward()};
        bonus = score->GetTimeBonus();
        total = score->GetTotalScore();
        reward = score->GetTotalReward();
    }
    // A time bonus of 3 pays 6 diamonds.
    int bonusDiamonds = 2 * bonus;
    if (GoldMgr* wallet = GoldMgr::Instance()) {
        // The payment sits ahead of the first co_await, so a routine cut short during the rows has
        // already paid.
        wallet->IncreaseGold(reward);
        wallet->IncreaseDiamond(bonusDiamonds);
    }
    // Stays false without a Ranking; otherwise SetRecord receives it along with the total, and it
    // is read after the last row.
    bool isBest = false;
    if (Ranking* ranking = Ranking::Instance()) ranking->SetRecord(total, isBest);
    StageMgr* stage = StageMgr::Instance();
    // Diamonds from bonus planets are only shown here; this routine adds just the time-bonus
    // diamonds to the wallet.
    int bonusPlanetDiamonds = stage ? stage->totalBonusPlanetDestoryDiamond : 0;
    CountTo(totalDia, bonusPlanetDiamonds);

    int runningScore = 0, runningGold = 0;
    // Captures by reference are valid across the waits because the running sums live in the
    // routine's own frame. Each call adds its row to the sums before retargeting the two totals.
    auto row = [&](const Row& r, const Ref<UI::Text>& num, const Ref<UI::Text>& rowScore,
                   const Ref<UI::Text>& rowReward, const Ref<GameObject>& panel) {
        WriteCount(num, r.count);
        CountTo(rowScore, r.score);
        CountTo(rowReward, r.reward);
        Show(panel);
        runningScore += r.score;
        runningGold += r.reward;
        CountTo(totalScore, runningScore);
        CountTo(totalGold, runningGold);
        Play("IncreaseCoin");
    };
    row(planes, airplaneNum, airPlaneScore, airPlaneReward, airplanePanel);
    co_await WaitForSeconds(kRowInterval);
    row(obstacles, obstacleNum, obstacleScore, obstacleReward, obstaclePanel);
    co_await WaitForSeconds(kRowInterval);
    row(bosses, bossNum, bossScore, bossReward, bossPanel);
    co_await WaitForSeconds(kRowInterval);

    WriteCount(timeBonus, bonus);
    Show(timeBonusPanel);
    // The rows add up without the multiplier; this step applies it. Kind scores of 100, 50 and 200
    // show 100, 150 and 350, and a bonus of 3 then lifts the total to 1050.
    CountTo(totalScore, total);
    CountTo(timeBonusDia, bonusDiamonds);
    CountTo(totalDia, bonusPlanetDiamonds + bonusDiamonds);
    Play("IncreaseCoin");
    co_await WaitForSeconds(kRowInterval);

    if (isBest) {
        Show(bestParticle);
        Show(bestMark);
    }
}
