/*
 * Builds a timeline of tweens and callbacks and plays it back. Place takes a tween out of the
 * tween system and makes the sequence its owner, while duration_ grows to the latest end. During
 * play, Render gets the playhead from Timeline, and RenderRange carries the items from the last
 * playhead to the new one. lastLoop_ and lastPos_ hold that state between updates, and Rewind
 * resets both.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace {
// Keeps rounding from skipping a callback or running it twice: with a start of 0.3, a playhead at
// 0.299995 already runs it, and the next step from there does not.
constexpr float kTimeSlack = 1e-5f;
}

Sequence::Sequence() : Tween(nullptr, 0.f, Ease::Linear) {}

Sequence* Sequence::Create() {
    return static_cast<Sequence*>(TweenSystem::Current().Add(std::unique_ptr<Sequence>(new Sequence())));
}

// Growing items_ while RenderRange walks it would invalidate the iterators, so building ends once
// the sequence has started.
bool Sequence::CanAdd() const {
    if (started_ || killed_) {
        Log::Warning("Sequence: nothing can be added once it has started or been killed");
        return false;
    }
    return true;
}

Sequence* Sequence::Place(float atTime, Tween* tween) {
    if (!CanAdd()) return this;
    if (!tween || tween == this || tween->nested_ || tween->started_ || tween->killed_) {
        Log::Warning("Sequence: only a new tween that is in no other sequence can be added");
        return this;
    }
    // From here `owned` alone keeps the tween alive until it moves into items_.
    std::unique_ptr<Tween> owned = TweenSystem::Current().Release(tween);
    if (!owned) {
        Log::Warning("Sequence: the tween belongs to another engine");
        return this;
    }
    // Has to come before FullDuration below, which needs a finite number of loops.
    if (tween->loops_ < 0) {
        Log::Warning("Sequence: a tween looping forever plays one loop inside a sequence");
        tween->loops_ = 1;
    }
    if (tween->speedBased_) {
        Log::Warning("Sequence: speed-based timing is ignored inside a sequence");
        tween->speedBased_ = false;
    }
    tween->nested_ = true;
    float start = std::max(0.f, atTime);
    duration_ = std::max(duration_, start + tween->FullDuration());
    lastStart_ = start;
    items_.push_back({start, std::move(owned), {}});
    return this;
}

Sequence* Sequence::Append(Tween* tween) {
    return Place(duration_, tween);
}
Sequence* Sequence::Join(Tween* tween) {
    return Place(lastStart_, tween);
}
Sequence* Sequence::Insert(float atTime, Tween* tween) {
    return Place(atTime, tween);
}

Sequence* Sequence::AppendInterval(float seconds) {
    if (CanAdd()) duration_ += std::max(0.f, seconds);
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    if (!CanAdd()) return this;
    seconds = std::max(0.f, seconds);
    for (auto& item : items_) item.start += seconds;
    // Moved along with the items, so that a later Join still lines up with the last tween.
    lastStart_ += seconds;
    duration_ += seconds;
    return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence* Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (!CanAdd() || !callback) return this;
    float start = std::max(0.f, atTime);
    duration_ = std::max(duration_, start);
    items_.push_back({start, nullptr, std::move(callback)});
    return this;
}

Tween* Sequence::From(bool) {
    Log::Warning("Sequence: From is not available on a sequence");
    return this;
}

// Yoyo mirrors odd loops before the ease: with duration 2 and Linear, position 0.5 in loop 1 gives
// 1 - 0.25 = 0.75, shown at 1.5. A zero duration gives 0 instead of dividing by it.
float Sequence::Timeline(int loop, float position) const {
    if (duration_ <= 0.f) return 0.f;
    float p = position / duration_;
    if (loopType_ == LoopType::Yoyo && (loop & 1)) p = 1.f - p;
    return Easing::Evaluate(ease_, p) * duration_;
}

void Sequence::Render(int loop, float position) {
    float target = Timeline(loop, position);
    // Finish each loop passed since the last update before starting the next one.
    while (lastLoop_ < loop) {
        float end = Timeline(lastLoop_, duration_);
        RenderRange(lastPos_, end);
        if (killed_) return;
        ++lastLoop_;
        if (loopType_ == LoopType::Yoyo) {
            // The next loop runs back from this point, so a callback at the turn does not run a
            // second time.
            lastPos_ = end;
        } else {
            RewindItems();
            // Lower than any start time, which Place and InsertCallback hold at 0 or more, so
            // callbacks at 0 run again.
            lastPos_ = -1.f;
        }
    }
    RenderRange(lastPos_, target);
    lastPos_ = target;
}

void Sequence::RenderRange(float from, float to) {
    bool forward = to >= from;
    // Items may not be added while this runs (the sequence has started), so indices are stable.
    for (auto& item : items_) {
        if (item.tween) {
            // A tween gets its own local time, negative while the playhead is before its start;
            // only callbacks need `from`.
            item.tween->Goto(static_cast<double>(to) - item.start);
        } else {
            bool passed = forward ? (from + kTimeSlack < item.start && item.start <= to + kTimeSlack)
                                  : (to - kTimeSlack <= item.start && item.start < from - kTimeSlack);
            if (passed) item.callback();
        }
        if (killed_) return;
    }
}

void Sequence::RewindItems() {
    // Latest added first, so that the earliest tween's start value is what stays.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween) items_[i].tween->RewindSafely();
}

void Sequence::Rewind() {
    RewindItems();
    lastLoop_ = 0;
    lastPos_ = -1.f;
    completed_ = false;
    atStart_ = true;
}
