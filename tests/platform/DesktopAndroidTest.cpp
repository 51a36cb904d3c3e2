/*
 * Checks the desktop answers to Android requests: the advertising id, the install referrer and
 * intents. Requests made with a callback are answered in a later frame, so the tests step the
 * engine before they look. CurrentAdvertisingId answers at once, and a newly built DesktopAndroid
 * plays the part of a restarted program that has only the saved settings to go by.
 */
#include "platform/DesktopAndroid.h"

#include <gtest/gtest.h>

#include "engine/storage/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/StoredId.h"
#include "platform/testing/RecordingDevice.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class DesktopAndroidTest : public HeadlessFixture {
  protected:
    AdvertisingIdInfo Ask() {
        // The callback writes to this local by reference, so the frame that answers has to run
        // before Ask returns. If no answer comes, the caller gets a default info and the test
        // fails without reading an empty optional.
        std::optional<AdvertisingIdInfo> answer;
        Platform::Android().RequestAdvertisingId([&](const AdvertisingIdInfo& info) { answer = info; });
        EXPECT_FALSE(answer) << "the answer comes later";
        Step();
        EXPECT_TRUE(answer);
        return answer.value_or(AdvertisingIdInfo{});
    }
};

TEST_F(DesktopAndroidTest, AdvertisingIdIsOneUuidPerInstall) {
    AdvertisingIdInfo first = Ask();
    EXPECT_TRUE(first.trackingEnabled);
    EXPECT_TRUE(StoredId::WellFormed(first.id, StoredId::Kind::Uuid)) << first.id;
    // In the 8-4-4-4-12 layout of a UUID, index 14 (8 + 1 + 4 + 1) is the version digit, and 4
    // means a random one.
    EXPECT_EQ(first.id[14], '4');
    EXPECT_EQ(Ask().id, first.id);

    SettingsStore::Reset();  // a restart
    EXPECT_EQ(DesktopAndroid().CurrentAdvertisingId().id, first.id);

    // Another install (another data folder) gets another id.
    Application::SetPersistentDataPath(dataDir() + "/other-install");
    EXPECT_NE(DesktopAndroid().CurrentAdvertisingId().id, first.id);
    Application::SetPersistentDataPath(dataDir());
}

TEST_F(DesktopAndroidTest, LimitedTrackingReadsAsTheZeroIdUntilLifted) {
    auto& android = Platform::Use<DesktopAndroid>();
    std::string id = android.CurrentAdvertisingId().id;
    android.SetLimitAdTracking(true);
    AdvertisingIdInfo limited = Ask();
    EXPECT_FALSE(limited.trackingEnabled);
    EXPECT_EQ(limited.id, AdvertisingIdInfo::kZeroId);
    android.SetLimitAdTracking(false);
    // The same id as before shows that the limit only hides the stored id and does not replace it.
    EXPECT_EQ(Ask().id, id);
}

TEST_F(DesktopAndroidTest, ADamagedStoredIdIsReplaced) {
    SettingsStore::Default().SetString(DesktopAndroid::kAdvertisingIdKey, "not-a-uuid; DROP TABLE");
    AdvertisingIdInfo info = Ask();
    EXPECT_TRUE(StoredId::WellFormed(info.id, StoredId::Kind::Uuid));
    EXPECT_TRUE(Logged("was damaged"));
    // Asking twice shows that the replacement was stored and is not made anew for each request.
    EXPECT_EQ(Ask().id, info.id);
}

TEST_F(DesktopAndroidTest, InstallReferrerIsOrganic) {
    std::string referrer;
    Platform::Android().RequestInstallReferrer([&](const std::string& r) { referrer = r; });
    Step();
    EXPECT_EQ(referrer, "organic");
}

TEST_F(DesktopAndroidTest, IntentsOpenTheirPageThroughTheDevice) {
    auto& device = Platform::Use<RecordingDevice>();
    auto& android = Platform::Use<DesktopAndroid>();
    EXPECT_FALSE(android.HasCurrentActivity());

    EXPECT_TRUE(android.StartIntent(IAndroidBridge::kActionView, "market://details?id=com.example.game"));
    // No page is set for this action yet, so the intent is refused and leaves nothing in
    // openedUrls. Once settingsUrls has an entry, the same call succeeds.
    EXPECT_FALSE(android.StartIntent(IAndroidBridge::kActionAdsPrivacySettings));
    EXPECT_TRUE(Logged("nothing on this desktop handles the intent"));
    android.settings().settingsUrls[IAndroidBridge::kActionAdsPrivacySettings] =
        "https://example.com/ads-privacy";
    EXPECT_TRUE(android.StartIntent(IAndroidBridge::kActionAdsPrivacySettings));

    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{"market://details?id=com.example.game",
                                                           "https://example.com/ads-privacy"}));
}

}  // namespace
