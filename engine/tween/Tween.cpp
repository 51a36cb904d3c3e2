/*
 * Runs the life of one tween and hands its registration to the tween system. Advance adds frame
 * time to elapsed_, Goto turns that into a loop and a position, and the derived class's Render
 * writes the value. Start values are read once, through EnsureStarted, which has to run before
 * duration_ is used. Finish writes the end value and calls the closing callbacks. Killing only
 * sets flags, so callbacks may kill the tween that is calling them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace {
constexpr double kTimeSlack = 1e-6;  // absorbs the rounding of summed frame deltas
}

// A negative duration becomes 0, which Goto finishes on the first update past the delay. The
// target's address is kept only for comparison; its token tells whether it still lives.
Tween::Tween(const Object* target, float duration, Ease ease)
    : duration_(std::max(0.f, duration)), ease_(ease), token_(std::make_shared<LifeToken>()) {
    if (target) {
        target_ = target->token();
        targetKey_ = target;
        hasTarget_ = true;
    }
}

// Covers tweens destroyed without being killed: a holder of the token still sees it dead.
Tween::~Tween() {
    token_->alive = false;
}

template <TweenValue T>
Tween* Tween::To(const Object* target, std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return ValueTween<T>::Make(target, false, std::move(getter), std::move(setter), endValue, duration);
}

template <TweenValue T>
Tween* Tween::ToBlendable(const Object* target, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    auto* t = ValueTween<T>::Make(target, false, std::move(getter), std::move(setter), endValue, duration);
    t->SetBlendable();
    return t;
}

// The template bodies live in this file, so a new value type needs a line here as well as in
// TweenValue, or callers fail to link.
#define PK_TWEEN_VALUE(T)                                                                               \
    template Tween* Tween::To<T>(const Object*, std::function<T()>, std::function<void(T)>, T, float);  \
    template Tween* Tween::ToBlendable<T>(const Object*, std::function<T()>, std::function<void(T)>, T, \
                                          float);
PK_TWEEN_VALUE(float)
PK_TWEEN_VALUE(int)
PK_TWEEN_VALUE(Vector2)
PK_TWEEN_VALUE(Vector3)
PK_TWEEN_VALUE(Color)
#undef PK_TWEEN_VALUE

Tween* Tween::Count(const Object* target, int from, int to, float duration, std::function<void(int)> write) {
    return To<int>(
        target, [from] { return from; }, std::move(write), to, duration);
}

int Tween::Kill(const Object* target, bool complete) {
    return TweenSystem::Current().Kill(target, complete);
}
int Tween::KillAll(bool complete) {
    return TweenSystem::Current().KillAll(complete);
}

Tween* Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return this;
}
Tween* Tween::SetEase(Ease ease) {
    ease_ = ease;
    return this;
}
Tween* Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return this;
}
Tween* Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return this;
}
Tween* Tween::SetRelative(bool relative) {
    relative_ = relative;
    return this;
}
Tween* Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return this;
}
Tween* Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return this;
}
Tween* Tween::From(bool) {
    Log::Warning("Tween: From is not available here");
    return this;
}
Tween* Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return this;
}
Tween* Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return this;
}
Tween* Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return this;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Complete has to come before Silence, since it returns at once on a killed tween.
    if (complete && !nested_) Complete();
    Silence();
}

void Tween::Pause() {
    if (!WarnIfNested("Pause")) playing_ = false;
}
void Tween::Play() {
    if (!WarnIfNested("Play")) playing_ = true;
}

void Tween::Restart() {
    if (killed_ || WarnIfNested("Restart")) return;
    RewindSafely();
    if (killed_) return;
    elapsed_ = 0;
    completed_ = false;
    playing_ = true;
}

void Tween::Rewind() {
    // Calls Render directly, so no callback fires. started_ stays set: a replay keeps the start
    // values already read and does not repeat OnStart.
    Render(0, 0.f);
    completed_ = false;
    atStart_ = true;
}

void Tween::RewindSafely() {
    if (killed_ || !started_) return;
    if (TargetDead()) {
        Silence();
        return;
    }
    Rewind();
}

bool Tween::TargetDead() const {
    if (!hasTarget_) return false;
    auto t = target_.lock();
    return !t || !t->alive;
}

void Tween::Silence() {
    killed_ = true;
    token_->alive = false;
}

bool Tween::WarnIfNested(const char* what) const {
    if (!nested_) return false;
    Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence");
    return true;
}

bool Tween::EnsureStarted() {
    if (started_) return true;
    // Set before Startup and the callback, so a call back into this tween from OnStart cannot
    // start it twice.
    started_ = true;
    Startup();
    if (onStart_) onStart_();
    return !killed_;
}

void Tween::Finish(int lastLoop) {
    Render(lastLoop, duration_);
    atStart_ = false;
    // Set before the callbacks, so Kill(true) from inside one does not finish the tween again.
    completed_ = true;
    if (onUpdate_) {
        onUpdate_();
        if (killed_) return;
    }
    if (onComplete_) onComplete_();
}

void Tween::Goto(double time) {
    if (killed_) return;
    if (TargetDead()) {
        Silence();
        return;
    }
    if (time + kTimeSlack < delay_) {
        // atStart_ limits this to one rewind when the playhead moves back into the delay.
        if (started_ && !atStart_) Rewind();
        return;
    }
    if (!EnsureStarted()) return;
    double local = std::max(0.0, time - delay_);
    bool forever = loops_ < 0;
    // With duration 0.5 and 3 loops, local 1.5 ends in Finish(2). Zero durations end here too,
    // even when looping forever, which keeps the division below valid.
    if (duration_ <= 0.f || (!forever && local + kTimeSlack >= static_cast<double>(duration_) * loops_)) {
        if (!completed_) Finish(forever ? 0 : loops_ - 1);
        return;
    }
    completed_ = false;
    // With duration 0.5, local 1.2 gives loop 2, position 0.2. At 0.9999995 the slack already
    // picks loop 2, and the clamp lifts the slightly negative position to 0.
    int loop = static_cast<int>(std::floor((local + kTimeSlack) / duration_));
    if (!forever) loop = std::min(loop, loops_ - 1);
    float position =
        std::clamp(static_cast<float>(local - static_cast<double>(loop) * duration_), 0.f, duration_);
    Render(loop, position);
    atStart_ = false;
    if (onUpdate_) onUpdate_();
}

void Tween::Advance(float dt) {
    if (killed_) return;
    if (TargetDead()) {
        Silence();
        return;
    }
    if (!playing_ || completed_) return;
    elapsed_ += dt;
    Goto(elapsed_);
    // Tests completed_ again because OnComplete may have called Restart, which clears it and keeps
    // the tween alive.
    if (!killed_ && completed_ && autoKill_) Silence();
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    if (TargetDead()) {
        Silence();
        return;
    }
    // Skips any delay left. Startup may replace duration_ for speed-based tweens, so it precedes
    // CurrentLoop.
    if (!EnsureStarted()) return;
    Finish(loops_ < 0 ? CurrentLoop() : loops_ - 1);
}

float Tween::FullDuration() const {
    // The delay counts once: 0.2 plus 3 loops of 0.5 gives 1.7.
    return delay_ + duration_ * static_cast<float>(std::max(1, loops_));
}

int Tween::CurrentLoop() const {
    double local = elapsed_ - delay_;
    if (duration_ <= 0.f || local <= 0) return 0;
    return static_cast<int>(std::floor((local + kTimeSlack) / duration_));
}
