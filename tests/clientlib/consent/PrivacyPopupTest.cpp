/*
 * Plays the consent flow from the first screen to the session's first request, with a scripted
 * server, a recording device and an Android bridge that answers only when told to. The window asks
 * for the policy first; the player's choice is then stored and decides how the session starts.
 * Tests read the outcome from the settings store and from the requests the server saw. A restart
 * rebuilds the library's objects over the saved settings, which shows what a choice means for the
 * next run.
 */
#include "clientlib/consent/PrivacyPopup.h"

#include <gtest/gtest.h>

#include "clientlib/consent/TextTool.h"
#include "engine/storage/DataFiles.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::CrossPromotion;
using Zorvan::View::PrivacyPopup;

constexpr const char* kPolicy = R"({"version":2,"privacyPolicy":"Line one\\nLine <b>two</b> \\u00e9"})";

// The server's handler reads policyReply and policyStatus when a request arrives, so a test can
// change them at any time before opening the window. Tests start in Germany with ad tracking on,
// and other cases change the device or the bridge.
class PrivacyPopupTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        device->country = "DE";
        android->advertisingId = {"ad-1", true};
        policyReply = kPolicy;
        server.Handle([this](const Request& r) {
            if (r.path == "/v3/privacyPolicy//") {
                if (policyStatus != 200) return Response{.status = policyStatus};
                return Response{.body = policyReply};
            }
            // The install reply hands out the UUID; a later start that finds it stored sends an
            // access request instead of another install.
            if (r.path.find("/i/android/") != std::string::npos) return Response{.body = R"({"uuid":"u-1"})"};
            return Response{.body = "{}"};
        });
        Boot();
    }
    // A start of the game: fresh library objects over the stored settings as saved on disk.
    void Boot() {
        // The session comes first, because BuildConsent links the popup to the controller only if
        // the controller already exists.
        BuildSession();
        BuildConsent();
        Step();
    }
    // Replaces the objects and the in-memory settings but keeps the server with its list of
    // requests, so tests note the request count before reopening. The guide needs no entry of its
    // own in the list, as it is a child of the popup.
    void Restart() {
        for (GameObject* go : {session->gameObject(), controller->gameObject(), bridge->gameObject(),
                               popup->gameObject(), loader->gameObject(), thirdParties})
            Destroy(go);
        Step();
        // Drops the settings held in memory, so that a value counts as kept only if it was really
        // saved.
        SettingsStore::Reset();
        ResetLibrary();
        Boot();
    }
    // Opens the window as the game's first screen does and waits for the policy reply.
    void OpenFirstScreen() {
        // Settle waits for the policy reply, and the extra Step gives the window a frame to act on
        // it.
        CrossPromotion::showPrivacyWindow(true);
        Settle();
        Step();
    }
    bool PolicyAsked() const {
        for (const auto& r : server.requests())
            if (r.path == "/v3/privacyPolicy//") return true;
        return false;
    }
    // The install request is the sign that a new player's session has begun, so its absence shows
    // that the session is still held back.
    bool Installed() const {
        for (const auto& r : server.requests())
            if (r.path.find("/i/android/") != std::string::npos) return true;
        return false;
    }
    std::string InstallPath() const {
        for (const auto& r : server.requests())
            if (r.path.find("/i/android/") != std::string::npos) return r.path;
        return "";
    }
    std::string policyReply;
    int policyStatus = 200;
};

TEST_F(PrivacyPopupTest, InTheEuAgreeingWithTrackingOnStoresConsentAndStartsTheSession) {
    OpenFirstScreen();
    ASSERT_TRUE(popup->isShowingWindow());
    // No policy version has been stored yet, which is sent as version 0.
    EXPECT_EQ(server.requests().at(0).target, "/v3/privacyPolicy//?gameId=7&cc=DE&version=0");
    EXPECT_EQ(popup->description(), "Line one\nLine <b>two</b> \xC3\xA9") << "plain text, escapes resolved";
    EXPECT_FALSE(Installed()) << "nothing of the session goes out before the choice";
    EXPECT_FALSE(store().HasKey("GDPRAgreement"));

    // Agreeing makes the library ask for the advertising id. The Step lets that request reach the
    // bridge, and the session's install waits for the answer given next.
    popup->hideWindowWithAgreement();
    Step();
    android->AnswerAdvertisingId();
    Settle();
    EXPECT_EQ(store().GetInt("GDPRAgreement", -1), 1);
    EXPECT_EQ(InstallPath(), "/v3/l/7/i/android/DE/ad-1");
    EXPECT_TRUE(thirdParties->activeSelf());
    // The window closes with a delay, so it is checked only after 0.6 seconds.
    Advance(0.6f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(store().GetInt("PrivacyPolicyVersion"), 2);

    // The next start shows nothing and starts the session at once (the stored UUID, so access).
    Restart();
    size_t before = server.requests().size();
    OpenFirstScreen();
    // Exactly one new request, so neither the policy nor the install was asked for again.
    ASSERT_EQ(server.requests().size(), before + 1);
    EXPECT_EQ(server.requests().back().path, "/v3/l/7/u-1/a");
    EXPECT_FALSE(popup->isShowingWindow());
}

TEST_F(PrivacyPopupTest, ARefusalIsStoredAsARefusalAndHonouredOnTheNextStart) {
    OpenFirstScreen();
    // Opening the wait window already turns the agreement off in memory; the refusal is confirmed
    // as a separate step.
    popup->showWaitWindow();
    EXPECT_FALSE(CrossPromotion::hasAgreed);
    popup->confirmRefusal();
    Settle();
    EXPECT_EQ(store().GetInt("GDPRAgreement", -1), 0);
    EXPECT_EQ(InstallPath(), "/v3/l/7/i/android/DE/00000000-0000-0000-0000-000000000000")
        << "no advertising id after a refusal";

    Restart();
    // Restart sets hasAgreed back to true before rebuilding, so false here must come from the
    // stored 0.
    EXPECT_FALSE(CrossPromotion::hasAgreed) << "the ads start with location off";
    size_t before = server.requests().size();
    OpenFirstScreen();
    EXPECT_FALSE(popup->isShowingWindow());
    EXPECT_EQ(server.requests().size(), before + 1) << "no policy request, the access only";
}

TEST_F(PrivacyPopupTest, OutsideTheEuTheWindowNeverShowsAndTheSessionStarts) {
    device->country = "JP";
    OpenFirstScreen();
    Settle();
    // The policy is requested here too; the country decides about showing the window, not about
    // asking.
    EXPECT_TRUE(PolicyAsked());
    EXPECT_FALSE(popup->isShowingWindow());
    // The install went out although this test never answers an advertising-id request.
    EXPECT_TRUE(Installed());
    EXPECT_FALSE(store().HasKey("GDPRAgreement")) << "nobody chose anything";
}

TEST_F(PrivacyPopupTest, AFailedPolicyRequestSettlesNothingAndAsksAgainNextStart) {
    // A server error and an unfollowed redirect are treated alike. The second pass reopens the
    // window in the same run, so the first failure must not have settled anything.
    for (int status : {500, 302}) {
        policyStatus = status;
        OpenFirstScreen();
        Advance(0.6f);
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << status;
        EXPECT_FALSE(store().HasKey("GDPRAgreement")) << status;
        EXPECT_FALSE(Installed()) << status;
        EXPECT_TRUE(Logged("consent is asked again later")) << status;
    }
    policyStatus = 200;
    Restart();
    OpenFirstScreen();
    // With no choice stored, the next start asks again, and the working reply brings up the
    // window.
    EXPECT_TRUE(popup->isShowingWindow());
}

TEST_F(PrivacyPopupTest, WithTheLobbyPausedTheTrackingGuideStillPollsAndCloses) {
    // Tracking is off in the device settings, so agreeing opens the guide instead of storing
    // consent at once.
    android->advertisingId = {"00000000-0000-0000-0000-000000000000", false};
    OpenFirstScreen();
    // Stops scaled game time as a paused lobby does; a poll or close delay that used it would
    // never fire.
    engine->clock().timeScale = 0.f;
    popup->hideWindowWithAgreement();
    Step();
    // Answers the request made by the agreement; the guide's later poll makes its own, which needs
    // a second answer.
    android->AnswerAdvertisingId();
    Step();
    ASSERT_TRUE(guide->gameObject()->activeSelf());
    EXPECT_EQ(guide->index, 0);
    EXPECT_FALSE(store().HasKey("GDPRAgreement"));

    // The player switches tracking on in the device settings; the guide's next poll sees it.
    android->advertisingId = {"ad-2", true};
    // Long enough for the guide to poll again, which leaves a new request waiting at the bridge.
    Advance(0.6f);
    android->AnswerAdvertisingId();
    Step();
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    EXPECT_EQ(store().GetInt("GDPRAgreement", -1), 1);
    Settle();
    EXPECT_EQ(InstallPath(), "/v3/l/7/i/android/DE/ad-2");
    Advance(0.6f);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the close waits on real time";
}

TEST_F(PrivacyPopupTest, AnUnchangedVersionShowsTheCachedTextWithoutRewritingIt) {
    Zorvan::TextTool tool;
    tool.saveText("privacyPolicy", "Cached text");
    store().SetInt("PrivacyPolicyVersion", 2);
    // Restart throws away the settings in memory, so the version must be written out first or it
    // would be lost.
    store().Save();
    Restart();
    // The same version with a different text: if the reply's text were shown or saved, the checks
    // below would tell.
    policyReply = R"({"version":2,"privacyPolicy":"Server text"})";
    OpenFirstScreen();
    EXPECT_EQ(popup->description(), "Cached text");
    EXPECT_EQ(tool.loadTextFromCache("privacyPolicy"), "Cached text");
}

TEST_F(PrivacyPopupTest, ANewVersionWithAnEmptyTextKeepsTheDefaultAndStoresVersionZero) {
    policyReply = R"({"version":5,"privacyPolicy":""})";
    OpenFirstScreen();
    EXPECT_EQ(popup->description(), "Default policy");
    // Storing 0 rather than 5 keeps the empty text from counting as a version the player already
    // has.
    EXPECT_EQ(store().GetInt("PrivacyPolicyVersion", -1), 0);
    policyReply = R"({"privacyPolicy":"no version"})";
    // Removes the 0 from the first reply, so that a key found afterwards could only come from the
    // reply without a version.
    store().DeleteKey("PrivacyPolicyVersion");
    OpenFirstScreen();
    EXPECT_FALSE(store().HasKey("PrivacyPolicyVersion"));
}

TEST(ResolveEscapesTest, ResolvesWhatThePolicyTextCarries) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {R"(a\nb)", "a\nb"},
        {R"(tab\tend)", "tab\tend"},
        {R"(\u00e9\u4e2d)", "\xC3\xA9\xE4\xB8\xAD"},
        {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
        {R"(\ud83d alone)", R"(\ud83d alone)"},
        {R"(\u12)", R"(\u12)"},
        {R"(\u0007bell)", "bell"},
        {R"(end\)", R"(end\)"},
        {R"(\\n)", R"(\n)"},
        {"raw\x01\x1b[31mred", "raw[31mred"},
    };
    for (const Case& c : cases) EXPECT_EQ(Zorvan::ResolveEscapes(c.in), c.out) << c.in;
}
}  // namespace
