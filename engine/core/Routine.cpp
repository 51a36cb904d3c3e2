/*
 * Runs coroutines and delayed callbacks from the frame loop. Start stores a routine as an Entry
 * and Drive resumes it until it waits; the awaiters record that wait, with clock readings, in the
 * coroutine's promise. At its points of the frame, Resume tests the innermost wait with Ready and
 * drives the entries that are due. Kill frees a suspended chain at once but just flags an
 * executing one, and Compact erases stopped entries once no pass is on the stack.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine threw; the game throws nothing, so this is a fault");
    std::terminate();
}

// Works from the outer frame inwards. The child handle is read before destroy(), because the
// promise holding it lives inside the frame being freed.
void Routine::DestroyChain(Handle h) {
    while (h) {
        Handle child = h.promise().child;
        h.promise().child = {};
        h.destroy();
        h = child;
    }
}

// Links both ways: Deepest follows child down, and Drive follows parent back when the nested
// routine ends. Returning void hands control to Drive, which sees Kind::Child and starts the
// child.
void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    parent.promise().child = child;
    parent.promise().wait = WaitSpec{.kind = WaitSpec::Kind::Child};
    child.promise().parent = parent;
}

namespace detail {
void BeginWait(Routine::Handle h, WaitSpec spec) {
    Engine& e = Engine::Current();
    spec.frame = e.clock().frameCount;
    spec.phase = static_cast<int>(e.phase());
    spec.step = e.clock().physicsSteps;
    h.promise().wait = std::move(spec);
}
}  // namespace detail

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // The end is absolute: 0.5 s asked for at time 10 gives until = 10.5. A negative length gives
    // an end already past, yet Ready still holds the routine until a later frame.
    detail::BeginWait(
        h, WaitSpec{.kind = WaitSpec::Kind::Seconds, .until = Engine::Current().clock().time + seconds});
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    detail::BeginWait(
        h, WaitSpec{.kind = WaitSpec::Kind::Realtime, .until = Engine::Current().clock().realtime + seconds});
}
void WaitUntil::await_suspend(Routine::Handle h) {
    detail::BeginWait(h, WaitSpec{.kind = WaitSpec::Kind::Until, .predicate = std::move(predicate)});
}
void WaitWhile::await_suspend(Routine::Handle h) {
    detail::BeginWait(h, WaitSpec{.kind = WaitSpec::Kind::While, .predicate = std::move(predicate)});
}

// ---------------------------------------------------------------------------------------------------------

namespace {
constexpr double kTimeSlack = 1e-6;  // absorbs the rounding of summed frame deltas
// The innermost routine is the one to resume, and its wait decides for the whole chain.
Routine::Handle Deepest(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

// The owner must be non-null, since its token is taken here. A routine that ends without waiting
// is already killed on return, so IsRunning is false for the returned id.
RoutineHandle RoutineScheduler::Start(Component* owner, std::string name, Routine routine) {
    if (!routine.valid()) return {};
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->ownerToken = owner->token();
    e->name = std::move(name);
    e->root = routine.Release();
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    RoutineHandle handle{ref.id};
    // Runs synchronously to the first wait. `ref` stays valid: entries are only freed at Compact.
    if (!Drive(ref)) Kill(ref);
    return handle;
}

// When A awaits B, A suspends with Kind::Child, the loop turns and B runs to its first wait. When
// a later call finishes B, B is unlinked and freed, and A resumes at once. On false the callers
// use Kill to free what is left.
bool RoutineScheduler::Drive(Entry& e) {
    e.running = true;
    for (;;) {
        Routine::Handle h = Deepest(e.root);
        h.resume();
        // The body stopped its own entry. Kill left the frames in place because running was set;
        // the caller's second Kill frees them.
        if (e.stopped) break;
        if (h.done()) {
            Routine::Handle parent = h.promise().parent;
            if (!parent) {
                e.running = false;
                return false;
            }
            parent.promise().child = {};
            h.destroy();
            continue;  // the waiting parent carries on in the same frame
        }
        if (h.promise().wait.kind == WaitSpec::Kind::Child) continue;  // run the new child to its first wait
        break;
    }
    e.running = false;
    return !e.stopped;
}

// Destroying a coroutine that is not suspended is undefined, hence the early return. A repeated
// call is harmless, as the exchange empties root.
void RoutineScheduler::Kill(Entry& e) {
    e.stopped = true;
    if (e.running) return;  // freed once its body returns control
    if (e.root) Routine::DestroyChain(std::exchange(e.root, {}));
}

bool RoutineScheduler::Ready(const WaitSpec& w, int phase) const {
    const Clock& c = Engine::Current().clock();
    using K = WaitSpec::Kind;
    const int after = static_cast<int>(FramePhase::Update);
    switch (w.kind) {
        // A wait begun in frame 7 during Update ends at the end of frame 7; one begun in the
        // end-of-frame phase itself waits for frame 8.
        case K::EndOfFrame:
            return phase == static_cast<int>(FramePhase::EndOfFrame) &&
                   (w.frame < c.frameCount || w.phase < static_cast<int>(FramePhase::EndOfFrame));
        case K::FixedUpdate:
            return phase == static_cast<int>(FramePhase::Physics) && c.physicsSteps > w.step;
        default:
            break;
    }
    // The strict frame test makes a wait begun during this frame sit out its Update pass, even if
    // its predicate already holds.
    if (phase != after || w.frame >= c.frameCount) return false;
    switch (w.kind) {
        case K::NextFrame:
            return true;
        case K::Seconds:
            // Ten deltas of 0.1 sum to 0.9999999999999999 in double; the slack lets a wait until
            // 1.0 end there, not a frame later.
            return c.time + kTimeSlack >= w.until;
        case K::Realtime:
            return c.realtime + kTimeSlack >= w.until;
        case K::Until:
            return !w.predicate || w.predicate();
        case K::While:
            return !w.predicate || !w.predicate();
        default:
            return false;
    }
}

// Bodies may start or stop routines while this loop runs, so entries are heap-allocated, walked by
// index and not erased until the outermost pass ends.
void RoutineScheduler::Resume(int phase) {
    ++resumeDepth_;
    size_t n = entries_.size();  // routines started now wait at least until the next pass
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.running) continue;
        auto owner = e.ownerToken.lock();
        if (!owner || !owner->alive) {
            Kill(e);
            continue;
        }
        if (!Ready(Deepest(e.root).promise().wait, phase)) continue;
        if (!Drive(e)) Kill(e);
    }
    --resumeDepth_;
    Compact();
}

void RoutineScheduler::ResumeAfterUpdate() {
    Resume(static_cast<int>(FramePhase::Update));
}
void RoutineScheduler::ResumeAfterFixedStep() {
    Resume(static_cast<int>(FramePhase::Physics));
}
void RoutineScheduler::ResumeEndOfFrame() {
    Resume(static_cast<int>(FramePhase::EndOfFrame));
}

void RoutineScheduler::Compact() {
    if (resumeDepth_ > 0) return;
    // An entry holds a raw handle, which frees nothing by itself, so leftover frames are destroyed
    // before the erase.
    for (auto& e : entries_)
        if (e->stopped && !e->running && e->root) Routine::DestroyChain(std::exchange(e->root, {}));
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id && !e->stopped) Kill(*e);
}
void RoutineScheduler::StopNamed(const Component* owner, const std::string& name) {
    for (auto& e : entries_)
        if (e->owner == owner && e->name == name && !e->stopped) Kill(*e);
}
void RoutineScheduler::StopOwner(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner && !e->stopped) Kill(*e);
}
// The token is tested first because owner is a raw pointer that may dangle. Entries with a dead
// owner are stopped too, whatever object was asked for.
void RoutineScheduler::StopObject(const GameObject* go) {
    for (auto& e : entries_) {
        if (e->stopped) continue;
        auto t = e->ownerToken.lock();
        if (!t || !t->alive || e->owner->gameObject() == go) Kill(*e);
    }
}
void RoutineScheduler::StopEverything() {
    for (auto& e : entries_) Kill(*e);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](auto& e) { return e->id == handle.id && !e->stopped; });
}
bool RoutineScheduler::IsRunning(const Component* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](auto& e) { return e->owner == owner && e->name == name && !e->stopped; });
}
size_t RoutineScheduler::runningCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

// ---------------------------------------------------------------------------------------------------------

void RoutineScheduler::Invoke(Component* owner, const std::string& name, double delay, double period,
                              std::function<void()> fn) {
    auto e = std::make_unique<InvokeEntry>();
    e->owner = owner;
    e->ownerToken = owner->token();
    e->name = name;
    e->due = Engine::Current().clock().time + std::max(0.0, delay);
    e->period = period;
    e->fn = std::move(fn);
    invokes_.push_back(std::move(e));
}

// A null name cancels all calls of the owner. Entries are marked, not erased, because a callback
// may call this while RunInvokes walks the list.
void RoutineScheduler::CancelInvoke(const Component* owner, const std::string* name) {
    for (auto& e : invokes_)
        if (e->owner == owner && (!name || e->name == *name)) e->cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](auto& e) {
        auto t = e->ownerToken.lock();
        return e->owner == owner && e->name == name && !e->cancelled && t && t->alive;
    });
}

void RoutineScheduler::RunInvokes() {
    double now = Engine::Current().clock().time;
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        InvokeEntry& e = *invokes_[i];
        auto t = e.ownerToken.lock();
        if (!t || !t->alive) e.cancelled = true;
        if (e.cancelled || now + kTimeSlack < e.due) continue;
        // Rescheduling from the old due time keeps lateness from adding up: due 2.0 with period
        // 0.5, run at 2.1, is next due at 2.5. A one-shot call is marked before it runs, so
        // IsInvoking is already false for that entry inside its callback.
        if (e.period > 0)
            e.due += e.period;
        else
            e.cancelled = true;
        auto fn = e.fn;  // the call may cancel (and so reset) its own entry
        fn();
    }
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
}
