/*
 * Runs a timed reward button whose cool-down lives in a stored grant time. OnEnable turns that
 * time into either an available button or a running Timer; a tap goes through GetReward, which
 * writes the time, pays and starts the same Timer. Closing the cover panel also deletes the stored
 * time, so the panel and the key change together at the end of a cool-down.
 */
#include "lobby/ads/AdsRewardButton_UI.h"

#include <chrono>

#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/ads/RewardClock.h"

void AdsRewardButton_UI::Awake() {
    if (!button) button = GetComponent<UI::Button>();
    if (button) Listen(button->onClick, [this] { AdsRewardButtonClicked(); });
}

int AdsRewardButton_UI::Amount() const {
    if (!isCoin) return value;
    GoldMgr* wallet = GoldMgr::Instance();
    StageMgr* stage = StageMgr::Instance();
    // Gold needs both the wallet and the stage; until both exist the amount is 0 and the label
    // reads "x0". With them, a clear gold of 30 gives 300.
    if (!wallet || !stage) return 0;
    return wallet->GetStageClearGold(stage->CurrentStageNum()) * kGoldFactor;
}

void AdsRewardButton_UI::Start() {
    ShowPrice();
}

void AdsRewardButton_UI::ShowPrice() {
    if (price) price->text = "x" + std::to_string(Amount());
}

void AdsRewardButton_UI::OnEnable() {
    ShowPrice();
    SecurePrefs& prefs = SecurePrefs::Default();
    const std::string stored = prefs.GetString(Key());
    if (stored.empty()) {
        SetAvailable(true);
        CloseDisablePanel();
        return;
    }
    // An unreadable time is treated like a missing one, and CloseDisablePanel removes it so that
    // the next activation does not meet it again.
    const auto granted = RewardClock::ParseIso8601(stored);
    if (!granted) {
        Log::Warning(std::string("AdsRewardButton_UI: the stored time under ") + Key() +
                     " cannot be read; the reward is available");
        SetAvailable(true);
        CloseDisablePanel();
        return;
    }
    using namespace std::chrono;
    const long long interval = static_cast<long long>(intervalHours * 3600.f);
    // With intervalHours 1 and a grant 1000 seconds ago, 3600 - 1000 leaves 2600 seconds. Exactly
    // 0 counts as available.
    const long long remaining = interval - duration_cast<seconds>(RewardClock::Now() - *granted).count();
    if (remaining > 0) {
        SetAvailable(false);
        StartTimer(remaining);
        return;
    }
    CloseDisablePanel();
    SetAvailable(true);
}

void AdsRewardButton_UI::AdsRewardButtonClicked() {
    if (isAvailable) GetReward(true);
}

void AdsRewardButton_UI::GetReward(bool isResult) {
    // Pays nothing on false. Availability is checked in the click handler, not here, so a direct
    // call with true grants even during a cool-down.
    if (!isResult) return;
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetString(Key(), RewardClock::ToIso8601(RewardClock::Now()));
    if (GoldMgr* wallet = GoldMgr::Instance()) {
        if (isCoin)
            wallet->IncreaseGold(Amount());
        else
            wallet->IncreaseDiamond(Amount());
    }
    SetAvailable(false);
    StartTimer(static_cast<long long>(intervalHours * 3600.f));
    prefs.Save();
}

void AdsRewardButton_UI::SetAvailable(bool available) {
    isAvailable = available;
    if (button) button->interactable = available;
}

void AdsRewardButton_UI::StartTimer(long long seconds) {
    // The old countdown is stopped first, as two running at once would both write the label and
    // the earlier one to finish would unlock the button.
    StopRoutine("Timer");
    StartRoutine("Timer", [this, seconds] { return Timer(seconds); });
}

Routine AdsRewardButton_UI::Timer(long long seconds) {
    // The cover panel opens one frame after the start, while SetAvailable(false) has already
    // blocked the button in the same call that started the timer.
    co_await NextFrame();
    OpenDisablePanel();
    while (true) {
        // Tested before the label is written, so the end also shows its zero: Timer(2) writes 2, 1
        // and 0 with two waits between them, then returns.
        if (seconds <= 0) {
            SetAvailable(true);
            CloseDisablePanel();
        }
        if (timer) timer->text = RewardClock::Countdown(seconds);
        if (seconds <= 0) co_return;
        co_await WaitForSeconds(1.f);
        --seconds;
    }
}

void AdsRewardButton_UI::CloseDisablePanel() {
    if (disablePanel) disablePanel->SetActive(false);
    // This forgets the grant time as well as hiding the panel; calling it during a cool-down would
    // make the reward available at the next activation.
    DeleteKey();
}

void AdsRewardButton_UI::OpenDisablePanel() {
    if (disablePanel) disablePanel->SetActive(true);
}

void AdsRewardButton_UI::DeleteKey() {
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.DeleteKey(Key());
    prefs.Save();
}
