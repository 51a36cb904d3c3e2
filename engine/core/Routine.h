// Routines: timed, resumable behaviour written as C++20 coroutines.
//
//   Routine Blink() {
//       for (;;) { renderer->enabled = !renderer->enabled; co_await WaitForSeconds(0.5f); }
//   }
//   StartRoutine(Blink());                        // or StartRoutine("Blink", [this] { return Blink(); });
//
// Rules:
// - A routine runs synchronously, inside StartRoutine, up to its first wait.
// - Every wait yields at least one frame: WaitForSeconds(0) resumes next frame.
// - Timed waits end on the first frame whose time is at or after the wait's end. WaitForSeconds uses scaled
//   time (frozen at time scale 0); WaitForSecondsRealtime uses real time and runs at time scale 0.
// - NextFrame, elapsed timed waits, WaitUntil and WaitWhile resume after Update; WaitForFixedUpdate after
//   the next physics step; WaitForEndOfFrame after rendering (also at time scale 0).
// - `co_await OtherRoutine()` runs the other routine to its end, then carries on in the same frame.
// - g++ 12 destroys a lambda temporary inside a co_await expression twice. A predicate for WaitUntil or
//   WaitWhile must therefore capture only pointers or references (`this`, `&flag`), or be a named local:
//   `auto ready = WaitUntil([ref] { ... }); co_await ready;`. Never capture a Ref, shared_ptr or string
//   by value in `co_await WaitUntil([...] {...})`.
// - Routines belong to the component that started them: deactivating or destroying its object stops
//   them; disabling the component alone does not. Starting one on an inactive object does nothing.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

struct WaitSpec {
    enum class Kind { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedUpdate, Until, While, Child };
    Kind kind = Kind::None;
    double until = 0;                 // end time for Seconds (scaled clock) or Realtime (real clock)
    std::function<bool()> predicate;  // Until / While
    uint64_t frame = 0;               // frame in which the wait began
    int phase = 0;                    // frame phase in which the wait began
    uint64_t step = 0;                // physics steps done when the wait began
};

class Routine {
  public:
    struct promise_type {
        WaitSpec wait;
        std::coroutine_handle<promise_type> child;   // a nested routine this one waits for (owned)
        std::coroutine_handle<promise_type> parent;  // who waits for this one

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a nested step of the caller.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{Release()}; }

    // Frees a whole chain of frames (the routine and the nested ones it waits for).
    static void DestroyChain(Handle h);

  private:
    void Destroy() {
        if (h_) DestroyChain(std::exchange(h_, {}));
    }
    Handle h_;
};

// Identifies one started routine, for StopRoutine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Sets the current wait on the suspending routine; fills in the clock readings.
void BeginWait(Routine::Handle h, WaitSpec spec);
template <WaitSpec::Kind K>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { BeginWait(h, WaitSpec{.kind = K}); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline detail::SimpleWait<WaitSpec::Kind::NextFrame> NextFrame() {
    return {};
}
inline detail::SimpleWait<WaitSpec::Kind::EndOfFrame> WaitForEndOfFrame() {
    return {};
}
inline detail::SimpleWait<WaitSpec::Kind::FixedUpdate> WaitForFixedUpdate() {
    return {};
}
