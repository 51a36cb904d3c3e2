#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/image/Image.h"

namespace {
// a × b / 255, rounded, for bytes.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}
inline uint32_t Byte(float v) {
    return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255.f));
}

struct Tint8 {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    uint32_t fr = 0, fg = 0, fb = 0;
    bool neutral() const {
        return r == 255 && g == 255 && b == 255 && a == 255 && fr == 0 && fg == 0 && fb == 0;
    }
};
Tint8 MakeTint(Color tint, Color flash) {
    return {Byte(tint.r),  Byte(tint.g),  Byte(tint.b), Byte(tint.a),
            Byte(flash.r), Byte(flash.g), Byte(flash.b)};
}

[[gnu::always_inline]] inline void Blend(Color32& d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 255) {
        d = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
        return;
    }
    const uint32_t ia = 255 - a;
    auto mix = [&](uint32_t s, uint32_t t) {
        uint32_t v = s * a + t * ia + 128;
        return static_cast<uint8_t>((v + (v >> 8)) >> 8);
    };
    d.r = mix(r, d.r);
    d.g = mix(g, d.g);
    d.b = mix(b, d.b);
    d.a = static_cast<uint8_t>(a + Mul255(d.a, ia));
}

template <typename Bool>
[[gnu::always_inline]] inline void Shade(Color32& d, Color32 t, const Tint8& k, Bool tinted) {
    if (t.a == 0) return;
    // An opaque texel untinted blends to itself: one word store instead of four bytes.
    if (!tinted && t.a == 255) {
        d = t;
        return;
    }
    uint32_t r = t.r, g = t.g, b = t.b, a = t.a;
    if (tinted) {
        r = std::min<uint32_t>(255, Mul255(r, k.r) + k.fr);
        g = std::min<uint32_t>(255, Mul255(g, k.g) + k.fg);
        b = std::min<uint32_t>(255, Mul255(b, k.b) + k.fb);
        a = Mul255(a, k.a);
        if (a == 0) return;
    }
    Blend(d, r, g, b, a);
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Everything about a quad that stays the same over its pixels.
struct Setup {
    const Color32* texels = nullptr;
    int texW = 1, texH = 1;
    int sx0 = 0, sx1 = 1, sy0 = 0, sy1 = 1;  // clamp range of the source, texels
    RectInt cover;                           // the texture's coverRect within the clamp range
    int64_t du = 0, dv = 0;                  // texel steps per pixel, 16.16
    // Texel coordinate (u, v) and the gradient parameter s as affine functions of the screen point.
    float ux = 0, uy = 0, u0 = 0, vx = 0, vy = 0, v0 = 0;
    float sxk = 0, syk = 0, s0 = 0;
    Tint8 tint, tintEnd;
    Color tintF, tintEndF, flashF;
    bool tinted = false;
};

inline int Wrap(int64_t i, int n) {
    int64_t m = i % n;
    return static_cast<int>(m < 0 ? m + n : m);
}

template <bool kTextured, bool kWrap, bool kGradient>
void Row(const Setup& q, Color32* row, int xs, int xe, float yc) {
    const float xc = xs + 0.5f;
    int64_t fu = 0, fv = 0, du = 0, dv = 0;
    if constexpr (kTextured) {
        fu = static_cast<int64_t>(std::floor((q.ux * xc + q.uy * yc + q.u0) * 65536.f));
        fv = static_cast<int64_t>(std::floor((q.vx * xc + q.vy * yc + q.v0) * 65536.f));
        du = q.du;
        dv = q.dv;
    }
    float s = q.sxk * xc + q.syk * yc + q.s0;
    for (int x = xs; x < xe; ++x) {
        Color32 t{255, 255, 255, 255};
        if constexpr (kTextured) {
            int ix, iy;
            if constexpr (kWrap) {
                ix = Wrap(fu >> 16, q.texW);
                iy = Wrap(fv >> 16, q.texH);
            } else {
                ix = static_cast<int>(std::clamp<int64_t>(fu >> 16, q.sx0, q.sx1 - 1));
                iy = static_cast<int>(std::clamp<int64_t>(fv >> 16, q.sy0, q.sy1 - 1));
            }
            t = q.texels[ix + static_cast<size_t>(iy) * q.texW];
            fu += du;
            fv += dv;
        }
        if constexpr (kGradient) {
            Tint8 k = MakeTint(Color::Lerp(q.tintF, q.tintEndF, s), q.flashF);
            Shade(row[x], t, k, true);
            s += q.sxk;
        } else {
            Shade(row[x], t, q.tint, q.tinted);
        }
    }
}
// a / b rounded down, for b > 0.
inline int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t r = a / b;
    return (a % b != 0 && a < 0) ? r - 1 : r;
}

// Narrows [k0, k1) to the steps k with lo <= f + k × d < hi.
inline void KeepSteps(int64_t f, int64_t d, int64_t lo, int64_t hi, int64_t& k0, int64_t& k1) {
    if (k0 >= k1) return;
    // f + k × d is linear in k: when both ends hold, every step between does (and no division is needed).
    auto holds = [&](int64_t k) {
        const int64_t v = f + k * d;
        return v >= lo && v < hi;
    };
    if (holds(k0) && holds(k1 - 1)) return;
    int64_t a, b;  // inclusive
    if (d == 0) {
        if (f < lo || f >= hi) k1 = k0;
        return;
    }
    if (d > 0)
        a = -FloorDiv(f - lo, d), b = FloorDiv(hi - 1 - f, d);
    else
        a = -FloorDiv(hi - 1 - f, -d), b = FloorDiv(f - lo, -d);
    k0 = std::max(k0, a);
    k1 = std::min(k1, b + 1);
}

// A clamped, single-tint row, split by where the samples fall. The texel positions are the same integer
// steps as in Row, so every pixel samples the same texel:
// - where the clamped sample lies outside the texture's coverRect the texel is clear and draws nothing
//   (Shade returns before tinting), so those pixels are skipped without sampling;
// - where the unclamped sample is inside the clamp range the clamp is the identity and is left out.
template <bool kTinted>
void ClampedRow(const Setup& q, Color32* row, int xs, int xe, float yc) {
    const float xc = xs + 0.5f;
    const int64_t fu = static_cast<int64_t>(std::floor((q.ux * xc + q.uy * yc + q.u0) * 65536.f));
    const int64_t fv = static_cast<int64_t>(std::floor((q.vx * xc + q.vy * yc + q.v0) * 65536.f));
    const int64_t du = q.du, dv = q.dv, n = xe - xs;
    auto clamped = [&](int64_t k0, int64_t k1) {
        for (int64_t k = k0; k < k1; ++k) {
            const int ix = static_cast<int>(std::clamp<int64_t>((fu + k * du) >> 16, q.sx0, q.sx1 - 1));
            const int iy = static_cast<int>(std::clamp<int64_t>((fv + k * dv) >> 16, q.sy0, q.sy1 - 1));
            Shade(row[xs + k], q.texels[ix + static_cast<size_t>(iy) * q.texW], q.tint,
                  std::bool_constant<kTinted>{});
        }
    };
    // Far-off samples (huge quads, degenerate maps) keep the plain loop: the step arithmetic stays small.
    constexpr int64_t kFar = int64_t{1} << 44;
    auto far = [&](int64_t f, int64_t d) { return std::abs(f) > kFar || std::abs(f + n * d) > kFar; };
    if (far(fu, du) || far(fv, dv)) return clamped(0, n);

    int64_t k0 = 0, k1 = n;
    const RectInt& c = q.cover;
    constexpr int64_t kLow = -(int64_t{1} << 62), kHigh = int64_t{1} << 62;
    // A cover edge on the clamp edge also takes the clamped samples beyond it.
    KeepSteps(fu, du, c.x > q.sx0 ? int64_t{c.x} << 16 : kLow,
              c.xMax() < q.sx1 ? int64_t{c.xMax()} << 16 : kHigh, k0, k1);
    KeepSteps(fv, dv, c.y > q.sy0 ? int64_t{c.y} << 16 : kLow,
              c.yMax() < q.sy1 ? int64_t{c.yMax()} << 16 : kHigh, k0, k1);
    if (k0 >= k1) return;
    int64_t m0 = k0, m1 = k1;
    KeepSteps(fu, du, int64_t{q.sx0} << 16, int64_t{q.sx1} << 16, m0, m1);
    KeepSteps(fv, dv, int64_t{q.sy0} << 16, int64_t{q.sy1} << 16, m0, m1);
    if (m0 >= m1) return clamped(k0, k1);
    clamped(k0, m0);
    int64_t u = fu + m0 * du, v = fv + m0 * dv;
    if (dv == 0) {
        // Unturned quads read one texture row.
        const Color32* src = q.texels + static_cast<size_t>(v >> 16) * q.texW;
        for (int64_t k = m0; k < m1; ++k, u += du)
            Shade(row[xs + k], src[u >> 16], q.tint, std::bool_constant<kTinted>{});
    } else {
        for (int64_t k = m0; k < m1; ++k, u += du, v += dv)
            Shade(row[xs + k], q.texels[(u >> 16) + static_cast<size_t>(v >> 16) * q.texW], q.tint,
                  std::bool_constant<kTinted>{});
    }
    clamped(m1, k1);
}
}  // namespace

Rasterizer::Rasterizer(Image& target) : target_(target), width_(target.width()), height_(target.height()) {
    clip_ = {0, 0, width_, height_};
}

void Rasterizer::SetClip(RectInt clip) {
    clip_ = clip.Intersect({0, 0, width_, height_});
}

void Rasterizer::Clear(Color32 color) {
    for (int y = clip_.y; y < clip_.yMax(); ++y) {
        Color32* row = target_.pixels().data() + static_cast<size_t>(y) * width_;
        std::fill(row + clip_.x, row + clip_.xMax(), color);
    }
}

void Rasterizer::Draw(const ScreenQuad& quad) {
    if (clip_.empty()) return;
    const Vector2* c = quad.corners;
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(c[i].x) || !std::isfinite(c[i].y)) return;
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x), maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y), maxY = std::max(maxY, c[i].y);
    }
    if (maxX < clip_.x || minX > clip_.xMax() || maxY < clip_.y || minY > clip_.yMax()) return;
    const int ix0 = std::max(clip_.x, static_cast<int>(std::floor(minX)));
    const int ix1 = std::min(clip_.xMax(), static_cast<int>(std::ceil(maxX)));
    const int iy0 = std::max(clip_.y, static_cast<int>(std::floor(minY)));
    const int iy1 = std::min(clip_.yMax(), static_cast<int>(std::ceil(maxY)));
    if (ix0 >= ix1 || iy0 >= iy1) return;
    float area = 0;
    for (int i = 0; i < 4; ++i) area += Cross(c[i], c[(i + 1) % 4]);
    if (!(std::fabs(area) > 1e-6f)) return;
    const float orient = area > 0 ? 1.f : -1.f;

    // (s, t): the quad's own coordinates, from corner 0 along 0→1 and 0→3.
    const Vector2 e1 = c[1] - c[0], e2 = c[3] - c[0];
    const float det = Cross(e1, e2);
    if (!(std::fabs(det) > 1e-9f)) return;
    const float dsdx = e2.y / det, dsdy = -e2.x / det, dtdx = -e1.y / det, dtdy = e1.x / det;
    const float s0 = -(c[0].x * dsdx + c[0].y * dsdy), t0 = -(c[0].x * dtdx + c[0].y * dtdy);

    Setup q;
    q.tintF = quad.tint;
    q.tintEndF = quad.tintEnd;
    q.flashF = quad.flash;
    q.tint = MakeTint(quad.tint, quad.flash);
    q.tinted = !q.tint.neutral();
    q.sxk = dsdx, q.syk = dsdy, q.s0 = s0;
    const bool gradient = !(quad.tint == quad.tintEnd);
    const Texture* tex = quad.texture;
    bool wrap = false;
    if (tex) {
        q.texels = tex->drawnPixels();
        q.texW = tex->width();
        q.texH = tex->height();
        const Rect& r = quad.source;
        const float ox = quad.offset.x - std::floor(quad.offset.x),
                    oy = quad.offset.y - std::floor(quad.offset.y);
        wrap = ox != 0.f || oy != 0.f;
        // u = r.x + s × r.width + ox × texW, as a function of the screen point.
        q.ux = dsdx * r.width, q.uy = dsdy * r.width, q.u0 = r.x + s0 * r.width + ox * q.texW;
        q.vx = dtdx * r.height, q.vy = dtdy * r.height, q.v0 = r.y + t0 * r.height + oy * q.texH;
        q.sx0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, q.texW - 1);
        q.sy0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, q.texH - 1);
        q.sx1 = std::clamp(static_cast<int>(std::ceil(r.xMax())), q.sx0 + 1, q.texW);
        q.sy1 = std::clamp(static_cast<int>(std::ceil(r.yMax())), q.sy0 + 1, q.texH);
        q.du = static_cast<int64_t>(std::llround(q.ux * 65536.f));
        q.dv = static_cast<int64_t>(std::llround(q.vx * 65536.f));
        q.cover = tex->coverRect().Intersect({q.sx0, q.sy0, q.sx1 - q.sx0, q.sy1 - q.sy0});
        // Every texel the quad can sample is clear: nothing shows.
        if (!wrap && q.cover.empty()) return;
    }

    auto rowFn = [&]() {
        if (!tex) return gradient ? &Row<false, false, true> : &Row<false, false, false>;
        if (wrap) return gradient ? &Row<true, true, true> : &Row<true, true, false>;
        if (gradient) return &Row<true, false, true>;
        return q.tinted ? &ClampedRow<true> : &ClampedRow<false>;
    }();

    // Each sloped edge bounds the row's span on one side at the edge's x for the row's centre line; a
    // horizontal edge leaves only the rows on its inner side (its own line included). Upper and lower bounds
    // keep the corner order, so the per-row minimum and maximum are the same floats in any case.
    struct Edge {
        float ax, ay, slope;  // x = ax + slope × (y − ay)
    };
    Edge upper[4], lower[4];
    int uppers = 0, lowers = 0;
    float rowLo = -INFINITY, rowHi = INFINITY;  // the row centres horizontal edges allow, inclusive
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % 4];
        if (a.x == b.x && a.y == b.y) continue;  // a corner given twice bounds nothing
        const float B = (b.y - a.y) * orient;
        if (B > 0)
            upper[uppers++] = {a.x, a.y, (b.x - a.x) / (b.y - a.y)};
        else if (B < 0)
            lower[lowers++] = {a.x, a.y, (b.x - a.x) / (b.y - a.y)};
        else if ((b.x - a.x) * orient < 0)  // inside when orient × (b.x − a.x) × (y − a.y) ≥ 0
            rowHi = std::min(rowHi, a.y);
        else
            rowLo = std::max(rowLo, a.y);
    }
    Color32* pixels = target_.pixels().data();
    for (int y = iy0; y < iy1; ++y) {
        const float yc = y + 0.5f;
        if (yc < rowLo || yc > rowHi) continue;
        float lo = -INFINITY, hi = INFINITY;
        for (int i = 0; i < uppers; ++i) hi = std::min(hi, upper[i].ax + upper[i].slope * (yc - upper[i].ay));
        for (int i = 0; i < lowers; ++i) lo = std::max(lo, lower[i].ax + lower[i].slope * (yc - lower[i].ay));
        if (!(lo < hi)) continue;
        const int xs = std::max(ix0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int xe = std::min(ix1, static_cast<int>(std::ceil(hi - 0.5f)));
        if (xs >= xe) continue;
        rowFn(q, pixels + static_cast<size_t>(y) * width_, xs, xe, yc);
    }
}
