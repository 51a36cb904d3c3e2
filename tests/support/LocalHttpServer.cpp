/*
 * Runs an httplib server on a loopback port, recording each GET request before a replaceable
 * handler answers it. The listener thread and the callers share one Impl, whose mutex guards the
 * handler, the record and the stop flag. The constructor binds before it starts listening, so the
 * port is already known when it returns. The destructor raises the flag and wakes held replies
 * before it stops the server and joins the thread.
 */
#include "tests/support/LocalHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct LocalHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable release;
    bool stopping = false;
    Handler handler;
    std::vector<Request> seen;
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    impl->server.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) {
        Request r{req.target, req.path, {}};
        for (const auto& [k, v] : req.params) r.params[k] = v;
        Handler handler;
        {
            // The handler is copied under the lock but runs outside it, so it may itself call
            // Handle() or requests() without deadlocking.
            std::lock_guard lock(impl->mutex);
            impl->seen.push_back(r);
            handler = impl->handler;
        }
        Response out = handler ? handler(r) : Response{404, "", "text/plain", {}, 0};
        if (out.delayMs > 0) {
            // The wait gives up the mutex while it sleeps, and it tests the flag first, so a reply
            // reaching this point during shutdown is not held at all.
            std::unique_lock lock(impl->mutex);
            impl->release.wait_for(lock, std::chrono::milliseconds(out.delayMs),
                                   [impl] { return impl->stopping; });
        }
        res.status = out.status;
        for (const auto& [k, v] : out.headers) res.set_header(k, v);
        res.set_content(out.body, out.contentType);
    });
    // One request per connection: a connection kept open by a client would hold up the server's stop.
    impl->server.set_keep_alive_max_count(1);
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    for (int i = 0; i < 500 && !impl->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Set under the mutex so that a reply cannot test the flag, miss the notification and then
        // sleep out its full delay.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->release.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void LocalHttpServer::Handle(Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handler = std::move(handler);
}

std::string LocalHttpServer::base() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

int LocalHttpServer::port() const {
    return impl_->port;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->seen;
}

std::vector<std::string> LocalHttpServer::targets() const {
    std::vector<std::string> out;
    for (const auto& r : requests()) out.push_back(r.target);
    return out;
}
