// Event<Args...>: a typed multicast callback, called in subscription order.
//
// Rules (the game relies on every one of them):
// - Add returns a Connection; Disconnect ends it. ScopedConnection disconnects when it goes away.
// - A handler added with an owner (a component or object) is never called once the owner is destroyed.
// - Raise calls a snapshot: a handler added during a raise runs from the next raise; a handler removed
//   during a raise is not called if it has not run yet.
// - The event may go away before its connections; disconnecting then does nothing.
// - An empty handler is refused with an error line and an unconnected Connection: raising it would abort.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace detail {
struct SlotBase {
    bool connected = true;
    bool hasOwner = false;
    std::weak_ptr<LifeToken> owner;
    bool Live() const {
        if (!connected) return false;
        if (!hasOwner) return true;
        auto t = owner.lock();
        return t && t->alive;
    }
};
}  // namespace detail

class Connection {
  public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
    void Disconnect() {
        if (auto s = slot_.lock()) s->connected = false;
        slot_.reset();
    }
    bool connected() const {
        auto s = slot_.lock();
        return s && s->Live();
    }

  private:
    std::weak_ptr<detail::SlotBase> slot_;
};

class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.Disconnect();
            c_ = std::exchange(o.c_, Connection{});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.Disconnect(); }
    void Disconnect() { c_.Disconnect(); }
    bool connected() const { return c_.connected(); }

  private:
    Connection c_;
};

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Connection Add(Handler fn, const Object* owner = nullptr) {
        if (!fn) {
            std::string who = owner ? owner->LogName() : std::string();
            if (owner && who.empty()) who = "an unnamed owner";
            Log::Error(owner ? "Event: an empty handler of " + who + " was refused"
                             : std::string("Event: an empty handler was refused (the event has no owner)"));
            return Connection{};
        }
        // Ended handlers are dropped once the list has doubled since the last look (and after each raise):
        // a look per subscription made a burst of subscriptions cost the square of its length.
        if (slots_.size() >= pruneAt_) {
            Prune();
            pruneAt_ = std::max<size_t>(kFirstPrune, 2 * slots_.size());
        }
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        if (owner) {
            slot->hasOwner = true;
            slot->owner = owner->token();
        }
        slots_.push_back(slot);
        return Connection(slot);
    }

    void Raise(Args... args) {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        for (auto& s : snapshot)
            if (s->Live()) s->fn(args...);
        Prune();
    }
    void operator()(Args... args) { Raise(args...); }

    // Live handlers.
    size_t Count() const {
        size_t n = 0;
        for (auto& s : slots_) n += s->Live() ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& s : slots_) s->connected = false;
        slots_.clear();
    }

  private:
    struct Slot : detail::SlotBase {
        Handler fn;
    };
    void Prune() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->Live(); });
    }
    static constexpr size_t kFirstPrune = 8;
    std::vector<std::shared_ptr<Slot>> slots_;
    size_t pruneAt_ = kFirstPrune;
};
