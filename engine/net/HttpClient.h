// HttpClient: asynchronous HTTP GET over libcurl, one per Engine (Engine::System<HttpClient>()).
//
// Get() returns at once; the transfer runs on the client's worker thread, and its reply is handed to the
// callback on the main thread, in the input phase of a later frame (never inside Get()). A request whose
// owner (when given) has been destroyed, or that was cancelled, is dropped unreported.
//
// Safety rules every request obeys:
// - only "https://" addresses; "http://" only to a loopback host (127.x.x.x, [::1], localhost), for local
//   test servers; anything else fails at once with an error, nothing is sent;
// - redirects are never followed (a 3xx reply comes back as it is, for the caller to refuse);
// - a connect timeout and a total timeout (milliseconds), and a cap on the reply body and headers: a
//   longer reply is cut off and fails with an error.
// Main thread only (the worker is internal).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

class Object;

struct HttpRequest {
    std::string url;
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 15000;
    size_t maxBodyBytes = 1 << 20;
};

struct HttpReply {
    std::string error;                           // transport error; empty when a reply arrived
    int status = 0;                              // the status code, 0 when none
    std::map<std::string, std::string> headers;  // names as sent; the status line under "STATUS"
    std::string body;
    bool ok() const { return error.empty(); }
};

class HttpClient : public EngineSystem {
  public:
    using Id = uint64_t;
    using Callback = std::function<void(const HttpReply& reply)>;
    static constexpr const char* kStatusHeader = "STATUS";

    HttpClient();
    ~HttpClient() override;

    // The client of the current engine.
    static HttpClient& Current();

    // Starts a GET; returns an id for Cancel (0 when it failed at once: its callback still runs, later).
    Id Get(HttpRequest request, Callback done, const Object* owner = nullptr);
    // Forgets a request; its callback never runs. Unknown or finished ids are ignored.
    void Cancel(Id id);
    // Requests started and not yet reported.
    size_t pending() const;

    // Whether `url` may be requested; when not, `reason` says why.
    static bool IsAllowedUrl(std::string_view url, std::string* reason = nullptr);
    // Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~).
    static std::string Escape(std::string_view text);

    void OnInput() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
