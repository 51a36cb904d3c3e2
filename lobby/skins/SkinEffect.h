// SkinEffect: the special effects of the skins (one per "Main" scene, found through Singleton<SkinEffect>).
//
// ApplySkinEffect(skin) / CancleSkinEffect(skin), by file name, each writing its debug line first:
//   "Skin_2"  every catalogue ability below its maximum is raised by up to 3 levels (3 for one without a
//             maximum), in memory only (undone on cancel);
//   "Skin_4"  side shooters reload 1.3 times as fast (GetFastSecondShooter);
//   "Skin_5"  the fire pool "SkinFire" (10 copies of `fire`, made once) and isDestroy;
//   "Skin_6"  300 gold every 25 s (the first 1 s after the first apply);
//   "Skin_7"  the fourth card of the between-waves ability panel;
//   "Skin_8"  the long aim guide (IsGuide), hidden at once on cancel;
//   "Skin_9"  side-bottom and bottom shooters reload 1.3 times as fast (GetFastThirdAndForthShooter);
//   "Skin_10" 1 diamond every 25 s.
// Any other file name does nothing. A cancelled income pauses; the next apply resumes it with a payment at
// once; once its object has been found inactive it has ended for good. Each payment sends a coin or diamond
// flight from the player's planet (EnemyMgr.targetDestructible).
// When created it binds the relay's set-up (`group`.Init) to the start of a numbered stage.
// Main thread only; scaled time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/ShooterInfo.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/Singleton.h"

class RelayGroup_UI;

struct IsChangedAbilityInfo {
    std::shared_ptr<AbilityInfo> info;
    int changeValue = 0;
    IsChangedAbilityInfo(std::shared_ptr<AbilityInfo> info_, int changeValue_)
        : info(std::move(info_)), changeValue(changeValue_) {}
};

class SkinEffect : public Singleton<SkinEffect> {
  public:
    static constexpr float kFastShooter = 1.3f;
    static constexpr float kIncomeInterval = 25.f;
    static constexpr int kIncomeGold = 300;
    static constexpr int kIncomeDiamond = 1;

    Ref<RelayGroup_UI> group;
    Ref<ItemDatabase> database;
    Template fire;
    Ref<ObjectPool> firePool;
    std::vector<IsChangedAbilityInfo> isChangedAbilityInfoes;
    bool isFastSecondShooter = false;
    bool isFastThirdAndForthShooter = false;
    bool isDestroy = false;
    bool isGuide = false;
    bool isCreate = false;

    void Awake() override;
    void OnDisable() override;

    void ApplySkinEffect(const ShooterInfo& skinInfo);
    void CancleSkinEffect(const ShooterInfo& skinInfo);
    float GetFastSecondShooter(const ShooterInfo& info) const;
    float GetFastThirdAndForthShooter(const ShooterInfo& info) const;
    bool IsGuide() const { return isGuide; }
    bool IsDestroy() const { return isDestroy; }
    void CreateFirePool();
    void IncreaseAbilityLevel(int level);
    void DecreaseAbilityLevel();
    void ActiveFastSecondShooter() { isFastSecondShooter = true; }
    void CancleFastSecondShooter() { isFastSecondShooter = false; }
    void ActiveFastThirdAndForthShooter() { isFastThirdAndForthShooter = true; }
    void CancleFastThirdAndForthShooter() { isFastThirdAndForthShooter = false; }
    void ActiveDestroy();
    void CancleDestroy() { isDestroy = false; }
    void ActiveGuide() { isGuide = true; }
    void CancleGuide();
    void ActiveBonusAbilitySelect();
    void CancleBonusAbilitySelect();
    void GetGold() { StartIncome(getGold, true); }
    void CancleGetGold() { StopIncome(getGold); }
    void GetDiamond() { StartIncome(getDiamond, false); }
    void CancleGetDiamond() { StopIncome(getDiamond); }

  private:
    struct Entry;
    static const Entry* Find(const std::string& skin);
    void RaiseAbilities() { IncreaseAbilityLevel(3); }
    // One income: gold or diamonds every kIncomeInterval seconds, paused by a cancel.
    struct Income {
        enum class State { NotStarted, Running, Paused, Ended } state = State::NotStarted;
        RoutineHandle routine;
    };
    void StartIncome(Income& income, bool gold);
    void StopIncome(Income& income);
    Routine IncomeRoutine(Income* income, bool gold, bool leadIn);
    Income getGold;
    Income getDiamond;
};
