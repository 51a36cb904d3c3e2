#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/physics/Physics.h"
#include "tests/support/HeadlessFixture.h"

namespace {
using Events = std::vector<std::string>;
Events* g_events = nullptr;

// Notes every contact callback as "object:Kind:other".
struct Recorder : Component {
    std::function<void(const std::string& kind, Collider2D* other)> react;
    void Note(const char* kind, Collider2D* other) {
        if (g_events) g_events->push_back(gameObject()->name + ":" + kind + ":" + other->gameObject()->name);
        if (react) react(kind, other);
    }
    void OnTriggerEnter2D(Collider2D* other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }
};

class PhysicsWorldTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_events = &events;
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        g_events = nullptr;
    }

    // A body-less trigger box (a planet piece).
    BoxCollider2D* Piece(const std::string& name, Vector2 at, Vector2 size, bool trigger = true) {
        GameObject* go = MakeObject(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        go->AddComponent<Recorder>();
        return box;
    }
    // A circle on a body with no gravity (a missile).
    Rigidbody2D* Mover(const std::string& name, Vector2 at, float radius, Vector2 velocity,
                       RigidbodyType2D type = RigidbodyType2D::Kinematic, bool trigger = true) {
        GameObject* go = MakeObject(name);
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->bodyType = type;
        rb->gravityScale = 0.f;
        rb->velocity = velocity;
        auto* c = go->AddComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        go->AddComponent<Recorder>();
        return rb;
    }
    // Two overlapping pieces P1 and P2 and, touching both, a still missile; returns the missile's recorder.
    Recorder* MissileInTwoPieces() {
        Piece("P1", {0, 0}, {1, 1});
        Piece("P2", {0, 0.2f}, {1, 1});
        return Mover("Missile", {0, 0}, 0.2f, {})->GetComponent<Recorder>();
    }
    // The callbacks of one frame of exactly one physics step.
    Events StepEvents() {
        events.clear();
        Step(0.02f);
        return events;
    }

    Events events;
};
}  // namespace

// A circle of radius 0.5 crosses a unit box at 10 units/s (0.2 per step) from x = -2.1: it touches from
// step 6 (x = -0.9) to step 15 (x = 0.9) and leaves at step 16.
struct CrossingCase {
    const char* name;
    RigidbodyType2D bodyType;
    bool moverTrigger, pieceTrigger;
    bool reported;
};
void PrintTo(const CrossingCase& c, std::ostream* os) {
    *os << c.name;
}

class CrossingTest : public PhysicsWorldTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, EnterStayExitSequence) {
    const CrossingCase& c = GetParam();
    Piece("Piece", {0, 0}, {1, 1}, c.pieceTrigger);
    Mover("Missile", {-2.1f, 0}, 0.5f, {10, 0}, c.bodyType, c.moverTrigger);
    std::vector<Events> perStep;
    for (int i = 0; i < 20; ++i) perStep.push_back(StepEvents());
    for (int step = 1; step <= 20; ++step) {
        Events want;
        // The piece is the older collider, so its object hears first.
        if (c.reported && step == 6) want = {"Piece:Enter:Missile", "Missile:Enter:Piece"};
        if (c.reported && step > 6 && step <= 15) want = {"Piece:Stay:Missile", "Missile:Stay:Piece"};
        if (c.reported && step == 16) want = {"Piece:Exit:Missile", "Missile:Exit:Piece"};
        EXPECT_EQ(perStep[step - 1], want) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, CrossingTest,
    ::testing::Values(
        CrossingCase{"KinematicTriggerThroughTrigger", RigidbodyType2D::Kinematic, true, true, true},
        CrossingCase{"DynamicTriggerThroughTrigger", RigidbodyType2D::Dynamic, true, true, true},
        CrossingCase{"SolidMissileThroughTriggerPiece", RigidbodyType2D::Kinematic, false, true, true},
        CrossingCase{"TriggerMissileThroughSolidPiece", RigidbodyType2D::Kinematic, true, false, true},
        CrossingCase{"SolidThroughSolidIsSilent", RigidbodyType2D::Kinematic, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsWorldTest, PairsNeedABodyOnOneSideWhateverItsType) {
    // Two body-less triggers that overlap: never a contact, even when their transforms move.
    Piece("A", {0, 0}, {1, 1});
    auto* b = Piece("B", {3, 0}, {1, 1});
    StepEvents();
    b->transform()->SetPosition({0.2f, 0, 0});
    EXPECT_TRUE(StepEvents().empty());
    // Two kinematic bodies meet.
    Mover("K1", {10, 0}, 0.5f, {});
    Mover("K2", {10.5f, 0}, 0.5f, {});
    EXPECT_EQ(StepEvents(), (Events{"K1:Enter:K2", "K2:Enter:K1"}));
}

TEST_F(PhysicsWorldTest, StayIsReportedForEveryPhysicsStepOfAFrame) {
    Piece("Piece", {0, 0}, {1, 1});
    Mover("Missile", {0, 0}, 0.2f, {});
    StepEvents();
    events.clear();
    Step(0.06f);  // three physics steps
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Missile:Stay:Piece"), 3);
}

TEST_F(PhysicsWorldTest, NothingMovesOrTouchesAtTimeScaleZero) {
    Piece("Piece", {0, 0}, {1, 1});
    auto* rb = Mover("Missile", {-2, 0}, 0.2f, {50, 0});
    Time::SetTimeScale(0.f);
    events.clear();
    Advance(1.f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(rb->position(), (Vector2{-2, 0}));
    Time::SetTimeScale(1.f);
}

// A body that moves further than its size in one step is swept, so thin pieces cannot be skipped.
struct TunnelCase {
    const char* name;
    float speed;         // units per second along +x, from x = -1
    bool finishOnEnter;  // the missile deactivates itself in its enter handler
    Events want;         // the first step
    Events next = {};    // the second step
};
void PrintTo(const TunnelCase& c, std::ostream* os) {
    *os << c.name;
}

class TunnelTest : public PhysicsWorldTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(TunnelTest, FastBodyMeetsAThinPiece) {
    const TunnelCase& c = GetParam();
    Piece("Piece", {0, 0}, {0.05f, 4});
    auto* rb = Mover("Missile", {-1, 0}, 0.05f, {c.speed, 0});
    if (c.finishOnEnter)
        rb->GetComponent<Recorder>()->react = [rb](const std::string& kind, Collider2D*) {
            if (kind == "Enter") rb->gameObject()->SetActive(false);
        };
    EXPECT_EQ(StepEvents(), c.want);
    EXPECT_EQ(StepEvents(), c.next);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TunnelTest,
                         ::testing::Values(
                             // 0.02 s steps: 50 u/s ends the first step at x = 0 (inside); 200 u/s ends it at
                             // x = 3, past the piece.
                             TunnelCase{"EndsInside",
                                        50.f,
                                        false,
                                        {"Piece:Enter:Missile", "Missile:Enter:Piece"},
                                        {"Piece:Exit:Missile", "Missile:Exit:Piece"}},
                             TunnelCase{"PassesThroughInOneStep",
                                        200.f,
                                        false,
                                        {"Piece:Enter:Missile", "Missile:Enter:Piece", "Piece:Exit:Missile",
                                         "Missile:Exit:Piece"}},
                             // The missile leaves inside its own handler: both sides still hear one exit.
                             TunnelCase{"FinishesOnTheHit",
                                        200.f,
                                        true,
                                        {"Piece:Enter:Missile", "Missile:Enter:Piece", "Piece:Exit:Missile",
                                         "Missile:Exit:Piece"}},
                             TunnelCase{"FarBeyondTwoUnitsPerStep",
                                        5000.f,
                                        false,
                                        {"Piece:Enter:Missile", "Missile:Enter:Piece", "Piece:Exit:Missile",
                                         "Missile:Exit:Piece"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsWorldTest, SweptEntersComeInTheOrderTheyWereReached) {
    // Created far piece first, so creation order alone would report it first.
    Piece("Far", {2, 0}, {0.05f, 4});
    Piece("Near", {1, 0}, {0.05f, 4});
    auto* rb = Mover("Missile", {0, 0}, 0.05f, {200, 0});
    Events seen;
    rb->GetComponent<Recorder>()->react = [&](const std::string& kind, Collider2D* other) {
        if (kind == "Enter") seen.push_back(other->gameObject()->name);
    };
    StepEvents();
    EXPECT_EQ(seen, (Events{"Near", "Far"}));
}

TEST_F(PhysicsWorldTest, KinematicMovePositionSweepsToItsTarget) {
    Piece("Piece", {0, 0}, {0.05f, 4});
    auto* rb = Mover("Missile", {-3, 0}, 0.05f, {});
    rb->MovePosition({3, 0});
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Missile", "Missile:Enter:Piece", "Piece:Exit:Missile",
                                    "Missile:Exit:Piece"}));
    // A direct write jumps: nothing in between is touched.
    rb->SetPosition({-3, 0});
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(PhysicsWorldTest, DeactivationAndDisablingEndContactsAtOnce) {
    Piece("Piece", {0, 0}, {1, 1});
    auto* rb = Mover("Missile", {0, 0}, 0.2f, {});
    StepEvents();
    events.clear();
    rb->gameObject()->SetActive(false);  // outside the step: ends now
    EXPECT_EQ(events, (Events{"Piece:Exit:Missile", "Missile:Exit:Piece"}));
    EXPECT_TRUE(StepEvents().empty());
    rb->gameObject()->SetActive(true);
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Missile", "Missile:Enter:Piece"}));
    events.clear();
    rb->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(events, (Events{"Piece:Exit:Missile", "Missile:Exit:Piece"}));
    rb->GetComponent<CircleCollider2D>()->SetEnabled(true);
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Missile", "Missile:Enter:Piece"}));
    // A pair that never entered has nothing to end.
    auto* late = Mover("Late", {0, 0}, 0.2f, {});
    events.clear();
    late->gameObject()->SetActive(false);
    EXPECT_TRUE(events.empty());
}

TEST_F(PhysicsWorldTest, DestructionEndsContactsForTheSurvivorAtTheEndOfTheFrame) {
    auto* piece = Piece("Piece", {0, 0}, {1, 1});
    Mover("Missile", {0, 0}, 0.2f, {});
    StepEvents();
    Ref<GameObject> ref = piece->gameObject();
    Destroy(piece->gameObject());
    // The frame still has a physics step: the piece lives until the end of it.
    EXPECT_EQ(StepEvents(), (Events{"Piece:Stay:Missile", "Missile:Stay:Piece", "Missile:Exit:Piece"}));
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(PhysicsWorldTest, ObjectsDestroyedInsideAHandlerAreSafe) {
    MissileInTwoPieces()->react = [](const std::string& kind, Collider2D* other) {
        if (kind == "Enter") Destroy(other->gameObject());
    };
    Ref<GameObject> p1 = GameObject::Find("P1");
    // The pieces are being destroyed when their exits come: only the missile hears them.
    EXPECT_EQ(StepEvents(), (Events{"P1:Enter:Missile", "Missile:Enter:P1", "P2:Enter:Missile",
                                    "Missile:Enter:P2", "Missile:Exit:P1", "Missile:Exit:P2"}));
    EXPECT_EQ(p1.get(), nullptr);
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(PhysicsWorldTest, AHandlerThatDeactivatesItsObjectDropsItsLaterEvents) {
    Recorder* missile = MissileInTwoPieces();
    missile->react = [missile](const std::string& kind, Collider2D*) {
        if (kind == "Enter") missile->gameObject()->SetActive(false);
    };
    // P1 is told, the missile is told and leaves: P1 hears the exit at once; P2's enter is dropped.
    EXPECT_EQ(StepEvents(),
              (Events{"P1:Enter:Missile", "Missile:Enter:P1", "P1:Exit:Missile", "Missile:Exit:P1"}));
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(PhysicsWorldTest, ObjectsCreatedOrMovedInAHandlerCountFromTheNextStep) {
    Piece("Piece", {0, 0}, {1, 1});
    auto* rb = Mover("Missile", {0, 0}, 0.2f, {});
    bool spawned = false;
    rb->GetComponent<Recorder>()->react = [&](const std::string& kind, Collider2D*) {
        if (kind != "Enter" || spawned) return;
        spawned = true;
        Mover("Child", {0, 0}, 0.2f, {});
        rb->SetPosition({20, 0});
    };
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Missile", "Missile:Enter:Piece"}));
    EXPECT_EQ(StepEvents(),
              (Events{"Piece:Exit:Missile", "Missile:Exit:Piece", "Piece:Enter:Child", "Child:Enter:Piece"}));
}

TEST_F(PhysicsWorldTest, DispatchOrderIsExitsThenEntersThenStaysInCreationOrder) {
    Piece("A", {0, 0}, {1, 1});
    Piece("B", {2, 0}, {1, 1});
    Piece("C", {0.2f, 0}, {1, 1});
    auto* rb = Mover("Missile", {0.1f, 0}, 0.2f, {});
    StepEvents();
    rb->SetPosition({1.8f, 0});  // leaves A and C, enters B
    Piece("D", {1.8f, 0.1f}, {1, 1});
    EXPECT_EQ(StepEvents(),
              (Events{"A:Exit:Missile", "Missile:Exit:A", "C:Exit:Missile", "Missile:Exit:C",
                      "B:Enter:Missile", "Missile:Enter:B", "Missile:Enter:D", "D:Enter:Missile"}));
    EXPECT_EQ(StepEvents(), (Events{"B:Stay:Missile", "Missile:Stay:B", "Missile:Stay:D", "D:Stay:Missile"}));
}

TEST_F(PhysicsWorldTest, APolygonOfManyPiecesMakesOneContact) {
    GameObject* go = MakeObject("Ring");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->isTrigger = true;
    std::vector<Vector2> outline;  // a U: concave, several convex pieces
    for (Vector2 p : {Vector2{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}})
        outline.push_back(p);
    poly->SetPoints(outline);
    go->AddComponent<Recorder>();
    ASSERT_GT(poly->shapeCount(), 1);
    Mover("Missile", {0, -1.5f}, 1.f, {});  // across the bottom and into both arms' pieces
    EXPECT_EQ(StepEvents(), (Events{"Ring:Enter:Missile", "Missile:Enter:Ring"}));
    // Inside the U's gap nothing touches.
    Mover("Gap", {0, 1}, 0.5f, {});
    StepEvents();
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](auto& e) { return e.rfind("Gap", 0) == 0; }));
}

TEST_F(PhysicsWorldTest, LayerMatrixFiltersPairsAndLayerChangesEndContacts) {
    auto* piece = Piece("Piece", {0, 0}, {1, 1});
    piece->gameObject()->layer = 8;
    auto* rb = Mover("Missile", {0, 0}, 0.2f, {});
    rb->gameObject()->layer = 9;
    Physics2D::SetLayerCollision(8, 9, false);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_TRUE(StepEvents().empty());
    Physics2D::SetLayerCollision(8, 9, true);
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Missile", "Missile:Enter:Piece"}));
    Physics2D::IgnoreLayerCollision(8, 10);
    rb->gameObject()->layer = 10;  // fields change freely; the next step notices
    EXPECT_EQ(StepEvents(), (Events{"Piece:Exit:Missile", "Missile:Exit:Piece"}));
    // An invalid layer is reported and left alone.
    Physics2D::SetLayerCollision(3, 40, false);
    EXPECT_TRUE(Logged("layers are 0..31"));
}

TEST_F(PhysicsWorldTest, HandlersReadTagsAndReachEveryComponent) {
    auto* piece = Piece("Piece", {0, 0}, {1, 1});
    piece->gameObject()->tag = "EnemyDestructible";
    auto* rb = Mover("Missile", {0, 0}, 0.2f, {});
    auto* second = rb->gameObject()->AddComponent<Recorder>();
    second->SetEnabled(false);  // disabled components are told too, so that they can wake up
    std::string tagSeen;
    rb->GetComponent<Recorder>()->react = [&](const std::string&, Collider2D* other) {
        tagSeen = other->tag();
    };
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Missile", "Missile:Enter:Piece", "Missile:Enter:Piece"}));
    EXPECT_EQ(tagSeen, "EnemyDestructible");
    rb->GetComponent<Recorder>()->react = nullptr;  // the exits at teardown outlive `tagSeen`
}

TEST_F(PhysicsWorldTest, ChildCollidersMoveWithTheirParents) {
    // A body-less piece under a planet that the game turns through its transform.
    GameObject* planet = MakeObject("Planet");
    GameObject* pieceObj = MakeObject("Piece", planet);
    pieceObj->transform()->SetLocalPosition({3, 0, 0});
    auto* box = pieceObj->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    pieceObj->AddComponent<Recorder>();
    Mover("Probe", {0, 3}, 0.2f, {});
    EXPECT_TRUE(StepEvents().empty());
    planet->transform()->SetRotation(90.f);  // the piece swings to (0, 3)
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Probe", "Probe:Enter:Piece"}));

    // A mine installed on the piece: kinematic, parented, carried along.
    auto* mine = Mover("Mine", {0, 0}, 0.1f, {});
    mine->transform()->SetParent(pieceObj->transform(), false);
    mine->transform()->SetLocalPosition({0, 0, 0});
    Mover("Target", {-3, 0}, 0.1f, {});
    StepEvents();
    planet->transform()->SetRotation(180.f);  // piece and mine at (-3, 0)
    Events got = StepEvents();
    EXPECT_NE(std::find(got.begin(), got.end(), "Mine:Enter:Target"), got.end());
    EXPECT_NEAR(mine->position().x, -3.f, 1e-4f);
    EXPECT_NEAR(mine->position().y, 0.f, 1e-4f);
}

TEST_F(PhysicsWorldTest, CollidersOnChildrenOfABodyRideOnIt) {
    Piece("Piece", {5, 0}, {1, 1});
    auto* rb = Mover("Ship", {0, 0}, 0.1f, {});
    GameObject* muzzle = MakeObject("Muzzle", rb->gameObject());
    muzzle->transform()->SetLocalPosition({0, 1, 0});
    auto* emitter = muzzle->AddComponent<CircleCollider2D>();
    emitter->radius = 0.2f;
    emitter->isTrigger = true;
    muzzle->AddComponent<Recorder>();
    EXPECT_EQ(emitter->attachedRigidbody(), rb);
    rb->SetRotation(-90.f);     // the muzzle swings to (1, 0)
    rb->velocity = {200.f, 0};  // 4 units per step: to (4, 0), the muzzle to (5, 0)
    Events got = StepEvents();
    EXPECT_EQ(got, (Events{"Piece:Enter:Muzzle", "Muzzle:Enter:Piece"}));
}

TEST_F(PhysicsWorldTest, ShapeChangesTakeEffectAtTheNextStep) {
    Piece("Piece", {0, 0}, {1, 1});
    auto* rb = Mover("Missile", {2, 0}, 0.2f, {});
    auto* c = rb->GetComponent<CircleCollider2D>();
    EXPECT_TRUE(StepEvents().empty());
    c->radius = 1.6f;
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Missile", "Missile:Enter:Piece"}));
    c->offset = {2, 0};
    EXPECT_EQ(StepEvents(), (Events{"Piece:Exit:Missile", "Missile:Exit:Piece"}));
    rb->transform()->SetLocalScale({3, 3, 1});  // offset 6, radius 4.8: reaches back to x = 3.2
    EXPECT_TRUE(StepEvents().empty());
    rb->transform()->SetLocalScale({5, 5, 1});  // offset 10 from x = 2, radius 8: reaches x = 4
    EXPECT_TRUE(StepEvents().empty());
    c->offset = {};
    EXPECT_EQ(StepEvents(), (Events{"Piece:Enter:Missile", "Missile:Enter:Piece"}));
    c->isTrigger = false;  // the piece is still a trigger: still reported
    EXPECT_EQ(StepEvents(), (Events{"Piece:Stay:Missile", "Missile:Stay:Piece"}));
}

TEST_F(PhysicsWorldTest, BodyRemovedUnderAColliderLeavesItBodyless) {
    Piece("Piece", {0, 0}, {1, 1});
    auto* rb = Mover("Missile", {0, 0}, 0.2f, {});
    StepEvents();
    Destroy(rb);  // only the body: the collider stays, now body-less against a body-less piece
    EXPECT_EQ(StepEvents(), (Events{"Piece:Stay:Missile", "Missile:Stay:Piece"}));
    EXPECT_EQ(StepEvents(), (Events{"Piece:Exit:Missile", "Missile:Exit:Piece"}));
    EXPECT_EQ(engine->System<PhysicsWorld>().stats().bodies, 0);
}

TEST_F(PhysicsWorldTest, TinyPiecesAreLeftOutWithALogLine) {
    auto* box = Piece("Mote", {0, 0}, {0.001f, 0.001f});
    Mover("Missile", {0, 0}, 0.2f, {});
    EXPECT_TRUE(StepEvents().empty());
    EXPECT_TRUE(Logged("too small"));
    box->size = {1, 1};
    EXPECT_EQ(StepEvents(), (Events{"Mote:Enter:Missile", "Missile:Enter:Mote"}));
}
