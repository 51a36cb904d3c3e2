/*
 * Keeps postponed calls in one vector sorted by due time and runs them when RunDue is given the
 * current time. DeferredPoster adds its own life token to what it posts through Platform.
 */
#include "platform/DeferredCalls.h"

#include <algorithm>

#include "platform/Platform.h"

DeferredCalls::Id DeferredCalls::Post(double due, std::function<void()> fn, std::vector<Guard> guards) {
    // Ids start at 1, which leaves 0 free to mean no call.
    Id id = ++nextId_;
    // Inserting after equal times keeps posting order: a new 2 in 1, 2, 2, 5 lands just before the
    // 5.
    auto at = std::upper_bound(calls_.begin(), calls_.end(), due,
                               [](double d, const Call& c) { return d < c.due; });
    calls_.insert(at, Call{id, due, std::move(fn), std::move(guards)});
    return id;
}

void DeferredCalls::Cancel(Id id) {
    std::erase_if(calls_, [id](const Call& c) { return c.id == id; });
}

bool DeferredCalls::Alive(const std::vector<Guard>& guards) {
    // An empty list passes, so an unguarded call runs.
    return std::all_of(guards.begin(), guards.end(), [](const Guard& g) {
        auto t = g.lock();
        return t && t->alive;
    });
}

void DeferredCalls::RunDue(double now) {
    // Only calls posted before this run: an answer that posts another waits for the next frame.
    const Id last = nextId_;
    while (true) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.id <= last; });
        if (it == calls_.end() || it->due > now) return;
        Call call = std::move(*it);
        // Moved out and erased first, because fn may post or cancel and so invalidate the
        // iterator; the search restarts for the same reason.
        calls_.erase(it);
        if (Alive(call.guards)) call.fn();
    }
}

std::vector<DeferredCalls::Guard> DeferredCalls::GuardOf(const Object* owner) {
    if (!owner) return {};
    return {owner->token()};
}

DeferredCalls::Id DeferredPoster::Later(double delaySeconds, std::function<void()> fn, const Object* owner) {
    return Later(delaySeconds, std::move(fn), DeferredCalls::GuardOf(owner));
}

DeferredCalls::Id DeferredPoster::Later(double delaySeconds, std::function<void()> fn,
                                        std::vector<DeferredCalls::Guard> guards) {
    guards.push_back(life_);
    return Platform::Calls().Post(Platform::Now() + std::max(0.0, delaySeconds), std::move(fn),
                                  std::move(guards));
}

void DeferredPoster::CancelLater(DeferredCalls::Id id) {
    // Does nothing once Platform is gone.
    if (Platform::Available()) Platform::Calls().Cancel(id);
}
