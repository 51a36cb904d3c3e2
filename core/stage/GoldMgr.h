// GoldMgr: the wallet of gold and diamonds, and the reward formulas of the numbered stages (one per "Main"
// scene, found through Singleton<GoldMgr>).
//
// Balances are stored through SecurePrefs under goldKey ("Gold") and diamondKey ("Diamond"), default 0;
// every change stores and saves at once and then raises ChangeMoneyEvent, so a listener sees the new
// balance. Everything that earns or spends goes through the four operations:
// - IncreaseGold(n) / IncreaseDiamond(n): add n; the HUD text counts to the new balance over 0.5 s. A
//   negative n is refused (logged; nothing changes).
// - DecreaseGold(n) / DecreaseDiamond(n): false and no change when the balance would fall below 0 (or n is
//   negative); else the HUD text shows the new balance at once (ending a count still running) and the
//   result is true. n = 0 only raises
//   the event.
// Formulas (whole numbers, truncated):
// - GetDestroyPlanetGold: (baseGold_Stage + s x increaseGold_Stage) / the stage's planet count, s being
//   the lobby's stage index (StageMgr.currentStageNum); 0 for a stage without planets. While the in-run
//   ability IncreaseGold is held with value v = defaultValue + upgradeValue x level: v x gold / 100.
// - GetStageClearGold(stage) = baseGold_Stage + stage x increaseGold_Stage.
// - GetDestroyBonusPlanetDiamond: 2 while the ability IncreaseDiamond is held, else 1.
// - GetShopGold(item) = item.value + k x StageMgr.currentStageNum, k = 900 "Gold_WoodBox",
//   2700 "Gold_SilverBox", 8100 "Gold_GoldBox", 1 otherwise.
// Main thread only.
#pragma once

#include <string>

#include "core/catalogue/ShopInfo.h"
#include "core/framework/Singleton.h"

namespace UI {
class Text;
}

class GoldMgr : public Singleton<GoldMgr> {
  public:
    static constexpr float kCountTime = 0.5f;

    Ref<UI::Text> goldText;
    Ref<UI::Text> diamondText;
    Event<> ChangeMoneyEvent;
    std::string goldKey = "Gold";
    std::string diamondKey = "Diamond";
    int baseGold_Stage = 0;
    int increaseGold_Stage = 0;
    int firstClearDiamond = 0;

    void Awake() override;

    int Gold() const { return gold; }
    int Diamond() const { return diamond; }
    void IncreaseGold(int n);
    void IncreaseDiamond(int n);
    bool DecreaseGold(int n);
    bool DecreaseDiamond(int n);

    int GetDestroyPlanetGold() const;
    int GetStageClearGold(int stage) const;
    int GetDestroyBonusPlanetDiamond() const;
    int GetShopGold(const ShopInfo& item) const;

  private:
    struct Balance {
        int* value;
        const std::string* key;
        Ref<UI::Text>* text;
        const char* name;
    };
    Balance GoldBalance() { return {&gold, &goldKey, &goldText, "gold"}; }
    Balance DiamondBalance() { return {&diamond, &diamondKey, &diamondText, "diamonds"}; }
    void Increase(Balance balance, int n);
    bool Decrease(Balance balance, int n);
    void Store(Balance balance);

    int gold = 0;
    int diamond = 0;
};
