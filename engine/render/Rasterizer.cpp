#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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

// The bounds one texture axis puts on a clamped row's samples f + k × d, kept with d made non-negative (a
// falling axis is mirrored: f and the bounds change sign). On each side the bound is the cover edge when it
// lies inside the clamp range (past it texels are clear and nothing is drawn), else the clamp edge (past it
// samples are clamped, not clear).
struct AxisSteps {
    int64_t d = 0, sign = 1;
    int64_t lo = 0, hi = 0;
    // Added to the columns where the samples reach lo and hi to bound the drawn columns (see DrawClamped): 0
    // for an edge of the cover (past it texels are clear), else a distance beyond every row (no bound).
    int64_t loSkip = 0, hiSkip = 0;
};

// Everything about a quad that stays the same over its pixels.
struct Setup {
    const Color32* texels = nullptr;
    int texW = 1, texH = 1;
    int sx0 = 0, sx1 = 1, sy0 = 0, sy1 = 1;  // clamp range of the source, texels
    RectInt cover;                           // the texture's coverRect within the clamp range
    // The sample of pixel (x, y) is (ub + x × du + y × duy, vb + x × dv + y × dvy), texels in 16.16: whole
    // numbers throughout, so a row's samples can be worked out from the row before with no rounding.
    int64_t ub = 0, vb = 0, du = 0, dv = 0, duy = 0, dvy = 0;
    AxisSteps u, v;  // clamped quads: where the samples must stay
    // The gradient parameter s as an affine function of the screen point.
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
void Row(const Setup& q, Color32* row, int xs, int xe, int y) {
    const float xc = xs + 0.5f, yc = y + 0.5f;
    int64_t fu = 0, fv = 0, du = 0, dv = 0;
    if constexpr (kTextured) {
        fu = q.ub + xs * q.du + y * q.duy;
        fv = q.vb + xs * q.dv + y * q.dvy;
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
AxisSteps MakeAxisSteps(int64_t d, int clampLo, int clampHi, int coverLo, int coverHi) {
    AxisSteps a;
    bool loCover = coverLo > clampLo, hiCover = coverHi < clampHi;
    a.lo = int64_t{loCover ? coverLo : clampLo} << 16;
    a.hi = int64_t{hiCover ? coverHi : clampHi} << 16;
    if (d < 0) {
        // lo <= f + k × d < hi is 1 − hi <= −f + k × (−d) < 1 − lo.
        a.sign = -1;
        d = -d;
        a.lo = 1 - a.lo;
        a.hi = 1 - a.hi;
        std::swap(a.lo, a.hi);
        std::swap(loCover, hiCover);
    }
    constexpr int64_t kFar = int64_t{1} << 52;
    a.loSkip = loCover ? 0 : -kFar;
    a.hiSkip = hiCover ? 0 : kFar;
    a.d = d;
    return a;
}

// Where a texture axis's samples reach its two bounds, row after row: the first column c of row y whose
// sample g0 + c × g + y × gy is at or past lo (and likewise hi >= lo), for g >= 0. With g > 0,
// c = ceil((lo − g0 − y × gy) / g), kept with e = c × g − (lo − g0 − y × gy) in [0, g), steps by whole
// numbers from one row to the next, and hi's column follows from lo's; a flat axis (g = 0) reaches a bound
// at every column or at none.
class AxisWalk {
  public:
    static constexpr int64_t kNever = int64_t{1} << 50, kAlways = -kNever;

    AxisWalk(int64_t g0, int64_t g, int64_t gy, int64_t lo, int64_t hi, int64_t y)
        : g_(g), gy_(gy), lo_(lo), hi_(hi) {
        if (g == 0) {
            level_ = g0 + y * gy;
            return;
        }
        const int64_t n = lo - g0 - y * gy;
        c_ = n / g;
        c_ += c_ * g < n;
        e_ = c_ * g - n;
        Split(gy, a_, b_);
        Split(hi - lo, qd_, rd_);
    }
    int64_t lo() const { return g_ == 0 ? (level_ >= lo_ ? kAlways : kNever) : c_; }
    // ceil((hi − lo + c × g − e) / g) = c + qd + ceil((rd − e) / g), and rd − e lies in (−g, g).
    int64_t hi() const { return g_ == 0 ? (level_ >= hi_ ? kAlways : kNever) : c_ + qd_ + (e_ < rd_); }
    void Next() {
        if (g_ == 0) {
            level_ += gy_;
            return;
        }
        e_ += b_;
        const int64_t t = e_ >= g_;
        c_ -= a_ + t;
        e_ -= t ? g_ : 0;
    }

  private:
    // x = q × g + r with 0 <= r < g.
    void Split(int64_t x, int64_t& q, int64_t& r) const {
        q = x / g_;
        r = x - q * g_;
        if (r < 0) r += g_, --q;
    }

    int64_t g_ = 0, gy_ = 0, lo_ = 0, hi_ = 0;
    int64_t c_ = 0, e_ = 0, a_ = 0, b_ = 0, qd_ = 0, rd_ = 0;  // g > 0: gy = a × g + b, hi − lo = qd × g + rd
    int64_t level_ = 0;                                        // g = 0: the row's sample
};

// Pixels as words (one load or store each); a texel's alpha is its top byte.
static_assert(std::endian::native == std::endian::little && sizeof(Color32) == 4);
inline uint32_t Word(const Color32* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}
inline void Put(Color32* p, uint32_t w) {
    std::memcpy(static_cast<void*>(p), &w, 4);
}

// A texel of alpha 1 to 254 onto a pixel, untinted, as Blend does, two channels at a time in the halves of
// a word (no half can carry into the next: s × a + t × (255 − a) + 128 stays below 2^16). With the texel's
// alpha taken as 255 the same rounding gives the pixel's alpha, a + d.a × (255 − a) / 255; kept out of the
// pixel loops so that they keep their values in registers.
[[gnu::noinline]] void BlendWord(Color32* d, uint32_t t) {
    constexpr uint32_t kLow = 0x00ff00ff, kHalf = 0x00800080;
    const uint32_t a = t >> 24, ia = 255 - a, s = t | 0xff000000u, old = Word(d);
    uint32_t rb = (s & kLow) * a + (old & kLow) * ia + kHalf;
    uint32_t ga = ((s >> 8) & kLow) * a + ((old >> 8) & kLow) * ia + kHalf;
    rb = ((rb + ((rb >> 8) & kLow)) >> 8) & kLow;
    ga = (ga + ((ga >> 8) & kLow)) & ~kLow;
    Put(d, rb | ga);
}

// One texel onto one pixel, as Shade does. Untinted, a clear texel keeps the pixel and an opaque one
// replaces it: a select, not a branch, since sprites change between the two all along a row.
template <bool kTinted>
[[gnu::always_inline]] inline void ShadeWord(Color32* d, uint32_t t, const Tint8& k) {
    if constexpr (kTinted) {
        Shade(*d, std::bit_cast<Color32>(t), k, std::true_type{});
    } else {
        if (t - 0x01000000u < 0xfe000000u) return BlendWord(d, t);  // alpha 1 to 254
        const uint32_t old = Word(d);
        Put(d, t >= 0x01000000u ? t : old);
    }
}

// An unclamped run of pixels [dst, end) with samples (u, v) stepping (du, dv).
template <bool kTinted>
void Run(const Color32* texels, size_t texW, int64_t u, int64_t v, int64_t du, int64_t dv, Color32* dst,
         Color32* end, Tint8 k) {
    if (dv == 0) {
        // Unturned quads read one texture row.
        const Color32* src = texels + static_cast<size_t>(v >> 16) * texW;
#pragma GCC unroll 4
        for (; dst < end; ++dst, u += du) ShadeWord<kTinted>(dst, Word(src + (u >> 16)), k);
    } else {
#pragma GCC unroll 4
        for (; dst < end; ++dst, u += du, v += dv)
            ShadeWord<kTinted>(dst, Word(texels + (u >> 16) + static_cast<size_t>(v >> 16) * texW), k);
    }
}

// Minimum and maximum of steps, in the form the compiler makes a select of (rows are too varied for a branch
// to be predicted).
inline int64_t Min(int64_t a, int64_t b) {
    return a < b ? a : b;
}
inline int64_t Max(int64_t a, int64_t b) {
    return a < b ? b : a;
}

// ceil of a float well inside the integer range, without a call or a branch.
inline int CeilToInt(float x) {
    const int i = static_cast<int>(x);
    return i + (static_cast<float>(i) < x);
}

// A quad edge that bounds rows' spans on one side: x = ax + slope × (y − ay).
struct Edge {
    float ax, ay, slope;
};

// The span [xs, xe) of each row: the columns whose centres lie inside the quad, within [ix0, ix1); empty
// (xs >= xe) when the row misses it. Each sloped edge bounds the row's span on one side at the edge's x for
// the row's centre line; a horizontal edge leaves only the rows on its inner side (its own line included).
// Upper and lower bounds keep the corner order, so the per-row minimum and maximum are the same floats in any
// case. Clamping them to just beyond the drawn columns changes no span and keeps the conversions in range.
class RowSpans {
  public:
    RowSpans(const Edge* upper, int uppers, const Edge* lower, int lowers, float rowLo, float rowHi, int ix0,
             int ix1)
        : uppers_(uppers),
          lowers_(lowers),
          ix0_(ix0),
          ix1_(ix1),
          rowLo_(rowLo),
          rowHi_(rowHi),
          colLo_(static_cast<float>(ix0) - 1.f),
          colHi_(static_cast<float>(ix1) + 1.f) {
        std::copy_n(upper, uppers, upper_);
        std::copy_n(lower, lowers, lower_);
        // One or two bounds a side (every parallelogram and trapezoid): both taken every row, the first again
        // in place of a missing second (a minimum or maximum that repeats a value is unchanged).
        two_ = uppers >= 1 && uppers <= 2 && lowers >= 1 && lowers <= 2;
        if (uppers == 1) upper_[1] = upper_[0];
        if (lowers == 1) lower_[1] = lower_[0];
    }

    [[gnu::always_inline]] void operator()(int y, int& xs, int& xe) const {
        const float yc = y + 0.5f;
        float lo = -INFINITY, hi = INFINITY;
        if (two_) {
            hi = std::min(std::min(hi, At(upper_[0], yc)), At(upper_[1], yc));
            lo = std::max(std::max(lo, At(lower_[0], yc)), At(lower_[1], yc));
        } else {
            for (int i = 0; i < uppers_; ++i) hi = std::min(hi, At(upper_[i], yc));
            for (int i = 0; i < lowers_; ++i) lo = std::max(lo, At(lower_[i], yc));
        }
        const bool in = !(yc < rowLo_) & !(yc > rowHi_) & (lo < hi);
        xs = std::max(ix0_, CeilToInt(std::min(colHi_, std::max(colLo_, lo - 0.5f))));
        xe = std::min(ix1_, CeilToInt(std::min(colHi_, std::max(colLo_, hi - 0.5f))));
        if (!in) xe = xs;
    }

  private:
    static float At(const Edge& e, float yc) { return e.ax + e.slope * (yc - e.ay); }

    Edge upper_[4], lower_[4];
    int uppers_, lowers_, ix0_, ix1_;
    float rowLo_, rowHi_, colLo_, colHi_;
    bool two_ = false;
};

// A run of pixels [from, to) of a row whose samples (fu, fv) step (du, dv), clamped to [sx0, sx1] × [sy0,
// sy1].
template <bool kTinted>
[[gnu::noinline]] void ClampedRun(const Color32* texels, size_t texW, int64_t fu, int64_t fv, int64_t du,
                                  int64_t dv, int64_t sx0, int64_t sx1, int64_t sy0, int64_t sy1,
                                  Color32* row, int64_t from, int64_t to, Tint8 k) {
    for (int64_t i = from; i < to; ++i) {
        const int64_t ix = std::clamp<int64_t>((fu + i * du) >> 16, sx0, sx1);
        const int64_t iy = std::clamp<int64_t>((fv + i * dv) >> 16, sy0, sy1);
        ShadeWord<kTinted>(row + i, Word(texels + ix + static_cast<size_t>(iy) * texW), k);
    }
}

// A clamped, single-tint quad, row by row. Each row is split by where its samples fall (the same integer
// steps as in Row, so every pixel samples the same texel): steps outside [k0, k1) sample clear texels
// (outside the cover rectangle) and draw nothing, so they are skipped; in [m0, m1) the sample lies inside
// the clamp range and the clamp is left out. Everything the rows read is held in locals: the pixel stores
// may alias any memory, and would make every value behind a pointer be read again.
// Where one row of a clamped quad draws: the samples of its column 0 and its three runs of columns (clamped
// [k0, m0), plain [m0, m1), clamped [m1, k1)).
struct RowPlan {
    int64_t fu, fv;  // the samples of column 0
    int32_t k0, m0, m1, k1;
};

// A clamped, single-tint quad, row by row. Each row is split by where its samples fall (the same integer
// steps as in Row, so every pixel samples the same texel): steps outside [k0, k1) sample clear texels
// (outside the cover rectangle) and draw nothing, so they are skipped; in [m0, m1) the sample lies inside
// the clamp range and the clamp is left out. The rows are planned a batch at a time in a loop without
// branches, so the set-up of many rows runs side by side instead of one row's after another's pixels.
// Everything the rows read is held in locals: the pixel stores may alias any memory, and would make every
// value behind a pointer be read again.
template <bool kTinted>
void DrawClamped(const Setup& q, Color32* pixels, int width, int iy0, int iy1, const RowSpans& spans) {
    const int lastColumn = width - 1;
    const Color32* const texels = q.texels;
    const size_t texW = static_cast<size_t>(q.texW);
    const int64_t sx0 = q.sx0, sx1 = q.sx1 - 1, sy0 = q.sy0, sy1 = q.sy1 - 1;
    const int64_t du = q.du, dv = q.dv, duy = q.duy, dvy = q.dvy;
    const AxisSteps au = q.u, av = q.v;
    const Tint8 tint = q.tint;
    // Both axes in mirrored coordinates (see MakeAxisSteps), so that their samples grow along a row.
    AxisWalk wu(q.ub * au.sign, au.d, duy * au.sign, au.lo, au.hi, iy0);
    AxisWalk wv(q.vb * av.sign, av.d, dvy * av.sign, av.lo, av.hi, iy0);
    int64_t rowU = q.ub + iy0 * duy, rowV = q.vb + iy0 * dvy;
    constexpr int kBatch = 64;
    RowPlan plan[kBatch];
    for (int b0 = iy0; b0 < iy1; b0 += kBatch) {
        const int rows = std::min(kBatch, iy1 - b0);
        for (int i = 0; i < rows; ++i) {
            int xs, xe;
            spans(b0 + i, xs, xe);
            const int64_t uLo = wu.lo(), uHi = wu.hi(), vLo = wv.lo(), vHi = wv.hi();
            // Columns: drawn in [k0, k1) (inside the span and the cover), unclamped in [m0, m1).
            const int64_t k0 = Min(xe, Max(xs, Max(uLo + au.loSkip, vLo + av.loSkip)));
            const int64_t k1 = Max(k0, Min(xe, Min(uHi + au.hiSkip, vHi + av.hiSkip)));
            const int64_t m0 = Min(Max(Max(uLo, vLo), k0), k1), m1 = Max(m0, Min(Min(uHi, vHi), k1));
            plan[i] = {rowU,
                       rowV,
                       static_cast<int32_t>(k0),
                       static_cast<int32_t>(m0),
                       static_cast<int32_t>(m1),
                       static_cast<int32_t>(k1)};
            wu.Next(), wv.Next();
            rowU += duy, rowV += dvy;
        }
        for (int i = 0; i < rows; ++i) {
            const RowPlan& r = plan[i];
            const int y = b0 + i;
            // Sprites lie scattered over a frame far larger than the caches: the pixels two rows on are
            // fetched while this row is drawn.
            if (i + 2 < rows) {
                const size_t ahead = static_cast<size_t>(y + 2) * width;
                const int from = std::min(plan[i + 2].k0, lastColumn);
                __builtin_prefetch(pixels + ahead + from, 1);
                __builtin_prefetch(pixels + ahead + std::min(from + 16, lastColumn), 1);
            }
            if (r.k0 >= r.k1) continue;
            Color32* row = pixels + static_cast<size_t>(y) * width;
            const int64_t fu = r.fu, fv = r.fv;
            if (r.k0 < r.m0)
                ClampedRun<kTinted>(texels, texW, fu, fv, du, dv, sx0, sx1, sy0, sy1, row, r.k0, r.m0, tint);
            Run<kTinted>(texels, texW, fu + r.m0 * du, fv + r.m0 * dv, du, dv, row + r.m0, row + r.m1, tint);
            if (r.m1 < r.k1)
                ClampedRun<kTinted>(texels, texW, fu, fv, du, dv, sx0, sx1, sy0, sy1, row, r.m1, r.k1, tint);
        }
    }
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

bool Rasterizer::Hides(const ScreenQuad& quad, RectInt area) {
    if (!quad.texture || !quad.texture->opaque() || Byte(quad.tint.a) != 255 || !(quad.tint == quad.tintEnd))
        return false;
    const Vector2* c = quad.corners;
    // An axis-aligned rectangle, its sides in either order.
    const bool straight = (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x) ||
                          (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y);
    if (!straight) return false;
    const float minX = std::min(c[0].x, c[2].x), maxX = std::max(c[0].x, c[2].x);
    const float minY = std::min(c[0].y, c[2].y), maxY = std::max(c[0].y, c[2].y);
    // Every pixel centre of the area lies inside (Draw takes a centre on the left or bottom edge, or on the
    // top edge of an unturned quad, and leaves one on the right edge). Sources up to 2048 texels over a quad
    // that spans a non-empty area of a target up to 2^15 pixels keep their samples and steps in the range
    // Draw draws.
    constexpr int kMaxTexels = 2048, kMaxPixels = 1 << 15;
    const Rect& r = quad.source;
    return !area.empty() && area.x >= 0 && area.y >= 0 && area.xMax() <= kMaxPixels &&
           area.yMax() <= kMaxPixels && std::fabs(r.x) + r.width <= kMaxTexels &&
           std::fabs(r.y) + r.height <= kMaxTexels && minX <= area.x + 0.5f && maxX > area.xMax() - 0.5f &&
           minY <= area.y + 0.5f && maxY >= area.yMax() - 0.5f;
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
    const float s0 = -(c[0].x * dsdx + c[0].y * dsdy);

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
        // u = r.x + s × r.width + ox × texW and v likewise, as functions of the screen point.
        const float ux = dsdx * r.width, uy = dsdy * r.width, vx = dtdx * r.height, vy = dtdy * r.height;
        q.sx0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, q.texW - 1);
        q.sy0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, q.texH - 1);
        q.sx1 = std::clamp(static_cast<int>(std::ceil(r.xMax())), q.sx0 + 1, q.texW);
        q.sy1 = std::clamp(static_cast<int>(std::ceil(r.yMax())), q.sy0 + 1, q.texH);
        // The sample of pixel (0, 0) in doubles: a float would lose the low bits of a sample far from the
        // quad's corner. A quad whose samples or steps leave the range the 16.16 arithmetic holds exactly
        // (only slivers a fraction of a texel wide mapped far from the origin) draws nothing.
        const double pu = (0.5 - c[0].x) * static_cast<double>(dsdx) +
                          (0.5 - c[0].y) * static_cast<double>(dsdy),
                     pv = (0.5 - c[0].x) * static_cast<double>(dtdx) +
                          (0.5 - c[0].y) * static_cast<double>(dtdy);
        const double ub = std::floor((r.x + pu * r.width + static_cast<double>(ox) * q.texW) * 65536.0),
                     vb = std::floor((r.y + pv * r.height + static_cast<double>(oy) * q.texH) * 65536.0);
        const double steps[4] = {ux * 65536.0, vx * 65536.0, uy * 65536.0, vy * 65536.0};
        constexpr double kFar = 0x1p43, kHuge = 0x1p31;
        if (!(std::fabs(ub) < kFar && std::fabs(vb) < kFar)) return;
        for (double d : steps)
            if (!(std::fabs(d) < kHuge)) return;
        q.ub = static_cast<int64_t>(ub), q.vb = static_cast<int64_t>(vb);
        q.du = std::llround(steps[0]), q.dv = std::llround(steps[1]);
        q.duy = std::llround(steps[2]), q.dvy = std::llround(steps[3]);
        q.cover = tex->coverRect().Intersect({q.sx0, q.sy0, q.sx1 - q.sx0, q.sy1 - q.sy0});
        // Every texel the quad can sample is clear: nothing shows.
        if (!wrap && q.cover.empty()) return;
    }

    // Single-tint quads that clamp their samples take the path that plans rows and skips clear texels.
    const bool clampedPath = tex && !wrap && !gradient;
    if (clampedPath) {
        q.u = MakeAxisSteps(q.du, q.sx0, q.sx1, q.cover.x, q.cover.xMax());
        q.v = MakeAxisSteps(q.dv, q.sy0, q.sy1, q.cover.y, q.cover.yMax());
    }
    auto rowFn = [&]() {
        if (!tex) return gradient ? &Row<false, false, true> : &Row<false, false, false>;
        if (wrap) return gradient ? &Row<true, true, true> : &Row<true, true, false>;
        return gradient ? &Row<true, false, true> : &Row<true, false, false>;
    }();

    // The edges by the side of the span they bound (see RowSpans).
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
    const RowSpans spans(upper, uppers, lower, lowers, rowLo, rowHi, ix0, ix1);
    Color32* pixels = target_.pixels().data();
    if (clampedPath) {
        if (q.tinted)
            DrawClamped<true>(q, pixels, width_, iy0, iy1, spans);
        else
            DrawClamped<false>(q, pixels, width_, iy0, iy1, spans);
        return;
    }
    for (int y = iy0; y < iy1; ++y) {
        int xs, xe;
        spans(y, xs, xe);
        if (xs < xe) rowFn(q, pixels + static_cast<size_t>(y) * width_, xs, xe, y);
    }
}
