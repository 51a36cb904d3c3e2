/*
 * Starts a cross-promotion session against a local HTTP server and checks three things: the
 * requests that arrive, what the settings store holds under "zorvanUUID", and the states the
 * session reports. A start without a stored id registers the device first, then sends access with
 * the id from the reply; a start with a stored id goes straight to access. The referrer follows a
 * registration, whether the platform answers before or after it. The closing test covers wiping
 * the store, which puts the device back to unregistered.
 */
#include "clientlib/session/SessionLifeCycle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "clientlib/session/Deleter.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::SessionLifeCycle;
using Zorvan::UUIDLoader;
using Status = SessionLifeCycle::Status;

// A back end that registers devices as "u-1" and answers access with a promotion.
LocalHttpServer::Response Backend(const LocalHttpServer::Request& r) {
    // Registration is matched anywhere in the path because country and advertising id follow the
    // marker; access is matched by its ending because the uuid stands before it.
    if (r.path.find("/i/android/") != std::string::npos) return {.body = R"({"uuid":"u-1"})"};
    if (r.path.ends_with("/a"))
        return {.body = R"({"cp":{"gameId":12,"type":"slide","resourceUrls":["x/1.png"],"rid":3},
                            "badgePool":[{"gameId":4,"iconUrl":"i","storeUrl":"s"}],"fuVersion":"1.5",
                            "fuTargetVersion":"1.2","extraData":{"k":1}})"};
    // The referrer report lands here and gets an empty body.
    return {.body = ""};
}

class SessionLifeCycleTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        // Becomes the segment before the advertising id in the registration path, as in
        // /i/android/DE/ad-1.
        device->country = "DE";
        BuildSession();
        Step();  // the session starts and the referrer requester asks the platform
        // Added after the first step, so the list holds only what is reported from then on, not
        // what the session reported while it was being set up.
        session->onStateChange.Add([this](Status s) { states.push_back(s); });
    }
    void StartAndSettle() {
        SessionLifeCycle::initializeCrossPromotionSession();
        Settle();
    }
    std::vector<Status> states;
};

TEST_F(SessionLifeCycleTest, FirstRunRegistersStoresTheUuidThenSendsAccessAndTheReferrerOnce) {
    server.Handle(Backend);
    // The advertising id reaches the path only with tracking on; the next test leaves this alone
    // and sees the zero id instead.
    UUIDLoader::isTrackingEnabled = true;
    UUIDLoader::advertisingId = "ad-1";
    android->AnswerReferrer("utm_source=a&b");
    StartAndSettle();
    EXPECT_EQ(store().GetString("zorvanUUID"), "u-1");
    // Access and referrer go out together once the UUID is in; they may arrive in either order.
    std::vector<std::string> paths = Paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], "/v3/l/7/i/android/DE/ad-1");
    // Sorting starts at the second entry so that registration must still have come first, which
    // the check above pins down.
    std::sort(paths.begin() + 1, paths.end());
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/v3/l/7/i/android/DE/ad-1", "/v3/l/7/u-1/a", "/v3/l/7/u-1/r"}));
    for (const auto& r : server.requests())
        if (r.path.ends_with("/r")) {
            EXPECT_EQ(r.params.at("referrer"), "utm_source=a&b");
        }
    EXPECT_EQ(states, (std::vector<Status>{Status::INIT, Status::UUID_SUCCESS, Status::ACCESS_SUCCESS}));
    EXPECT_EQ(Zorvan::PromotionData::crossPromotionData.type, Zorvan::PromotionType::SLIDE);
    EXPECT_EQ((*Zorvan::PromotionData::forceUpdate)["isUpdate"], true);

    // The consent window closing again restarts the session: a new access, no second referrer.
    StartAndSettle();
    // Three requests from the first start plus one access; a repeated referrer would make it five.
    EXPECT_EQ(Paths().size(), 4u);
    EXPECT_EQ(Paths().back(), "/v3/l/7/u-1/a");
}

TEST_F(SessionLifeCycleTest, AReferrerArrivingAfterRegistrationIsSentThen) {
    server.Handle(Backend);
    StartAndSettle();
    // Registration and access only: the platform has not answered yet, and access does not wait
    // for the referrer.
    EXPECT_EQ(Paths().size(), 2u);
    EXPECT_EQ(Paths()[0], "/v3/l/7/i/android/DE/00000000-0000-0000-0000-000000000000")
        << "tracking off sends the zero id";
    android->AnswerReferrer("organic");
    Step();
    Settle();
    EXPECT_EQ(Paths().back(), "/v3/l/7/u-1/r");
}

TEST_F(SessionLifeCycleTest, ALaterRunReusesTheStoredUuidAndSendsNoReferrer) {
    server.Handle(Backend);
    // Written after the session was built, so the id has to be read when the session starts, not
    // when it is created.
    store().SetString("zorvanUUID", "kept");
    android->AnswerReferrer("organic");
    StartAndSettle();
    EXPECT_EQ(Paths(), std::vector<std::string>{"/v3/l/7/kept/a"});
}

TEST_F(SessionLifeCycleTest, AnInstallReplyWithoutAUuidStoresNothingAndRegistersAgainNextStart) {
    // The field is missing, empty, a number and null in turn; each must count as no id at all.
    for (const char* body : {R"({})", R"({"uuid":""})", R"({"uuid":5})", R"({"uuid":null})"}) {
        server.Handle([body](const Request&) { return Response{.body = body}; });
        // Emptied for each body so that the last state belongs to this start and not to the one
        // before.
        states.clear();
        StartAndSettle();
        EXPECT_FALSE(store().HasKey("zorvanUUID")) << body;
        EXPECT_FALSE(UUIDLoader::hasUUID()) << body;
        EXPECT_EQ(states.back(), Status::UUID_FAIL) << body;
        EXPECT_TRUE(Logged("[ZORVAN] E : The install reply holds no uuid")) << body;
    }
    EXPECT_EQ(Paths().size(), 4u) << "every start registered again; no access went out";
}

TEST_F(SessionLifeCycleTest, AFailingServerLeavesNothingStoredAndTheStateFailed) {
    server.Handle([](const Request&) { return Response{.status = 500, .body = "oops"}; });
    StartAndSettle();
    EXPECT_EQ(states.back(), Status::UUID_FAIL);
    EXPECT_FALSE(store().HasKey("zorvanUUID"));
    EXPECT_TRUE(Logged("Https GET response FAIL HTTP/1.1 500"));

    // With an id in the store the start skips registration, so the same failing server now fails
    // access and the end state is ACCESS_FAIL instead of UUID_FAIL.
    store().SetString("zorvanUUID", "kept");
    StartAndSettle();
    EXPECT_EQ(states.back(), Status::ACCESS_FAIL);
}

TEST_F(SessionLifeCycleTest, TheUuidIsSavedWhenWrittenSoAReopenedStoreHoldsIt) {
    server.Handle(Backend);
    StartAndSettle();
    // A second store on the same path sees only what has reached the file, while the first one is
    // still open and was never told to save by the test.
    SettingsStore reopened(store().path());
    EXPECT_EQ(reopened.GetString("zorvanUUID"), "u-1");
}

TEST_F(SessionLifeCycleTest, WithoutAGameIdOrABackEndTheSessionSendsNothing) {
    server.Handle(Backend);
    // First the host is real and only the game id is unusable, then the whole configuration is
    // back at its defaults. Both starts must stop before INIT is reported, hence the empty state
    // list.
    Zorvan::Config::Apply({.host = server.base(), .gameId = -1});
    StartAndSettle();
    Zorvan::Config::Apply({});
    StartAndSettle();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(states.empty());
}
}  // namespace

namespace {
class DeleterTest : public ClientLibFixture {};

TEST_F(DeleterTest, WipesTheStoreOnlyBehindTheDeveloperSwitch) {
    store().SetString("zorvanUUID", "kept");
    store().SetInt("Gold", 5);
    GameObject* go = MakeObject("Deleter");
    // Kept off while the component is added, so that playerPref is already set when activation
    // wakes it and triggers the refused wipe.
    go->SetActive(false);
    auto* deleter = go->AddComponent<Zorvan::Deleter>();
    deleter->playerPref = true;
    go->SetActive(true);
    EXPECT_EQ(store().GetString("zorvanUUID"), "kept");
    EXPECT_TRUE(Logged("Deleter ignored: the developer switch is off."));

    // The switch is a static shared by the whole test program, so it is turned off again right
    // after the wipe.
    Zorvan::Config::DEVELOPER = true;
    EXPECT_TRUE(deleter->Wipe());
    Zorvan::Config::DEVELOPER = false;
    EXPECT_FALSE(store().HasKey("zorvanUUID"));
    EXPECT_FALSE(store().HasKey("Gold"));
    EXPECT_FALSE(Zorvan::UUIDLoader::hasUUID()) << "the next start registers the device again";
}
}  // namespace
