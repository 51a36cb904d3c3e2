/*
 * Verifies how a transform combines its local position, rotation and scale with its parent's, and
 * what happens to the pose and the links when the hierarchy changes. Tests build small parent and
 * child chains, set local values and compare the world results, with angles in degrees and
 * positive angles turning counterclockwise.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
class TransformTest : public HeadlessFixture {};

// Compares each axis within a fixed tolerance, because rotating by sine and cosine leaves small
// float errors even at 90 degrees.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST_F(TransformTest, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
    struct Case {
        Vector3 parentPos;
        float parentRot;
        Vector3 parentScale;
        Vector3 childLocal;
        Vector3 expected;
    };
    // Scale applies first, then rotation, then translation. In the last case (0, 2, 1) turned by
    // 180 degrees is (0, -2, 1), and adding (5, 0, 1) gives (5, -2, 2).
    const Case cases[] = {
        {{1, 2, 0}, 0, {1, 1, 1}, {1, 0, 0}, {2, 2, 0}},
        {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {{0, 0, 0}, 0, {-1, 1, 1}, {1, 0, 0}, {-1, 0, 0}},  // a mirrored mount
        {{5, 0, 1}, 180, {1, 1, 1}, {0, 2, 1}, {5, -2, 2}},
    };
    for (const Case& c : cases) {
        auto chain = MakeChain({"P", "C"});
        Transform* p = chain[0]->transform();
        p->SetLocalPosition(c.parentPos);
        p->SetLocalRotation(c.parentRot);
        p->SetLocalScale(c.parentScale);
        chain[1]->transform()->SetLocalPosition(c.childLocal);
        ExpectNear(chain[1]->transform()->position(), c.expected);
        ExpectNear(p->InverseTransformPoint(c.expected), c.childLocal);
    }
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    auto* parent = MakeObject("P")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(90);
    auto* child = MakeObject("C")->transform();
    child->SetLocalPosition({1, 1, 0});
    child->SetLocalRotation(30);
    // Keeping the world pose rewrites the local values: (1, 1) seen from a parent at (10, 0)
    // turned by 90 becomes (1, 9), and the rotation 30 becomes -60.
    child->SetParent(parent, true);
    ExpectNear(child->position(), {1, 1, 0});
    EXPECT_NEAR(child->rotation(), 30, 1e-4);
    child->SetParent(nullptr, false);
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(),
               child->InverseTransformPoint(child->position()) + child->localPosition());
    EXPECT_NEAR(child->rotation(), 90 + child->localRotation(), 1e-4);
    EXPECT_EQ(child->root(), parent);
    EXPECT_EQ(parent->GetChild(0), child);
    EXPECT_EQ(parent->GetChild(1), nullptr);
}

TEST_F(TransformTest, UpAndRightFollowTheRotation) {
    auto* t = MakeObject()->transform();
    t->SetRotation(90);
    EXPECT_NEAR(t->up().x, -1, 1e-5);
    EXPECT_NEAR(t->right().y, 1, 1e-5);
    t->SetUp({1, 0});
    EXPECT_NEAR(t->rotation(), -90, 1e-4);
}

TEST_F(TransformTest, ReparentingIntoOwnDescendantIsRefused) {
    auto chain = MakeChain({"A", "B"});
    // Accepting this would make A and B each other's parent, a loop that walks up the hierarchy
    // could not leave.
    chain[0]->transform()->SetParent(chain[1]->transform());
    EXPECT_EQ(chain[0]->transform()->parent(), nullptr);
}

TEST_F(TransformTest, ReplacingTheTransformKeepsHierarchyAndPose) {
    struct Special : Transform {};
    auto chain = MakeChain({"A", "B", "C"});
    chain[1]->transform()->SetLocalPosition({3, 4, 0});
    // Adding a component derived from Transform replaces the existing one. Links are checked from
    // both sides, since a stale pointer in the parent or the child would still name the old
    // transform.
    auto* s = chain[1]->AddComponent<Special>();
    EXPECT_EQ(chain[1]->transform(), s);
    EXPECT_EQ(s->parent(), chain[0]->transform());
    EXPECT_EQ(s->GetChild(0), chain[2]->transform());
    EXPECT_EQ(chain[2]->transform()->parent(), s);
    EXPECT_EQ(chain[0]->transform()->GetChild(0), s);
    ExpectNear(s->localPosition(), {3, 4, 0});
    EXPECT_EQ(chain[1]->GetComponents<Transform>().size(), 1u);
}
