/*
 * Connects the game to the ads service by turning its events into a few flags and one pending
 * reward. Awake sets the unit ids and starts the service, OnEnable subscribes, and the first
 * initialised event requests both units. From then on a loaded event marks a unit ready, a show
 * call spends that mark, and the shown event requests the next ad. The reward event takes the
 * pending callback and runs it unless its owner has gone.
 */
#include "lobby/ads/AdsCommunicator.h"

#include "engine/core/Log.h"
#include "lobby/services/ServiceConsent.h"
#include "platform/Platform.h"

namespace {
void Debug(const char* handler, const std::string& what) {
    Log::Info(std::string(handler) + ": " + what);
}
}  // namespace

void AdsCommunicator::Awake() {
    // The ids come first: the service calls below pass them on, and Unit() matches incoming events
    // against rv_clear.key.
    rv_clear.key = kRewardedVideoUnit;
    strInterstitialKey = kInterstitialUnit;
    IAdsSdk& ads = Platform::Ads();
    // Remembered as the value given to Init, so Update calls the service again only when the
    // consent differs from it.
    locationEnabled_ = ServiceConsent::Agreed();
    ads.Init(rv_clear.key, locationEnabled_);
    ads.LoadAdapters(AdUnitType::RewardedVideo, {rv_clear.key});
    ads.LoadAdapters(AdUnitType::Interstitial, {strInterstitialKey});
    DontDestroyOnLoad(gameObject());
}

void AdsCommunicator::OnEnable() {
    IAdsSdk& ads = Platform::Ads();
    AdUnitEvents& rv = ads.rewardedVideo;
    AdUnitEvents& is = ads.interstitial;
    // Starting from an empty list keeps a repeated enable from leaving two subscriptions for one
    // event, which would run each handler twice.
    connections_.clear();
    connections_.emplace_back(
        Listen(ads.sdkInitialized, [this](const std::string& id) { OnSdkInitializedEvent(id); }));
    connections_.emplace_back(
        Listen(rv.loaded, [this](const std::string& id) { OnRewardedVideoLoadedEvent(id); }));
    connections_.emplace_back(Listen(rv.failedToLoad, [this](const std::string& id, const std::string& e) {
        OnRewardedVideoFailedEvent(id, e);
    }));
    connections_.emplace_back(
        Listen(rv.expired, [this](const std::string& id) { OnRewardedVideoExpiredEvent(id); }));
    connections_.emplace_back(
        Listen(rv.shown, [this](const std::string& id) { OnRewardedVideoShownEvent(id); }));
    connections_.emplace_back(
        Listen(rv.clicked, [this](const std::string& id) { OnRewardedVideoClickedEvent(id); }));
    connections_.emplace_back(Listen(rv.failedToShow, [this](const std::string& id, const std::string& e) {
        OnRewardedVideoFailedToPlayEvent(id, e);
    }));
    connections_.emplace_back(Listen(rv.leavingApplication, [this](const std::string& id) {
        OnRewardedVideoLeavingApplicationEvent(id);
    }));
    connections_.emplace_back(
        Listen(ads.rewardReceived, [this](const std::string& id, const std::string& label, float amount) {
            OnRewardedVideoReceivedRewardEvent(id, label, amount);
        }));
    connections_.emplace_back(
        Listen(is.loaded, [this](const std::string& id) { OnInterstitialLoadedEvent(id); }));
    connections_.emplace_back(Listen(is.failedToLoad, [this](const std::string& id, const std::string& e) {
        OnInterstitialFailedEvent(id, e);
    }));
    connections_.emplace_back(
        Listen(is.shown, [this](const std::string& id) { OnInterstitialShownEvent(id); }));
    connections_.emplace_back(
        Listen(is.clicked, [this](const std::string& id) { OnInterstitialClickedEvent(id); }));
    connections_.emplace_back(
        Listen(is.dismissed, [this](const std::string& id) { OnInterstitialDismissedEvent(id); }));
    connections_.emplace_back(
        Listen(is.expired, [this](const std::string& id) { OnInterstitialExpiredEvent(id); }));
}

void AdsCommunicator::OnDisable() {
    // Dropping the connections ends the subscriptions, so events that come while this is disabled
    // do not change the flags.
    connections_.clear();
}

void AdsCommunicator::Update() {
    const bool agreed = ServiceConsent::Agreed();
    // Consent is polled every frame, but the service is called just on a change: agreed, agreed,
    // refused makes one call, with false.
    if (agreed == locationEnabled_) return;
    locationEnabled_ = agreed;
    Platform::Ads().SetLocationEnabled(agreed);
}

// Maps an event's unit id to its state. Ids other than the rewarded unit's give null, and the
// handlers then leave the flags alone.
KeyState* AdsCommunicator::Unit(const std::string& adUnitId) {
    return adUnitId == rv_clear.key ? &rv_clear : nullptr;
}

void AdsCommunicator::showVideo(AdRewardCallback callback, KeyState& keyState, Object* owner) {
    // Readiness is the flag kept by the event handlers, not a question to the service. Returning
    // here leaves an earlier pending callback and its owner untouched.
    if (!keyState.isLoaded) {
        loadVideo(keyState);
        return;
    }
    // The flag, callback and owner are all set before Show, so an event raised during that call
    // already finds the new state. Clearing the flag afterwards could wipe out a loaded event for
    // the next video.
    keyState.isLoaded = false;
    videoCallback = std::move(callback);
    videoOwner_ = owner;
    // Kept apart from videoOwner_ because a null reference alone cannot tell "no owner was given"
    // from "the owner has since been destroyed".
    hasOwner_ = owner != nullptr;
    Platform::Ads().Show(AdUnitType::RewardedVideo, keyState.key);
    Log::Info("show call!");
}

void AdsCommunicator::loadVideo(KeyState& keyState) {
    Log::Info("loadVideo");
    Log::Info(keyState.key);
    Platform::Ads().Load(AdUnitType::RewardedVideo, keyState.key, AdRequest{});
}

bool AdsCommunicator::hasVideo(const std::string& key) const {
    // Asks the service itself, so the answer can differ from isLoaded, which changes with events
    // and show calls.
    return Platform::Ads().IsLoaded(AdUnitType::RewardedVideo, key);
}

bool AdsCommunicator::showInterstitial() {
    if (!isISLoaded) {
        loadInterstitial();
        return false;
    }
    // Cleared before Show because the shown event calls loadInterstitial, which does nothing while
    // the flag is still set.
    isISLoaded = false;
    Platform::Ads().Show(AdUnitType::Interstitial, strInterstitialKey);
    return true;
}

void AdsCommunicator::loadInterstitial() {
    // An interstitial that is ready is kept. loadVideo has no such check and requests each time it
    // is called.
    if (isISLoaded) return;
    Platform::Ads().Load(AdUnitType::Interstitial, strInterstitialKey, AdRequest{});
}

bool AdsCommunicator::hasInsterstital() const {
    return Platform::Ads().IsLoaded(AdUnitType::Interstitial, strInterstitialKey);
}

void AdsCommunicator::OnSdkInitializedEvent(const std::string& adUnitId) {
    Debug("OnSdkInitializedEvent", adUnitId);
    // A repeated report must not request the units again, so the first one latches initEnded.
    if (initEnded) return;
    initEnded = true;
    loadVideo(rv_clear);
    loadInterstitial();
}

void AdsCommunicator::OnRewardedVideoLoadedEvent(const std::string& adUnitId) {
    Debug("OnRewardedVideoLoadedEvent", adUnitId);
    if (KeyState* unit = Unit(adUnitId)) unit->isLoaded = true;
}

void AdsCommunicator::OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error) {
    Debug("OnRewardedVideoFailedEvent", error);
    // No retry is made here; the next showVideo finds the flag down and requests the unit again.
    if (KeyState* unit = Unit(adUnitId)) unit->isLoaded = false;
}

void AdsCommunicator::OnRewardedVideoExpiredEvent(const std::string& adUnitId) {
    Debug("OnRewardedVideoExpiredEvent", adUnitId);
    if (KeyState* unit = Unit(adUnitId)) unit->isLoaded = false;
}

void AdsCommunicator::OnRewardedVideoShownEvent(const std::string& adUnitId) {
    Debug("OnRewardedVideoShownEvent", adUnitId);
    // The next video is requested while this one plays. showVideo has already cleared isLoaded, so
    // the flag rises again only with the next loaded event.
    if (KeyState* unit = Unit(adUnitId)) loadVideo(*unit);
}

void AdsCommunicator::OnRewardedVideoClickedEvent(const std::string& adUnitId) {
    Debug("OnRewardedVideoClickedEvent", adUnitId);
}

void AdsCommunicator::OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const std::string&) {
    if (KeyState* unit = Unit(adUnitId)) unit->isLoaded = false;
}

void AdsCommunicator::OnRewardedVideoReceivedRewardEvent(const std::string& adUnitId,
                                                         const std::string& label, float amount) {
    Log::Info("OnRewardedVideoReceivedRewardEvent for ad unit id " + adUnitId + " currency:" + label +
              " amount:" + std::to_string(amount));
    // The pending state is moved out and reset before the callback runs. The callback may then
    // call showVideo itself without its new callback and owner being cleared here, and a second
    // reward event finds nothing to run.
    AdRewardCallback callback = std::move(videoCallback);
    videoCallback = nullptr;
    // True only for an owner that was given and has since gone. With hasOwner_ false, a null
    // videoOwner_ is normal and the reward is paid.
    const bool ownerGone = hasOwner_ && !videoOwner_;
    videoOwner_ = nullptr;
    hasOwner_ = false;
    if (ownerGone) {
        Log::Info("OnRewardedVideoReceivedRewardEvent: the screen that asked is gone; the reward is dropped");
        return;
    }
    if (callback) callback();
}

void AdsCommunicator::OnRewardedVideoLeavingApplicationEvent(const std::string& adUnitId) {
    Debug("OnRewardedVideoLeavingApplicationEvent", adUnitId);
}

void AdsCommunicator::OnInterstitialLoadedEvent(const std::string& adUnitId) {
    Debug("OnInterstitialLoadedEvent", adUnitId);
    // Sets the flag whatever id is reported, since this wrapper requests a single interstitial
    // unit; the rewarded handlers compare ids through Unit().
    isISLoaded = true;
}

void AdsCommunicator::OnInterstitialFailedEvent(const std::string&, const std::string& error) {
    Debug("OnInterstitialFailedEvent", error);
    isISLoaded = false;
}

void AdsCommunicator::OnInterstitialShownEvent(const std::string& adUnitId) {
    Debug("OnInterstitialShownEvent", adUnitId);
    // This passes the check in loadInterstitial because showInterstitial lowered the flag before
    // the ad appeared.
    loadInterstitial();
}

void AdsCommunicator::OnInterstitialClickedEvent(const std::string& adUnitId) {
    Debug("OnInterstitialClickedEvent", adUnitId);
}

void AdsCommunicator::OnInterstitialDismissedEvent(const std::string& adUnitId) {
    Debug("OnInterstitialDismissedEvent", adUnitId);
    isISLoaded = false;
}

void AdsCommunicator::OnInterstitialExpiredEvent(const std::string& adUnitId) {
    Debug("OnInterstitialExpiredEvent", adUnitId);
    // An expired ad can no longer be shown, so the next showInterstitial must request a new one
    // instead of returning true.
    isISLoaded = false;
}
