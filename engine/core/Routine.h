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
// - g++ 12 destroys a lambda temporary inside a co_await expression twice. So no lambda with a capture
//   that has a destructor (a Ref, shared_ptr, string, std::function... captured by value) may appear
//   anywhere in a co_await expression: not as a WaitUntil/WaitWhile predicate, not as an argument of a
//   nested routine. Capture pointers or references (`this`, `&flag`), or name an owning wait first:
//   `OwningWaitUntil ready([ref] { ... }); co_await ready;` (awaiting one as a temporary does not
//   compile). The predicates of WaitUntil/WaitWhile must be trivially destructible, and a routine takes
//   no callable that owns something; both are checked when the code compiles.
// - Routines belong to the component that started them: deactivating or destroying its object stops
//   them; disabling the component alone does not. Starting one on an inactive object does nothing.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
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

namespace detail {
// A callable that owns something: destroying it twice (see above) frees what it owns twice.
template <class T>
concept OwningCallable =
    std::is_class_v<std::remove_cvref_t<T>> && !std::is_trivially_destructible_v<std::remove_cvref_t<T>> &&
    requires {
    &std::remove_cvref_t<T>::operator();
};
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        promise_type() = default;
        // Sees the routine's parameters (and the object of a member routine) before the body runs.
        template <class... Args>
        explicit promise_type(Args&&...) {
            static_assert(!(detail::OwningCallable<Args> || ...),
                          "a routine cannot take a callable that owns something: g++ 12 destroys it twice "
                          "when the call is awaited; pass a pointer or a reference (see Routine.h)");
        }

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

#define PK_TRIVIAL_PREDICATE_RULE                                                                       \
    "a WaitUntil/WaitWhile predicate must capture nothing with a destructor: g++ 12 destroys it twice " \
    "inside co_await; capture pointers, or name an OwningWaitUntil/OwningWaitWhile first (see Routine.h)"

struct WaitUntil {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<F>>, PK_TRIVIAL_PREDICATE_RULE);
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<F>>, PK_TRIVIAL_PREDICATE_RULE);
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
#undef PK_TRIVIAL_PREDICATE_RULE

// The owning form: a predicate that keeps something alive (a Ref, a shared_ptr) is named first and the
// name is awaited; the predicate is made outside the co_await expression, so it is destroyed once.
template <WaitSpec::Kind K>
class OwningWait {
  public:
    template <class F>
    explicit OwningWait(F&& p) : predicate_(std::forward<F>(p)) {}
    struct Awaiter {
        const OwningWait& wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const {
            detail::BeginWait(h, WaitSpec{.kind = K, .predicate = wait.predicate_});
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& { return {*this}; }
    void operator co_await() const&& = delete;  // a temporary: the very case the rule is about

  private:
    std::function<bool()> predicate_;
};
using OwningWaitUntil = OwningWait<WaitSpec::Kind::Until>;
using OwningWaitWhile = OwningWait<WaitSpec::Kind::While>;

inline detail::SimpleWait<WaitSpec::Kind::NextFrame> NextFrame() {
    return {};
}
inline detail::SimpleWait<WaitSpec::Kind::EndOfFrame> WaitForEndOfFrame() {
    return {};
}
inline detail::SimpleWait<WaitSpec::Kind::FixedUpdate> WaitForFixedUpdate() {
    return {};
}
