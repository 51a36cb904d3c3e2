/*
 * Moves GET requests from the main thread to one curl worker and brings the replies back. Get
 * records the callback in waiting, puts the request in incoming and wakes the worker; Run starts
 * it, and Finish puts the reply in finished, where OnInput collects it and runs the callback. The
 * mutex guards the lists that cross threads, while waiting stays with the main thread. An id
 * missing from waiting means nobody wants the reply any more, which is how Cancel silences a
 * request at any stage.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace {
constexpr size_t kMaxHeaderBytes = 64 * 1024;
// How long the worker sleeps when nothing happens; a new request or a stop wakes it at once.
constexpr int kIdlePollMs = 1000;

std::once_flag g_curlInit;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Only these spellings count: short forms such as 127.1 and longer ways to write the IPv6 loopback
// are refused.
bool IsLoopbackHost(std::string_view host) {
    if (Lower(host) == "localhost" || host == "[::1]") return true;
    // Dotted IPv4 with 127 first: four decimal parts of at most three digits.
    int parts = 0, first = -1;
    size_t i = 0;
    // The <= lets a trailing dot show up as an empty last part, which is refused.
    while (i <= host.size()) {
        size_t end = host.find('.', i);
        if (end == std::string_view::npos) end = host.size();
        std::string_view part = host.substr(i, end - i);
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        if (parts == 0) first = std::stoi(std::string(part));
        ++parts;
        i = end + 1;
    }
    return parts == 4 && first == 127;
}

// One transfer on the worker.
struct Transfer {
    HttpClient::Id id = 0;
    CURL* easy = nullptr;
    size_t maxBody = 0;
    bool overflow = false;
    size_t headerBytes = 0;
    HttpReply reply;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Tested before appending, so the body never grows past the cap: with a cap of 10 and 8 bytes
    // held, 2 more are kept and 3 more end the transfer.
    if (t->reply.body.size() + n > t->maxBody) {
        t->overflow = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->reply.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->headerBytes += n;
    if (t->headerBytes > kMaxHeaderBytes) {
        t->overflow = true;
        return 0;
    }
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // Each response of the exchange (an interim 100 first) starts its own header block.
        t->reply.headers.clear();
        t->reply.headers[HttpClient::kStatusHeader] = std::string(line);
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        t->reply.headers[std::string(line.substr(0, colon))] = std::string(value);
    }
    return n;
}
}  // namespace

struct HttpClient::Impl {
    struct Waiting {
        Callback done;
        std::weak_ptr<LifeToken> owner;
        // An empty weak_ptr and an expired one both lock to null, so this flag tells no owner from
        // a destroyed one.
        bool hasOwner = false;
    };
    // Main thread only.
    std::unordered_map<Id, Waiting> waiting;
    Id nextId = 0;

    // Shared with the worker, under `mutex`.
    std::mutex mutex;
    std::vector<std::pair<Id, HttpRequest>> incoming;
    std::vector<Id> cancelled;
    std::vector<std::pair<Id, HttpReply>> finished;
    bool stop = false;

    CURLM* multi = nullptr;
    std::thread worker;

    void Run();
    void Start(Id id, const HttpRequest& request, std::unordered_map<Id, Transfer*>& live);
    void Finish(Transfer* t, CURLcode code);
    void Wake() { curl_multi_wakeup(multi); }
};

void HttpClient::Impl::Start(Id id, const HttpRequest& request, std::unordered_map<Id, Transfer*>& live) {
    // On the heap because curl keeps this address for the callbacks, the error text and the
    // private pointer until the easy handle is cleaned up.
    auto* t = new Transfer;
    t->id = id;
    t->maxBody = request.maxBodyBytes;
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    // Stops a reply whose announced length is too big; OnBody catches those that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    // A proxy from the environment never sees what goes to this machine itself.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    live[id] = t;
    curl_multi_add_handle(multi, e);
}

void HttpClient::Impl::Finish(Transfer* t, CURLcode code) {
    // Checked first: a callback that returned 0 shows up in code as a plain write error, which
    // would hide the cause.
    if (t->overflow) {
        t->reply.error = "reply larger than " + std::to_string(t->maxBody) + " bytes";
        t->reply.body.clear();
    } else if (code == CURLE_FILESIZE_EXCEEDED) {
        t->reply.error = "reply larger than " + std::to_string(t->maxBody) + " bytes";
    } else if (code != CURLE_OK) {
        t->reply.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
    }
    // An HTTP failure such as 404 still counts as ok here and gets its status; only a failed
    // transfer loses its partial body and keeps status 0.
    if (t->reply.ok()) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        t->reply.status = static_cast<int>(status);
    } else {
        t->reply.body.clear();
    }
    std::lock_guard lock(mutex);
    finished.emplace_back(t->id, std::move(t->reply));
}

void HttpClient::Impl::Run() {
    std::unordered_map<Id, Transfer*> live;
    // Order matters: the handle leaves the multi before its cleanup, and the Transfer goes last
    // since curl holds pointers into it.
    auto end = [&](Transfer* t) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        live.erase(t->id);
        delete t;
    };
    for (;;) {
        std::vector<std::pair<Id, HttpRequest>> starts;
        std::vector<Id> cancels;
        {
            std::lock_guard lock(mutex);
            if (stop) break;
            starts.swap(incoming);
            cancels.swap(cancelled);
        }
        // Starts come before cancels, so a request made and cancelled between two rounds is found
        // in live and ended; the other way round it would run on for nobody.
        for (auto& [id, request] : starts) Start(id, request, live);
        for (Id id : cancels)
            if (auto it = live.find(id); it != live.end()) end(it->second);
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Read before end(), because removing the handle invalidates msg.
            CURLcode code = msg->data.result;
            Finish(t, code);
            end(t);
        }
        // Sleeps until a socket is ready, a curl timer is due or a wake comes. A wake sent before
        // this call is not lost: it makes the next poll return at once.
        curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
    }
    while (!live.empty()) end(live.begin()->second);
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

// The worker must be joined before the multi handle and impl_ go, as it uses both through a raw
// pointer. Without the wake, its poll could sleep on for up to a second. Callbacks still waiting
// never run.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stop = true;
    }
    impl_->Wake();
    impl_->worker.join();
    curl_multi_cleanup(impl_->multi);
}

HttpClient& HttpClient::Current() {
    return Engine::Current().System<HttpClient>();
}

HttpClient::Id HttpClient::Get(HttpRequest request, Callback done, const Object* owner) {
    Id id = ++impl_->nextId;
    Impl::Waiting w{std::move(done), {}, owner != nullptr};
    if (owner) w.owner = owner->token();
    impl_->waiting.emplace(id, std::move(w));
    std::string why;
    std::lock_guard lock(impl_->mutex);
    // A refusal is filed as a finished reply, so its callback runs from OnInput like the others.
    // The entry in waiting has a real id, but the caller gets 0 and cannot cancel it.
    if (!IsAllowedUrl(request.url, &why)) {
        HttpReply refused;
        refused.error = "address refused: " + why;
        impl_->finished.emplace_back(id, std::move(refused));
        return 0;
    }
    impl_->incoming.emplace_back(id, std::move(request));
    curl_multi_wakeup(impl_->multi);
    return id;
}

void HttpClient::Cancel(Id id) {
    if (impl_->waiting.erase(id) == 0) return;
    std::lock_guard lock(impl_->mutex);
    impl_->cancelled.push_back(id);
    curl_multi_wakeup(impl_->multi);
}

size_t HttpClient::pending() const {
    return impl_->waiting.size();
}

void HttpClient::OnInput() {
    std::vector<std::pair<Id, HttpReply>> done;
    {
        std::lock_guard lock(impl_->mutex);
        // Swapped out so that callbacks run without the lock; one that calls Get or Cancel would
        // otherwise lock a mutex its own thread holds.
        done.swap(impl_->finished);
    }
    for (auto& [id, reply] : done) {
        auto it = impl_->waiting.find(id);
        // The request was cancelled, perhaps by an earlier callback of this same batch.
        if (it == impl_->waiting.end()) continue;
        Impl::Waiting w = std::move(it->second);
        // Removed before the callback runs, because a Get inside it can rehash waiting and
        // invalidate the iterator.
        impl_->waiting.erase(it);
        if (w.hasOwner) {
            auto token = w.owner.lock();
            if (!token || !token->alive) continue;
        }
        if (w.done) w.done(reply);
    }
}

bool HttpClient::IsAllowedUrl(std::string_view url, std::string* reason) {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return refuse("the address holds a space or a character outside printable ASCII");
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) return refuse("the address has no scheme");
    std::string scheme = Lower(url.substr(0, sep));
    std::string_view rest = url.substr(sep + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Without this, localhost:x@other would read as localhost below while the connection goes to
    // other.
    if (authority.find('@') != std::string_view::npos) return refuse("the address holds user information");
    std::string_view host = authority;
    // An IPv6 host holds colons itself, so it is cut at the bracket and not at the first colon.
    // The brackets stay, as IsLoopbackHost compares with them.
    if (host.starts_with('[')) {
        size_t close = host.find(']');
        if (close == std::string_view::npos) return refuse("the address has a broken host");
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return refuse("the address has no host");
    if (scheme == "https") return true;
    if (scheme == "http") {
        if (IsLoopbackHost(host)) return true;
        return refuse("plain http is allowed to this machine only");
    }
    return refuse("only https addresses are requested");
}

std::string HttpClient::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            // A slash, byte 0x2F, becomes %2F: the high half picks 2 and the low half F. UTF-8
            // text is encoded byte by byte.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
