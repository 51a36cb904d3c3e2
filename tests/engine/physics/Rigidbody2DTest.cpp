/*
 * Steps single bodies through a headless engine and compares velocity, position and rotation with
 * values worked out by hand. Body() makes the object under test, and PhysicsStep() advances it by
 * one fixed step of kDt. The tests set fields or call the force and move methods first, then step,
 * since forces and moves wait for the next step while impulses and direct writes act at once. Many
 * checks read both the body and its transform, because the two must agree after a step. Advance()
 * is used where the relation between frames, time scale and steps matters.
 */
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/VectorExpect.h"
#include "tests/support/HeadlessFixture.h"

namespace {
constexpr float kDt = 0.02f;
constexpr float kG = -9.81f;

class Rigidbody2DTest : public HeadlessFixture {
  protected:
    // The object is placed before the component is added, so the body begins at `at`. Mass and
    // gravityScale keep their defaults; tests that need exact velocities set gravityScale
    // themselves.
    Rigidbody2D* Body(Vector2 at = {}, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = MakeObject("Body");
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->bodyType = type;
        return rb;
    }
    void PhysicsStep() { Step(kDt); }
};

}  // namespace

struct LaunchCase {
    const char* name;
    float mass;
    Vector2 push;
    ForceMode2D mode;
    float gravityScale;
    Vector2 velocityNow;    // right after the call
    Vector2 velocityAfter;  // after one step
};
void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings in the GoogleTest base class, so only WithParamInterface is added;
// TestWithParam would bring in that base a second time.
class LaunchTest : public Rigidbody2DTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchTest, VelocityFollowsForceOrImpulse) {
    const LaunchCase& c = GetParam();
    auto* rb = Body();
    rb->mass = c.mass;
    rb->gravityScale = c.gravityScale;
    rb->AddForce(c.push, c.mode);
    // Tells the modes apart before any step: an impulse has already changed the velocity by push /
    // m (100 / 2 = 50), while a force has changed nothing yet.
    ExpectNear(rb->velocity, c.velocityNow);
    PhysicsStep();
    ExpectNear(rb->velocity, c.velocityAfter);
    // Semi-implicit: the step moves by the new velocity.
    ExpectNear(rb->position(), c.velocityAfter * kDt);
    // The transform must show the new position right after the step, without a further frame.
    ExpectNear(rb->transform()->position(), c.velocityAfter * kDt);
    // A force lasts one step: afterwards only gravity acts.
    PhysicsStep();
    ExpectNear(rb->velocity, c.velocityAfter + Vector2{0, kG * c.gravityScale * kDt});
}

// ImpulseOnLightBody also pins down the integration order: 10 / 0.5 = 20, less 0.1962 of gravity,
// is 19.8038, so the first step moves 0.39608. Moving by the old velocity would give 0.4, well
// outside the tolerance of 1e-4.
INSTANTIATE_TEST_SUITE_P(
    Pushes, LaunchTest,
    ::testing::Values(
        // F × dt / m: a launch force of 1800 on mass 2 gives 18 units/s, as the aiming guide assumes.
        LaunchCase{"ForceWithoutGravity", 2.f, {100, 0}, ForceMode2D::Force, 0.f, {0, 0}, {1, 0}},
        LaunchCase{
            "ForceAgainstGravity", 2.f, {0, 1800}, ForceMode2D::Force, 1.f, {0, 0}, {0, 18.f + kG* kDt}},
        LaunchCase{"ImpulseActsAtOnce", 2.f, {100, 0}, ForceMode2D::Impulse, 0.f, {50, 0}, {50, 0}},
        LaunchCase{
            "ImpulseOnLightBody", 0.5f, {0, 10}, ForceMode2D::Impulse, 1.f, {0, 20}, {0, 20.f + kG* kDt}}),
    [](const auto& param) { return std::string(param.param.name); });

// Both forces sum to (100, 100) before the step; times 0.02 on the default mass of 1 this gives
// (2, 2). A later AddForce must not replace an earlier one.
TEST_F(Rigidbody2DTest, ForcesAddUpUntilTheStep) {
    auto* rb = Body();
    rb->gravityScale = 0.f;
    rb->AddForce({50, 0});
    rb->AddForce({50, 100});
    PhysicsStep();
    ExpectNear(rb->velocity, {2, 2});
}

struct GravityCase {
    float gravityScale;
};
void PrintTo(const GravityCase& c, std::ostream* os) {
    *os << "gravity scale " << c.gravityScale;
}

class GravityScaleTest : public Rigidbody2DTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityScaleTest, FallsByTheScaledGravity) {
    float s = GetParam().gravityScale;
    auto* rb = Body({0, 10});
    rb->gravityScale = s;
    // With scale 2.5 the acceleration is -24.525: after ten steps the velocity is -4.905 and the
    // height 10 - 0.53955 = 9.46045.
    for (int i = 0; i < 10; ++i) PhysicsStep();
    EXPECT_NEAR(rb->velocity.y, kG * s * 10 * kDt, 1e-4f);
    // Velocity k g dt after step k, so the drop is g dt² × (1 + ... + 10).
    EXPECT_NEAR(rb->position().y, 10.f + kG * s * kDt * kDt * 55, 1e-4f);
    // The scale belongs to the body; the global gravity must stay as it was.
    EXPECT_FLOAT_EQ(Physics2D::gravity().y, kG);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScaleTest,
                         ::testing::Values(GravityCase{0.f}, GravityCase{1.f}, GravityCase{2.5f},
                                           GravityCase{-1.f}));

TEST_F(Rigidbody2DTest, KinematicBodiesIgnoreGravityAndForcesButKeepTheirVelocity) {
    auto* rb = Body({}, RigidbodyType2D::Kinematic);
    EXPECT_TRUE(rb->isKinematic());
    rb->velocity = {3, 0};
    rb->angularVelocity = 90.f;
    rb->AddForce({0, 1000});
    rb->AddForce({0, 1000}, ForceMode2D::Impulse);
    // 50 steps make one second, so 3 units/s ends at x = 3 and 90 degrees/s at 90. The looser
    // tolerance allows for rounding over 50 additions.
    for (int i = 0; i < 50; ++i) PhysicsStep();
    ExpectNear(rb->velocity, {3, 0});
    ExpectNear(rb->position(), {3, 0}, 1e-3f);
    EXPECT_NEAR(rb->rotation(), 90.f, 1e-3f);
    EXPECT_NEAR(rb->transform()->rotation(), 90.f, 1e-3f);
}

TEST_F(Rigidbody2DTest, MovesAreAppliedInTheNextStepAndKeepTheVelocity) {
    auto* rb = Body({}, RigidbodyType2D::Kinematic);
    rb->velocity = {1, 0};
    rb->MovePosition({5, 5});
    rb->MoveRotation(45.f);
    ExpectNear(rb->position(), {0, 0});
    // With time scale 0 frames pass but no physics step runs, which shows that the move waits for
    // a step and not for a frame.
    Time::SetTimeScale(0.f);
    Advance(0.5f);  // no step: still waiting
    ExpectNear(rb->transform()->position(), {0, 0});
    Time::SetTimeScale(1.f);
    PhysicsStep();
    // Exactly (5, 5), not (5.02, 5): in the step that applies a move, the velocity adds nothing to
    // the position. It acts again in the step after.
    ExpectNear(rb->position(), {5, 5});
    ExpectNear(rb->transform()->position(), {5, 5});
    EXPECT_FLOAT_EQ(rb->transform()->rotation(), 45.f);
    ExpectNear(rb->velocity, {1, 0});
    PhysicsStep();
    ExpectNear(rb->position(), {5.02f, 5});
    // A dynamic body takes the move too.
    auto* dyn = Body({0, 0});
    // Gravity is not switched off here, yet the body must land exactly on the target.
    dyn->MovePosition({-2, 0});
    PhysicsStep();
    ExpectNear(dyn->position(), {-2, 0});
}

TEST_F(Rigidbody2DTest, BodyAndTransformFollowEachOther) {
    auto* rb = Body({}, RigidbodyType2D::Kinematic);
    rb->transform()->SetPosition({0, 0, 5});
    rb->velocity = {1, 0};
    PhysicsStep();
    Vector3 p = rb->transform()->position();
    EXPECT_NEAR(p.x, 0.02f, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 5.f);  // z is the transform's own
    // Moved by game code between steps: the body goes on from there.
    rb->transform()->SetPosition({10, 0, 5});
    rb->transform()->SetRotation(30.f);
    PhysicsStep();
    // The step takes up the transform's new position first and then adds 1 × 0.02; starting from
    // the body's old position would throw the game code's move away.
    ExpectNear(rb->position(), {10.02f, 0});
    EXPECT_FLOAT_EQ(rb->rotation(), 30.f);
    // Direct writes move both at once.
    rb->SetPosition({-4, 2});
    rb->SetRotation(-15.f);
    // Checked without a step in between, as the velocity of (1, 0) would shift x in the next one.
    ExpectNear(rb->transform()->position(), {-4, 2});
    EXPECT_FLOAT_EQ(rb->transform()->rotation(), -15.f);
    EXPECT_FLOAT_EQ(rb->transform()->position().z, 5.f);
}

TEST_F(Rigidbody2DTest, KinematicChildFollowsAMovingParent) {
    GameObject* parent = MakeObject("Piece");
    auto* rb = Body({}, RigidbodyType2D::Kinematic);
    rb->transform()->SetParent(parent->transform(), false);
    // Set after parenting, so that (2, 0, 0) is an offset in the parent's frame.
    rb->transform()->SetLocalPosition({2, 0, 0});
    for (int i = 1; i <= 4; ++i) {
        parent->transform()->SetRotation(90.f * i);
        PhysicsStep();
        float a = 90.f * i * Mathf::Deg2Rad;
        // The quarter turns carry the body through (0, 2), (-2, 0), (0, -2) and back to (2, 0).
        // The local position must stay (2, 0), so writing the body's pose back must not disturb
        // the offset.
        ExpectNear(rb->position(), {2 * std::cos(a), 2 * std::sin(a)});
        ExpectNear(rb->transform()->localPosition(), {2, 0});
    }
}

TEST_F(Rigidbody2DTest, FramesRunOneStepPerFixedStepOfScaledTime) {
    auto* rb = Body({}, RigidbodyType2D::Kinematic);
    rb->velocity = {1, 0};
    Advance(0.1f);  // six frames of 1/60 s: five steps
    EXPECT_EQ(engine->clock().physicsSteps, 5u);
    ExpectNear(rb->position(), {0.1f, 0});
    Time::SetTimeScale(0.5f);
    Advance(0.2f);  // 0.1 s of scaled time
    // Five more steps add 0.1. The tolerance of 1e-3 is far below the 0.02 of one step, so a
    // missing or extra step still fails.
    ExpectNear(rb->position(), {0.2f, 0}, 1e-3f);
    Time::SetTimeScale(1.f);
}

TEST_F(Rigidbody2DTest, SpeedsAreNotCapped) {
    auto* rb = Body({}, RigidbodyType2D::Kinematic);
    rb->velocity = {500, 0};
    rb->angularVelocity = 9000.f;
    // One step covers 500 × 0.02 = 10 units and turns 9000 × 0.02 = 180 degrees; the angle must
    // read 180, not -180.
    PhysicsStep();
    ExpectNear(rb->position(), {10, 0});
    ExpectNear(rb->velocity, {500, 0});
    EXPECT_NEAR(rb->rotation(), 180.f, 1e-3f);
}

TEST_F(Rigidbody2DTest, InactiveBodiesTakeNoForcesOrMoves) {
    auto* rb = Body();
    rb->gravityScale = 0.f;
    rb->gameObject()->SetActive(false);
    rb->AddForce({100, 0}, ForceMode2D::Impulse);
    rb->AddForce({100, 0});
    rb->MovePosition({9, 9});
    rb->velocity = {0, 1};  // fields are plain values
    rb->gameObject()->SetActive(true);
    PhysicsStep();
    // Had the impulse or force been kept, x would not be 0; had the move been kept, the body would
    // be at (9, 9). Only the direct write to velocity survives.
    ExpectNear(rb->velocity, {0, 1});
    ExpectNear(rb->position(), {0, 0.02f});
    // A force pending when the object is deactivated is dropped.
    rb->AddForce({100, 0});
    rb->gameObject()->SetActive(false);
    rb->gameObject()->SetActive(true);
    PhysicsStep();
    // A kept force would add 100 × 0.02 = 2 to x.
    ExpectNear(rb->velocity, {0, 1});
}

TEST_F(Rigidbody2DTest, BadValuesAreLoggedAndDefused) {
    auto* rb = Body();
    rb->gravityScale = 0.f;
    rb->mass = 0.f;
    rb->AddForce({1, 0}, ForceMode2D::Impulse);
    ExpectNear(rb->velocity, {1, 0});  // counts as mass 1
    EXPECT_TRUE(Logged("has mass 0"));

    auto* wild = Body({3, 3});
    wild->gravityScale = 0.f;
    wild->velocity = {NAN, 0};
    PhysicsStep();
    PhysicsStep();
    // The NAN velocity is replaced by zero and the position left alone. The second step then finds
    // finite motion, so the log holds one entry for two steps.
    ExpectNear(wild->position(), {3, 3});
    ExpectNear(wild->velocity, {0, 0});
    EXPECT_EQ(log().CountContaining("non-finite motion"), 1u);
}

// A transform moved since the last step is where the body turns, not where it was.
TEST_F(Rigidbody2DTest, SettingTheRotationKeepsATransformMoveMadeSinceTheStep) {
    auto* rb = MakeWith<Rigidbody2D>("Body");
    rb->bodyType = RigidbodyType2D::Kinematic;
    // This step settles the body at the origin, so the transform move that follows leaves the
    // body's own position out of date when SetRotation is called.
    Step(0.02f);
    rb->transform()->SetPosition({3, 4, 0});
    rb->SetRotation(90.f);
    Step(0.02f);
    EXPECT_NEAR(rb->transform()->position().x, 3.f, 1e-4);
    EXPECT_NEAR(rb->transform()->position().y, 4.f, 1e-4);
    EXPECT_NEAR(rb->transform()->rotation(), 90.f, 1e-3);
    // The same with the roles swapped: SetPosition must keep a rotation made on the transform
    // since the step.
    rb->transform()->SetRotation(30.f);
    rb->SetPosition({-1, 0});
    Step(0.02f);
    EXPECT_NEAR(rb->transform()->rotation(), 30.f, 1e-3);
    EXPECT_NEAR(rb->transform()->position().x, -1.f, 1e-4);
}
