// IAndroidBridge: what the game asks of the phone's system through the engine's bridge: the current
// activity, intents, the advertising id and the install referrer. Reached through Platform::Android(); the
// desktop stand-in is DesktopAndroid, tests use RecordingAndroid.
//
// Answers run once on the main thread in a later frame, unless their `owner` (when given) has been
// destroyed by then.
#pragma once

#include <functional>
#include <string>

class Object;

struct AdvertisingIdInfo {
    static constexpr const char* kZeroId = "00000000-0000-0000-0000-000000000000";
    std::string id;                // a UUID; kZeroId while tracking is limited
    bool trackingEnabled = false;  // false when the player limits ad tracking
};

class IAndroidBridge {
  public:
    static constexpr const char* kActionView = "android.intent.action.VIEW";
    static constexpr const char* kActionAdsPrivacySettings = "com.google.android.gms.settings.ADS_PRIVACY";

    using AdvertisingIdCallback = std::function<void(const AdvertisingIdInfo& info)>;
    using ReferrerCallback = std::function<void(const std::string& referrer)>;

    virtual ~IAndroidBridge() = default;

    // Whether there is a platform activity to start intents from (none on the desktop, where intents
    // need none).
    virtual bool HasCurrentActivity() const = 0;
    // Starts an activity for `action` with the optional `data` URI; false (logged) when nothing can handle
    // it.
    virtual bool StartIntent(const std::string& action, const std::string& data = {}) = 0;
    virtual void RequestAdvertisingId(AdvertisingIdCallback done, const Object* owner = nullptr) = 0;
    // The install referrer as the store gave it.
    virtual void RequestInstallReferrer(ReferrerCallback done, const Object* owner = nullptr) = 0;
};
