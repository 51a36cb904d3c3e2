/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rectangle, using
 * numbers worked out by hand. The size is the anchors' span of the parent plus the size delta. The
 * local position is a reference point between the anchors, taken at the pivot's fraction, plus the
 * anchored position. An element's rect is in its own space, with the pivot at the origin. The
 * tests change one value and read the others back, so stored and derived values have to stay in
 * step.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

using UI::RectTransform;

namespace {
class RectTransformTest : public HeadlessFixture {
  protected:
    // A parent 400 × 200 with its pivot in the middle, so its rect is (-200, -100) to (200, 100).
    RectTransform* MakeParent() {
        auto* p = MakeObject("Parent")->AddComponent<RectTransform>();
        p->SetSizeDelta({400, 200});
        return p;
    }
    // The object is parented before the component is added, so the RectTransform takes over a
    // place already in the hierarchy, as the last test checks.
    RectTransform* MakeChild(RectTransform* parent, const std::string& name = "Child") {
        return MakeObject(name, parent->gameObject())->AddComponent<RectTransform>();
    }
};

// Positions passed in as three-dimensional vectors lose their z here, so a test that cares about z
// has to check it separately.
void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}
}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 local;  // expected local position
        Rect rect;      // expected rect
    };
    // For the top-right corner the reference is (200, 100), and adding (-5, -5) gives (195, 95).
    // Stretched anchors span 400 × 200, and a size delta of (-20, -10) leaves 380 × 190. The top
    // bar spans the width but no height, so its delta gives 400 + 0 by 0 + 60.
    const Case cases[] = {
        {"centred point",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {50, 30},
         {10, 20},
         {-25, -15, 50, 30}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {195, 95}, {-50, -30, 50, 30}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {0, 0},
         {-190, -95, 380, 190}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, {0, 100}, {-200, -60, 400, 60}},
        {"bottom-left, pivot low", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}, {-170, -60}, {0, 0, 10, 10}},
    };
    RectTransform* parent = MakeParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = MakeChild(parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        ExpectNear(rt->localPosition(), c.local);
        ExpectNear(rt->anchoredPosition(), c.anchored);
        const Rect r = rt->rect();
        ExpectNear({r.x, r.y}, {c.rect.x, c.rect.y});
        ExpectNear(r.size(), c.rect.size());
    }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentResizes) {
    RectTransform* parent = MakeParent();
    RectTransform* corner = MakeChild(parent, "Corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-5, -5});
    RectTransform* fill = MakeChild(parent, "Fill");
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    RectTransform* inFill = MakeChild(fill, "InFill");  // pinned to the fill's right edge
    inFill->SetAnchors({1, 0.5f}, {1, 0.5f});
    inFill->SetAnchoredPosition({-10, 0});

    // The parent's rect now runs from -300 to 300 across, so the corner child moves to 300 - 5 =
    // 295. InFill must follow as well, to 300 - 10 = 290, though only its grandparent was changed.
    parent->SetSizeDelta({600, 200});
    ExpectNear(corner->anchoredPosition(), {-5, -5});
    ExpectNear(corner->localPosition(), {295, 95});
    EXPECT_FLOAT_EQ(fill->rect().width, 600);
    ExpectNear(inFill->localPosition(), {290, 0});
    ExpectNear(inFill->anchoredPosition(), {-10, 0});

    // With the pivot at the bottom left the rect runs from (0, 0) to (600, 200), which puts the
    // corner child at (595, 195).
    parent->SetPivot({0, 0});  // the parent's rectangle moves; its children move with it
    ExpectNear(corner->localPosition(), {595, 195});
    ExpectNear(parent->anchoredPosition(), {0, 0});
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionAreOneValue) {
    RectTransform* parent = MakeParent();
    RectTransform* rt = MakeChild(parent);
    rt->SetAnchors({0, 1}, {0, 1});  // anchor reference at the parent's top-left, (-200, 100)
    rt->SetLocalPosition({-150, 50, 3});
    // The local position minus the anchor reference: -150 + 200 = 50 and 50 - 100 = -50.
    ExpectNear(rt->anchoredPosition(), {50, -50});
    rt->SetAnchoredPositionX(20);
    EXPECT_FLOAT_EQ(rt->localPosition().x, -180);
    EXPECT_FLOAT_EQ(rt->localPosition().z, 3);  // z is left alone
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    auto* rt = MakeObject("R")->AddComponent<RectTransform>();
    rt->SetSizeDelta({40, 20});
    rt->SetPivot({0, 0});
    rt->SetLocalPosition({100, 100, 0});
    Vector3 c[4];
    rt->GetWorldCorners(c);  // bottom-left, top-left, top-right, bottom-right
    ExpectNear(c[0], {100, 100});
    ExpectNear(c[1], {100, 120});
    ExpectNear(c[2], {140, 120});
    ExpectNear(c[3], {140, 100});
    rt->SetLocalScale({2, 2, 1});
    rt->SetLocalRotation(90);
    rt->GetWorldCorners(c);
    // Scaled to 80 × 40 and turned a quarter counter-clockwise about (100, 100), the rectangle
    // covers x 60..100 and y 100..180. Corners keep their own order, so the top-right one is now
    // at the upper left on screen.
    ExpectNear(c[2], {60, 180});
    EXPECT_TRUE(rt->ContainsWorldPoint({70, 150}));
    EXPECT_FALSE(rt->ContainsWorldPoint({110, 150}));
}

TEST_F(RectTransformTest, AddingItReplacesTheTransformAndKeepsTheHierarchy) {
    auto chain = MakeChain({"A", "B", "C"});
    chain[1]->transform()->SetLocalPosition({7, 8, 0});
    // From here transform() returns the new component, so a Transform pointer fetched earlier no
    // longer stands for this object.
    auto* rt = chain[1]->AddComponent<RectTransform>();
    EXPECT_EQ(chain[1]->transform(), rt);
    EXPECT_EQ(rt->parent(), chain[0]->transform());
    ASSERT_EQ(rt->childCount(), 1);
    EXPECT_EQ(rt->GetChild(0)->gameObject(), chain[2]);
    EXPECT_EQ(chain[2]->transform()->parent(), rt);
    ExpectNear(rt->localPosition(), {7, 8});
    // A plain parent has no rectangle: the anchored position is the local position.
    ExpectNear(rt->anchoredPosition(), {7, 8});
}
