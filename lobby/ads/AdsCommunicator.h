// AdsCommunicator: the ads wrapper, the only code that talks to the ads service (Platform::Ads()). One per
// process: the first one made keeps its object across scene loads (content makes it only when none
// exists). It owns the rewarded-video unit `rv_clear`, which every rewarded video of the game uses, and the
// interstitial unit, and follows the service's events while active.
//
// - showVideo(callback, unit): when the unit has no video ready it only asks for one (loadVideo) and the
//   callback is dropped, never run. Otherwise it clears isLoaded, keeps the callback as the pending one
//   (replacing an earlier one) and shows the video; the pending callback runs, once, when the service
//   reports the reward (watched to the end). A video closed early runs nothing. With an `owner`, a reward
//   that arrives after the owner is gone (its scene was loaded again) is dropped, never run.
// - showInterstitial() shows the interstitial when one is ready (true); otherwise it only asks for one.
// - Location targeting follows the player's consent (ServiceConsent): given at start, and passed on each
//   time the consent changes.
// - Nothing is requested before the service reports that it is initialised; the first report asks for
//   both units, later ones change nothing. A shown unit asks for its next ad at once.
// - Every handler writes one debug line, its name and the unit id (or the error text).
// Main thread only.
#pragma once

#include <string>

#include "core/framework/Singleton.h"
#include "lobby/ads/KeyState.h"

class AdsCommunicator : public Singleton<AdsCommunicator> {
  public:
    static constexpr const char* kRewardedVideoUnit = "5e0c9a73b14f42d8a6e1f0b37c25d9e4";
    static constexpr const char* kInterstitialUnit = "a81d4f6e2c9b47035fe8b1d26c7a9e30";

    KeyState rv_clear;
    std::string strInterstitialKey;
    AdRewardCallback videoCallback;
    bool initEnded = false;
    bool isISLoaded = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void showVideo(AdRewardCallback callback, KeyState& keyState, Object* owner = nullptr);
    void loadVideo(KeyState& keyState);
    void LoadAllRewardVideos() { loadVideo(rv_clear); }
    bool hasVideo(const std::string& key) const;
    // Whether an interstitial was shown.
    bool showInterstitial();
    void loadInterstitial();
    bool hasInsterstital() const;

    void OnSdkInitializedEvent(const std::string& adUnitId);
    void OnRewardedVideoLoadedEvent(const std::string& adUnitId);
    void OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnRewardedVideoExpiredEvent(const std::string& adUnitId);
    void OnRewardedVideoShownEvent(const std::string& adUnitId);
    void OnRewardedVideoClickedEvent(const std::string& adUnitId);
    void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const std::string& error);
    void OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId, const std::string& label,
                                            float amount);
    void OnRewardedVideoLeavingApplicationEvent(const std::string& adUnitId);
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnInterstitialShownEvent(const std::string& adUnitId);
    void OnInterstitialClickedEvent(const std::string& adUnitId);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnInterstitialExpiredEvent(const std::string& adUnitId);

  private:
    KeyState* Unit(const std::string& adUnitId);
    Ref<Object> videoOwner_;
    bool hasOwner_ = false;
    bool locationEnabled_ = false;
    std::vector<ScopedConnection> connections_;
};
