/*
 * Runs the HTTP client against a small local server and checks how replies, failures and
 * cancellations come back to the game. A request is sent with a callback, and the tests then pump
 * frames until that callback has filled an optional reply. Timeouts, oversized bodies, refused
 * addresses and connection errors all arrive the same way, as a reply that is not ok. The list of
 * targets the server received shows what was really sent.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/support/HeadlessFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RealTimePump.h"

namespace {
using Response = LocalHttpServer::Response;
using Request = LocalHttpServer::Request;

class HttpClientTest : public HeadlessFixture {
  protected:
    // Callbacks are delivered by frames, so merely sleeping would wait for nothing. The reply is
    // taken by reference because the callback fills it while this loop runs; false means the time
    // ran out first.
    bool WaitFor(const std::optional<HttpReply>& reply, double maxSeconds = 5) {
        return PumpUntil(
            *engine, [&] { return reply.has_value(); }, maxSeconds);
    }
    HttpRequest To(const std::string& path) { return HttpRequest{.url = server.base() + path}; }
    HttpClient& client() { return engine->System<HttpClient>(); }

    // As a member it is destroyed after TearDown has run, so the server is still there while the
    // fixture shuts down.
    LocalHttpServer server;
};

TEST_F(HttpClientTest, AReplyArrivesOnTheMainThreadInALaterFrameWithStatusHeadersAndBody) {
    server.Handle([](const auto&) {
        return Response{.body = R"({"uuid":"u1"})", .headers = {{"X-A", "b"}}};
    });
    std::optional<HttpReply> reply;
    auto main = std::this_thread::get_id();
    std::thread::id calledOn;
    // The callback writes to local variables, so the test must not return before the reply has
    // arrived; the assertion on WaitFor below guards the normal path.
    client().Get(To("/v3/l/7/i"), [&](const HttpReply& r) {
        calledOn = std::this_thread::get_id();
        reply = r;
    });
    EXPECT_FALSE(reply) << "never inside Get()";
    ASSERT_TRUE(WaitFor(reply));
    EXPECT_EQ(calledOn, main);
    EXPECT_TRUE(reply->ok());
    EXPECT_EQ(reply->status, 200);
    // The whole status line is stored among the headers under the key STATUS.
    EXPECT_EQ(reply->headers.at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(reply->headers.at("X-A"), "b");
    EXPECT_EQ(reply->body, R"({"uuid":"u1"})");
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/v3/l/7/i"});
}

TEST_F(HttpClientTest, ASlowServerNeitherBlocksTheFrameNorOutlivesTheTotalTimeout) {
    server.Handle([](const auto&) { return Response{.body = "late", .delayMs = 3000}; });
    std::optional<HttpReply> reply;
    HttpRequest request = To("/slow");
    request.totalTimeoutMs = 200;
    client().Get(request, [&](const HttpReply& r) { reply = r; });
    auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) Step();
    // Five frames must finish in less time than the 200 ms timeout, which they could not if a Step
    // waited for the request.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(150));
    // The server answers only after 3 s, so a reply within 2 s can only come from the timeout.
    ASSERT_TRUE(WaitFor(reply, 2));
    EXPECT_FALSE(reply->ok());
    EXPECT_NE(reply->error.find("timed out"), std::string::npos) << reply->error;
    EXPECT_TRUE(reply->body.empty());
}

TEST_F(HttpClientTest, ARedirectIsNotFollowed) {
    server.Handle([](const Request& r) {
        if (r.path == "/moved") return Response{.status = 302, .headers = {{"Location", "/there"}}};
        return Response{.body = "followed"};
    });
    std::optional<HttpReply> reply;
    client().Get(To("/moved"), [&](const HttpReply& r) { reply = r; });
    ASSERT_TRUE(WaitFor(reply));
    EXPECT_EQ(reply->status, 302);
    // A followed redirect would show up here as a second target, even if the status were still
    // reported as 302.
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/moved"});
}

TEST_F(HttpClientTest, AReplyOverTheCapFailsWithoutItsBody) {
    server.Handle([](const auto&) { return Response{.body = std::string(5000, 'x')}; });
    std::optional<HttpReply> reply;
    HttpRequest request = To("/big");
    // The body is 5000 bytes against a limit of 1000. The reply must fail with no body at all, not
    // hand over the first 1000 bytes as if they were complete.
    request.maxBodyBytes = 1000;
    client().Get(request, [&](const HttpReply& r) { reply = r; });
    ASSERT_TRUE(WaitFor(reply));
    EXPECT_FALSE(reply->ok());
    EXPECT_NE(reply->error.find("larger than 1000 bytes"), std::string::npos) << reply->error;
    EXPECT_TRUE(reply->body.empty());
}

TEST_F(HttpClientTest, NoServerListeningIsATransportError) {
    std::string url;
    {
        // The server lives only in this block, which leaves a well-formed local address with
        // nobody listening on its port.
        LocalHttpServer gone;
        url = gone.base() + "/x";
    }
    std::optional<HttpReply> reply;
    client().Get(HttpRequest{.url = url}, [&](const HttpReply& r) { reply = r; });
    ASSERT_TRUE(WaitFor(reply));
    EXPECT_FALSE(reply->ok());
}

TEST_F(HttpClientTest, CancelledOrOrphanedRequestsAreNeverReported) {
    server.Handle([](const auto&) { return Response{.body = "{}"}; });
    bool cancelledCalled = false, orphanCalled = false;
    std::optional<HttpReply> last;
    auto id = client().Get(To("/a"), [&](const HttpReply&) { cancelledCalled = true; });
    client().Cancel(id);
    GameObject* owner = MakeObject("Owner");
    // Passing an owner ties the callback to that object's life. Destroying it must drop the reply,
    // since the callback could otherwise touch a dead object.
    client().Get(
        To("/b"), [&](const HttpReply&) { orphanCalled = true; }, owner);
    Destroy(owner);
    client().Get(To("/c"), [&](const HttpReply& r) { last = r; });
    ASSERT_TRUE(WaitFor(last));
    // The reply to /c does not prove that the other two are finished. These extra frames, up to 20
    // with 5 ms between them, give a late callback the chance to appear before the flags are
    // checked.
    for (int i = 0; i < 20 && client().pending() > 0; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(cancelledCalled);
    EXPECT_FALSE(orphanCalled);
    EXPECT_EQ(client().pending(), 0u);
}

TEST_F(HttpClientTest, OnlyHttpsLeavesTheMachineAndRefusedAddressesFailWithoutSending) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://api.example.com/v3/l", true},
        {"HTTPS://api.example.com", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:99/", true},
        {"http://127.1.2.3/", true},
        {"http://api.example.com/x", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0.1@example.com/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https:///nohost", false},
        {"https://a b.com/", false},
        {"api.example.com", false},
        {"http://1270.0.0.1/", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpClient::IsAllowedUrl(c.url), c.allowed) << c.url;

    std::optional<HttpReply> reply;
    // A refused request returns the id 0, yet its callback still comes in the next frame and not
    // inside Get, so callers handle this failure like the others.
    EXPECT_EQ(client().Get(HttpRequest{.url = "http://example.com/"}, [&](const HttpReply& r) { reply = r; }),
              0u);
    EXPECT_FALSE(reply);
    Step();
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->error.find("address refused"), std::string::npos);
}

TEST_F(HttpClientTest, EscapeKeepsOnlyUnreservedCharacters) {
    // Escaping works on bytes: ü is two bytes in UTF-8 and becomes %C3%BC. A space becomes %20,
    // not a plus sign.
    EXPECT_EQ(HttpClient::Escape("utm_source=a&b c/ü~-._"), "utm_source%3Da%26b%20c%2F%C3%BC~-._");
    EXPECT_EQ(HttpClient::Escape(""), "");
}
}  // namespace
