// HttpsClient: the base of every requester of the in-house library, a component. sendGETRequest and
// sendTextureRequest return at once; the reply comes back in a later frame on the main thread as a call of
// one of the five reply operations, which subclasses override.
//
// Each request keeps the outcome callbacks (and the subclass's own callback, requestCallback()) that were
// set when it was sent, so a reply never reaches the callbacks of a later request. Only a 200 reply is a
// success: redirects are not followed and fail, as do transport errors, timeouts, replies over the size
// cap, a JSON reply that is not an object, and images over the size or dimension caps. Every failure is
// one error line. Requests in flight are dropped when the component's object is deactivated or destroyed.
// Nothing is sent while no back end is configured.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Image;
struct HttpReply;

namespace Zorvan::Http {

class HttpsClient : public Component {
  public:
    using BoolCallback = std::function<void(bool)>;
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kTotalTimeoutMs = 15000;
    static constexpr size_t kMaxReplyBytes = 256 * 1024;
    static constexpr size_t kMaxImageBytes = 4 * 1024 * 1024;
    static constexpr int kMaxImageSide = 2048;

    BoolCallback onGETResponse;
    BoolCallback onTextureResponse;
    std::string url;
    // Limits of this requester's requests, in milliseconds.
    int connectTimeoutMs = kConnectTimeoutMs;
    int totalTimeoutMs = kTotalTimeoutMs;

    void sendGETRequest(const std::string& requestUrl, bool isResponseJson);
    void sendTextureRequest(const std::string& requestUrl);

    static std::string resolve(const std::string& path);
    static void addResource(std::string& address, const std::string& resource);
    static void addResource(std::string& address, int resource);
    static std::string resourceIdOf(const std::string& address);

    virtual void onTextureResponseSuccess(const Image& texture);
    virtual void onTextureResponseFail();
    virtual void onGETResponseSuccess();
    virtual void onGETResponseSuccess(const nlohmann::json& json);
    virtual void onGETResponseFail();

    // Requests started and not yet answered.
    size_t requestsInFlight() const { return inFlight_.size(); }

    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // The subclass's callback of the request being answered (set through setRequestCallback before
    // sending).
    const BoolCallback& requestCallback() const { return answering_.own; }
    void setRequestCallback(BoolCallback callback) { nextOwn_ = std::move(callback); }

  private:
    struct Callbacks {
        BoolCallback get, texture, own;
    };
    Callbacks Capture();
    void Deliver(const Callbacks& callbacks, const std::function<void()>& operation);
    void OnGETReply(const HttpReply& reply, bool isResponseJson);
    void OnTextureReply(const HttpReply& reply);
    void CancelAll();
    uint64_t Send(const std::string& requestUrl, size_t maxBytes, std::function<void(const HttpReply&)> done);

    Callbacks answering_;
    BoolCallback nextOwn_;
    std::vector<uint64_t> inFlight_;
};

}  // namespace Zorvan::Http
