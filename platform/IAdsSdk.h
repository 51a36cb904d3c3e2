// IAdsSdk: the ads mediation service: one rewarded-video and one interstitial unit kind, each unit named by
// its id. Reached through Platform::Ads(); the desktop stand-in is DesktopAds, tests use RecordingAds.
//
// A unit's life: Load asks for an ad; `loaded` (or `failedToLoad`) follows later; IsLoaded is true from
// `loaded` until the ad is shown or expires. Show plays it: `shown`, then for a rewarded video
// `rewardReceived` when it was watched to the end, then `dismissed` when it closes. A shown ad is used up:
// the unit must be loaded again. Showing a unit that is not loaded raises `failedToShow` (the rewarded
// video's "failed to play").
//
// Every event is raised on the main thread in a later frame, never inside the call that caused it; the
// string arguments are the unit id, then the error text where there is one. Rewards: the unit id, the
// currency label and the amount. Banner events exist for listeners that follow them; the game shows no
// banners and the desktop stand-in never raises them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

enum class AdUnitType { RewardedVideo, Interstitial };

// "RewardedVideo" or "Interstitial".
const char* AdUnitTypeName(AdUnitType type);

// Targeting that may go with a request; the desktop stand-in ignores it.
struct AdRequest {
    static constexpr double kNoLocation = 99999;  // the placeholder for a location that is not given
    std::string keywords;
    std::string userDataKeywords;
    std::string customerId;
    double latitude = kNoLocation;
    double longitude = kNoLocation;
};

struct AdUnitEvents {
    Event<const std::string&> loaded;
    Event<const std::string&, const std::string&> failedToLoad;
    Event<const std::string&> expired;
    Event<const std::string&> shown;
    Event<const std::string&, const std::string&> failedToShow;
    Event<const std::string&> clicked;
    Event<const std::string&> dismissed;
    Event<const std::string&> leavingApplication;
};

struct AdBannerEvents {
    Event<const std::string&, float> loaded;  // unit id, height in pixels
    Event<const std::string&, const std::string&> failed;
    Event<const std::string&> clicked;
    Event<const std::string&> expanded;
    Event<const std::string&> collapsed;
};

class IAdsSdk {
  public:
    virtual ~IAdsSdk() = default;

    // Starts the service with the application's key; `locationEnabled` allows location targeting (the
    // consent flag). `sdkInitialized` follows with the key; nothing loads before it.
    virtual void Init(const std::string& appKey, bool locationEnabled) = 0;
    // Allows or stops location targeting from now on (the consent changed).
    virtual void SetLocationEnabled(bool enabled) = 0;
    // Prepares the mediation adapters for these units.
    virtual void LoadAdapters(AdUnitType type, const std::vector<std::string>& unitIds) = 0;
    virtual void Load(AdUnitType type, const std::string& unitId, const AdRequest& request = {}) = 0;
    virtual bool IsLoaded(AdUnitType type, const std::string& unitId) const = 0;
    virtual void Show(AdUnitType type, const std::string& unitId) = 0;
    virtual bool initialized() const = 0;

    AdUnitEvents& EventsOf(AdUnitType type) {
        return type == AdUnitType::RewardedVideo ? rewardedVideo : interstitial;
    }

    Event<const std::string&> sdkInitialized;
    AdUnitEvents rewardedVideo;
    AdUnitEvents interstitial;
    Event<const std::string&, const std::string&, float> rewardReceived;
    AdBannerEvents banner;
};
