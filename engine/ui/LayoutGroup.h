// Layout groups: place the active RectTransform children of their object, in sibling order, inside the
// object's rectangle less `padding`. The UI system applies every group before each pointer routing and each
// drawing, parents before children; Apply() does it at once. Laid-out children are anchored to the group's
// top-left corner and keep their pivots; their positions (and, when controlled, sizes) are overwritten.
//
// Horizontal / Vertical: children in a row (left to right) or a column (top to bottom), `spacing` apart.
//   childControlWidth/Height: the group sets the child's size on that axis from its preferred size (a
//   layout group's, a Text's, an Image's sprite; 0 for anything else), else the child keeps its own.
//   childForceExpandWidth/Height: along the row, spare room is shared out equally between the children's
//   slots; across it, a controlled child fills the whole height (width).
//   childAlignment places the run (and each child across it) when there is room to spare.
// Grid: children in cells of cellSize, `spacing` apart, filled along startAxis from startCorner; the
//   constraint fixes the number of columns or rows, or (Flexible) fits as many columns (rows) as the width
//   (height) takes; the block of cells is placed by childAlignment. Children are sized to the cells.
// Units: canvas units.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextBlock.h"

namespace UI {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
  public:
    LayoutGroup() { AddKind(ComponentKind::LayoutGroup); }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void Apply() = 0;
    // The size the group would like for its children (canvas units).
    virtual Vector2 PreferredSize() const = 0;

    RectTransform* rectTransform() const;
    // The active RectTransform children, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // A child's preferred size on an axis (0 x, 1 y), as described above.
    static float PreferredOf(RectTransform* child, int axis);

  protected:
    // Alignment along an axis: 0 start (left, top), 0.5 middle, 1 end.
    float AlignmentOn(int axis) const;
    // Offset from the start edge (left, top) of a block `required` long (padding excluded) on an axis.
    float StartOffset(int axis, float required) const;
    // Puts a child's start edge `pos` from the group's left (top) edge, with `size` when size >= 0.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.f);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Apply() override;
    Vector2 PreferredSize() const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

  private:
    float ChildSize(RectTransform* child, int axis) const;
    void LayOutAxis(const std::vector<RectTransform*>& children, int axis);
    int mainAxis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Apply() override;
    Vector2 PreferredSize() const override;

  private:
    // Columns and rows for n children in the current rectangle.
    void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace UI
