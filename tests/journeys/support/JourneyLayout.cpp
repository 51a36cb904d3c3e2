/*
 * Turns what the current frame shows into boxes of reference pixels and judges the layout from
 * them. Texts() shrinks each text to its ink and cuts it to its scroll views, Panels() picks the
 * images that count as panels, and PlayerPlanet() puts the planet's skin through the camera;
 * Faults() then compares the boxes. PlanetShownShare() works on a picture's pixels instead, so
 * that picture must show the planet as it stands now. No function here steps the game, so results
 * read together belong to one frame.
 */
#include "tests/journeys/support/JourneyLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/turn/CannonAim.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerScript.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/journeys/support/JourneyGame.h"

namespace JourneyLayout {

namespace {
constexpr float kW = PointerScript::kReferenceWidth;
constexpr float kH = PointerScript::kReferenceHeight;
constexpr Box kScreen{0.f, 0.f, kW, kH};

// Climbs from the object and puts each name in front, giving "HangarPanel/Card/Name". The nearest
// object with a Canvas ends the climb and is not named. Siblings of the same name share a path.
std::string PathOf(const Transform* t) {
    std::string path;
    for (; t && !t->gameObject()->GetComponent<UI::Canvas>(); t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

// Two opposite corners describe an unrotated rectangle; the minimum and maximum keep x0 <= x1 and
// y0 <= y1 even when it is mirrored by a negative scale.
Box BoxOf(const UI::RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    Vector2 a = JourneyGame::ScreenToReference({c[0].x, c[0].y});
    Vector2 b = JourneyGame::ScreenToReference({c[2].x, c[2].y});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The text's or image's own opacity is multiplied by that of its groups: 0.5 within a group at
// 0.03 gives 0.015 and counts as not drawn.
bool Drawing(const UI::Graphic* g) {
    if (!g->enabled() || !g->gameObject()->activeInHierarchy()) return false;
    return g->color.a * UI::CanvasGroup::On(g->transform()).alpha > 0.02f;
}

// The laid-out text's box, aligned in its rectangle as the text is.
Box InkOf(const UI::Text* t) {
    const auto* rt = static_cast<const UI::RectTransform*>(t->transform());
    Box r = BoxOf(rt);
    Rect local = rt->rect();
    // Converts the text's local units to reference pixels. A rectangle 400 units wide that covers
    // 800 pixels gives 2, so a preferred width of 150 becomes 300. A rectangle of no width falls
    // back to 1.
    float k = local.width > 0.f ? (r.x1 - r.x0) / local.width : 1.f;
    float w = t->preferredWidth() * k, h = t->preferredHeight() * k;
    // Wrapped text breaks at the rectangle's width and truncated text ends at its height. The
    // other modes keep their full size, so the box may reach beyond the rectangle, which is what
    // the overlap check has to see.
    if (t->horizontalOverflow == UI::HorizontalWrapMode::Wrap) w = std::min(w, r.x1 - r.x0);
    if (t->verticalOverflow == UI::VerticalWrapMode::Truncate) h = std::min(h, r.y1 - r.y0);
    // The nine alignments run row by row from the upper left: 5 gives column 2 and row 1,
    // right-aligned at middle height.
    int a = static_cast<int>(t->alignment);
    int column = a % 3, row = a / 3;
    float x0 = column == 0 ? r.x0 : column == 1 ? (r.x0 + r.x1 - w) / 2.f : r.x1 - w;
    // y1 is the top edge. Text 40 high, centred in a rectangle from 100 to 200, gets (300 + 40) /
    // 2 = 170 and so spans 130 to 170.
    float y1 = row == 0 ? r.y1 : row == 1 ? (r.y0 + r.y1 + h) / 2.f : r.y0 + h;
    return {x0, y1 - h, x0 + w, y1};
}

// What the scroll views above a text let show of its box (a scroll view clips what leaves its viewport).
Box ClipToScrollViews(const UI::Text* t, Box ink) {
    // Nested scroll views each cut the box further. A text wholly outside a view comes out
    // inverted: one at 300 to 340 under a view that begins at 400 has a height of -60, and Texts()
    // drops it for that.
    for (Transform* up = t->transform()->parent(); up; up = up->parent()) {
        auto* scroll = up->gameObject()->GetComponent<UI::ScrollRect>();
        if (!scroll) continue;
        // A scroll view without a viewport clips to its own rectangle.
        const UI::RectTransform* view =
            scroll->viewport ? scroll->viewport.get() : dynamic_cast<const UI::RectTransform*>(up);
        if (!view) continue;
        Box v = BoxOf(view);
        ink = {std::max(ink.x0, v.x0), std::max(ink.y0, v.y0), std::min(ink.x1, v.x1),
               std::min(ink.y1, v.y1)};
    }
    return ink;
}

// An empty string is blank as well.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

bool HoldsText(const GameObject* go) {
    for (UI::Text* t : go->GetComponentsInChildren<UI::Text>())
        if (Drawing(t) && !Blank(t->text)) return true;
    return false;
}

// Null when the planet, its "Skin" child or a visible sprite is missing, so callers treat all of
// these as no planet drawn.
const SpriteRenderer* PlanetSkin() {
    CannonAim* aim = GameObject::FindObjectOfType<CannonAim>();
    if (!aim) return nullptr;
    Transform* skin = aim->transform()->Find("Skin");
    auto* sr = skin ? skin->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr || !sr->enabled() || !sr->gameObject()->activeInHierarchy() || !sr->sprite) return nullptr;
    return sr;
}

// The sum of the three channel differences, from 0 to 765; alpha is ignored.
int Distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
}  // namespace

std::string ToString(const Box& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f,%.0f]-[%.0f,%.0f]", b.x0, b.y0, b.x1, b.y1);
    return buf;
}

std::vector<Drawn> Texts() {
    std::vector<Drawn> out;
    for (UI::Text* t : GameObject::FindObjectsOfType<UI::Text>()) {
        if (!Drawing(t) || Blank(t->text)) continue;
        Box ink = ClipToScrollViews(t, InkOf(t));
        // Also drops the negative sizes that clipping leaves for texts scrolled out of view.
        if (ink.x1 - ink.x0 < 1.f || ink.y1 - ink.y0 < 1.f) continue;
        out.push_back({PathOf(t->transform()), t->text, ink});
    }
    return out;
}

std::vector<Drawn> Panels() {
    std::vector<Drawn> out;
    for (UI::Image* image : GameObject::FindObjectsOfType<UI::Image>()) {
        if (!Drawing(image)) continue;
        // An image that ignores presses is decoration unless a visible text stands on it.
        if (!image->raycastTarget && !HoldsText(image->gameObject())) continue;
        // A panel of the full screen width counts as a dimmer from about 1728 pixels of height.
        Box b = BoxOf(static_cast<const UI::RectTransform*>(image->transform()));
        // A dimmer over the whole screen lies under its dialog, not over the field.
        if ((b.x1 - b.x0) * (b.y1 - b.y0) >= 0.9f * kW * kH) continue;
        out.push_back({PathOf(image->transform()), "", b});
    }
    return out;
}

std::optional<Box> PlayerPlanet(JourneyGame& game) {
    const SpriteRenderer* skin = PlanetSkin();
    if (!skin) return std::nullopt;
    Bounds b = skin->bounds();
    Vector2 lo = game.WorldToReference({b.min().x, b.min().y});
    Vector2 hi = game.WorldToReference({b.max().x, b.max().y});
    // Ordered again after the projection, so the box is valid whichever way the camera maps the
    // corners.
    Box box{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
    if (!box.Overlaps(kScreen, 0.f)) return std::nullopt;
    return box;
}

std::vector<std::string> Faults(JourneyGame& game, const std::vector<Drawn>& before, bool modal) {
    std::vector<std::string> faults;
    std::vector<Drawn> texts;
    // A text wholly past the screen's edge is not drawn (a panel put away there).
    for (Drawn& t : Texts())
        if (t.box.Overlaps(kScreen, 0.f)) texts.push_back(std::move(t));
    // Compares the lower left corner with that of the first earlier text of the same path. A text
    // with no earlier entry counts as moving, so one that has just appeared at the edge is not
    // blamed until the next look.
    auto moving = [&before](const Drawn& t) {
        for (const Drawn& b : before)
            if (b.path == t.path) return std::abs(b.box.x0 - t.box.x0) + std::abs(b.box.y0 - t.box.y0) > 0.5f;
        return true;
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        // Sliding across the edge is how a panel comes and goes; at rest a text is wholly on the screen.
        if (!texts[i].box.Inside(kScreen) && !moving(texts[i]))
            faults.push_back("\"" + texts[i].text + "\" (" + texts[i].path + ") off the screen at " +
                             ToString(texts[i].box));
        // Starting at i + 1 reports each pair once. Moving texts are checked here too, and the
        // default slack of one pixel lets neighbours touch.
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].box.Overlaps(texts[j].box))
                faults.push_back("\"" + texts[i].text + "\" (" + texts[i].path + ") over \"" + texts[j].text +
                                 "\" (" + texts[j].path + ")");
    }
    if (modal) return faults;
    if (std::optional<Box> planet = PlayerPlanet(game))
        for (const Drawn& panel : Panels())
            if (panel.box.Overlaps(*planet))
                faults.push_back(panel.path + " over the player's planet " + ToString(*planet));
    return faults;
}

float PlanetShownShare(JourneyGame& game, const Image& frame) {
    const SpriteRenderer* skin = PlanetSkin();
    std::optional<Box> box = PlayerPlanet(game);
    if (!skin || !box) return -1.f;
    const Texture& texture = *skin->sprite->texture();
    Rect texels = skin->sprite->rect();
    // Over the whole ring and over its lowest band (where a bottom panel would cover it); the lesser.
    int shown = 0, looked = 0, lowShown = 0, lowLooked = 0;
    const int steps = 24;
    for (int iy = 0; iy < steps; ++iy)
        for (int ix = 0; ix < steps; ++ix) {
            // Samples the middle of each cell of a 24 by 24 grid, in shares of the sprite's width
            // and height.
            float u = (static_cast<float>(ix) + 0.5f) / steps, v = (static_cast<float>(iy) + 0.5f) / steps;
            // The distance from the centre, 1 at the middle of an edge: u 0.9 with v 0.5 gives 0.8
            // and lies on the ring.
            float r = std::hypot(u - 0.5f, v - 0.5f) * 2.f;
            // The skin's ring, clear of the core drawn over its middle and of its soft rim.
            if (r < 0.5f || r > 0.85f) continue;
            Color32 texel = texture.GetPixel(static_cast<int>(texels.x + u * texels.width),
                                             static_cast<int>(texels.y + v * texels.height));
            // A see-through texel would be drawn mixed with what lies behind it, so it cannot be
            // compared.
            if (texel.a < 250) continue;
            // The renderer's tint is applied to the texel first, because the picture shows the
            // tinted colour.
            texel = Color32{static_cast<uint8_t>(texel.r * skin->color.r),
                            static_cast<uint8_t>(texel.g * skin->color.g),
                            static_cast<uint8_t>(texel.b * skin->color.b), 255};
            // Where the skin draws that texel: the planet turns with the aim, so through its transform.
            const Vector2 size = skin->sprite->worldSize(), pivot = skin->sprite->pivot();
            Vector3 world =
                skin->transform()->TransformPoint({(u - pivot.x) * size.x, (v - pivot.y) * size.y, 0.f});
            Vector2 at = game.WorldToReference({world.x, world.y});
            // Points past the screen's edge have no pixel to compare and count neither way.
            if (at.x < 0.f || at.y < 0.f || at.x >= kW || at.y >= kH) continue;
            bool same = Distance(JourneyGame::PixelAt(frame, at), texel) < 90;
            ++looked;
            shown += same ? 1 : 0;
            if (v < 0.3f) {
                ++lowLooked;
                lowShown += same ? 1 : 0;
            }
        }
    // Without a point in either group there is nothing to divide by, so the answer is the same as
    // for no planet.
    if (!looked || !lowLooked) return -1.f;
    // With 180 of 200 points shown overall but only 20 of the lowest 40, the result is 0.5 rather
    // than 0.9, so a panel over the bottom is not averaged away.
    return std::min(static_cast<float>(shown) / static_cast<float>(looked),
                    static_cast<float>(lowShown) / static_cast<float>(lowLooked));
}

}  // namespace JourneyLayout
