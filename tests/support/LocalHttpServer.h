// LocalHttpServer: a real HTTP server on 127.0.0.1 with an ephemeral port, for tests of the network code.
// It runs on its own threads from construction to destruction; every request is answered by the handler
// (404 without one) and recorded. A reply may be held back (`delayMs`) to play a slow server; the
// destructor releases held replies at once, so a test never waits for them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LocalHttpServer {
  public:
    struct Request {
        std::string target;  // the path and query exactly as sent, still percent-encoded
        std::string path;    // decoded path
        std::map<std::string, std::string> params;  // decoded query
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::map<std::string, std::string> headers;
        int delayMs = 0;
    };
    using Handler = std::function<Response(const Request&)>;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Replaces the handler (any thread).
    void Handle(Handler handler);
    // "http://127.0.0.1:<port>"
    std::string base() const;
    int port() const;
    // The requests answered or being answered so far, in arrival order.
    std::vector<Request> requests() const;
    // Their targets only.
    std::vector<std::string> targets() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
