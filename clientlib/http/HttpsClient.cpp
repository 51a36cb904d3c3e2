/*
 * Sends GET and image requests and turns each reply into a call of one of the virtual reply
 * operations. A send first captures the callbacks set at that moment, then Send registers the
 * request under its id. When the reply comes, Deliver makes those callbacks the current ones while
 * the reply is checked and the success or failure operation runs. The ids in inFlight_ let
 * deactivation or destruction cancel what is still open.
 */
#include "clientlib/http/HttpsClient.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/http/ZorvanHttpConfig.h"
#include "engine/image/Image.h"
#include "engine/net/HttpClient.h"

namespace Zorvan::Http {

namespace {
std::string StatusLineOf(const HttpReply& reply) {
    auto it = reply.headers.find(ZorvanHttpConfig::RES_STATUS);
    return it == reply.headers.end() ? std::string("(no status line)") : it->second;
}

// Only a 200 reply carries what was asked for; a redirect is refused, never followed.
bool IsSuccess(const HttpReply& reply) {
    // The status header must be present as well as the code 200; a reply without it is treated as
    // a failure.
    return reply.status == 200 && reply.headers.contains(ZorvanHttpConfig::RES_STATUS);
}

std::string Refusal(const HttpReply& reply) {
    std::string line = StatusLineOf(reply);
    if (reply.status >= 300 && reply.status < 400) line += " (redirects are not followed)";
    return line;
}
}  // namespace

// Copies the two public callbacks, which stay set for later requests, but moves the subclass's own
// one out, so it serves one request and must be set again before the next.
HttpsClient::Callbacks HttpsClient::Capture() {
    return Callbacks{onGETResponse, onTextureResponse, std::exchange(nextOwn_, {})};
}

// Swaps the request's callbacks in for the length of the operation and then puts the previous ones
// back, so requestCallback() is meaningful only inside a reply operation.
void HttpsClient::Deliver(const Callbacks& callbacks, const std::function<void()>& operation) {
    Callbacks previous = std::exchange(answering_, callbacks);
    operation();
    answering_ = std::move(previous);
}

uint64_t HttpsClient::Send(const std::string& requestUrl, size_t maxBytes,
                           std::function<void(const HttpReply&)> done) {
    auto& client = HttpClient::Current();
    HttpRequest request{.url = requestUrl,
                        .connectTimeoutMs = connectTimeoutMs,
                        .totalTimeoutMs = totalTimeoutMs,
                        .maxBodyBytes = maxBytes};
    // The id is known only after Get returns; the reply always comes in a later frame.
    auto slot = std::make_shared<uint64_t>(0);
    uint64_t id = client.Get(
        std::move(request),
        [this, slot, done = std::move(done)](const HttpReply& reply) {
            std::erase(inFlight_, *slot);
            done(reply);
        },
        this);
    *slot = id;
    // An id of 0 is not tracked, so CancelAll has nothing to cancel for it.
    if (id) inFlight_.push_back(id);
    return id;
}

void HttpsClient::sendGETRequest(const std::string& requestUrl, bool isResponseJson) {
    url = requestUrl;
    // Captured before the checks below, so a request that is not sent still uses up the subclass's
    // callback, and no reply operation follows.
    Callbacks callbacks = Capture();
    if (!Config::hasBackend() || !gameObject() || !gameObject()->activeInHierarchy()) return;
    Send(requestUrl, kMaxReplyBytes, [this, callbacks, isResponseJson](const HttpReply& reply) {
        Deliver(callbacks, [&] { OnGETReply(reply, isResponseJson); });
    });
}

void HttpsClient::OnGETReply(const HttpReply& reply, bool isResponseJson) {
    if (!reply.ok()) {
        Logger::error("Https GET request FAIL : " + reply.error);
        onGETResponseFail();
        return;
    }
    if (!IsSuccess(reply)) {
        Logger::error("Https GET response FAIL " + Refusal(reply));
        onGETResponseFail();
        return;
    }
    if (!isResponseJson) {
        onGETResponseSuccess();
        return;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an object;
    // it therefore fails in the same branch as a valid array or number.
    nlohmann::json json = nlohmann::json::parse(reply.body, nullptr, false);
    if (!json.is_object()) {
        Logger::error("Https GET response FAIL : the reply is not a JSON object");
        onGETResponseFail();
        return;
    }
    onGETResponseSuccess(json);
}

void HttpsClient::sendTextureRequest(const std::string& requestUrl) {
    Callbacks callbacks = Capture();
    if (!Config::hasBackend() || !gameObject() || !gameObject()->activeInHierarchy()) return;
    Send(requestUrl, kMaxImageBytes,
         [this, callbacks](const HttpReply& reply) { Deliver(callbacks, [&] { OnTextureReply(reply); }); });
}

void HttpsClient::OnTextureReply(const HttpReply& reply) {
    if (!reply.ok()) {
        Logger::error("Https Texture request FAIL : " + reply.error);
        onTextureResponseFail();
        return;
    }
    if (!IsSuccess(reply)) {
        Logger::error("Https Texture response FAIL " + Refusal(reply));
        onTextureResponseFail();
        return;
    }
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(reply.body.data()), reply.body.size());
    int width = 0, height = 0;
    // The size is read before decoding, so an image with a side over 2048 is refused without being
    // decoded. A side of exactly 2048 passes.
    if (!Image::ReadSize(bytes, width, height) || width <= 0 || height <= 0 || width > kMaxImageSide ||
        height > kMaxImageSide) {
        Logger::error("Https Texture response FAIL : not an image of at most " +
                      std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide) + " pixels");
        onTextureResponseFail();
        return;
    }
    std::string why;
    auto image = Image::Decode(bytes, &why);
    if (!image) {
        Logger::error("Https Texture response FAIL : " + why);
        onTextureResponseFail();
        return;
    }
    onTextureResponseSuccess(*image);
}

std::string HttpsClient::resolve(const std::string& path) {
    return ZorvanHttpConfig::HOST + path;
}

void HttpsClient::addResource(std::string& address, const std::string& resource) {
    // The slash is added outside Escape, so only the resource itself is escaped.
    address += ZorvanHttpConfig::SLASH + HttpClient::Escape(resource);
}

void HttpsClient::addResource(std::string& address, int resource) {
    address += ZorvanHttpConfig::SLASH + std::to_string(resource);
}

// Takes what follows the last slash: "/icons/42" gives "42", a text ending in a slash gives "",
// and one without a slash comes back whole.
std::string HttpsClient::resourceIdOf(const std::string& address) {
    size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// The base version ignores the image and only reports success; a subclass that needs the pixels
// overrides it.
void HttpsClient::onTextureResponseSuccess(const Image&) {
    if (answering_.texture) answering_.texture(true);
}
void HttpsClient::onTextureResponseFail() {
    if (answering_.texture) answering_.texture(false);
}
void HttpsClient::onGETResponseSuccess() {
    if (answering_.get) answering_.get(true);
}
void HttpsClient::onGETResponseSuccess(const nlohmann::json&) {
    if (answering_.get) answering_.get(true);
}
void HttpsClient::onGETResponseFail() {
    if (answering_.get) answering_.get(false);
}

// The engine or its client may already be gone at shutdown; then only the list is cleared.
void HttpsClient::CancelAll() {
    if (auto* engine = Engine::TryCurrent())
        if (auto* client = engine->FindSystem<HttpClient>())
            for (uint64_t id : inFlight_) client->Cancel(id);
    inFlight_.clear();
}

void HttpsClient::OnDisable() {
    // Disabling the component alone lets its requests finish; deactivating its object ends them.
    if (!gameObject() || !gameObject()->activeInHierarchy()) CancelAll();
}
void HttpsClient::OnDestroy() {
    CancelAll();
}

}  // namespace Zorvan::Http
