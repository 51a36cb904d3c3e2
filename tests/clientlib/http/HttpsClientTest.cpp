/*
 * Sends requests to the fixture's scripted server and checks how addresses are built, how replies
 * are judged, which limits end a request and what its sender is told. A probe component records
 * each reply and then passes it on to the client class it extends. A test installs the server
 * handler first, then sets the outcome callback, sends, and runs frames until the callback has
 * fired. The callbacks write to locals of the test by reference, so they must not run after those
 * locals are gone.
 */
#include "clientlib/http/HttpsClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "clientlib/http/Parameter.h"
#include "clientlib/http/Util.h"
#include "engine/image/Image.h"
#include "tests/clientlib/ClientLibFixture.h"

namespace {
using Zorvan::Http::HttpsClient;
using Zorvan::Http::Parameter;

// Records what each reply operation saw.
class Probe : public HttpsClient {
  public:
    using HttpsClient::onGETResponseSuccess;
    void onGETResponseSuccess(const nlohmann::json& json) override {
        // Copied before the base class runs, so the reply can still be read after the request has
        // ended. The base call must stay, or the override would replace the normal success
        // handling instead of only observing it.
        lastJson = json;
        HttpsClient::onGETResponseSuccess(json);
    }
    void onTextureResponseSuccess(const Image& texture) override {
        width = texture.width();
        HttpsClient::onTextureResponseSuccess(texture);
    }
    nlohmann::json lastJson;
    int width = 0;
};

class HttpsClientTest : public ClientLibFixture {
  protected:
    void SetUp() override {
        ClientLibFixture::SetUp();
        probe = MakeWith<Probe>("Probe");
    }
    // Sends one GET and waits for its outcome.
    std::optional<bool> Get(const std::string& path, bool json = true) {
        // Keeps three results apart: true and false are reported outcomes, while empty means that
        // no callback came before Pump gave up. A check against false therefore also fails for a
        // request that ends silently.
        std::optional<bool> outcome;
        probe->onGETResponse = [&](bool ok) { outcome = ok; };
        probe->sendGETRequest(HttpsClient::resolve(path), json);
        Pump([&] { return outcome.has_value(); });
        // Detaches the lambda, which refers to a local that dies on return.
        probe->onGETResponse = nullptr;
        return outcome;
    }
    Probe* probe = nullptr;
};

// The first key is joined with "?" and later ones with "&". List items are joined by plain commas,
// but "=", "&" and the space inside a text become %3D, %26 and %20, so the nested referrer stays
// one value.
TEST(ParameterTest, JoinsKeysWithQueryMarksAndEncodesValues) {
    Parameter p("h/x");
    p.addParamater("a", "1");
    p.addParamater("n", -5);
    p.addParamater("l", std::vector<std::string>{"a", "b", "c"});
    p.addParamater("referrer", "utm_source=x&utm_medium=y z");
    EXPECT_EQ(p.getUrl(), "h/x?a=1&n=-5&l=a,b,c&referrer=utm_source%3Dx%26utm_medium%3Dy%20z");
}

TEST(HttpsClientStaticTest, BuildsAddressesSegmentBySegment) {
    EXPECT_EQ(HttpsClient::resourceIdOf("h/x/y/pic7"), "pic7");
    EXPECT_EQ(HttpsClient::resourceIdOf("pic7"), "pic7");
    // addResource extends the string in place, so the calls build on each other: "h", then "h/7",
    // then the encoded id. Slashes and "?" in the id are escaped while its dots stay.
    std::string address = "h";
    HttpsClient::addResource(address, 7);
    HttpsClient::addResource(address, "u/../a?b");
    EXPECT_EQ(address, "h/7/u%2F..%2Fa%3Fb") << "an outside id cannot add segments or a query";
}

// Two characters are not enough, as "d1" shows: both must be letters. Other lengths, the empty
// text included, fall back to "ZZ".
TEST(UtilTest, RegionIsTwoLettersUpperCasedOrZZ) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"de", "DE"}, Case{"DE", "DE"}, Case{"419", "ZZ"}, Case{"", "ZZ"},
                          Case{"d1", "ZZ"}, Case{"DEU", "ZZ"}})
        EXPECT_EQ(Zorvan::Util::regionOf(c.in), c.out) << c.in;
}

TEST_F(HttpsClientTest, A200JsonReplyReachesTheSuccessOperation) {
    server.Handle([](const Request&) { return Response{.body = R"({"uuid":"u1","n":3})"}; });
    EXPECT_EQ(Get("/v3/l/7/a"), true);
    EXPECT_EQ(probe->lastJson["uuid"], "u1");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(HttpsClientTest, EveryFailureIsOneClearErrorLineAndAFalseOutcome) {
    struct Case {
        const char* name;
        Response reply;
        const char* logged;
    };
    // The array is valid JSON and fails only because its top level is not an object. The oversize
    // body is ten bytes over the limit and all blanks, so it would not parse either; the expected
    // text shows that the size check stopped it first.
    const Case cases[] = {
        {"not found",
         {.status = 404, .body = "no"},
         "[ZORVAN] E : Https GET response FAIL HTTP/1.1 404 Not Found"},
        {"redirect",
         {.status = 302, .headers = {{"Location", "/elsewhere"}}},
         "302 Found (redirects are not followed)"},
        {"moved", {.status = 301, .headers = {{"Location", "/elsewhere"}}}, "(redirects are not followed)"},
        {"malformed", {.body = R"({"uuid": )"}, "the reply is not a JSON object"},
        {"array", {.body = R"([1,2])"}, "the reply is not a JSON object"},
        {"oversize",
         {.body = std::string(HttpsClient::kMaxReplyBytes + 10, ' ')},
         "Https GET request FAIL : reply larger"},
    };
    for (const Case& c : cases) {
        server.Handle([&](const Request&) { return c.reply; });
        EXPECT_EQ(Get("/x"), false) << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
    }
    // Six cases must leave six targets. Following the two redirects would have added requests for
    // "/elsewhere".
    EXPECT_EQ(server.targets().size(), std::size(cases)) << "no redirect was followed";
}

TEST_F(HttpsClientTest, ASlowReplyNeverBlocksAFrameAndEndsWithItsRequester) {
    server.Handle([](const Request&) { return Response{.body = "{}", .delayMs = 30000}; });
    std::optional<bool> outcome;
    probe->onGETResponse = [&](bool ok) { outcome = ok; };
    probe->sendGETRequest(HttpsClient::resolve("/slow"), true);
    auto before = std::chrono::steady_clock::now();
    Step();
    // The server holds its reply for 30 seconds, so a frame that waited for it would far exceed
    // this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(probe->requestsInFlight(), 1u);
    // Deactivating the requester ends its request; nothing is reported afterwards.
    probe->gameObject()->SetActive(false);
    EXPECT_EQ(probe->requestsInFlight(), 0u);
    // Runs further frames so that a late report would have the chance to show up.
    Advance(0.2f);
    EXPECT_FALSE(outcome);
}

TEST_F(HttpsClientTest, ASlowServerPastTheTimeoutIsAFailedRequest) {
    server.Handle([](const Request&) { return Response{.body = "{}", .delayMs = 30000}; });
    // 150 ms against a 30 second delay means that only the client's own limit can end the request
    // within the test.
    probe->totalTimeoutMs = 150;
    EXPECT_EQ(Get("/slow"), false);
    EXPECT_TRUE(Logged("[ZORVAN] E : Https GET request FAIL : Operation timed out"));
}

TEST_F(HttpsClientTest, EachRequestReportsToTheCallbackSetWhenItWasSent) {
    // "/first" is answered 150 ms late and "/second" at once, so the replies arrive in reverse
    // order. If the callback were looked up on arrival instead of on sending, the list would read
    // "second", "second".
    server.Handle(
        [](const Request& r) { return Response{.body = "{}", .delayMs = r.path == "/first" ? 150 : 0}; });
    std::vector<std::string> calls;
    probe->onGETResponse = [&](bool) { calls.push_back("first"); };
    probe->sendGETRequest(HttpsClient::resolve("/first"), true);
    probe->onGETResponse = [&](bool) { calls.push_back("second"); };
    probe->sendGETRequest(HttpsClient::resolve("/second"), true);
    Pump([&] { return calls.size() == 2; });
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(HttpsClientTest, WithoutABackEndNothingIsSentAndNothingWaits) {
    Zorvan::Config::Apply({});
    bool called = false;
    probe->onGETResponse = [&](bool) { called = true; };
    probe->sendGETRequest(HttpsClient::resolve("/v3/l/7/a"), true);
    Advance(0.1f);
    // A request that is not sent counts as neither success nor failure: the callback stays silent
    // and no error is logged.
    EXPECT_FALSE(called);
    EXPECT_EQ(probe->requestsInFlight(), 0u);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(HttpsClientTest, ImagesAreCappedInDimensionsBeforeTheyAreDecoded) {
    std::vector<uint8_t> small = Image(4, 3, Color32{1, 2, 3, 255}).EncodePng();
    // One pixel too wide but only one pixel high, so the picture breaks the side limit without
    // needing a large pixel buffer.
    std::vector<uint8_t> huge = Image(HttpsClient::kMaxImageSide + 1, 1).EncodePng();
    server.Handle([&](const Request& r) {
        const auto& bytes = r.path == "/small.png" ? small : huge;
        return Response{.body = std::string(bytes.begin(), bytes.end()), .contentType = "image/png"};
    });
    std::optional<bool> outcome;
    probe->onTextureResponse = [&](bool ok) { outcome = ok; };
    probe->sendTextureRequest(server.base() + "/small.png");
    // Stops the test if no outcome came, because reading an empty optional on the next line is
    // undefined.
    ASSERT_TRUE(Pump([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    EXPECT_EQ(probe->width, 4);
    // Without this the next Pump would end at once on the first picture's result.
    outcome.reset();
    probe->sendTextureRequest(server.base() + "/huge.png");
    ASSERT_TRUE(Pump([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_TRUE(Logged("Https Texture response FAIL : not an image of at most"));
}
}  // namespace
