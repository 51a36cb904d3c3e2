// The consent window of the lobby against a local back end of our own: the real "Main" scene, the window
// played through the pointer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "clientlib/consent/PrivacyPopup.h"
#include "clientlib/promo/CP.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"
#include "clientlib/session/UUIDLoader.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingDevice.h"
#include "tests/content/scenes/fixtures/LocalBackendFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RealTimePump.h"
#include "tests/support/UiClick.h"

namespace {

// Plays the consent window from its first appearance to its close, with a local server's replies
// steering the flow. SetUp installs the replies, fixes the country and only then loads the scene,
// so that the first request already finds its answer. Each test clicks through the window and
// waits with Pump for a request or a change on screen. The outcome is read from the requests the
// server recorded, from the stored settings and from what is visible. A second fixture covers a
// lobby with no back end set.
class ConsentWindowScenarioTest : public LocalBackendFixture {
  protected:
    void SetUp() override {
        LocalBackendFixture::SetUp();
        // The first matching branch wins, so /v3/l/7/u-9/a is answered by its ending before the
        // later branches are tried. accessReply is read on each request, not copied here, so a
        // test can still change it after SetUp.
        server.Handle([this](const Request& r) {
            if (r.path.ends_with("/a")) return Response{.body = accessReply};
            if (r.path == "/v3/privacyPolicy//")
                return Response{.body = R"({"version":1,"privacyPolicy":"Be kind."})"};
            if (r.path.find("/i/android/") != std::string::npos) return Response{.body = R"({"uuid":"u-9"})"};
            return Response{.body = "{}"};
        });
        Platform::Use<RecordingDevice>().country = "FR";
        LoadMainAsReturningPlayer();
    }
    GameObject* At(const std::string& path) {
        Transform* t = GameObject::Find("Canvas")->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) {
        GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    // Searches the target, which keeps the query string; the handler above compares the path
    // without it.
    bool Sent(const std::string& fragment) const {
        for (const auto& r : server.requests())
            if (r.target.find(fragment) != std::string::npos) return true;
        return false;
    }
    // The default of -1 keeps "not answered yet" apart from a stored refusal, which is 0.
    int StoredConsent() { return SettingsStore::Default().GetInt("GDPRAgreement", -1); }

    std::string accessReply = "{}";
};

TEST_F(ConsentWindowScenarioTest, TappingAgreeStoresConsentAndRegistersTheDevice) {
    ASSERT_TRUE(Pump([&] { return Shown("PrivacyPopup/Frame"); }));
    EXPECT_TRUE(Sent("/v3/privacyPolicy//?gameId=7&cc=FR&version=0"));
    // Registration has to wait for the answer: no device request may go out while the window is
    // still open.
    EXPECT_FALSE(Sent("/i/android/"));
    ClickUi(*engine, At("PrivacyPopup/Frame/Agree"));
    ASSERT_TRUE(Pump([&] { return Sent("/v3/l/7/u-9/a"); }));
    EXPECT_EQ(StoredConsent(), 1);
    EXPECT_EQ(SettingsStore::Default().GetString("zorvanUUID"), "u-9");
    EXPECT_TRUE(Pump([&] { return !Shown("PrivacyPopup"); }));
}

TEST_F(ConsentWindowScenarioTest, TappingDisagreeThenContinueStoresARefusalWhileTheLobbyIsPaused) {
    ASSERT_TRUE(Pump([&] { return Shown("PrivacyPopup/Frame"); }));
    // With game time stopped, a close that ran on scaled time would never finish and the last Pump
    // below would fail.
    engine->clock().timeScale = 0.f;
    ClickUi(*engine, At("PrivacyPopup/Frame/Disagree"));
    ASSERT_TRUE(Shown("PrivacyPopup/WaitPopup"));
    ClickUi(*engine, At("PrivacyPopup/WaitPopup/Confirm"));
    EXPECT_EQ(StoredConsent(), 0);
    EXPECT_FALSE(Zorvan::CrossPromotion::hasAgreed);
    ASSERT_TRUE(Pump([&] { return Sent("/i/android/"); }));
    EXPECT_TRUE(Sent("/00000000-0000-0000-0000-000000000000")) << "no advertising id after a refusal";
    EXPECT_TRUE(Pump([&] { return !Shown("PrivacyPopup"); })) << "the close runs on real time";
}

TEST_F(ConsentWindowScenarioTest, AForcedUpdateOnTheDesktopSaysSoAndCanBeClosed) {
    // Set before the tap, because the access request that fetches this reply goes out only after
    // the player has answered.
    accessReply = R"({"cp":{"gameId":12},"fuVersion":"2.0","fuTargetVersion":"1.0"})";
    ASSERT_TRUE(Pump([&] { return Shown("PrivacyPopup/Frame"); }));
    ClickUi(*engine, At("PrivacyPopup/Frame/Agree"));
    ASSERT_TRUE(Pump([&] { return Shown("ForceUpdate/Window"); }));
    EXPECT_FALSE(Shown("ForceUpdate/Window/Frame/UpdateButton")) << "no store to open here";
    auto* message = At("ForceUpdate/Window/Frame/Message")->GetComponent<UI::Text>();
    EXPECT_NE(message->text.find("cannot be opened here"), std::string::npos) << message->text;
    ClickUi(*engine, At("ForceUpdate/Window/Frame/CloseButton"));
    EXPECT_FALSE(Shown("ForceUpdate"));
}
}  // namespace

namespace {
class NoBackendScenarioTest : public ContentFixture {};

TEST_F(NoBackendScenarioTest, WithoutABackEndTheLobbyBuildsNoWindowAndSaysSoOnce) {
    unsetenv("PLANETKEEP_BACKEND");
    LoadMainAsReturningPlayer();
    Advance(1.f);
    Transform* canvas = GameObject::Find("Canvas")->transform();
    EXPECT_EQ(canvas->Find("PrivacyPopup"), nullptr);
    EXPECT_EQ(canvas->Find("ForceUpdate"), nullptr);
    EXPECT_LE(log().CountContaining("No back end is configured"), 1u);
    EXPECT_EQ(log().CountContaining("[ZORVAN] E"), 0u);
    EXPECT_EQ(log().CountContaining("[ZORVAN] W"), 0u);
}
}  // namespace
