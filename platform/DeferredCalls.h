// DeferredCalls: the queue through which the platform stand-ins answer, as a phone's services do: later,
// on the main thread, never inside the call that asked. Platform runs the due calls in the input phase of
// every frame (phase 1), in order of their due time, ties in posting order; a call posted while the queue
// runs waits for the next frame.
//
// Times are seconds of real time (the engine clock's `realtime`), so answers arrive at time scale 0 too.
// A call may be guarded by life tokens (the service that posted it, the object that asked): it is dropped
// unrun once any of them is gone, so an answer never reaches a destroyed component or a replaced service.
//
// DeferredPoster: the base of the desktop stand-ins; it posts through the current Platform with its own
// life token, so nothing it posted runs after it is destroyed.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

class DeferredCalls {
  public:
    using Id = uint64_t;
    using Guard = std::weak_ptr<LifeToken>;

    // Runs `fn` in the first frame whose real time is at or after `due`. Returns an id for Cancel.
    Id Post(double due, std::function<void()> fn, std::vector<Guard> guards = {});
    // Forgets a call that has not run; unknown or finished ids are ignored.
    void Cancel(Id id);
    // Runs the calls due at `now` that were posted before this call began.
    void RunDue(double now);
    size_t pending() const { return calls_.size(); }

    // The guard of `owner`, or none for null.
    static std::vector<Guard> GuardOf(const Object* owner);
    // Whether every guard's holder is still alive.
    static bool Alive(const std::vector<Guard>& guards);

  private:
    struct Call {
        Id id;
        double due;
        std::function<void()> fn;
        std::vector<Guard> guards;
    };
    std::vector<Call> calls_;  // sorted by due time, ties in posting order
    Id nextId_ = 0;
};

class DeferredPoster {
  public:
    DeferredPoster() = default;
    DeferredPoster(const DeferredPoster&) = delete;
    DeferredPoster& operator=(const DeferredPoster&) = delete;

  protected:
    // Runs `fn` `delaySeconds` of real time from now (0: the next frame), unless this poster or `owner`
    // is gone by then.
    DeferredCalls::Id Later(double delaySeconds, std::function<void()> fn, const Object* owner = nullptr);
    // The same with the asker's guards taken earlier (DeferredCalls::GuardOf).
    DeferredCalls::Id Later(double delaySeconds, std::function<void()> fn,
                            std::vector<DeferredCalls::Guard> guards);
    void CancelLater(DeferredCalls::Id id);

  private:
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};
