// Small value types of the engine: vectors, colours, rectangles and the float helpers game code leans on.
// Units: world units for positions, degrees for angles, colour channels in [0, 1].
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Epsilon = 1e-6f;
inline constexpr float Infinity = INFINITY;

// NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
// t is held to [0, 1], so the result stays between the ends: Lerp(10, 20, 1.5) gives 20.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends would divide by zero, so they give 0. The ends may run downwards: InverseLerp(20, 10,
// 15) is -5 / -10 = 0.5.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}
// The tolerance grows with the larger magnitude but never drops below 8e-6, which rules for values
// under 8. Around 1000 it is about 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Returning the target itself avoids overshoot and rounding leftovers: steps of 3 from 0 to 10
    // go 3, 6, 9, 10.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Wraps t into [0, length]; length must be positive. floor rather than truncation makes negatives
// wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches results that rounding
// pushes just outside the range.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}
// Folds a wrap of twice the length back on itself, so the value rises to length and falls again:
// PingPong(3, 2) wraps to 3 in a cycle of 4, then gives 2 - |3 - 2| = 1.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
// Shortest signed difference between two angles, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    // The wrapped difference is never negative, so the long way round becomes a negative short
    // one: from 10 to 350 gives 340, then -20.
    if (d > 180.f) d -= 360.f;
    return d;
}
// Takes the shorter way round and does not wrap the result: halfway from 350 to 10 is 360, not 0
// or 180.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) {
    return v >= 0.f ? 1.f : -1.f;
}
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The value must fit in an int.
inline int RoundToInt(float v) {
    return static_cast<int>(std::lround(v));
}
// A bare cast would truncate towards zero; floor takes -0.5 to -1, so cells below zero keep the
// same width as the others.
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Vectors of length 1e-5 or less become zero instead of being divided by a tiny or zero
    // length, so callers can't count on a unit result.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2&) const = default;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        Vector2 d = target - cur;
        float m = d.magnitude();
        // The zero test matters when maxDelta is negative: the first test then fails even at the
        // target, and d / m would be 0 / 0.
        if (m <= maxDelta || m == 0.f) return target;
        // d / m is the unit direction: from (0, 0) towards (3, 4) with maxDelta 1, m is 5 and the
        // step is (0.6, 0.8).
        return cur + d / m * maxDelta;
    }
    // Unsigned angle between two directions, degrees in [0, 180].
    static float Angle(Vector2 a, Vector2 b) {
        float den = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        // A zero or nearly zero vector has no usable direction, so the angle is reported as 0
        // rather than dividing by den.
        if (den < 1e-15f) return 0.f;
        // Rounding can push the quotient slightly past 1 for parallel vectors, where acos would
        // return NaN; hence the clamp.
        return std::acos(Mathf::Clamp(Dot(a, b) / den, -1.f, 1.f)) * Mathf::Rad2Deg;
    }
    // Signed angle from a to b, degrees in [-180, 180], counter-clockwise positive.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // The sign comes from the 2D cross product: from right to up it is 1 * 1 - 0 * 0 = 1,
        // giving +90. An exact zero counts as positive, so exactly opposite vectors such as right
        // and left give +180.
        float s = (a.x * b.y - a.y * b.x) >= 0.f ? 1.f : -1.f;
        return Angle(a, b) * s;
    }
    // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must have unit length, or the bounce is scaled wrongly. For dir (1, -1) and
    // normal (0, 1) the dot product is -1, so the result is (1, 1).
    static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2.f * Dot(dir, normal)); }
};
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: mirrors the engine the game expects
    // Implicit, and it drops z, so a Vector3 handed to a Vector2 function is measured in the plane
    // only.
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    // Counts z, so two points at the same x and y but different depths are still apart.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // As in Vector2, the zero test guards the division below when maxDelta is negative.
        if (m <= maxDelta || m == 0.f) return target;
        return cur + d / m * maxDelta;
    }
};
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// The operators do not clamp, so sums and scaled colours can leave [0, 1] until Color32 converts
// them. The default is opaque black.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 0xRRGGBB (opaque) or 0xRRGGBBAA when withAlpha.
    static constexpr Color Hex(uint32_t v, bool withAlpha = false) {
        // The flag decides how the same number is split: 0xFF800040 with alpha is red 1, green 128
        // / 255, blue 0 and alpha 64 / 255. Without it the top byte is ignored.
        if (withAlpha)
            return {((v >> 24) & 255) / 255.f, ((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f,
                    (v & 255) / 255.f};
        return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, 1.f};
    }
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the other channels, so halving opaque white also makes it half
    // transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// 8-bit RGBA, the texel format of textures.
struct Color32 {
    // The default is fully transparent, unlike Color, whose alpha starts at 1.
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c)  // NOLINT: implicit like the engine the game expects
        : r(To8(c.r)), g(To8(c.g)), b(To8(c.b)), a(To8(c.a)) {}
    operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr bool operator==(const Color32&) const = default;
    constexpr bool IsClear() const { return r == 0 && g == 0 && b == 0 && a == 0; }

  private:
    // Clamping first keeps out-of-range channels from wrapping round in a byte. Rounding to
    // nearest, rather than truncating, lets a byte survive the trip to Color and back; 0.5 becomes
    // 127.5 and then 128.
    static uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    // The low edges are inside and the high edges outside, so a point on the border between two
    // adjoining rectangles belongs to just one of them. A rectangle of zero width or height
    // contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // The comparisons are strict, so rectangles that merely touch do not overlap: x ranges 0 to 2
    // and 2 to 4 are apart.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // Scales first, then turns, then moves. With s (2, 2), 90 degrees and t (5, 0), the point (1,
    // 0) goes to (2, 0), (0, 2) and finally (5, 2).
    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s) {
        // Most transforms are not turned: cos and sin of a zero (of either sign) are exactly 1 and it.
        float r = degrees * Mathf::Deg2Rad, cs = r == 0.f ? 1.f : std::cos(r),
              sn = r == 0.f ? r : std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right-hand map is applied first, so a parent's matrix goes on the left of its child's.
    // Swapping the operands changes the result.
    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as suits directions and offsets, which have no position.
    Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Matrix2D Inverse() const {
        float det = Determinant();
        // A flattened map, such as one with a zero scale on either axis, has no inverse; the
        // identity is returned, so a caller who must tell the cases apart has to check Determinant
        // itself.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone through the inverted linear part. With scale 2 and tx 5, ia is
        // 0.5 and the new tx is -2.5, so x = 5 maps back to 2.5 - 2.5 = 0.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};
