/*
 * Drives the canvases from two hooks, the input system's sampled event and an overlay pass, plus
 * the tween phase for scroll views. Both hooks first run Refresh, which settles sizes and layouts,
 * and then Collect, which flattens the hierarchies into entries_ in paint order with inherited
 * alpha, raycast blocking and clip already worked out. Draw reads that list forwards and Raycast
 * backwards, so what is painted last is hit first. The list is shared, so a Raycast must not run
 * while Draw is iterating over it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/render/OverlayList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace UI {

namespace {
// Takes the upright box around the four corners, so a rotated rectangle gets its bounds. Edges are
// rounded, not the size, so rectangles sharing an edge still meet: 10.4 to 20.6 becomes 10 to 21,
// width 11.
RectInt ScreenBounds(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    return {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
}

// Rectangles that do not overlap give a size of zero, not a negative one, and Inside then rejects
// every point.
RectInt Intersect(RectInt a, RectInt b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Calls `fn` on each live component of `go` of the marked kind, cast to T, in component order; components
// added meanwhile wait for the next walk.
template <class T, class F>
void ForEachKind(GameObject* go, unsigned kind, F&& fn) {
    const auto& list = go->components();
    const size_t n = list.size();
    // The second bound covers a callback that shortens the list during the walk.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i].get();
        if (c->HasKind(kind) && !c->destroyRequested()) fn(static_cast<T*>(c));
    }
}

// The far edges are excluded, so a point on the border of two adjoining rectangles belongs to just
// one.
bool Inside(RectInt r, Vector2 p) {
    return p.x >= r.x && p.x < r.xMax() && p.y >= r.y && p.y < r.yMax();
}

// Pre-order over the active part of a canvas hierarchy.
template <class F>
void Visit(Transform* t, F&& fn) {
    // An inactive object cuts off its whole subtree.
    if (!t->gameObject()->activeInHierarchy()) return;
    fn(t);
    for (size_t i = 0; i < t->children().size(); ++i) Visit(t->children()[i], fn);
}
}  // namespace

// The state carried down the hierarchy while collecting what to draw.
struct UiSystem::Walk {
    float alpha = 1.f;
    bool blocks = true;
    bool clipped = false;
    RectInt clip;
};

UiSystem::UiSystem()
    : render_(&Engine::Current().System<RenderSystem>()), input_(&Engine::Current().System<InputSystem>()) {
    passId_ = render_->AddOverlayPass(kOverlayOrder, [this](OverlayList& list) { Draw(list); });
    sampled_ = input_->sampled().Add([this] { OnPointerSampled(); });
}

UiSystem::~UiSystem() {
    // The pass callback captures this, so it has to be removed before the object goes away.
    render_->RemoveOverlayPass(passId_);
}

UiSystem& UiSystem::Current() {
    return Engine::Current().System<UiSystem>();
}

void UiSystem::Add(Canvas* c) {
    // The lookup makes registering twice harmless; a second entry would have the canvas drawn
    // twice.
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::Remove(Canvas* c) {
    std::erase(canvases_, c);
}
void UiSystem::Add(ScrollRect* s) {
    if (std::find(scrollRects_.begin(), scrollRects_.end(), s) == scrollRects_.end())
        scrollRects_.push_back(s);
}
void UiSystem::Remove(ScrollRect* s) {
    std::erase(scrollRects_, s);
}
void UiSystem::Add(Button* b) {
    if (std::find(buttons_.begin(), buttons_.end(), b) == buttons_.end()) buttons_.push_back(b);
}
void UiSystem::Remove(Button* b) {
    std::erase(buttons_, b);
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    SortCanvases(out);
    return out;
}

void UiSystem::SortCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* c : canvases_)
        if (c->usable()) out.push_back(c);
    // Stable, so canvases with equal sortingOrder keep the order in which they were registered.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void UiSystem::Refresh() {
    SortCanvases(refreshCanvases_);
    for (Canvas* c : refreshCanvases_) {
        c->Fit();
        Visit(c->transform(), [](Transform* t) {
            GameObject* go = t->gameObject();
            // On one object the size fitters run before the layout groups, and both run before the
            // children are visited, so a group arranges its children after its own size has been
            // fitted.
            ForEachKind<ContentSizeFitter>(go, ComponentKind::ContentSizeFitter, [](ContentSizeFitter* f) {
                if (f->isActiveAndEnabled()) f->Apply();
            });
            ForEachKind<LayoutGroup>(go, ComponentKind::LayoutGroup, [](LayoutGroup* g) {
                if (g->isActiveAndEnabled()) g->Apply();
            });
        });
    }
}

void UiSystem::Collect() {
    entries_.clear();
    clipNodes_.clear();
    for (ScrollRect* s : scrollRects_)
        if (const RectTransform* v = s->viewRect()) clipNodes_.push_back(v);
    SortCanvases(collectCanvases_);
    for (Canvas* c : collectCanvases_) {
        const float ppu = c->scaleFactor();
        auto walk = [&](auto& self, Transform* t, Walk w) -> void {
            GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) return;
            bool ignoreParents = false;
            // A separate first pass, because the reset must come before any group on this object
            // is applied, whatever the component order. Under a parent at 0.5, a group at 0.8 that
            // ignores parents ends at 1 * 0.8 = 0.8, not 0.4. The clip is not reset.
            ForEachKind<CanvasGroup>(go, ComponentKind::CanvasGroup, [&](CanvasGroup* g) {
                ignoreParents = ignoreParents || (g->enabled() && g->ignoreParentGroups);
            });
            if (ignoreParents) {
                w.alpha = 1.f;
                w.blocks = true;
            }
            ForEachKind<CanvasGroup>(go, ComponentKind::CanvasGroup, [&](CanvasGroup* g) {
                if (g->enabled()) {
                    w.alpha *= Mathf::Clamp01(g->alpha);
                    w.blocks = w.blocks && g->blocksRaycasts;
                }
            });
            if (!clipNodes_.empty() &&
                std::find(clipNodes_.begin(), clipNodes_.end(), t) != clipNodes_.end()) {
                if (auto* rt = dynamic_cast<RectTransform*>(t)) {
                    const RectInt r = ScreenBounds(rt);
                    // Nested viewports narrow each other. This happens before the object's own
                    // graphics are gathered, so they are clipped as well.
                    w.clip = w.clipped ? Intersect(w.clip, r) : r;
                    w.clipped = true;
                }
            }
            // Own graphics are added before the children, so children paint over their parent and
            // are hit before it.
            ForEachKind<Graphic>(go, ComponentKind::Graphic, [&](Graphic* g) {
                if (g->isActiveAndEnabled() && g->rectTransform())
                    entries_.push_back({g, w.alpha, ppu, w.blocks, w.clipped, w.clip});
            });
            for (size_t i = 0; i < t->children().size(); ++i) self(self, t->children()[i], w);
        };
        walk(walk, c->transform(), Walk{});
    }
}

GameObject* UiSystem::Raycast(Vector2 screen) {
    Collect();
    // Graphics that do not block or are not targets let the search continue to what lies beneath
    // them. A clipped graphic can be hit only inside its clip, so rows scrolled out of view do not
    // react.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->blocks || !it->graphic->raycastTarget) continue;
        if (it->clipped && !Inside(it->clip, screen)) continue;
        if (it->graphic->HitTest(screen)) return it->graphic->gameObject();
    }
    return nullptr;
}

void UiSystem::Draw(OverlayList& list) {
    events_.Resolve();  // not from inside the walk below: it collects into the same entries
    Refresh();
    for (Button* b : buttons_) b->RefreshLook();
    Collect();
    for (const Entry& e : entries_) {
        // Clips are pushed and popped per entry, as each entry already holds the intersection of
        // the viewports above it.
        if (e.clipped) list.PushClip(e.clip);
        GraphicDrawContext ctx{list, e.alpha, e.pixelsPerUnit};
        e.graphic->Draw(ctx);
        if (e.clipped) list.PopClip();
    }
}

void UiSystem::OnPointerSampled() {
    if (input_->modal()) return;  // the modal on top takes every press
    const PointerState& pointer = input_->pointer();
    GameObject* hit = nullptr;
    if (!canvases_.empty()) {
        Refresh();
        // A still pointer with no press: what lies under it is looked up only when someone asks.
        if (events_.Still(pointer)) {
            // The lookup is passed as a callback, so a resting pointer costs no hierarchy walk
            // unless the result is asked for.
            events_.ProcessStill([this](Vector2 at) { return Raycast(at); });
            return;
        }
        hit = Raycast(pointer.position);
    }
    // Also reached without canvases, with a null hit, so the event system still sees the pointer's
    // state.
    events_.Process(pointer, hit, *input_);
}

void UiSystem::OnTweens() {
    // Moving a scroll view reports value changes, and handlers may enable or disable others. The
    // copy keeps the iteration valid, and the lookup skips a view that was removed meanwhile
    // before its pointer is used.
    const std::vector<ScrollRect*> list = scrollRects_;
    for (ScrollRect* s : list)
        if (std::find(scrollRects_.begin(), scrollRects_.end(), s) != scrollRects_.end()) s->UpdateMovement();
}

}  // namespace UI
