// AdsRewardButton_UI: one of the lobby's timed free rewards: `isCoin` the gold button (the stage-clear gold
// of the stage being played, x 10), else the diamond button (`value` diamonds). A tap while available
// grants the amount, stores the time of the grant ("AdsGoldTime" / "AdsDiamondTime", ISO 8601 through
// RewardClock; SecurePrefs, saved at once) and starts the cool-down of `intervalHours`.
//
// Each activation rebuilds the state from the stored time, so a cool-down goes on across restarts: no
// stored time (or one that cannot be read) means available; otherwise the rest of the interval is counted
// down on `timer` once a second (scaled time) under `disablePanel`, and at 0 the button is available again
// and the stored time deleted. A clock set back makes the rest longer than the interval. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace UI {
class Button;
class Text;
}  // namespace UI

class AdsRewardButton_UI : public Component {
  public:
    static constexpr const char* kGoldKey = "AdsGoldTime";
    static constexpr const char* kDiamondKey = "AdsDiamondTime";
    static constexpr int kGoldFactor = 10;

    bool isCoin = true;
    int value = 0;
    Ref<UI::Text> price;
    Ref<UI::Text> timer;
    Ref<GameObject> disablePanel;
    Ref<UI::Button> button;
    float intervalHours = 1.f;
    bool isAvailable = false;

    void Awake() override;
    // The amount again once the scene is up: a button made with its scene is enabled before the wallet
    // and the stage can be found.
    void Start() override;
    void OnEnable() override;

    void AdsRewardButtonClicked();
    void GetReward(bool isResult);
    void CloseDisablePanel();
    void OpenDisablePanel();
    void DeleteKey();

    const char* Key() const { return isCoin ? kGoldKey : kDiamondKey; }
    int Amount() const;

  private:
    void ShowPrice();
    void SetAvailable(bool available);
    void StartTimer(long long seconds);
    Routine Timer(long long seconds);
};
