// ValueTween<T>: the tween behind To, ToBlendable, Count and the transform kinds: a value of type T read and
// written through a getter and a setter, moving from its start by a change, or (punch, shake) along a path
// of offsets that starts and ends at the start value. Internal to engine/tween; game code uses the
// factories of Tween.h and TransformTweens.h.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

// Arithmetic on the tweenable types (colours have no subtraction of their own).
template <class T>
struct TweenMath {
    static T Add(T a, T b) { return a + b; }
    static T Sub(T a, T b) { return a - b; }
    static T Scale(T a, double s) { return a * static_cast<float>(s); }
    static float Distance(T change) { return change.magnitude(); }
};
template <>
struct TweenMath<float> {
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, double s) { return static_cast<float>(a * s); }
    static float Distance(float change) { return std::fabs(change); }
};
template <>
struct TweenMath<int> {
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, double s) { return static_cast<int>(std::lround(a * s)); }
    static float Distance(int change) { return static_cast<float>(std::abs(change)); }
};
template <>
struct TweenMath<Color> {
    static Color Add(Color a, Color b) { return a + b; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(Color a, double s) { return a * static_cast<float>(s); }
    static float Distance(Color c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }
};

// Offsets from the start value along a punch or a shake; progress p runs 0..1 and the offset is zero at both
// ends.
template <class T>
class TweenPath {
  public:
    virtual ~TweenPath() = default;
    // Called when the tween starts (a shake draws its directions here).
    virtual void Prepare() {}
    virtual T Offset(float p) const = 0;
};

template <class T>
class ValueTween final : public Tween {
  public:
    using M = TweenMath<T>;

    ValueTween(const Object* target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
               float duration, Ease ease)
        : Tween(target, duration, ease), get_(std::move(getter)), set_(std::move(setter)), end_(endValue) {}

    // Registers a new tween with the system. With `needsTarget`, a null target gives a tween that is already
    // dead (its options can still be chained) instead of one that would write through a null pointer.
    static ValueTween* Make(const Object* target, bool needsTarget, std::function<T()> getter,
                            std::function<void(T)> setter, T endValue, float duration,
                            Ease ease = Ease::OutQuad) {
        auto t = std::make_unique<ValueTween>(target, std::move(getter), std::move(setter), endValue,
                                              duration, ease);
        if (needsTarget && !target) {
            Log::Warning("Tween: no target to animate");
            t->Silence();
        } else if (!t->get_ || !t->set_) {
            Log::Warning("Tween: missing getter or setter");
            t->Silence();
        }
        return static_cast<ValueTween*>(TweenSystem::Current().Add(std::move(t)));
    }

    void SetBlendable() { blendable_ = true; }
    void SetPath(std::unique_ptr<TweenPath<T>> path) { path_ = std::move(path); }

    Tween* From(bool relative) override {
        if (killed_ || TargetDead()) return this;
        if (started_ || path_) {
            Log::Warning("Tween: From ignored (already started, or a punch or shake)");
            return this;
        }
        T current = get_();
        from_ = relative ? M::Add(current, end_) : end_;
        end_ = current;
        isFrom_ = true;
        relative_ = false;
        set_(from_);
        return this;
    }

  protected:
    void Startup() override {
        if (isFrom_) {
            start_ = from_;
            change_ = M::Sub(end_, from_);
        } else {
            start_ = get_();
            change_ = relative_ ? end_ : M::Sub(end_, start_);
        }
        if (speedBased_ && !path_) {
            float speed = duration_;
            duration_ = speed > 0.f ? M::Distance(change_) / speed : 0.f;
        }
        last_ = start_;
        if (path_) path_->Prepare();
    }

    void Render(int loop, float position) override {
        float p = duration_ > 0.f ? Mathf::Clamp01(position / duration_) : 1.f;
        if (loopType_ == LoopType::Yoyo && (loop & 1)) p = 1.f - p;
        double e = Easing::Evaluate(ease_, p);
        T value;
        if (path_) {
            value = M::Add(start_, path_->Offset(static_cast<float>(e)));
        } else {
            double k = e + (loopType_ == LoopType::Incremental ? loop : 0);
            value = M::Add(start_, M::Scale(change_, k));
        }
        if (blendable_) {
            set_(M::Add(get_(), M::Sub(value, last_)));
            last_ = value;
        } else {
            set_(value);
        }
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;  // the end value, or the offset when relative
    T from_{};
    bool isFrom_ = false;
    bool blendable_ = false;
    std::unique_ptr<TweenPath<T>> path_;
    T start_{}, change_{}, last_{};
};
