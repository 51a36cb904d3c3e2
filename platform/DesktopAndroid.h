// DesktopAndroid: the desktop stand-in for the Android bridge (see IAndroidBridge.h).
// - There is no activity; intents need none here. StartIntent with data opens the data as an address
//   (Platform::Device().OpenURL: store and web pages); without data it opens the page configured for the
//   action in settingsUrls, and otherwise logs that nothing handles it and returns false.
// - The advertising id is a random UUID made once per install and kept in the plain settings store
//   (kAdvertisingIdKey); with "limit ad tracking" (kLimitAdTrackingKey, SetLimitAdTracking) it reads as
//   the zero id with tracking off, as a phone reports it.
// - The install referrer is always kOrganicReferrer.
// Answers come in the next frame. Owned by Platform. Main thread only.
#pragma once

#include <map>
#include <string>

#include "platform/DeferredCalls.h"
#include "platform/IAndroidBridge.h"

struct DesktopAndroidSettings {
    // Pages standing in for system screens, by intent action.
    std::map<std::string, std::string> settingsUrls;
};

class DesktopAndroid : public IAndroidBridge, private DeferredPoster {
  public:
    static constexpr const char* kAdvertisingIdKey = "Platform.AdvertisingId";
    static constexpr const char* kLimitAdTrackingKey = "Platform.LimitAdTracking";
    static constexpr const char* kOrganicReferrer = "organic";

    explicit DesktopAndroid(DesktopAndroidSettings settings = {});

    bool HasCurrentActivity() const override { return false; }
    bool StartIntent(const std::string& action, const std::string& data = {}) override;
    void RequestAdvertisingId(AdvertisingIdCallback done, const Object* owner = nullptr) override;
    void RequestInstallReferrer(ReferrerCallback done, const Object* owner = nullptr) override;

    DesktopAndroidSettings& settings() { return settings_; }
    // The player's "limit ad tracking" switch (stored and saved).
    void SetLimitAdTracking(bool limited);
    // What RequestAdvertisingId answers now (the id is made and stored on first use).
    AdvertisingIdInfo CurrentAdvertisingId();

  private:
    DesktopAndroidSettings settings_;
};
