/*
 * Computes positions, and where asked sizes, for a group's active children one axis at a time, as
 * distances from the left and top edges that SetChildAlongAxis turns into anchored positions. Rows
 * and columns share one class, told apart by mainAxis_; the grid settles its cell counts first,
 * then places the block. Preferred sizes are gathered from the bottom up, since PreferredOf may
 * ask a nested group, which may ask its own children. Nothing is cached, so a parent has to run
 * before nested groups whose rectangles it sets.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VectorAxis.h"

namespace UI {

namespace {
float OwnSize(const RectTransform* rt, int axis) {
    return Along(rt->rect().size(), axis);
}
// Lines needed for a items at b to a line: 7 and 3 give 3.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(t); rt && t->gameObject()->activeSelf())
            out.push_back(rt);
    return out;
}

float LayoutGroup::PreferredOf(RectTransform* child, int axis) {
    GameObject* go = child->gameObject();
    // The first enabled match wins: a group takes precedence over a Text or Image on the same
    // object, and a disabled group is passed over.
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) return Along(g->PreferredSize(), axis);
    if (Text* t = go->GetComponent<Text>(); t && t->enabled())
        return axis == 0 ? t->preferredWidth() : t->preferredHeight();
    if (Image* i = go->GetComponent<Image>(); i && i->enabled() && i->sprite) {
        const float k = 100.f / i->sprite->pixelsPerUnit();
        return Along(i->sprite->rect().size(), axis) * k;
    }
    return 0.f;
}

float LayoutGroup::AlignmentOn(int axis) const {
    // Relies on TextAnchor counting its places row by row: value 5 gives 5 % 3 = 2, so 1 across,
    // and 5 / 3 = 1, so 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const RectTransform* rt = rectTransform();
    const float available = rt ? OwnSize(rt, axis) : 0.f;
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // Room 300, block 100 and padding 10 left, 20 right leave 170; centred, the block starts at 10
    // + 85 = 95. For an oversized block this is negative, so any alignment but the start moves it
    // back over the padding.
    const float surplus = available - (required + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    if (size >= 0.f) {
        Vector2 d = child->sizeDelta();
        Along(d, axis) = size;
        child->SetSizeDelta(d);
    } else {
        size = OwnSize(child, axis);
    }
    Vector2 p = child->anchoredPosition();
    // Distances run down from the top while anchored y runs up, hence the negation: pos 20, size
    // 50 and pivot y 0.5 give -45.
    Along(p, axis) = axis == 0 ? pos + size * child->pivot().x : -pos - size * (1.f - child->pivot().y);
    child->SetAnchoredPosition(p);
}

// --- Horizontal and vertical ------------------------------------------------------------------------------

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    return control ? PreferredOf(child, axis) : OwnSize(child, axis);
}

void HorizontalOrVerticalLayoutGroup::LayOutAxis(const std::vector<RectTransform*>& children, int axis) {
    const RectTransform* rt = rectTransform();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float align = AlignmentOn(axis);
    const float padStart = axis == 0 ? padding.left : padding.top;
    const float inner = OwnSize(rt, axis) - (axis == 0 ? padding.horizontal() : padding.vertical());

    // Across the run each child is placed on its own. A controlled child that does not expand is
    // held to the inner size; an uncontrolled one is only aligned.
    if (axis != mainAxis_) {
        for (RectTransform* c : children) {
            float size = ChildSize(c, axis);
            if (control) size = expand ? inner : std::min(size, std::max(0.f, inner));
            SetChildAlongAxis(c, axis, padStart + (inner - size) * align, control ? size : -1.f);
        }
        return;
    }

    std::vector<float> sizes;
    // The empty check keeps the unsigned size() - 1 from wrapping round.
    float total = children.empty() ? 0.f : spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) total += sizes.emplace_back(ChildSize(c, axis));
    float pos = padStart, extra = 0.f;
    const float surplus = inner - total;
    // Inner 200 with children of 40 and 60 and spacing 10 leaves 90, so expansion makes slots of
    // 85 and 105. A run that is too long is not shrunk: it starts at the padding and overruns the
    // far edge.
    if (surplus > 0.f) {
        if (expand && !children.empty())
            extra = surplus / static_cast<float>(children.size());
        else
            pos = StartOffset(axis, total);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const float slot = sizes[i] + extra;
        if (control)
            SetChildAlongAxis(children[i], axis, pos, slot);
        else
            SetChildAlongAxis(children[i], axis, pos + (slot - sizes[i]) * align);
        pos += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Apply() {
    if (!rectTransform()) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    // Widths go first: a nested flexible grid derives its preferred height from its current width,
    // which this pass may just have set.
    LayOutAxis(children, 0);
    LayOutAxis(children, 1);
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    Vector2 out{padding.horizontal(), padding.vertical()};
    const std::vector<RectTransform*> children = LayoutChildren();
    float along = 0.f, across = 0.f;
    for (RectTransform* c : children) {
        along += ChildSize(c, mainAxis_);
        across = std::max(across, ChildSize(c, 1 - mainAxis_));
    }
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    Along(out, mainAxis_) += along;
    Along(out, 1 - mainAxis_) += across;
    return out;
}

// --- Grid -------------------------------------------------------------------------------------------------

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = std::max(1, CeilDiv(n, columns));
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, CeilDiv(n, rows));
        return;
    }
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt ? rt->rect().size() : Vector2{};
    // A line of k cells has k - 1 gaps, so one gap is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that just fits.
    auto fit = [](float room, float cell, float gap) {
        if (cell + gap <= 0.f) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    columns = fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
    rows = fit(size.y - padding.vertical(), cellSize.y, spacing.y);
}

void GridLayoutGroup::Apply() {
    if (!rectTransform()) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    const bool byRow = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, byRow ? columns : rows);
    const int lines = CeilDiv(n, perLine);
    // Trims the block to what the children occupy, so two children in a five-column grid filled by
    // rows are aligned as a block two wide.
    const int usedX = byRow ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
    const int usedY = byRow ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);
    const float needX = usedX * cellSize.x + (usedX - 1) * spacing.x;
    const float needY = usedY * cellSize.y + (usedY - 1) * spacing.y;
    const float startX = StartOffset(0, needX), startY = StartOffset(1, needY);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = byRow ? i % perLine : i / perLine;
        int y = byRow ? i / perLine : i % perLine;
        // Mirrored within the used columns, not the fitted ones: of three used, column 0 becomes
        // 2.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        SetChildAlongAxis(children[i], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(children[i], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    Vector2 out{padding.horizontal(), padding.vertical()};
    if (n == 0) return out;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    if (constraint == Constraint::Flexible) {
        // Rows follow from the columns that fit the present width, so this must come before
        // columns is overwritten with a roughly square count. Ten children ask for 4 columns, yet
        // a width that fits 5 gives 2 rows.
        rows = CeilDiv(n, std::max(1, columns == INT_MAX ? n : columns));
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    out.x += columns * cellSize.x + (columns - 1) * spacing.x;
    out.y += rows * cellSize.y + (rows - 1) * spacing.y;
    return out;
}

}  // namespace UI
