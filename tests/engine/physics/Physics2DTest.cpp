/*
 * Runs overlaps, circle casts and rays against a small fixed row of colliders and compares hits,
 * distances, points and normals with values worked out by hand. The fixture builds that row before
 * each test, and tests add objects where they need other shapes, long distances or movement. Many
 * results are compared as lists of object names, so both the set of hits and their order count.
 * The later tests turn to timing: when a new, moved or disabled collider shows in queries, and
 * what a query sees from inside a contact handler.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/VectorExpect.h"
#include "tests/support/HeadlessFixture.h"

namespace {
// A known layout, in creation order:
//   Circle  radius 1 at (0, 0), body-less, tag "Enemy"
//   Box     2 × 2 at (5, 0), on a kinematic body, tag "EnemyDestructible"
//   Far     radius 0.5 at (10, 0), a trigger on layer 3
class Physics2DTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Creation order settles equal distances, so moving these blocks around changes the lists
        // that the tests expect.
        GameObject* c = MakeObject("Circle");
        c->tag = "Enemy";
        c->AddComponent<CircleCollider2D>()->radius = 1.f;
        GameObject* b = MakeObject("Box");
        b->tag = "EnemyDestructible";
        b->transform()->SetPosition({5, 0, 0});
        b->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        b->AddComponent<BoxCollider2D>()->size = {2, 2};
        GameObject* f = MakeObject("Far");
        f->layer = 3;
        f->transform()->SetPosition({10, 0, 0});
        auto* fc = f->AddComponent<CircleCollider2D>();
        fc->radius = 0.5f;
        fc->isTrigger = true;
    }

    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (Collider2D* c : cs) out.push_back(c->gameObject()->name);
        return out;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit2D& h : hits) out.push_back(h.gameObject()->name);
        return out;
    }
};

constexpr int kNotLayer3 = ~LayerMask::Of(3);
}  // namespace

struct OverlapCase {
    const char* name;
    Vector2 center;
    float radius;
    int mask;
    std::vector<std::string> want;
};
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlapCircleTest : public Physics2DTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapCircleTest, FindsCollidersNearestFirst) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.center, c.radius, c.mask)), c.want);
    // A cast of length 0 lists the same colliders in the same order.
    EXPECT_EQ(Names(Physics2D::CircleCastAll(c.center, c.radius, {}, 0.f, c.mask)), c.want);
}

// Along the x axis the Circle ends at 1, the Box spans 4 to 6 and Far starts at 9.5. From x = 3
// the Box is 1 away and the Circle 2, which equals the radius and still counts. From 2.5 both are
// 1.5 away, so creation order decides. From 4.5 the centre lies in the Box, at distance 0, ahead
// of the Circle at 3.5 and Far at 5.
INSTANTIATE_TEST_SUITE_P(
    Layout, OverlapCircleTest,
    ::testing::Values(
        OverlapCase{"NearerFirst", {3, 0}, 2, Physics2D::AllLayers, {"Box", "Circle"}},
        OverlapCase{"TiesInCreationOrder", {2.5f, 0}, 2, Physics2D::AllLayers, {"Circle", "Box"}},
        OverlapCase{"CentreInsideIsNearest", {4.5f, 0}, 6, Physics2D::AllLayers, {"Box", "Circle", "Far"}},
        OverlapCase{"TriggersCount", {9, 0}, 1, Physics2D::AllLayers, {"Far"}},
        OverlapCase{"MaskLeavesOutLayer3", {9, 0}, 1, kNotLayer3, {}},
        OverlapCase{"MaskOfLayer3Only", {7, 0}, 3, LayerMask::Of(3), {"Far"}},
        OverlapCase{"MaskOfSeveral", {7, 0}, 3, LayerMask::GetMask({0, 3}), {"Box", "Far"}},
        OverlapCase{"Nothing", {20, 20}, 1, Physics2D::AllLayers, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Physics2DTest, CircleCastReportsDistancePointAndNormal) {
    auto hits = Physics2D::CircleCastAll({-5, 0}, 0.5f, {2, 0});  // the direction is normalised
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Circle", "Box", "Far"}));
    struct Want {
        float distance;
        Vector2 point, centroid;
    };
    // The moving circle stops when its edge meets the surface, so its centre lies 0.5 before the
    // point: for the first hit at x = -1.5, which is 3.5 from the start at -5.
    const Want want[] = {{3.5f, {-1, 0}, {-1.5f, 0}}, {8.5f, {4, 0}, {3.5f, 0}}, {14.f, {9.5f, 0}, {9, 0}}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(hits[i].distance, want[i].distance, 1e-4f) << i;
        ExpectNear(hits[i].point, want[i].point);
        ExpectNear(hits[i].centroid, want[i].centroid, 1e-4f);
        ExpectNear(hits[i].normal, {-1, 0});
        // The fraction is the distance over the length of the cast; with no length given, that is
        // kMaxCastDistance. In the cast of length 10 below, the Box at 8.5 gives 0.85.
        EXPECT_NEAR(hits[i].fraction, want[i].distance / Physics2D::kMaxCastDistance, 1e-6f);
    }
    // Limited in distance and mask.
    auto near = Physics2D::CircleCastAll({-5, 0}, 0.5f, {1, 0}, 10.f, kNotLayer3);
    ASSERT_EQ(Names(near), (std::vector<std::string>{"Circle", "Box"}));
    EXPECT_NEAR(near[1].fraction, 0.85f, 1e-3f);
    // Each hit names its collider, object and tag.
    RaycastHit2D first = Physics2D::CircleCast({-5, 0}, 0.5f, {1, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider, GameObject::Find("Circle")->GetComponent<Collider2D>());
    EXPECT_EQ(first.transform(), GameObject::Find("Circle")->transform());
    EXPECT_EQ(first.tag(), "Enemy");
    // Straight up from x = -5 there is nothing to meet. Such a miss converts to false, and tag()
    // may still be called on it.
    EXPECT_FALSE(Physics2D::CircleCast({-5, 0}, 0.5f, {0, 1}));
    EXPECT_EQ(Physics2D::CircleCast({-5, 0}, 0.5f, {0, 1}).tag(), "");
}

TEST_F(Physics2DTest, CastsThatStartOverlappingHitAtDistanceZero) {
    // The circle reaches from x = 0.5 to 4.5, so it overlaps the Circle, which ends at 1, and the
    // Box, which starts at 4. Both tie at distance 0 and come in creation order. Far is met once
    // the front has moved 5, from 4.5 to 9.5.
    auto hits = Physics2D::CircleCastAll({2.5f, 0}, 2.f, {1, 0}, 10.f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Circle", "Box", "Far"}));
    EXPECT_EQ(hits[0].distance, 0.f);
    EXPECT_EQ(hits[1].distance, 0.f);
    ExpectNear(hits[0].point, {1, 0});  // the collider's point nearest the origin
    // At a starting overlap the normal runs from the collider's point towards the origin of the
    // cast, here along the cast and not against it.
    ExpectNear(hits[0].normal, {1, 0});
    EXPECT_NEAR(hits[2].distance, 5.f, 1e-4f);
}

TEST_F(Physics2DTest, RaycastsHitSurfacesAndStartInsideColliders) {
    auto hits = Physics2D::RaycastAll({-5, 0}, {1, 0});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Circle", "Box", "Far"}));
    EXPECT_NEAR(hits[0].distance, 4.f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 9.f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 14.5f, 1e-4f);
    ExpectNear(hits[1].point, {4, 0}, 1e-4f);
    ExpectNear(hits[1].normal, {-1, 0}, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 3.9f));
    EXPECT_TRUE(Physics2D::Raycast({-5, 0}, {1, 0}, 4.1f));
    // Up through the box's bottom face.
    RaycastHit2D up = Physics2D::Raycast({5.5f, -5}, {0, 1});
    EXPECT_EQ(up.tag(), "EnemyDestructible");
    EXPECT_NEAR(up.distance, 4.f, 1e-4f);
    ExpectNear(up.normal, {0, -1}, 1e-4f);
    // Starting inside: a hit at the origin, then the next collider along the ray.
    auto inside = Physics2D::RaycastAll({0.5f, 0}, {1, 0});
    ASSERT_EQ(Names(inside), (std::vector<std::string>{"Circle", "Box", "Far"}));
    EXPECT_EQ(inside[0].distance, 0.f);
    ExpectNear(inside[0].point, {0.5f, 0});
    // Measured from the ray's origin at 0.5 to the Box's face at 4; leaving the Circle through its
    // far side gives no second hit.
    EXPECT_NEAR(inside[1].distance, 3.5f, 1e-4f);
    // A ray with no direction picks what lies under its origin (a tap on the screen).
    EXPECT_EQ(Physics2D::Raycast({5.5f, 0.5f}, {}).tag(), "EnemyDestructible");
    EXPECT_FALSE(Physics2D::Raycast({2.5f, 0}, {}));
}

TEST_F(Physics2DTest, OverlapPointFindsEveryColliderUnderThePoint) {
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, -0.9f})->gameObject()->name, "Box");
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0}), nullptr);
    // Stands at the origin, inside the Circle, and reaches 0.25 each way, so (0.1, 0.1) lies under
    // both.
    auto* twin = MakeObject("Twin")->AddComponent<BoxCollider2D>();
    twin->size = {0.5f, 0.5f};
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})), (std::vector<std::string>{"Circle", "Twin"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f}, ~LayerMask::Of(0))), std::vector<std::string>{});
    // On the outline counts.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 0})), std::vector<std::string>{"Circle"});
}

TEST_F(Physics2DTest, TurnedScaledAndConcaveShapesAreQueriedAsTheyAre) {
    GameObject* d = MakeObject("Diamond");
    d->transform()->SetPosition({20, 0, 0});
    d->transform()->SetRotation(45.f);
    d->transform()->SetLocalScale({2, 2, 1});
    d->AddComponent<BoxCollider2D>();  // 1 × 1 scaled to 2 × 2, turned: corners at ±√2
    RaycastHit2D hit = Physics2D::Raycast({15, 0}, {1, 0});
    EXPECT_EQ(hit.gameObject(), d);
    EXPECT_NEAR(hit.distance, 5.f - std::sqrt(2.f), 1e-4f);

    // The object sits at y = 30, so the gap spans x from -1 to 1 and y from 29 to 32, and the ray
    // from 33 runs 4 to the bar. The circle of radius 1.5 rests on corners 1 to each side, its
    // centre √(1.5² - 1²) = √1.25 above them, which shortens the drop of 8 from y = 40.
    GameObject* u = MakeObject("U");
    u->transform()->SetPosition({0, 30, 0});
    u->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 31}), nullptr);  // the gap
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 31}), u->GetComponent<Collider2D>());
    // A ray down the gap meets the bottom bar only.
    RaycastHit2D down = Physics2D::Raycast({0, 33}, {0, -1});
    EXPECT_NEAR(down.distance, 4.f, 1e-4f);
    // A wide circle down the gap catches on the arms' inner top corners (±1, 32).
    EXPECT_NEAR(Physics2D::CircleCast({0, 40}, 1.5f, {0, -1}).distance, 8.f - std::sqrt(1.25f), 1e-4f);
}

TEST_F(Physics2DTest, LongCastsStayPrecise) {
    GameObject* far = MakeObject("VeryFar");
    far->transform()->SetPosition({5000, 0, 0});
    far->AddComponent<CircleCollider2D>()->radius = 1.f;
    auto hits = Physics2D::CircleCastAll({0, 20}, 0.5f, {1, 0});
    EXPECT_TRUE(hits.empty());
    // Starting at x = 20 leaves the fixture's row behind. The surface at 4999 is 4979 away, and
    // the circle cast below stops 0.5 sooner. Calling back() needs at least one hit in the list.
    RaycastHit2D ray = Physics2D::RaycastAll({20, 0}, {1, 0}).back();
    EXPECT_EQ(ray.gameObject(), far);
    EXPECT_NEAR(ray.distance, 4979.f, 1e-2f);
    RaycastHit2D cast = Physics2D::CircleCastAll({20, 0}, 0.5f, {1, 0}).back();
    EXPECT_NEAR(cast.distance, 4978.5f, 1e-2f);
}

TEST_F(Physics2DTest, QueriesSeeNewCollidersAtOnceAndMovesAfterASync) {
    GameObject* late = MakeObject("Late");
    late->transform()->SetPosition({0, 10, 0});
    late->AddComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 10})->gameObject(), late);  // added this frame, before any step
    late->transform()->SetPosition({0, 12, 0});
    // The collider is still placed at (0, 10), and its radius does not reach 2 further up. The
    // moved transform counts after SyncTransforms or, further down, after a step.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 12}), nullptr);  // where the last placing left it
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 12})->gameObject(), late);
    late->transform()->SetPosition({0, 14, 0});
    Step(0.02f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 14})->gameObject(), late);
    // Disabled or inactive colliders are not found.
    late->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 14}), nullptr);
    // Enabled again first, so that the inactive object alone accounts for the next miss.
    late->GetComponent<Collider2D>()->SetEnabled(true);
    late->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 14}), nullptr);
}

TEST_F(Physics2DTest, QueriesInsideContactHandlersSeeTheStepsPoses) {
    struct Blast : Component {
        std::vector<std::string> found;
        void OnTriggerEnter2D(Collider2D*) override {
            // The transform must already hold the pose of this step: at (-1, 0) the Circle is in
            // reach, while from the start at (-3, 0) its edge is 2 away and a radius of 0.5 would
            // miss it.
            for (Collider2D* c : Physics2D::OverlapCircleAll(transform()->position(), 0.5f))
                found.push_back(c->gameObject()->name);
        }
    };
    GameObject* m = MakeObject("Missile");
    m->transform()->SetPosition({-3, 0, 0});
    auto* rb = m->AddComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    rb->velocity = {100, 0};  // two units per step: into the circle at (-1, 0)
    auto* c = m->AddComponent<CircleCollider2D>();
    c->radius = 0.1f;
    // The Circle is not a trigger, so the missile has to be one for the enter callback to come.
    c->isTrigger = true;
    auto* blast = m->AddComponent<Blast>();
    Step(0.02f);
    // Both contain the missile's centre: creation order.
    EXPECT_EQ(blast->found, (std::vector<std::string>{"Circle", "Missile"}));
}

TEST_F(Physics2DTest, NonFiniteQueriesHitNothing) {
    // NaN is tried in the centre, the direction and the length in turn, and each query comes back
    // empty. An infinite radius, by contrast, is accepted and finds all three colliders of the
    // layout.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({NAN, 0}, 1.f).empty());
    EXPECT_TRUE(Physics2D::CircleCastAll({0, 0}, 1.f, {NAN, 1}).empty());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, NAN));
    EXPECT_TRUE(Logged("not finite"));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, Mathf::Infinity).size(), 3u);  // infinite reaches far
}
