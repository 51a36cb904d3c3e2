// The rasterizer's fast paths against the plain per-pixel drawing they replace: random quads (turned,
// scaled, mirrored, clipped, tinted, fading, repeating) over textures with clear margins, holes and
// half-clear texels must give the same bytes.
#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/image/Image.h"

namespace {
namespace reference {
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

[[gnu::always_inline]] inline void Shade(Color32& d, Color32 t, const Tint8& k, bool tinted) {
    if (t.a == 0) return;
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
    // The sample of pixel (x, y): (ub + x × du + y × duy, vb + x × dv + y × dvy), texels in 16.16.
    int64_t ub = 0, vb = 0, du = 0, dv = 0, duy = 0, dvy = 0;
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
    float s = q.sxk * xc + q.syk * yc + q.s0;
    for (int x = xs; x < xe; ++x) {
        Color32 t{255, 255, 255, 255};
        if constexpr (kTextured) {
            const int64_t fu = q.ub + x * q.du + y * q.duy, fv = q.vb + x * q.dv + y * q.dvy;
            int ix, iy;
            if constexpr (kWrap) {
                ix = Wrap(fu >> 16, q.texW);
                iy = Wrap(fv >> 16, q.texH);
            } else {
                ix = static_cast<int>(std::clamp<int64_t>(fu >> 16, q.sx0, q.sx1 - 1));
                iy = static_cast<int>(std::clamp<int64_t>(fv >> 16, q.sy0, q.sy1 - 1));
            }
            t = q.texels[ix + static_cast<size_t>(iy) * q.texW];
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
// The drawing as first written: one clamped texel fetch and one blend per pixel.
void ReferenceDraw(Image& target_, RectInt clip_, const ScreenQuad& quad) {
    const int width_ = target_.width();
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
        // u = r.x + s × r.width + ox × texW at the centre of pixel (0, 0) and its steps; slivers whose
        // samples or steps leave the range of exact 16.16 arithmetic draw nothing.
        const double pu = (0.5 - c[0].x) * static_cast<double>(dsdx) +
                          (0.5 - c[0].y) * static_cast<double>(dsdy),
                     pv = (0.5 - c[0].x) * static_cast<double>(dtdx) +
                          (0.5 - c[0].y) * static_cast<double>(dtdy);
        const double ub = std::floor((r.x + pu * r.width + static_cast<double>(ox) * q.texW) * 65536.0),
                     vb = std::floor((r.y + pv * r.height + static_cast<double>(oy) * q.texH) * 65536.0);
        const float ux = dsdx * r.width, uy = dsdy * r.width, vx = dtdx * r.height, vy = dtdy * r.height;
        const double steps[4] = {ux * 65536.0, vx * 65536.0, uy * 65536.0, vy * 65536.0};
        if (!(std::fabs(ub) < 0x1p43 && std::fabs(vb) < 0x1p43)) return;
        for (double d : steps)
            if (!(std::fabs(d) < 0x1p31)) return;
        q.ub = static_cast<int64_t>(ub), q.vb = static_cast<int64_t>(vb);
        q.du = std::llround(steps[0]), q.dv = std::llround(steps[1]);
        q.duy = std::llround(steps[2]), q.dvy = std::llround(steps[3]);
        q.sx0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, q.texW - 1);
        q.sy0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, q.texH - 1);
        q.sx1 = std::clamp(static_cast<int>(std::ceil(r.xMax())), q.sx0 + 1, q.texW);
        q.sy1 = std::clamp(static_cast<int>(std::ceil(r.yMax())), q.sy0 + 1, q.texH);
    }

    auto rowFn = [&]() {
        if (!tex) return gradient ? &Row<false, false, true> : &Row<false, false, false>;
        if (wrap) return gradient ? &Row<true, true, true> : &Row<true, true, false>;
        return gradient ? &Row<true, false, true> : &Row<true, false, false>;
    }();

    // Each edge bounds the row's span on one side at the edge's x for the row's centre line.
    struct Edge {
        float ax, ay, slope;  // x = ax + slope × (y − ay)
        int side;             // +1 upper bound, −1 lower bound, 0 horizontal
        bool outsideIfAbove;  // horizontal edges: which half-plane is outside
        bool none;            // a corner given twice bounds nothing
    };
    Edge edges[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % 4];
        const float B = (b.y - a.y) * orient;
        Edge& e = edges[i];
        e.ax = a.x, e.ay = a.y;
        e.side = B > 0 ? 1 : (B < 0 ? -1 : 0);
        e.slope = e.side ? (b.x - a.x) / (b.y - a.y) : 0.f;
        // Inside when orient × (b.x − a.x) × (y − a.y) ≥ 0.
        e.outsideIfAbove = (b.x - a.x) * orient < 0;
        e.none = a.x == b.x && a.y == b.y;
    }
    Color32* pixels = target_.pixels().data();
    for (int y = iy0; y < iy1; ++y) {
        const float yc = y + 0.5f;
        float lo = -INFINITY, hi = INFINITY;
        bool empty = false;
        for (const Edge& e : edges) {
            if (e.none) continue;
            if (e.side > 0)
                hi = std::min(hi, e.ax + e.slope * (yc - e.ay));
            else if (e.side < 0)
                lo = std::max(lo, e.ax + e.slope * (yc - e.ay));
            else if (yc != e.ay && (yc > e.ay) == e.outsideIfAbove)
                empty = true;
        }
        if (empty || !(lo < hi)) continue;
        const int xs = std::max(ix0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int xe = std::min(ix1, static_cast<int>(std::ceil(hi - 0.5f)));
        if (xs >= xe) continue;
        rowFn(q, pixels + static_cast<size_t>(y) * width_, xs, xe, y);
    }
}
}  // namespace reference

// A sprite-like texture: a clear margin, texels of every alpha inside, and a few punched holes.
std::shared_ptr<Texture> Art(int w, int h, int margin, std::mt19937& rng) {
    auto t = Texture::Create(w, h);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = margin; y < h - margin; ++y)
        for (int x = margin; x < w - margin; ++x) {
            const int pick = byte(rng);
            const uint8_t a = pick < 160 ? 255 : (pick < 200 ? 0 : static_cast<uint8_t>(byte(rng)));
            t->SetPixel(x, y,
                        {static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                         static_cast<uint8_t>(byte(rng)), a});
        }
    t->Apply();
    return t;
}

TEST(RasterizerTest, FastPathsDrawTheSameBytesAsThePlainPerPixelDrawing) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const std::vector<std::shared_ptr<Texture>> textures = {
        Art(37, 29, 5, rng), Art(64, 64, 0, rng), Art(1, 1, 0, rng), Art(16, 40, 7, rng),
        Texture::Create(50, 30, Color32{20, 24, 60, 255})};
    constexpr int kW = 120, kH = 90;
    Image fast(kW, kH, Color32{10, 200, 30, 255}), plain = fast;
    Rasterizer raster(fast);
    const Color tints[] = {Color::white(), Color{1.f, 0.5f, 0.25f, 0.6f}, Color{1.f, 1.f, 1.f, 0.f}};
    for (int i = 0; i < 1500; ++i) {
        ScreenQuad q;
        const int pick = i % 7;
        q.texture = pick == 6 ? nullptr : textures[i % textures.size()].get();
        const float tw = q.texture ? static_cast<float>(q.texture->width()) : 10.f,
                    th = q.texture ? static_cast<float>(q.texture->height()) : 10.f;
        q.source = {0, 0, tw, th};
        if (pick == 1) q.source = {1.5f, 2.f, tw * 0.5f, th * 0.75f};
        if (pick == 2) q.offset = {0.25f, 0.5f};
        // Every third quad is unturned, half of those at one texel per pixel and on whole pixels.
        const bool straight = i % 3 == 0;
        const float angle = straight ? (i % 4 == 0 ? 0.f : Mathf::PI) : unit(rng) * 6.2832f;
        float scale = straight && i % 2 == 0 ? 1.f : 0.3f + unit(rng) * 2.5f;
        const float sx = (i % 5 == 0 ? -scale : scale) * tw * 0.5f, sy = scale * th * 0.5f;
        Vector2 centre{unit(rng) * (kW + 40) - 20, unit(rng) * (kH + 40) - 20};
        if (straight && i % 2 == 0)
            centre = {std::floor(centre.x) + (tw / 2 - std::floor(tw / 2)),
                      std::floor(centre.y) + (th / 2 - std::floor(th / 2))};
        const float c = std::cos(angle), s = std::sin(angle);
        const Vector2 local[4] = {{-sx, -sy}, {sx, -sy}, {sx, sy}, {-sx, sy}};
        for (int k = 0; k < 4; ++k)
            q.corners[k] = {centre.x + local[k].x * c - local[k].y * s,
                            centre.y + local[k].x * s + local[k].y * c};
        q.tint = tints[i % 3];
        q.tintEnd = i % 11 == 0 ? Color{0.2f, 1.f, 1.f, 1.f} : q.tint;
        if (i % 13 == 0) q.flash = {0.5f, 0.f, 0.2f, 0.f};
        RectInt clip{0, 0, kW, kH};
        if (i % 4 == 1) clip = {static_cast<int>(unit(rng) * 60), static_cast<int>(unit(rng) * 45), 50, 40};
        raster.SetClip(clip);
        raster.Draw(q);
        reference::ReferenceDraw(plain, clip.Intersect({0, 0, kW, kH}), q);
        // Compared after every quad: a later opaque quad would hide an earlier difference.
        ASSERT_TRUE(fast.pixels() == plain.pixels()) << "quad " << i;
    }
}

// Exact quarter turns (a texture axis that does not change along a row), sprites down to a pixel or less, and
// sprites across the frame's and the clip's edges, on textures whose cover reaches their edges and on ones
// with clear margins.
TEST(RasterizerTest, QuarterTurnsTinySpritesAndEdgesDrawTheSameBytesAsThePlainDrawing) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const std::vector<std::shared_ptr<Texture>> textures = {Art(24, 24, 0, rng), Art(64, 48, 6, rng),
                                                            Art(3, 5, 1, rng)};
    constexpr int kW = 64, kH = 48;
    Image fast(kW, kH, Color32{90, 10, 40, 255}), plain = fast;
    Rasterizer raster(fast);
    const float scales[] = {0.04f, 0.2f, 0.5f, 1.f, 3.f};
    // (cos, sin) of the four quarter turns, exact.
    const Vector2 turns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    int n = 0;
    for (const auto& texture : textures)
        for (float scale : scales)
            for (const Vector2& turn : turns)
                for (int place = 0; place < 12; ++place, ++n) {
                    ScreenQuad q;
                    q.texture = texture.get();
                    const float tw = static_cast<float>(texture->width()),
                                th = static_cast<float>(texture->height());
                    q.source = place % 5 == 4 ? Rect{1.f, 1.f, tw - 1.f, th - 1.f} : Rect{0, 0, tw, th};
                    if (place % 6 == 5) q.tint = Color{1.f, 0.8f, 0.5f, 0.7f};
                    const float sx = (place % 3 == 2 ? -scale : scale) * tw * 0.5f, sy = scale * th * 0.5f;
                    // Half the places straddle a frame edge or corner; whole and half pixels alike.
                    Vector2 centre{unit(rng) * kW, unit(rng) * kH};
                    if (place % 2 == 0)
                        centre = {place % 4 == 0 ? 0.f : kW * 1.f, place % 8 < 4 ? 0.f : kH * 1.f};
                    if (place % 4 == 1) centre = {std::floor(centre.x) + 0.5f, std::floor(centre.y)};
                    const Vector2 local[4] = {{-sx, -sy}, {sx, -sy}, {sx, sy}, {-sx, sy}};
                    for (int k = 0; k < 4; ++k)
                        q.corners[k] = {centre.x + local[k].x * turn.x - local[k].y * turn.y,
                                        centre.y + local[k].x * turn.y + local[k].y * turn.x};
                    RectInt clip{0, 0, kW, kH};
                    if (place % 3 == 1)
                        clip = {static_cast<int>(centre.x) - 3, static_cast<int>(centre.y) - 2, 7, 5};
                    raster.SetClip(clip);
                    raster.Draw(q);
                    reference::ReferenceDraw(plain, clip.Intersect({0, 0, kW, kH}), q);
                    ASSERT_TRUE(fast.pixels() == plain.pixels()) << "quad " << n;
                }
}
}  // namespace

namespace {
// An opaque backdrop that hides what lies under it leaves the same bytes over any background, so the frame
// may skip clearing under it; whatever fails the test must not be taken for one.
TEST(RasterizerTest, OnlyAnUnturnedOpaqueQuadSpanningTheAreaHidesIt) {
    auto opaque = Texture::Create(40, 30, Color32{20, 24, 60, 255});
    auto seeThrough = Texture::Create(40, 30, Color32{20, 24, 60, 255});
    seeThrough->SetPixel(7, 9, Color32{20, 24, 60, 254});
    seeThrough->Apply();
    const RectInt area{0, 0, 40, 30};
    auto quad = [&](const Texture* t, Vector2 lo, Vector2 hi) {
        ScreenQuad q;
        q.texture = t;
        q.source = {0, 0, 40, 30};
        q.corners[0] = lo, q.corners[1] = {hi.x, lo.y}, q.corners[2] = hi, q.corners[3] = {lo.x, hi.y};
        return q;
    };
    struct Case {
        const char* what;
        ScreenQuad q;
        bool hides;
    };
    std::vector<Case> cases = {
        {"exactly over the area", quad(opaque.get(), {0, 0}, {40, 30}), true},
        {"beyond it on every side", quad(opaque.get(), {-5, -3}, {50, 31}), true},
        {"mirrored", quad(opaque.get(), {40, 30}, {0, 0}), true},
        {"to the outer pixel centres", quad(opaque.get(), {0.5f, 0.5f}, {39.51f, 29.5f}), true},
        {"to the right pixel centres", quad(opaque.get(), {0.5f, 0.5f}, {39.5f, 29.5f}), false},
        {"short of the left pixel centres", quad(opaque.get(), {0.51f, 0}, {40, 30}), false},
        {"short of the bottom pixel centres", quad(opaque.get(), {0, 0.51f}, {40, 30}), false},
        {"short of the top pixel centres", quad(opaque.get(), {0, 0}, {40, 29.49f}), false},
        {"one texel not opaque", quad(seeThrough.get(), {0, 0}, {40, 30}), false},
        {"no texture", quad(nullptr, {0, 0}, {40, 30}), false},
    };
    Case faded{"faded", quad(opaque.get(), {0, 0}, {40, 30}), false};
    faded.q.tint = Color{1, 1, 1, 0.99f};
    Case fading{"fading", quad(opaque.get(), {0, 0}, {40, 30}), false};
    fading.q.tintEnd = Color{1, 1, 1, 0.f};
    Case turned{"turned a little", quad(opaque.get(), {-20, -20}, {60, 50}), false};
    turned.q.corners[1].y += 0.01f;
    cases.insert(cases.end(), {faded, fading, turned});
    for (const Case& c : cases) {
        EXPECT_EQ(Rasterizer::Hides(c.q, area), c.hides) << c.what;
        if (!c.hides) continue;
        Image a(40, 30, Color32{255, 0, 0, 255}), b(40, 30, Color32{0, 0, 0, 0});
        Rasterizer(a).Draw(c.q);
        Rasterizer(b).Draw(c.q);
        EXPECT_TRUE(a.pixels() == b.pixels()) << c.what;
    }
    // A texture made opaque again by a later upload hides again.
    seeThrough->SetPixel(7, 9, Color32{1, 2, 3, 255});
    seeThrough->Apply();
    EXPECT_TRUE(Rasterizer::Hides(quad(seeThrough.get(), {0, 0}, {40, 30}), area));
}
}  // namespace

namespace {
// Every texel alpha from 1 to 254 over every pixel alpha, with channels high and low: the word-wide blend of
// half-clear texels gives the bytes of the per-channel one.
TEST(RasterizerTest, HalfClearTexelsBlendAsThePerChannelFormulaForEveryAlphaPair) {
    constexpr int kW = 254, kH = 256;
    auto texture = Texture::Create(kW, 1);
    for (int x = 0; x < kW; ++x)
        texture->SetPixel(
            x, 0, {static_cast<uint8_t>(x), 255, static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x + 1)});
    texture->Apply();
    Image fast(kW, kH), plain(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color32 d{static_cast<uint8_t>(255 - y), static_cast<uint8_t>((x * 7 + y) & 255),
                            static_cast<uint8_t>(y), static_cast<uint8_t>(y)};
            fast.SetPixel(x, y, d);
            plain.SetPixel(x, y, d);
        }
    ScreenQuad q;
    q.texture = texture.get();
    q.source = {0, 0, kW, 1};
    q.corners[0] = {0, 0}, q.corners[1] = {kW, 0}, q.corners[2] = {kW, kH}, q.corners[3] = {0, kH};
    Rasterizer(fast).Draw(q);
    reference::ReferenceDraw(plain, {0, 0, kW, kH}, q);
    ASSERT_TRUE(fast.pixels() == plain.pixels());
}
}  // namespace
