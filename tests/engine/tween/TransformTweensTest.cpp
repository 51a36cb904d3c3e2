/*
 * Checks the tween shortcuts that move, scale, turn, punch and shake a Transform, by running
 * frames of fixed length and reading the transform afterwards. The children sit under a moved and
 * scaled parent, so world and local results differ and a mix-up of the two spaces shows. Tweens
 * are set up between frames, then stepped, and the values are compared part way or at the end.
 * Punches and shakes must come back to the start exactly, while the other results get a small
 * tolerance.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/HeadlessFixture.h"

namespace {
// An eighth of a second has an exact float form, so adding up frames does not drift: four frames
// are exactly 0.5 s.
constexpr float kDt = 0.125f;

class TransformTweensTest : public HeadlessFixture {
  protected:
    // A child at local (1, 0) under a parent at (10, 0) scaled by 2: world (12, 0).
    Transform* Child() {
        // Each call makes its own parent, so turning one child's parent leaves the other children
        // alone.
        auto* parent = MakeObject("Parent");
        parent->transform()->SetPosition({10, 0, 0});
        parent->transform()->SetLocalScale({2, 2, 1});
        auto* child = MakeObject("Child", parent);
        child->transform()->SetLocalPosition({1, 0, 0});
        return child->transform();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(kDt);
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(TransformTweensTest, MovesWorkInWorldOrLocalSpaceAndSingleAxesKeepTheOthers) {
    Transform* world = Child();
    Transform* local = Child();
    Transform* x = Child();
    Transform* ly = Child();
    DOMove(world, {20, 4, 0}, 1.f)->SetEase(Ease::Linear);
    DOLocalMove(local, {3, 3, 0}, 1.f)->SetEase(Ease::Linear);
    DOMoveX(x, 30, 1.f)->SetEase(Ease::Linear);
    DOLocalMoveY(ly, -2, 1.f)->SetEase(Ease::Linear);
    Frames(4);
    // Halfway, the world move is at (12 + 20) / 2 = 16, while the local move runs from 1 to 3 and
    // is at 2.
    ExpectNear(world->position(), {16, 2, 0});
    ExpectNear(local->localPosition(), {2, 1.5f, 0});
    ExpectNear(x->position(), {21, 0, 0});
    ExpectNear(ly->localPosition(), {1, -1, 0});
    Frames(4);
    ExpectNear(world->position(), {20, 4, 0});
    ExpectNear(local->localPosition(), {3, 3, 0});
    ExpectNear(x->position(), {30, 0, 0});
    ExpectNear(ly->localPosition(), {1, -2, 0});
}

TEST_F(TransformTweensTest, ScaleAndRotate) {
    Transform* s = Child();
    Transform* sx = Child();
    Transform* r = Child();
    Transform* lr = Child();
    // The child now starts at world rotation 30. The linear turn to 370 is at 30 + 340 / 2 = 200
    // halfway and ends with a local rotation of 370 - 30 = 340.
    r->parent()->SetLocalRotation(30);
    DOScale(s, 3.f, 1.f);
    DOScaleX(sx, 5.f, 1.f);
    DORotate(r, 370.f, 1.f)->SetEase(Ease::Linear);
    DOLocalRotate(lr, -90.f, 1.f)->SetEase(Ease::Linear)->SetRelative();
    Frames(4);
    EXPECT_NEAR(r->rotation(), 200.f, 1e-3f) << "from 30 to 370 without wrapping";
    Frames(4);
    ExpectNear(s->localScale(), {3, 3, 3});
    ExpectNear(sx->localScale(), {5, 1, 1});
    EXPECT_NEAR(r->rotation(), 370.f, 1e-3f);
    EXPECT_NEAR(r->localRotation(), 340.f, 1e-3f);
    EXPECT_NEAR(lr->localRotation(), -90.f, 1e-3f);
}

TEST_F(TransformTweensTest, SpeedBasedMoveTakesDistanceOverSpeed) {
    Transform* t = Child();
    float endedAt = -1;
    // SetSpeedBased turns the last argument from a duration into a speed; the resulting 1.5 s are
    // the twelve frames stepped below.
    DOMoveY(t, 3.f, 2.f)->SetSpeedBased()->SetEase(Ease::Linear)->OnComplete([&] { endedAt = Time::time(); });
    Frames(12);
    EXPECT_FLOAT_EQ(endedAt, 1.5f);  // 3 units at 2 per second
    EXPECT_FLOAT_EQ(t->position().y, 3.f);
}

TEST_F(TransformTweensTest, PunchSwingsBothWaysFadesAndEndsWhereItStarted) {
    Transform* elastic = Child();
    Transform* stiff = Child();
    Transform* rot = Child();
    DOPunchPosition(elastic, {0, 0.1f, 0}, 1.f, 10, 1.f);
    DOPunchScale(stiff, {0.1f, 0.1f, 0.1f}, 1.f, 10, 0.f);
    DOPunchRotation(rot, 20.f, 1.f);
    // lowestScale starts at 10, well above the scales expected here, so the first sample replaces
    // it; started at 0, the minimum would stay there.
    float highest = 0, lowest = 0, lowestScale = 10, firstHalfPeak = 0, secondHalfPeak = 0, rotPeak = 0;
    for (int i = 1; i <= 128; ++i) {
        Step(1.f / 128);
        float dy = elastic->localPosition().y;
        highest = std::max(highest, dy);
        lowest = std::min(lowest, dy);
        lowestScale = std::min(lowestScale, stiff->localScale().x);
        (i <= 64 ? firstHalfPeak : secondHalfPeak) =
            std::max(i <= 64 ? firstHalfPeak : secondHalfPeak, std::fabs(dy));
        rotPeak = std::max(rotPeak, std::fabs(rot->localRotation()));
        EXPECT_EQ(elastic->localPosition().x, 1.f);
    }
    EXPECT_GT(highest, 0.09f);
    EXPECT_LE(highest, 0.1f);
    EXPECT_LT(lowest, -0.05f) << "elasticity 1 swings past the start";
    EXPECT_GE(lowestScale, 1.f) << "elasticity 0 stays on the punched side";
    EXPECT_LT(secondHalfPeak, firstHalfPeak * 0.6f) << "the swings fade";
    EXPECT_GT(rotPeak, 18.f);
    // A tolerance of 0 asks for the exact start values, so a punch may leave no rounding remainder
    // behind.
    ExpectNear(elastic->localPosition(), {1, 0, 0}, 0);
    ExpectNear(stiff->localScale(), {1, 1, 1}, 0);
    EXPECT_EQ(rot->localRotation(), 0.f);
}

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthFadesEndsAtTheStartAndRepeatsWithTheSeed) {
    auto run = [&](bool fadeOut) {
        // The shake draws from Random, so each run has to seed it again for two paths to be
        // comparable value by value.
        Random::InitState(7);
        Transform* t = Child();
        DOShakePosition(t, 3.f, 0.2f, 10, 90.f, false, fadeOut);
        std::vector<Vector3> path;
        for (int i = 0; i < 180; ++i) {
            Step(1.f / 60);
            path.push_back(t->localPosition());
        }
        return path;
    };
    auto faded = run(true);
    EXPECT_EQ(faded, run(true)) << "same seed, same shake";
    auto steady = run(false);
    float early = 0, late = 0, steadyLate = 0;
    for (size_t i = 0; i < faded.size(); ++i) {
        Vector3 d = faded[i] - Vector3{1, 0, 0};
        EXPECT_LE(std::fabs(d.x), 0.2f + 1e-5f);
        EXPECT_LE(std::fabs(d.y), 0.2f + 1e-5f);
        EXPECT_EQ(d.z, 0.f);
        (i < 60 ? early : late) = std::max(i < 60 ? early : late, d.magnitude());
        // This window lies in the last second but stops ten frames short of the end, where the
        // steady shake must be back at the start too.
        if (i >= 120 && i < 170)
            steadyLate = std::max(steadyLate, (steady[i] - Vector3{1, 0, 0}).magnitude());
    }
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(late, early * 0.75f) << "fading out";
    EXPECT_GT(steadyLate, 0.15f) << "without fading the last second shakes as hard";
    ExpectNear(faded.back(), {1, 0, 0}, 0);
    ExpectNear(steady.back(), {1, 0, 0}, 0);
}
