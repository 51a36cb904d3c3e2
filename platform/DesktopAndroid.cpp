/*
 * Answers Android-style requests on the desktop: intents become pages opened through the device,
 * while the advertising id and the install referrer come back through deferred callbacks. The
 * tracking switch is read from the settings store on each request, so no copy here can go stale.
 */
#include "platform/DesktopAndroid.h"

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/StoredId.h"

DesktopAndroid::DesktopAndroid(DesktopAndroidSettings settings) : settings_(std::move(settings)) {}

bool DesktopAndroid::StartIntent(const std::string& action, const std::string& data) {
    // Data wins over the action: when both are given, settingsUrls is not consulted.
    if (!data.empty()) return Platform::Device().OpenURL(data);
    auto page = settings_.settingsUrls.find(action);
    if (page != settings_.settingsUrls.end()) return Platform::Device().OpenURL(page->second);
    Log::Warning("Android: nothing on this desktop handles the intent " + action);
    return false;
}

AdvertisingIdInfo DesktopAndroid::CurrentAdvertisingId() {
    // Limiting hides the stored id without erasing it, so lifting the limit brings the same id
    // back.
    if (SettingsStore::Default().GetBool(kLimitAdTrackingKey, false))
        return {AdvertisingIdInfo::kZeroId, false};
    return {StoredId::Get(kAdvertisingIdKey, StoredId::Kind::Uuid), true};
}

void DesktopAndroid::SetLimitAdTracking(bool limited) {
    SettingsStore& store = SettingsStore::Default();
    store.SetBool(kLimitAdTrackingKey, limited);
    store.Save();
}

void DesktopAndroid::RequestAdvertisingId(AdvertisingIdCallback done, const Object* owner) {
    Later(
        0,
        [this, done = std::move(done)] {
            // The id is read when the deferred call runs, so a limit set after the request still
            // applies.
            if (done) done(CurrentAdvertisingId());
        },
        owner);
}

void DesktopAndroid::RequestInstallReferrer(ReferrerCallback done, const Object* owner) {
    Later(
        0,
        [done = std::move(done)] {
            if (done) done(kOrganicReferrer);
        },
        owner);
}
