/*
 * Checks what a collider answers about itself: its world box, whether a point lies in it, its
 * closest point, the rigidbody it belongs to and what becomes of an outline that cannot be used.
 * The bounds cases share one parameterised test that gives position and rotation to a parent and
 * scale to the child, so an answer has to combine both transforms. Expected values are worked out
 * by hand from the shapes. No test asks for a physics step, so the answers have to follow from the
 * objects as they stand.
 */
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/VectorExpect.h"
#include "tests/support/HeadlessFixture.h"

namespace {
class Collider2DTest : public HeadlessFixture {};

}  // namespace

// Bounds come from the transform as it is now, through scale, rotation, offset and parents.
struct BoundsCase {
    // Also the suffix of the test's name, so it must be unique among the cases and hold just
    // letters, digits and underscores.
    const char* name;
    std::function<Collider2D*(GameObject*)> make;  // adds and sets up the collider on the object
    Vector3 position;
    float rotation;
    Vector3 scale;
    Vector2 center, extents;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BoundsCase; without it a failure would show the raw bytes of the struct.
void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundsTest : public Collider2DTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoundsTest, WorldBoxAroundTheShape) {
    const BoundsCase& c = GetParam();
    GameObject* parent = MakeObject("Parent");
    GameObject* go = MakeObject("Collider", parent);
    parent->transform()->SetPosition(c.position);
    parent->transform()->SetRotation(c.rotation);
    go->transform()->SetLocalScale(c.scale);
    Collider2D* col = c.make(go);
    Bounds b = col->bounds();
    ExpectNear(b.center, c.center);
    ExpectNear(b.extents, c.extents);
    EXPECT_FLOAT_EQ(b.center.z, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoundsTest,
                         ::testing::Values(BoundsCase{"CircleWithOffsetAndScale",
                                                      [](GameObject* g) -> Collider2D* {
                                                          auto* c = g->AddComponent<CircleCollider2D>();
                                                          // The offset is scaled before the position is added:
                                                          // x = 3 + 1 · 2 = 5. The radius, left at its
                                                          // default, comes out as 0.5 · 2 = 1.
                                                          c->offset = {1, 0};
                                                          return c;
                                                      },
                                                      {3, 4, 7},
                                                      0.f,
                                                      {2, 2, 1},
                                                      {5, 4},
                                                      {1, 1}},
                                           BoundsCase{"CircleTakesTheLargerScale",
                                                      [](GameObject* g) -> Collider2D* {
                                                          // Uneven scale does not make an ellipse: the larger
                                                          // factor applies to the radius on both axes, 0.5 · 3
                                                          // = 1.5.
                                                          return g->AddComponent<CircleCollider2D>();
                                                      },
                                                      {},
                                                      0.f,
                                                      {1, 3, 1},
                                                      {0, 0},
                                                      {1.5f, 1.5f}},
                                           BoundsCase{"BoxTurnedAQuarter",
                                                      [](GameObject* g) -> Collider2D* {
                                                          auto* b = g->AddComponent<BoxCollider2D>();
                                                          b->size = {2, 1};
                                                          return b;
                                                      },
                                                      {},
                                                      90.f,
                                                      {1, 1, 1},
                                                      {0, 0},
                                                      {0.5f, 1}},
                                           BoundsCase{"BoxTurnedAnEighth",
                                                      [](GameObject* g) -> Collider2D* {
                                                          auto* b = g->AddComponent<BoxCollider2D>();
                                                          // The corner (1, 1) lies √2 from the centre and
                                                          // turns onto an axis, so the half sizes grow from 1
                                                          // to √2.
                                                          b->size = {2, 2};
                                                          return b;
                                                      },
                                                      {},
                                                      45.f,
                                                      {1, 1, 1},
                                                      {0, 0},
                                                      {std::sqrt(2.f), std::sqrt(2.f)}},
                                           BoundsCase{"BoxOffsetTurnsWithTheParent",
                                                      [](GameObject* g) -> Collider2D* {
                                                          auto* b = g->AddComponent<BoxCollider2D>();
                                                          // Turned by 90°, the offset (2, 0) becomes (0, 2),
                                                          // and the parent's position moves it to (10, 2).
                                                          b->offset = {2, 0};
                                                          return b;
                                                      },
                                                      {10, 0, 0},
                                                      90.f,
                                                      {1, 1, 1},
                                                      {10, 2},
                                                      {0.5f, 0.5f}},
                                           BoundsCase{"PolygonMirrored",
                                                      [](GameObject* g) -> Collider2D* {
                                                          auto* p = g->AddComponent<PolygonCollider2D>();
                                                          // Scale -1 flips x and the position then shifts the
                                                          // points to (1, 1), (-1, 1) and (1, 2), so the box
                                                          // spans x from -1 to 1 and y from 1 to 2. The flip
                                                          // also reverses the outline's winding.
                                                          p->SetPoints({{0, 0}, {2, 0}, {0, 1}});
                                                          return p;
                                                      },
                                                      {1, 1, 0},
                                                      0.f,
                                                      {-1, 1, 1},
                                                      {0, 1.5f},
                                                      {1, 0.5f}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Collider2DTest, PointTestsFollowTheShape) {
    GameObject* go = MakeObject("Box");
    go->transform()->SetRotation(45.f);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {2, 2};  // a diamond reaching ±√2 on both axes
    struct Probe {
        Vector2 point;
        bool inside;
        Vector2 closest;
    };
    float r2 = std::sqrt(2.f);
    // The turned box holds the points with |x| + |y| ≤ √2. An unturned one would leave out (1.2,
    // 0) and have (1, 1) on its corner. A point inside is its own closest point; (2, 0) goes to
    // the diamond's corner and (1, 1) to the middle of its slanted edge.
    for (const Probe& p : {Probe{{1.2f, 0}, true, {1.2f, 0}}, Probe{{0, -1.4f}, true, {0, -1.4f}},
                           Probe{{2, 0}, false, {r2, 0}}, Probe{{1, 1}, false, {r2 / 2, r2 / 2}}}) {
        EXPECT_EQ(box->OverlapPoint(p.point), p.inside) << p.point.x << "," << p.point.y;
        ExpectNear(box->ClosestPoint(p.point), p.closest);
    }
    auto* circle = MakeObject("Circle")->AddComponent<CircleCollider2D>();
    circle->radius = 1.f;
    // (3, 4) has length 5, so the nearest point at radius 1 is (3, 4) / 5.
    ExpectNear(circle->ClosestPoint({3, 4}), {0.6f, 0.8f});
    EXPECT_TRUE(circle->OverlapPoint({0, 1}));  // the outline counts as inside
    EXPECT_FALSE(circle->OverlapPoint({0, 1.001f}));
}

TEST_F(Collider2DTest, AttachedRigidbodyIsTheNearestEnabledOneAbove) {
    GameObject* ship = MakeObject("Ship");
    GameObject* muzzle = MakeObject("Muzzle", ship);
    auto* c = muzzle->AddComponent<CircleCollider2D>();
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    auto* outer = ship->AddComponent<Rigidbody2D>();
    EXPECT_EQ(c->attachedRigidbody(), outer);
    auto* own = muzzle->AddComponent<Rigidbody2D>();
    EXPECT_EQ(c->attachedRigidbody(), own);
    // A disabled body is passed over and the search goes on to the parent, instead of ending with
    // null.
    own->SetEnabled(false);
    EXPECT_EQ(c->attachedRigidbody(), outer);
}

TEST_F(Collider2DTest, UnusableOutlinesAreLoggedAndDefused) {
    auto* flat = MakeObject("Flat")->AddComponent<PolygonCollider2D>();
    // All three points lie on y = 0, so there is no area to build a shape from. The collider ends
    // up with no shapes, and even a point on the line misses it.
    flat->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(Logged("encloses no area"));
    EXPECT_EQ(flat->shapeCount(), 0);
    EXPECT_FALSE(flat->OverlapPoint({1, 0}));

    auto* bowTie = MakeObject("BowTie")->AddComponent<PolygonCollider2D>();
    // The edge from (0, 0) to (2, 2) meets the one from (2, 0) to (0, 2) at (1, 1). The collider
    // falls back to the convex hull, the square from 0 to 2, so it still answers queries.
    bowTie->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_TRUE(Logged("crosses itself"));
    EXPECT_TRUE(bowTie->OverlapPoint({1, 1.8f}));  // inside the hull, outside the tie
    EXPECT_TRUE(Logged("\"BowTie\""));
}
