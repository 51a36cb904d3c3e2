/*
 * Builds the tweens that move, scale, rotate, punch and shake a Transform. Each DO function picks
 * a property and hands a getter and setter for it to a ValueTween. Plain tweens go through Make,
 * directly or by way of MakeVector and MakeAxis, and run to an end value. Punches and shakes
 * attach a TweenPath instead, whose Offset gives a displacement that is zero at both ends. Swings
 * turns vibrato and duration into the number of swings for both kinds of path.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValueTween.h"

namespace {
// T cannot be deduced from a lambda passed as std::function, so callers name it, as in
// Make<float>. It returns a plain Tween, so code that must call SetPath uses ValueTween<T>::Make
// itself.
template <class T>
Tween* Make(Transform* t, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return ValueTween<T>::Make(t, true, std::move(get), std::move(set), end, duration);
}

// A vector property of a transform, as its getter and setter.
struct VectorProperty {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};
// Member pointers let one MakeVector and one MakeAxis serve all three properties; a further
// Vector3 property needs just another line here.
constexpr VectorProperty kPosition{&Transform::position, &Transform::SetPosition};
constexpr VectorProperty kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr VectorProperty kLocalScale{&Transform::localScale, &Transform::SetLocalScale};

// The lambdas outlive this call, so they copy `t` and `p` rather than refer to them. They do not
// own the transform.
Tween* MakeVector(Transform* t, VectorProperty p, Vector3 end, float duration) {
    return Make<Vector3>(
        t, [t, p] { return (t->*p.get)(); }, [t, p](Vector3 v) { (t->*p.set)(v); }, end, duration);
}

// One axis of a vector property; the other axes are kept as they are at each write.
enum class Axis { X, Y };
// Reading the whole vector again at each write lets an X and a Y tween run on one property at the
// same time. Keeping a vector from the start would make each undo the other's axis.
Tween* MakeAxis(Transform* t, VectorProperty p, Axis axis, float end, float duration) {
    return Make<float>(
        t,
        [t, p, axis] {
            Vector3 v = (t->*p.get)();
            return axis == Axis::X ? v.x : v.y;
        },
        [t, p, axis](float value) {
            Vector3 v = (t->*p.get)();
            (axis == Axis::X ? v.x : v.y) = value;
            (t->*p.set)(v);
        },
        end, duration);
}

// Vibrato counts swings per second: 10 over 0.25 s is 2.5, which lround takes to 3. The floor of 1
// keeps a very short tween or a zero vibrato from having no swing at all.
int Swings(int vibrato, float duration) {
    return std::max(1, static_cast<int>(std::lround(vibrato * duration)));
}

// A sine that fades linearly to nothing. It holds no random state, so the same p gives the same
// offset on each loop.
template <class T>
class PunchPath final : public TweenPath<T> {
  public:
    PunchPath(T punch, int cycles, float elasticity)
        : punch_(punch), cycles_(cycles), elasticity_(Mathf::Clamp01(elasticity)) {}
    T Offset(float p) const override {
        if (p <= 0.f || p >= 1.f) return T{};
        // With 2 cycles, p = 0.125 is the first crest: the wave is 1 and the fade 0.875, so the
        // offset is 0.875 of the punch.
        float wave = std::sin(2.f * Mathf::PI * static_cast<float>(cycles_) * p);
        // Elasticity shrinks only the swing to the far side: 0 removes it, 1 leaves it as strong
        // as the forward one.
        if (wave < 0.f) wave *= elasticity_;
        return TweenMath<T>::Scale(punch_, wave * (1.f - p));
    }

  private:
    T punch_;
    int cycles_;
    float elasticity_;
};

// A path through random points around zero, joined by straight lines. Prepare draws the points and
// Offset only reads them, so the shake stays the same until Prepare runs again.
class ShakePath final : public TweenPath<Vector3> {
  public:
    // At least two segments are needed: with one, both keys would be the zero ends and nothing
    // would move.
    ShakePath(Vector3 strength, int segments, float randomness, bool fadeOut)
        : strength_(strength), segments_(std::max(2, segments)), randomness_(randomness), fadeOut_(fadeOut) {}
    void Prepare() override {
        // One key more than segments. The first and last stay zero because the loop below fills
        // only those between, so the shake starts and ends without a displacement.
        keys_.assign(segments_ + 1, Vector3{});
        float angle = Random::Range(0.f, 360.f);
        for (int i = 1; i < segments_; ++i) {
            // Turning about half a circle each time throws the next point to the opposite side.
            // With randomness 0 the points alternate along a single line; larger values, in
            // degrees, spread them.
            if (i > 1) angle += 180.f + Random::Range(-randomness_, randomness_);
            // With 4 segments the three inner keys are scaled by 0.75, 0.5 and 0.25.
            float fade = fadeOut_ ? 1.f - static_cast<float>(i) / segments_ : 1.f;
            float r = angle * Mathf::Deg2Rad;
            // The z strength is not used; a shake stays in the xy plane.
            keys_[i] = {std::cos(r) * strength_.x * fade, std::sin(r) * strength_.y * fade, 0.f};
        }
    }
    Vector3 Offset(float p) const override {
        // No keys exist before Prepare has run.
        if (keys_.empty()) return {};
        float x = Mathf::Clamp01(p) * segments_;
        // At p = 1, x equals segments_, and without this limit keys_[i + 1] would be past the end.
        // With 4 segments, p = 0.625 gives x = 2.5, halfway between keys 2 and 3.
        int i = std::min(static_cast<int>(x), segments_ - 1);
        return keys_[i] + (keys_[i + 1] - keys_[i]) * (x - i);
    }

  private:
    Vector3 strength_;
    int segments_;
    float randomness_;
    bool fadeOut_;
    std::vector<Vector3> keys_;
};

// A punch or shake over a vector property; `snap` rounds every written value to whole units.
Tween* MakeVectorPath(Transform* t, VectorProperty p, std::unique_ptr<TweenPath<Vector3>> path,
                      float duration, bool snap = false) {
    auto* tween = ValueTween<Vector3>::Make(
        t, true, [t, p] { return (t->*p.get)(); },
        [t, p, snap](Vector3 v) {
            // Rounding happens on the way out only; the getter still returns the property as it
            // is.
            if (snap) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
            (t->*p.set)(v);
        },
        Vector3{}, duration, Ease::Linear);
    tween->SetPath(std::move(path));
    return tween;
}
}  // namespace

Tween* DOMove(Transform* t, Vector3 end, float duration) {
    return MakeVector(t, kPosition, end, duration);
}
Tween* DOMoveX(Transform* t, float x, float duration) {
    return MakeAxis(t, kPosition, Axis::X, x, duration);
}
Tween* DOMoveY(Transform* t, float y, float duration) {
    return MakeAxis(t, kPosition, Axis::Y, y, duration);
}
Tween* DOLocalMove(Transform* t, Vector3 end, float duration) {
    return MakeVector(t, kLocalPosition, end, duration);
}
Tween* DOLocalMoveX(Transform* t, float x, float duration) {
    return MakeAxis(t, kLocalPosition, Axis::X, x, duration);
}
Tween* DOLocalMoveY(Transform* t, float y, float duration) {
    return MakeAxis(t, kLocalPosition, Axis::Y, y, duration);
}

Tween* DOScale(Transform* t, Vector3 end, float duration) {
    return MakeVector(t, kLocalScale, end, duration);
}
// Uniform on all three axes, z included.
Tween* DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vector3{end, end, end}, duration);
}
Tween* DOScaleX(Transform* t, float x, float duration) {
    return MakeAxis(t, kLocalScale, Axis::X, x, duration);
}
Tween* DOScaleY(Transform* t, float y, float duration) {
    return MakeAxis(t, kLocalScale, Axis::Y, y, duration);
}

// A rotation is a single float, so it goes to Make<float> directly instead of through a
// VectorProperty.
Tween* DORotate(Transform* t, float degrees, float duration) {
    return Make<float>(
        t, [t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); }, degrees, duration);
}
Tween* DOLocalRotate(Transform* t, float degrees, float duration) {
    return Make<float>(
        t, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, degrees, duration);
}

Tween* DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakeVectorPath(t, kLocalPosition,
                          std::make_unique<PunchPath<Vector3>>(punch, Swings(vibrato, duration), elasticity),
                          duration);
}
Tween* DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakeVectorPath(t, kLocalScale,
                          std::make_unique<PunchPath<Vector3>>(punch, Swings(vibrato, duration), elasticity),
                          duration);
}
// MakeVectorPath handles only Vector3, so the float tween and its path are put together here in
// the same way.
Tween* DOPunchRotation(Transform* t, float punch, float duration, int vibrato, float elasticity) {
    auto* tween = ValueTween<float>::Make(
        t, true, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, 0.f, duration,
        Ease::Linear);
    tween->SetPath(std::make_unique<PunchPath<float>>(punch, Swings(vibrato, duration), elasticity));
    return tween;
}

// Swings gives the number of segments here, not full waves: vibrato 10 over 0.5 s makes 5
// segments, with 4 random points between the zero ends.
Tween* DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut) {
    return MakeVectorPath(
        t, kLocalPosition,
        std::make_unique<ShakePath>(strength, Swings(vibrato, duration), randomness, fadeOut), duration,
        snapping);
}
Tween* DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut) {
    return DOShakePosition(t, duration, Vector3{strength, strength, 0.f}, vibrato, randomness, snapping,
                           fadeOut);
}
Tween* DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return MakeVectorPath(
        t, kLocalScale, std::make_unique<ShakePath>(strength, Swings(vibrato, duration), randomness, fadeOut),
        duration);
}
// One strength for x and y does not keep the scale uniform, since ShakePath moves x by the cosine
// and y by the sine of the same angle.
Tween* DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return DOShakeScale(t, duration, Vector3{strength, strength, 0.f}, vibrato, randomness, fadeOut);
}
