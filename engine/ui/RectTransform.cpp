/*
 * Derives a UI rectangle from its parent's rectangle, anchors, pivot and sizeDelta each time it is
 * asked, so no size is cached and rect() walks up through the RectTransform parents. Setters that
 * alter the rectangle go through ChangeRect, which saves anchored positions, applies the change
 * and writes them back as new local positions. A new setter for such a field needs the same path,
 * or children drift from their anchors.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace UI {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
bool Stretches(const RectTransform* rt) {
    return rt->anchorMin().x != rt->anchorMax().x || rt->anchorMin().y != rt->anchorMax().y;
}
// Anchored positions of `rt`'s children and of the children of stretching children, parents first.
void CollectDependents(const RectTransform* rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (Transform* c : rt->children()) {
        auto* child = dynamic_cast<RectTransform*>(c);
        if (!child) continue;
        out.emplace_back(child, child->anchoredPosition());
        // A child with equal anchors keeps its size whatever its parent does, so its own children
        // are not affected and the walk stops there.
        if (Stretches(child)) CollectDependents(child, out);
    }
}
}  // namespace

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    // Parent 200 wide, anchors 0.25 and 0.75, sizeDelta 10: 200 * 0.5 + 10 = 110, and with pivot
    // 0.5 the rectangle starts at x = -55.
    const Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(Vector2 aMin, Vector2 aMax, Vector2 pivot) const {
    const Rect pr = parentRect();
    const Vector2 a = Lerp2(aMin, aMax, pivot);
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 lp = localPosition();
    return Vector2{lp.x, lp.y} - AnchorReference(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    const Vector2 ref = AnchorReference(anchorMin_, anchorMax_, pivot_);
    SetLocalPosition({ref.x + v.x, ref.y + v.y, localPosition().z});
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
    // Positions must be read before change() runs, because anchoredPosition() is computed from the
    // very anchors, pivot and sizes being replaced.
    std::vector<std::pair<RectTransform*, Vector2>> kept{{this, anchoredPosition()}};
    CollectDependents(this, kept);
    change();
    for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    ChangeRect([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect pr = parentRect();
    Vector2 d = sizeDelta_;
    // With a parent 200 wide and anchors 0 and 1, a size of 150 is stored as -50.
    if (axis == 0)
        d.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    const Vector3 local[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    const Matrix2D m = localToWorldMatrix();
    // The matrix is two-dimensional, so the corners take their depth from the element's own
    // position.
    const float z = position().z;
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = m.MultiplyPoint(local[i]);
        corners[i] = {p.x, p.y, z};
    }
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Matrix2D inv = localToWorldMatrix().Inverse();
    // A zero determinant means the rectangle is flattened and has no inverse, so no point counts
    // as inside.
    if (localToWorldMatrix().Determinant() == 0.f) return false;
    const Vector2 p = inv.MultiplyPoint(world);
    const Rect r = rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace UI
