// DesktopAds: the desktop stand-in for the ads mediation service (see IAdsSdk.h). Nothing is fetched: an ad
// "loads" in loadSeconds of real time (or fails with "no fill" when failLoads is set), and showing it
// opens a full-window overlay (ModalOverlay) that plays in real time, so it runs while the game is paused.
//
// A rewarded video plays for rewardedSeconds behind a progress bar. Watched to the end, it raises
// `rewardReceived` (rewardLabel, rewardAmount) and waits: a tap anywhere or on the close box closes it
// (`dismissed`). The close box (top-right) closes it early too, without a reward. An interstitial shows
// its close box after interstitialCloseDelay (0: at once). A tap elsewhere on a playing ad is a click
// (`clicked`; nothing is opened). Tests drive it with the pointer, Tap(position) or Close().
//
// Event order of one rewarded video watched to the end: shown, rewardReceived, dismissed.
// Owned by Platform. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/DeferredCalls.h"
#include "platform/IAdsSdk.h"
#include "platform/ModalOverlay.h"

struct DesktopAdsSettings {
    double initSeconds = 0.2;  // real seconds from Init to sdkInitialized
    double loadSeconds = 0.5;  // real seconds from Load to loaded / failedToLoad
    bool failLoads = false;    // every load fails with "no fill"
    double rewardedSeconds = 5;
    double interstitialCloseDelay = 1;
    std::string rewardLabel = "reward";
    float rewardAmount = 1;
};

class DesktopAds : public IAdsSdk, private DeferredPoster {
  public:
    explicit DesktopAds(DesktopAdsSettings settings = {});

    void Init(const std::string& appKey, bool locationEnabled) override;
    void SetLocationEnabled(bool enabled) override;
    void LoadAdapters(AdUnitType type, const std::vector<std::string>& unitIds) override;
    void Load(AdUnitType type, const std::string& unitId, const AdRequest& request = {}) override;
    bool IsLoaded(AdUnitType type, const std::string& unitId) const override;
    void Show(AdUnitType type, const std::string& unitId) override;
    bool initialized() const override { return initialized_; }

    // Changes apply to later loads and shows.
    DesktopAdsSettings& settings() { return settings_; }
    bool locationEnabled() const { return locationEnabled_; }

    // The ad on screen.
    bool showing() const { return showing_.has_value(); }
    std::optional<AdUnitType> showingType() const;
    // Of the rewarded video on screen: the part watched (0..1); 1 for an interstitial; 0 when none shows.
    float progress() const;
    bool videoEnded() const { return showing_ && showing_->ended; }
    bool closeBoxVisible() const;
    // The close box in screen pixels (where it is drawn while visible).
    static Rect CloseBoxRect();

    // What a press at `position` (screen pixels) does to the ad on screen.
    void Tap(Vector2 position);
    // The close box's effect; false when it is not visible (or nothing shows).
    bool Close();

  private:
    struct UnitState {
        bool loading = false;
        bool loaded = false;
    };
    struct Showing {
        AdUnitType type;
        std::string unit;
        double start = 0;
        bool ended = false;
        DeferredCalls::Id endCall = 0;
    };

    void Raise(AdUnitType type, Event<const std::string&> AdUnitEvents::*event, const std::string& unit);
    void Fail(AdUnitType type, Event<const std::string&, const std::string&> AdUnitEvents::*event,
              const std::string& unit, std::string error);
    void FinishLoad(AdUnitType type, const std::string& unit);
    void EndVideo();
    void Dismiss();
    void Draw(OverlayList& list, Rect screen) const;

    DesktopAdsSettings settings_;
    bool initStarted_ = false;
    bool initialized_ = false;
    bool locationEnabled_ = false;
    std::map<std::pair<AdUnitType, std::string>, UnitState> units_;
    std::optional<Showing> showing_;
    ModalOverlay overlay_;
};
