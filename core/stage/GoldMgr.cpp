/*
 * Holds both balances in memory and mirrors them to SecurePrefs, and works out the rewards that
 * depend on the stage. Each public operation passes a Balance, a bundle of pointers to one
 * currency's amount, key and text, into the shared Increase or Decrease, which therefore change
 * the fields directly. The reward formulas change nothing; they read the current StageMgr and the
 * held abilities and fall back to fixed results when either is absent.
 */
#include "core/stage/GoldMgr.h"

#include <climits>
#include <cmath>

#include "core/anim/TweenNumberText.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"

void GoldMgr::Awake() {
    SecurePrefs& prefs = SecurePrefs::Default();
    gold = prefs.GetInt(goldKey, 0);
    diamond = prefs.GetInt(diamondKey, 0);
    if (goldText) goldText->text = std::to_string(gold);
    if (diamondText) diamondText->text = std::to_string(diamond);
}

void GoldMgr::Store(Balance balance) {
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetInt(*balance.key, *balance.value);
    prefs.Save();
}

void GoldMgr::Increase(Balance balance, int n) {
    // Turning negatives away first also keeps INT_MAX - n below from overflowing.
    if (n < 0) {
        Log::Error("GoldMgr: refused to add a negative amount of " + std::string(balance.name) + " (" +
                   std::to_string(n) + ")");
        return;
    }
    // A balance at the top of the range stays there rather than wrapping round.
    *balance.value = *balance.value > INT_MAX - n ? INT_MAX : *balance.value + n;
    Store(balance);
    // The amount is already final and stored here; only the displayed number lags behind while it
    // counts.
    if (UI::Text* text = *balance.text) TweenNumberText(text, *balance.value, kCountTime);
    ChangeMoneyEvent.Raise();
}

bool GoldMgr::Decrease(Balance balance, int n) {
    if (n < 0) {
        Log::Error("GoldMgr: refused to take a negative amount of " + std::string(balance.name) + " (" +
                   std::to_string(n) + ")");
        return false;
    }
    // With a balance of 50, taking 50 leaves 0 and passes, while taking 51 would give -1 and is
    // refused before anything is written.
    if (*balance.value - n < 0) return false;
    *balance.value -= n;
    Store(balance);
    if (UI::Text* text = *balance.text) {
        // A count still running toward the old balance would overwrite the new one.
        Tween::Kill(text);
        text->text = std::to_string(*balance.value);
    }
    ChangeMoneyEvent.Raise();
    return true;
}

void GoldMgr::IncreaseGold(int n) {
    Increase(GoldBalance(), n);
}
void GoldMgr::IncreaseDiamond(int n) {
    Increase(DiamondBalance(), n);
}
bool GoldMgr::DecreaseGold(int n) {
    return Decrease(GoldBalance(), n);
}
bool GoldMgr::DecreaseDiamond(int n) {
    return Decrease(DiamondBalance(), n);
}

int GoldMgr::GetDestroyPlanetGold() const {
    StageMgr* stage = StageMgr::Instance();
    PlanetStageGroup* group = stage ? stage->CurrentPlanetStage() : nullptr;
    int planets = group ? group->AllPlanetNum() : 0;
    // A missing StageMgr or group also ends up here as 0 planets, so below this line stage is not
    // null and the divisor is positive.
    if (planets <= 0) return 0;
    int g = GetStageClearGold(stage->currentStageNum) / planets;
    if (auto ability = EquipmentMgr::HeldAbility(AbilityFileName::IncreaseGold)) {
        // The value is a percentage, and both steps truncate: a clear reward of 100 over 3 planets
        // gives 33, and a value of 150 makes that 49.5, paid as 49.
        double value = static_cast<double>(ability->defaultValue) +
                       static_cast<double>(ability->upgradeValue) * ability->level;
        g = static_cast<int>(std::trunc(value * g / 100.0));
    }
    return g;
}

int GoldMgr::GetStageClearGold(int stage) const {
    return baseGold_Stage + stage * increaseGold_Stage;
}

int GoldMgr::GetDestroyBonusPlanetDiamond() const {
    return EquipmentMgr::HeldAbility(AbilityFileName::IncreaseDiamond) ? 2 : 1;
}

int GoldMgr::GetShopGold(const ShopInfo& item) const {
    int k = 1;
    if (item.fileName == "Gold_WoodBox") k = 900;
    if (item.fileName == "Gold_SilverBox") k = 2700;
    if (item.fileName == "Gold_GoldBox") k = 8100;
    StageMgr* stage = StageMgr::Instance();
    // For example, a "Gold_WoodBox" with value 500 at stage index 3 gives 500 + 900 x 3 = 3200; at
    // index 0, or without a StageMgr, item.value stands alone.
    return item.value + k * (stage ? stage->currentStageNum : 0);
}
