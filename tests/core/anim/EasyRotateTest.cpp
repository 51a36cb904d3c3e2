/*
 * Checks the layout of children on a circle, first as a pure calculation of one place and then
 * through a real ring of objects. Child 0 sits straight above the centre and the others follow at
 * equal angles in the chosen sense.
 */
#include "core/anim/EasyRotate.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"

namespace {
class EasyRotateTest : public HeadlessFixture {};

// Compares each axis within 1e-5, since float trigonometry seldom gives an exact 0 at right
// angles.
void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
}

TEST_F(EasyRotateTest, ChildrenSitOnTheCircleFromStraightAboveInTheirTurningSense) {
    struct Case {
        int n;
        float distance;
        bool clockWise;
        std::vector<Vector2> places;
    };
    // Four children are 90 degrees apart, so at distance 2 child 1 lands at (-2, 0)
    // counter-clockwise and at (2, 0) clockwise.
    const Case cases[] = {
        {4, 2.f, false, {{0.f, 2.f}, {-2.f, 0.f}, {0.f, -2.f}, {2.f, 0.f}}},
        {4, 2.f, true, {{0.f, 2.f}, {2.f, 0.f}, {0.f, -2.f}, {-2.f, 0.f}}},
        {2, 1.5f, false, {{0.f, 1.5f}, {0.f, -1.5f}}},
        {1, 3.f, true, {{0.f, 3.f}}},
    };
    for (const Case& c : cases)
        for (int k = 0; k < c.n; ++k)
            ExpectNear(EasyRotate::PlaceOf(k, c.n, c.distance, c.clockWise), c.places[k]);
}

TEST_F(EasyRotateTest, RotateLaysOutTheChildrenAndTurnsThemOnlyWithIsSelf) {
    for (bool isSelf : {false, true}) {
        GameObject* root = MakeObject("Ring");
        for (int i = 0; i < 4; ++i) MakeObject("Child", root);
        auto* tool = root->AddComponent<EasyRotate>();
        tool->isClockWise = true;
        tool->isSelf = isSelf;
        tool->Rotate(2.f);
        Transform* t = root->transform();
        ExpectNear(t->GetChild(1)->localPosition(), {2.f, 0.f});
        ExpectNear(t->GetChild(3)->localPosition(), {-2.f, 0.f});
        // Clockwise turns are negative: child k gets -90 * k degrees.
        EXPECT_FLOAT_EQ(t->GetChild(1)->localRotation(), isSelf ? -90.f : 0.f);
        EXPECT_FLOAT_EQ(t->GetChild(2)->localRotation(), isSelf ? -180.f : 0.f);
    }
}
}  // namespace
