// The services glue: the attribution start, the device id behind the consent, the web links and the
// ads-privacy settings shortcut.
#include <gtest/gtest.h>

#include "clientlib/promo/CrossPromotion.h"
#include "engine/storage/SettingsStore.h"
#include "lobby/services/AttributionSetting.h"
#include "lobby/services/LinkButton_UI.h"
#include "lobby/services/RateUs_UI.h"
#include "lobby/services/RedirectToSettings.h"
#include "lobby/services/Startup.h"
#include "lobby/services/WebLink.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAndroid.h"
#include "platform/testing/RecordingAttribution.h"
#include "platform/testing/RecordingDevice.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Swaps in recorders for attribution and for the device, so the tests read the calls made instead
// of reaching real services. The attribution settings are static and shared by the whole process,
// which is why they are saved and put back around each test.
class ServicesGlueTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        attribution = &Platform::Use<RecordingAttribution>();
        device = &Platform::Use<RecordingDevice>();
        // Copied before the key is changed; TearDown would otherwise restore the test's own key.
        saved = AttributionSetting::settings;
        AttributionSetting::settings.devKey = "dev-key-from-settings";
    }
    void TearDown() override {
        AttributionSetting::settings = saved;
        HeadlessFixture::TearDown();
    }
    // Sets the player's choice: 0 is refused, 1 is agreed, and a negative value only removes the
    // key, which stands for no choice yet. Deleting first keeps a choice from an earlier case from
    // showing through.
    static void StoreConsent(int choice) {
        SettingsStore& store = SettingsStore::Default();
        store.DeleteKey(Zorvan::CrossPromotion::PREF_AGREEMENT);
        if (choice >= 0) store.SetInt(Zorvan::CrossPromotion::PREF_AGREEMENT, choice);
    }

    RecordingAttribution* attribution = nullptr;
    RecordingDevice* device = nullptr;
    AttributionSettings saved;
};

// Two components ask for the start in the same scene, and a second Step gives them a chance to ask
// again; the recorder must still hold a single Start with the app id first and the key second.
TEST_F(ServicesGlueTest, AttributionStartsOnceWithTheKeyOfTheSettings) {
    MakeWith<AttributionSetting>("AttributionSetting");
    MakeWith<Startup>("Startup");
    Step();
    Step();
    ASSERT_EQ(attribution->Count("Start"), 1u) << "both ask, the service starts once";
    EXPECT_EQ(attribution->Last("Start")->args,
              (std::vector<std::string>{AttributionSetting::settings.appId, "dev-key-from-settings"}));
    EXPECT_EQ(attribution->Count("SetCurrencyCode"), 1u);
}

TEST_F(ServicesGlueTest, WithoutAKeyAttributionDoesNotStart) {
    // Cleared after SetUp has filled it and before Startup exists, so Startup never sees a key.
    AttributionSetting::settings.devKey.clear();
    MakeWith<Startup>("Startup");
    Step();
    Step();
    EXPECT_EQ(attribution->Count("Start"), 0u);
    // Without a start no user id is passed on either.
    EXPECT_EQ(attribution->Count("SetCustomerUserId"), 0u);
}

// The device id may leave the device only on a stored agreement. Having no choice yet counts the
// same as a refusal.
TEST_F(ServicesGlueTest, TheDeviceIdGoesToAttributionOnlyAfterAgreement) {
    struct Case {
        const char* name;
        int stored;  // -1: no choice yet
        bool sent;
    };
    const Case cases[] = {
        {"before any choice", -1, false},
        {"refused", 0, false},
        {"agreed", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder sets the count back to zero; the member has to follow it, since the old
        // pointer belongs to the service just replaced.
        attribution = &Platform::Use<RecordingAttribution>();
        StoreConsent(c.stored);
        auto* startup = MakeWith<Startup>("Startup");
        Step();
        Step();
        EXPECT_EQ(attribution->Count("SetCustomerUserId"), c.sent ? 1u : 0u);
        // Startup keeps looking at the consent while it lives, so one left over from the refused
        // case would notice the agreement stored for the next. The Step after it lets the
        // destruction take place.
        Destroy(startup->gameObject());
        Step();
    }
}

// The consent may come after the start, from a dialog for instance, so Startup has to notice it on
// a later frame without being created again.
TEST_F(ServicesGlueTest, AnAgreementLaterInTheRunSendsTheDeviceIdOnce) {
    StoreConsent(-1);
    MakeWith<Startup>("Startup");
    Step();
    Step();
    EXPECT_EQ(attribution->Count("SetCustomerUserId"), 0u);
    StoreConsent(1);
    // The first of these frames is enough to notice the change; the others would reveal an id sent
    // again on each frame.
    Step();
    Step();
    Step();
    EXPECT_EQ(attribution->Count("SetCustomerUserId"), 1u);
}

TEST_F(ServicesGlueTest, OnlyHttpsPagesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.planetkeep.game", true},
        {"HTTPS://example.com/credits", true},
        {"https://example.com/a;rm -rf ~", false},   // a space: refused by the device's policy
        {"https://example.com/a;b|c&d$e`f`", true},  // one argument: nothing acts on these
        {"http://example.com", false},
        {"market://details?id=com.planetkeep.game", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"--help", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The recorder keeps the pages of the earlier cases, so the count is compared with its
        // value before this call: one more when opened, the same when refused.
        const size_t before = device->openedUrls.size();
        EXPECT_EQ(WebLink::Open(c.url), c.opened);
        EXPECT_EQ(device->openedUrls.size(), before + (c.opened ? 1u : 0u));
    }
}

TEST_F(ServicesGlueTest, LinkButtonsAndRateUsOpenTheirPageThroughTheLauncher) {
    GameObject* go = MakeObject("Link");
    // Inactive until the address is set, so the button does not wake up without one.
    go->SetActive(false);
    auto* link = go->AddComponent<LinkButton_UI>();
    link->url_AOS = "https://example.com/privacy";
    go->SetActive(true);
    link->OnClick();
    auto* rate = MakeWith<RateUs_UI>("RateUs");
    rate->rateUsPanel = MakeObject("RateUsPanel");
    // The yes button does two things: it hides the panel and opens the store page.
    rate->YesButtonClicked();
    EXPECT_FALSE(rate->rateUsPanel->activeSelf());
    // Both pages must arrive at the one recorder, in the order of the taps.
    EXPECT_EQ(device->openedUrls,
              (std::vector<std::string>{"https://example.com/privacy", RateUs_UI::kStorePage}));
}

}  // namespace

namespace {

class SettingsShortcutTest : public HeadlessFixture {};

TEST_F(SettingsShortcutTest, TheAdsPrivacyScreenIsAskedOfTheBridgeAndARefusalIsLogged) {
    auto& android = Platform::Use<RecordingAndroid>();
    auto* shortcut = MakeWith<RedirectToSettings>("RedirectToSettings");
    EXPECT_TRUE(shortcut->openSettingsPage());
    ASSERT_EQ(android.Count("StartIntent"), 1u);
    EXPECT_EQ(android.Last("StartIntent")->args,
              (std::vector<std::string>{IAndroidBridge::kActionAdsPrivacySettings, ""}));
    // Checked before the refusal below, which is what writes this line to the log.
    EXPECT_FALSE(Logged("cannot be opened"));

    // Makes the bridge turn down the next intent. The caller gets false and the log a line, so the
    // failure is not silent.
    android.intentResult = false;
    EXPECT_FALSE(shortcut->openSettingsPage());
    EXPECT_TRUE(Logged("RedirectToSettings: the ads-privacy settings screen cannot be opened"));
}

}  // namespace
