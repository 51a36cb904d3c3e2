/*
 * Checks where layout groups place their children and what size they give them, by comparing
 * screen rectangles with y measured from the bottom. Most tests call MakeGroup, which records the
 * new children in the fixture's list, then set the group's fields and lay it out, either with
 * Apply or by letting Step run the UI system. ExpectRects then compares that list with the
 * expected rectangles in order. The table tests clear the list before each case and destroy the
 * group after it, so cases don't mix.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "tests/engine/ui/UiFixture.h"

using namespace UI;

namespace {
// Screen rectangle of an element (axis-aligned, canvas scale 1).
Rect ScreenRect(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size.
    // This holds only while the element isn't rotated.
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectRects(const std::vector<RectTransform*>& children, const std::vector<Rect>& want) {
    // A mismatch returns from this helper before children[i] can run past the end. It doesn't stop
    // the calling test, which carries on after the call.
    ASSERT_EQ(children.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        const Rect r = ScreenRect(children[i]);
        EXPECT_NEAR(r.x, want[i].x, 1e-3f);
        EXPECT_NEAR(r.y, want[i].y, 1e-3f);
        EXPECT_NEAR(r.width, want[i].width, 1e-3f);
        EXPECT_NEAR(r.height, want[i].height, 1e-3f);
    }
}

class LayoutGroupTest : public UiFixture {
  protected:
    // A 1000 × 600 group at the screen's bottom-left corner with children of the given sizes.
    template <class G>
    G* MakeGroup(const std::vector<Vector2>& sizes) {
        RectTransform* rt = MakeRect("Group", {0, 0, 1000, 600});
        // Appends to the list, so a second group in the same test needs a clear first, or the
        // indices no longer match the expected rectangles.
        for (size_t i = 0; i < sizes.size(); ++i)
            children.push_back(MakeRect("C" + std::to_string(i), {0, 0, sizes[i].x, sizes[i].y}, rt));
        return rt->gameObject()->AddComponent<G>();
    }
    std::vector<RectTransform*> children;
};
}  // namespace

// The padded area spans x 10..980 and y 40..570. The children and gaps take 100 + 200 + 150 + 2 ×
// 5 = 460, leaving 510. Centred, the run starts at 10 + 255 = 265. Expanded, each slot gains 170,
// so the second starts at 10 + 270 + 5 = 285, and centring in a slot adds 85. With width
// controlled too, each child gets (970 - 10) / 3 = 320.
TEST_F(LayoutGroupTest, HorizontalGroupPlacesARow) {
    struct Case {
        const char* what;
        TextAnchor align;
        bool expandWidth, controlWidth, controlHeight;
        std::vector<Rect> want;
    };
    // Padding left 10, right 20, top 30, bottom 40 leaves 970 × 530; spacing 5; children 100, 200, 150 wide.
    const Case cases[] = {
        {"packed to the upper left",
         TextAnchor::UpperLeft,
         false,
         false,
         false,
         {{10, 520, 100, 50}, {115, 490, 200, 80}, {320, 510, 150, 60}}},
        {"run centred, children centred across",
         TextAnchor::MiddleCenter,
         false,
         false,
         false,
         {{265, 280, 100, 50}, {370, 265, 200, 80}, {575, 275, 150, 60}}},
        {"slots expand, children keep their size",
         TextAnchor::UpperLeft,
         true,
         false,
         false,
         {{10, 520, 100, 50}, {285, 490, 200, 80}, {660, 510, 150, 60}}},
        {"slots expand, children centred in them",
         TextAnchor::MiddleCenter,
         true,
         false,
         false,
         {{95, 280, 100, 50}, {370, 265, 200, 80}, {745, 275, 150, 60}}},
        {"controlled and expanded: equal shares, full height",
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         {{10, 40, 320, 530}, {335, 40, 320, 530}, {660, 40, 320, 530}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        children.clear();
        auto* g = MakeGroup<HorizontalLayoutGroup>({{100, 50}, {200, 80}, {150, 60}});
        g->padding = {10, 20, 30, 40};
        g->spacing = 5;
        g->childAlignment = c.align;
        g->childForceExpandWidth = c.expandWidth;
        // On in all cases, yet a child's height changes only where childControlHeight is set too;
        // otherwise the child keeps its height and is aligned within the row.
        g->childForceExpandHeight = true;
        g->childControlWidth = c.controlWidth;
        g->childControlHeight = c.controlHeight;
        Step();  // laid out by the UI system
        ExpectRects(children, c.want);
        Destroy(g->gameObject());
        Step();
    }
}

TEST_F(LayoutGroupTest, VerticalGroupPlacesAColumnFromTheTop) {
    auto* g = MakeGroup<VerticalLayoutGroup>({{100, 50}, {200, 80}, {150, 60}});
    g->spacing = 10;
    g->childForceExpandHeight = false;
    g->childAlignment = TextAnchor::LowerRight;
    g->Apply();
    // 210 tall in all, at the bottom; each child flush right.
    ExpectRects(children, {{900, 160, 100, 50}, {800, 70, 200, 80}, {850, 0, 150, 60}});
    // The list still holds the inactive child, so indices 0 and 2 keep naming the same elements.
    // With it gone the first child rests on the last: 60 + 10 = 70.
    children[1]->gameObject()->SetActive(false);  // inactive children take no room
    g->Apply();
    EXPECT_NEAR(ScreenRect(children[0]).y, 70, 1e-3f);
    EXPECT_NEAR(ScreenRect(children[2]).y, 0, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsCellsFromItsStartCorner) {
    struct Case {
        const char* what;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        TextAnchor align;
        std::vector<Vector2> want;  // bottom-left corners; cells are 100 × 100, 10 apart
    };
    using G = GridLayoutGroup;
    // Two columns of five cells make three rows, a block 210 × 320. Centred in 1000 × 600 its left
    // edge is at 395 and its bottom at 140, which puts the top row at 360. The start corner
    // changes only the order in which cells are filled: from the lower right the block stays at
    // the upper left, but the first child takes its bottom right cell.
    const Case cases[] = {
        {"flexible: one row fits all",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{0, 500}, {110, 500}, {220, 500}, {330, 500}, {440, 500}}},
        {"two columns",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{0, 500}, {110, 500}, {0, 390}, {110, 390}, {0, 280}}},
        {"two columns from the lower right",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{110, 280}, {0, 280}, {110, 390}, {0, 390}, {110, 500}}},
        {"two columns, block centred",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {{395, 360}, {505, 360}, {395, 250}, {505, 250}, {395, 140}}},
        {"two rows, filled down first",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         TextAnchor::UpperLeft,
         {{0, 500}, {0, 390}, {110, 500}, {110, 390}, {220, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        children.clear();
        // The children's own sizes all differ from the cell size, so the check for 100 × 100 shows
        // that the grid overrides them.
        auto* g = MakeGroup<GridLayoutGroup>({{10, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50}});
        g->cellSize = {100, 100};
        g->spacing = {10, 10};
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        g->childAlignment = c.align;
        g->Apply();
        std::vector<Rect> want;
        for (Vector2 p : c.want) want.push_back({p.x, p.y, 100, 100});
        ExpectRects(children, want);
        Destroy(g->gameObject());
        Step();
    }
}

TEST_F(LayoutGroupTest, AFitterGrowsScrollContentWithItsItems) {
    RectTransform* content = MakeRect("Content", {0, 0, 400, 10});
    content->SetPivot({0, 1});  // grows downwards from its top edge
    content->SetAnchoredPosition({0, 1000});
    auto* g = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->padding = {0, 0, 5, 5};
    g->spacing = 10;
    g->childForceExpandHeight = false;
    auto* fit = content->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Items arrive after the group and the fitter, and Apply isn't called, so Step alone has to
    // lay them out and grow the content from its initial height of 10.
    for (int i = 0; i < 3; ++i) MakeRect("Item", {0, 0, 400, 100}, content);
    Step();
    // Three items of 100, two gaps of 10 and 5 of padding at each end: 300 + 20 + 10 = 330.
    EXPECT_FLOAT_EQ(content->rect().height, 330);
    EXPECT_FLOAT_EQ(g->PreferredSize().y, 330);
    auto* last = static_cast<RectTransform*>(content->GetChild(2));
    EXPECT_NEAR(ScreenRect(last).y, 1000 - 330 + 5, 1e-3f);  // above the bottom padding
}
