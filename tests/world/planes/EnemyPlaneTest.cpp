// Enemy planes and stones: steering and the three flights, speeds under the slow ability, slow fields and
// black holes, leaving the view, digging into the player's planet, hits that leave ally planes and pets,
// the die event, the end of play, and the slow planes of the endless mode.
#include "world/planes/Enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/anim/ParticleCtrl.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/PreviewMgr.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/abilities/AbilityEquipment.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/endless/PlanetMove_Infinity.h"
#include "world/endless/SlowAirplane_Infinity.h"
#include "world/planes/EnemyStone.h"
#include "world/planes/MyPlane.h"
#include "world/planes/StraightMovingAirplane.h"
#include "world/planes/ZMovingAirplane.h"
#include "world/spawn/EnemyMgr.h"

namespace {

using TestPieces::MakePiece;
using TestPieces::PieceSpec;
using TestPieces::SolidCount;

// The registry as a test sets it: the abilities it holds and the pets it was asked for.
class PickedAbilities : public AbilitySelect_UI {
  public:
    // Several abilities can be held at once. One that is not in the map is answered with null, so
    // clearing the map drops them all, even for planes already in flight.
    std::map<AbilityFileName, std::shared_ptr<AbilityInfo>> held;
    std::vector<Vector2> pets;
    std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName a) override {
        auto it = held.find(a);
        return it == held.end() ? nullptr : it->second;
    }
    void SpawnPet(Transform* at) override {
        // A missing transform is recorded as a far-off point instead of being dereferenced, so a
        // wrong call shows up as a failed position check and not as a crash.
        pets.push_back(at ? Vector2(at->position()) : Vector2{-99.f, -99.f});
    }
    // Holds `a` with effect value defaultValue + upgradeValue × level (hundredths).
    void Hold(AbilityFileName a, float defaultValue, float upgradeValue = 0.f, int level = 0) {
        auto info = std::make_shared<AbilityInfo>(std::string(AbilityFileNameText(a)), "", "", 10, 0, false,
                                                  false, defaultValue, upgradeValue, 0.f, 0.f, Price{});
        // The level is set after construction because it is not among the constructor arguments
        // used here; the effect value grows with it.
        info->level = level;
        held[a] = info;
    }
    // SlowEnemyPlane at 30 through its upgrade levels: 10 + 5 × 4.
    void HoldSlow30() { Hold(AbilityFileName::SlowEnemyPlane, 10.f, 5.f, 4); }
};

// Replaces the slowing itself with a counter, so a test can tell one call from several without
// looking at the planet's speed.
class CountingMover : public PlanetMove_Infinity {
  public:
    int slows = 0;
    void Slow() override { ++slows; }
};

enum class Kind { Steering, Straight, Weaving, Stone };

// What a test can vary about a plane, with defaults for the rest, so a test names only the values
// that matter to it. The speeds of 4 and 90 are the base of the expected numbers below: under a
// slow of 30 percent they become 2.8 and 63.
struct PlaneLook {
    Kind kind = Kind::Steering;
    float moveSpeed = 4.f;
    float rotateSpeed = 90.f;
    float radius = 0.1f;
    float explosionRange = 0.15f;
    float changeAngleTime = 50.f;
    bool slowAirplane = false;
};

Template PlaneTemplate(PlaneLook look) {
    // The look is captured by value because the pool keeps the template and may build from it
    // after this function has returned; a reference to the parameter would dangle by then.
    return Template{.name = "Plane", .build = [look](GameObject& go) {
                        go.tag = "Enemy";
                        go.AddComponent<Rigidbody2D>()->gravityScale = 0.f;
                        auto* collider = go.AddComponent<CircleCollider2D>();
                        collider->isTrigger = true;
                        collider->radius = look.radius;
                        // The slow effect is a child object that starts hidden, so finding it
                        // active later means the plane switched it on.
                        GameObject* effect = GameObject::Create("SlowEffect", go.transform());
                        effect->SetActive(false);
                        Enemy* e = nullptr;
                        switch (look.kind) {
                            case Kind::Steering:
                                e = go.AddComponent<Enemy>();
                                break;
                            case Kind::Straight:
                                e = go.AddComponent<StraightMovingAirplane>();
                                break;
                            case Kind::Weaving:
                                e = go.AddComponent<ZMovingAirplane>();
                                // The cast is sound because the object was created as a
                                // ZMovingAirplane on the line above. Only this kind has a weave to
                                // set.
                                static_cast<ZMovingAirplane*>(e)->changeAngleTime = look.changeAngleTime;
                                break;
                            case Kind::Stone:
                                e = go.AddComponent<EnemyStone>();
                                break;
                        }
                        e->moveSpeed = look.moveSpeed;
                        e->rotateSpeed = look.rotateSpeed;
                        e->explosionRange = look.explosionRange;
                        e->slowEffect = effect;
                        if (look.slowAirplane) go.AddComponent<SlowAirplane_Infinity>();
                    }};
}

Template AllyTemplate() {
    return Template{.name = "Ally", .build = [](GameObject& go) {
                        go.tag = "Ally";
                        auto* collider = go.AddComponent<CircleCollider2D>();
                        collider->isTrigger = true;
                        collider->radius = 0.1f;
                        go.AddComponent<MyPlane>();
                    }};
}

// Sets up what a plane looks up in flight: a camera for the view margins, an EnemyMgr for the
// target, and the ability registry behind EquipmentMgr and AbilityEquipment. Launched planes share
// one pool of death effects, while Launch gives its plane a pool of its own.
class EnemyPlaneTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Tutorial state left in place would change the outcome of later tests, since a plane
        // reaching the player's planet digs no hole during the first run.
        Tutorial::ClearTutorial();
        GameObject* cam = MakeObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        // An orthographic size of 5 makes the view 10 units high, so 0.1 of the viewport's height
        // is one world unit.
        camera->orthographicSize = 5.f;
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        // Held inactive so that only the target of the spawner takes part.
        GameObject* spawner = MakeObject("EnemyMgr");
        spawner->SetActive(false);
        enemyMgr = spawner->AddComponent<EnemyMgr>();
        // The instance is registered by hand, since the object is inactive and cannot be relied on
        // to do it when it starts.
        EnemyMgr::SetInstance(enemyMgr);
        auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
        auto* holder = MakeWith<AbilityEquipment>("AbilityEquipment");
        abilities = MakeWith<PickedAbilities>("Abilities");
        holder->abilitySelect = abilities;
        hub->abilityEquipment = holder;
        // The pool starts with no copies, so its total count also tells how many effects were ever
        // needed: 0 means no plane has died with an effect.
        particles = MakeWith<ObjectPool>("DieParticles");
        particles->Init(
            Template{.name = "DieParticle", .build = [](GameObject& go) { go.AddComponent<ParticleCtrl>(); }},
            0, nullptr);
    }

    // A plane popped from its own pool, placed and activated as the spawner does.
    Enemy* Launch(PlaneLook look, Vector2 at, float rotation = 0.f) {
        auto* pool = MakeWith<ObjectPool>("EnemyPool");
        // The pool holds a single copy. Its remaining count is therefore 0 while the plane flies
        // and 1 once it is back, and a later pop hands out the same object again.
        pool->Init(PlaneTemplate(look), 1, nullptr);
        return Relaunch(pool, at, rotation);
    }
    // Starts a new life for a plane already returned to `pool`. Position, rotation and pools are
    // set before activation, so the plane starts its life with them. With the one-copy pools made
    // by Launch, the result is the same object as before, and older pointers to it stay usable.
    Enemy* Relaunch(ObjectPool* pool, Vector2 at, float rotation = 0.f) {
        GameObject* go = pool->Pop();
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(rotation);
        auto* enemy = go->GetComponent<Enemy>();
        enemy->SetPool(pool, nullptr, particles);
        go->SetActive(true);
        return enemy;
    }
    // A still plane counting its deaths.
    Enemy* StillPlane(Vector2 at, PlaneLook look = {}) {
        Enemy* e = Launch(look, at);
        // The speed is cleared after the launch because a new life starts at the authored speed.
        // The die event is also set per life, since a return to the pool drops it.
        e->moveSpeed = 0.f;
        e->DieEvent = [this] { ++deaths; };
        return e;
    }
    // The camera sits at z = -10, so a depth of 10 puts the point on the plane z = 0 where the
    // game takes place.
    Vector2 AtViewport(float x, float y) const { return camera->ViewportToWorldPoint({x, y, 10.f}); }
    Destructible* Target(const PieceSpec& spec = {}, Vector2 at = {}) {
        Destructible* piece = MakePiece(spec, at, "AllyDestructible");
        // Tagging the piece as the player's makes it something a plane can dig, while this
        // assignment makes it what steering planes and stones fly at. Both are needed for a full
        // approach.
        enemyMgr->targetDestructible = piece;
        return piece;
    }
    static bool Active(const Enemy* e) { return e->gameObject()->activeSelf(); }

    Camera* camera = nullptr;
    EnemyMgr* enemyMgr = nullptr;
    PickedAbilities* abilities = nullptr;
    ObjectPool* particles = nullptr;
    int deaths = 0;
};

// --- Flight
// --------------------------------------------------------------------------------------------------

TEST_F(EnemyPlaneTest, EachFlightSetsItsVelocityAndTurnRateFromTheTargetAndTheSlowAbility) {
    Target({.size = 16}, {0.f, 0.f});
    // One step of 0.02 s at a rate of 50 brings the phase to 1 radian; its cosine, about 0.54,
    // times 90 gives a turn rate of about 48.6.
    const float weave = std::cos(0.02f * 50.f) * 90.f;  // one physics step into the weave
    struct Case {
        const char* name;
        Kind kind;
        Vector2 at;
        float rotation;
        bool slow;
        Vector2 velocity;
        float angularVelocity;
    };
    const Case cases[] = {
        {"steering: target on the right turns clockwise",
         Kind::Steering,
         {-1.f, 0.f},
         0.f,
         false,
         {0.f, 4.f},
         -90.f},
        {"steering: target on the left turns counter-clockwise",
         Kind::Steering,
         {3.f, 0.f},
         0.f,
         false,
         {0.f, 4.f},
         90.f},
        {"steering: target dead ahead", Kind::Steering, {0.f, -2.f}, 0.f, false, {0.f, 4.f}, 0.f},
        {"steering: gain scales with the cross product",
         Kind::Steering,
         {-1.f, -1.f},
         0.f,
         false,
         {0.f, 4.f},
         -90.f * std::sqrt(0.5f)},
        {"steering: nose left, target above", Kind::Steering, {0.f, -2.f}, 90.f, false, {-4.f, 0.f}, -90.f},
        {"steering under the slow ability", Kind::Steering, {-1.f, 0.f}, 0.f, true, {0.f, 2.8f}, -63.f},
        {"straight: along the nose, no turn", Kind::Straight, {-1.f, 0.f}, -90.f, false, {4.f, 0.f}, 0.f},
        {"straight under the slow ability", Kind::Straight, {-1.f, 0.f}, 0.f, true, {0.f, 2.8f}, 0.f},
        {"weaving: turn rate follows the cosine of its phase",
         Kind::Weaving,
         {-1.f, 0.f},
         0.f,
         false,
         {0.f, 4.f},
         weave},
        {"weaving under the slow ability", Kind::Weaving, {-1.f, 0.f}, 0.f, true, {0.f, 2.8f}, weave * 0.7f},
        {"stone: homes straight at the target", Kind::Stone, {-3.f, -4.f}, 0.f, false, {2.4f, 3.2f}, 0.f},
        {"stone under the slow ability", Kind::Stone, {-3.f, -4.f}, 0.f, true, {1.68f, 2.24f}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abilities->held.clear();
        if (c.slow) abilities->HoldSlow30();
        Enemy* e = Launch({.kind = c.kind}, c.at, c.rotation);
        // Called directly, so the velocities are those of a single step from the starting pose,
        // before the body has moved and the direction to the target has changed.
        e->FixedUpdate();
        EXPECT_NEAR(e->r2d->velocity.x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(e->r2d->velocity.y, c.velocity.y, 1e-4f);
        EXPECT_NEAR(e->r2d->angularVelocity, c.angularVelocity, 1e-3f);
        EXPECT_EQ(e->slowEffect->activeSelf(), c.slow);
        // The plane is switched off without going back to its pool, so it takes no part in the
        // following cases.
        e->gameObject()->SetActive(false);
    }
}

// The cases act on one plane in turn, so each builds on the state left by the one before and their
// order matters. moveSpeed holds the authored speed as changed by slow fields and black holes,
// while the ability is applied on top when flying: a field of ratio 2 takes 4 to 2, and the
// ability makes that 2 × 0.7 = 1.4.
TEST_F(EnemyPlaneTest, SpeedsFollowTheAbilitySlowFieldsAndBlackHolesStepByStep) {
    Enemy* e = Launch({.kind = Kind::Straight}, {0.f, -3.f});
    // Kept from the start because the last case needs it to send the same plane out again after
    // its return.
    auto* pool = e->pool.get();
    struct Case {
        const char* name;
        std::function<void()> act;
        float moveSpeed;
        float flies;  // the body's speed after a few steps
        bool effect;
    };
    const Case cases[] = {
        {"the authored speed", [] {}, 4.f, 4.f, false},
        {"the ability picked in flight slows it at once", [&] { abilities->HoldSlow30(); }, 4.f, 2.8f, true},
        {"a slow field halves the current speed", [&] { e->SlowSpeed(2.f); }, 2.f, 1.4f, true},
        {"recovering gives back the authored speed, the ability on top", [&] { e->RecoverSpeed(); }, 4.f,
         2.8f, true},
        {"a ratio that is not positive is ignored", [&] { e->SlowSpeed(0.f); }, 4.f, 2.8f, true},
        {"a black hole stops it", [&] { e->SetSpeedToZero(); }, 0.f, 0.f, true},
        {"dropping the ability hides the effect", [&] { abilities->held.clear(); }, 0.f, 0.f, false},
        {"a new life flies at the authored speed",
         [&] {
             // A further slowdown just before the return leaves the speed altered, so the last
             // case proves that the new life does not inherit it. `e` is captured by reference, so
             // the checks below follow the relaunched plane.
             e->SlowSpeed(4.f);
             e->Init();
             e = Relaunch(pool, {0.f, -3.f});
         },
         4.f, 4.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        Advance(0.05f);
        EXPECT_FLOAT_EQ(e->moveSpeed, c.moveSpeed);
        EXPECT_NEAR(e->r2d->velocity.magnitude(), c.flies, 1e-4f);
        EXPECT_EQ(e->slowEffect->activeSelf(), c.effect);
    }
    // The ratio of 0 has to leave a message behind as well as leave the speed alone.
    EXPECT_TRUE(Logged("slow ratio"));
}

// Straight and weaving planes may go 0.3 of the view past an edge, stones 0.1 past the bottom
// only, and steering planes have no limit. The pairs sit just on either side of a margin: 1.29 is
// kept, 1.31 is gone. With a view 10 units high, 0.3 is 3 units above or below it.
TEST_F(EnemyPlaneTest, PlanesLeaveTheViewSilentlyByTheirOwnMargins) {
    struct Case {
        Kind kind;
        float vx, vy;
        bool kept;
    };
    const Case cases[] = {
        {Kind::Straight, 1.29f, 0.5f, true},  {Kind::Straight, 1.31f, 0.5f, false},
        {Kind::Straight, -0.29f, 0.5f, true}, {Kind::Straight, -0.31f, 0.5f, false},
        {Kind::Straight, 0.5f, 1.29f, true},  {Kind::Straight, 0.5f, 1.31f, false},
        {Kind::Straight, 0.5f, -0.29f, true}, {Kind::Straight, 0.5f, -0.31f, false},
        {Kind::Weaving, 1.31f, 0.5f, false},  {Kind::Weaving, 0.5f, -0.31f, false},
        {Kind::Weaving, -0.29f, 1.29f, true}, {Kind::Stone, 0.5f, -0.09f, true},
        {Kind::Stone, 0.5f, -0.11f, false},   {Kind::Stone, 0.5f, 1.6f, true},
        {Kind::Stone, 1.6f, 0.5f, true},      {Kind::Steering, 2.f, -2.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(c.kind) << " at " << c.vx << ", " << c.vy);
        deaths = 0;
        Enemy* e = Launch({.kind = c.kind}, AtViewport(c.vx, c.vy));
        e->DieEvent = [this] { ++deaths; };
        e->FixedUpdate();
        EXPECT_EQ(Active(e), c.kept);
        // Leaving the view puts the plane back in its pool, ready for another life, and is not a
        // death: the event must be dropped without being run.
        EXPECT_EQ(e->pool->RemainPoolCnt(), c.kept ? 0 : 1);
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(particles->allPoolCnt, 0);  // no death effect
        if (!c.kept) {
            EXPECT_FALSE(e->DieEvent);
        }
        e->gameObject()->SetActive(false);
    }
}

// Between 0.1 and 0.11 lies the speed a stone needs in order to steer; at or below 0.1 it keeps
// the velocity and facing it had. The check against the bottom edge must run in both cases, or a
// stopped stone would stay out of its pool for good.
TEST_F(EnemyPlaneTest, AStoneHeldNearZeroSpeedKeepsItsVelocityAndFacingButStillFallsOffTheBottom) {
    Target({.size = 16}, {0.f, -3.f});
    struct Case {
        float moveSpeed;
        bool steered;
    };
    for (const Case c : {Case{0.f, false}, Case{0.1f, false}, Case{0.11f, true}}) {
        SCOPED_TRACE(c.moveSpeed);
        Enemy* e = Launch({.kind = Kind::Stone}, {0.f, 0.f}, 30.f);
        e->moveSpeed = c.moveSpeed;
        // A velocity that does not point at the target, so a stone that steers is easily told from
        // one that leaves it alone.
        e->r2d->velocity = {0.5f, -1.f};
        e->FixedUpdate();
        if (c.steered) {
            EXPECT_NEAR(e->r2d->velocity.y, -0.11f, 1e-5f);
            EXPECT_NEAR(e->r2d->velocity.x, 0.f, 1e-5f);
            // Straight down can come out as 180 or -180, which is the same facing, so only the
            // size is compared.
            EXPECT_NEAR(std::fabs(e->transform()->rotation()), 180.f, 1e-3f);  // facing down its flight
        } else {
            EXPECT_EQ(e->r2d->velocity, Vector2(0.5f, -1.f));
            EXPECT_FLOAT_EQ(e->transform()->rotation(), 30.f);
        }
        EXPECT_TRUE(Active(e));
        // A viewport height of -0.2 is past the stone's margin of -0.1, so the next step has to
        // take it out of play.
        e->transform()->SetPosition(AtViewport(0.5f, -0.2f));
        e->FixedUpdate();
        EXPECT_FALSE(Active(e));
    }
}

TEST_F(EnemyPlaneTest, TheStoneAngleTurnsItsUpAxisAlongItsFlight) {
    for (Vector2 v : {Vector2{0.f, -1.f}, Vector2{0.f, 2.f}, Vector2{1.f, 0.f}, Vector2{-3.f, 0.f},
                      Vector2{1.f, -1.f}, Vector2{-1.f, -2.f}, Vector2{2.f, 5.f}, Vector2{-0.3f, 0.4f}}) {
        SCOPED_TRACE(testing::Message() << v.x << ", " << v.y);
        float a = EnemyStone::GetMissileAngle(v, v.normalized()) * Mathf::Deg2Rad;
        // A rotation by `a` degrees counter-clockwise turns the up axis (0, 1) into (-sin a, cos
        // a), which must match the direction of flight.
        Vector2 up{-std::sin(a), std::cos(a)};
        EXPECT_NEAR(up.x, v.normalized().x, 1e-5f);
        EXPECT_NEAR(up.y, v.normalized().y, 1e-5f);
    }
    // The two fixed values pin the range of the result: straight down is -180 and not 180, and
    // down to the right is -135 and not 225. The loop above cannot see the difference, as both
    // give the same axis.
    EXPECT_NEAR(EnemyStone::GetMissileAngle({0.f, -1.f}, {0.f, -1.f}), -180.f, 1e-4f);
    EXPECT_NEAR(EnemyStone::GetMissileAngle({1.f, -1.f}, Vector2{1.f, -1.f}.normalized()), -135.f, 1e-3f);
}

TEST_F(EnemyPlaneTest, AWeavingPlaneStartsItsWeaveAfreshEachLife) {
    Enemy* e = Launch({.kind = Kind::Weaving}, {0.f, 0.f});
    // Still valid after the relaunch, because the pool holds only this copy and hands it out
    // again.
    auto* z = static_cast<ZMovingAirplane*>(e);
    Advance(0.5f);
    EXPECT_GT(z->time, 0.f);
    // Init sends the plane back to its pool. A phase carried over would make the next flight begin
    // in the middle of a turn.
    e->Init();
    Relaunch(e->pool.get(), {0.f, 0.f});
    EXPECT_FLOAT_EQ(z->time, 0.f);
}

// --- Digging
// -------------------------------------------------------------------------------------------------

struct DigCase {
    const char* name;
    bool waitOutWindow;
    // Run inside the test body and not when the case is listed: the list is built before any test
    // has a scene, and the preference must be set after the fixture has reset the tutorial.
    std::function<void()> mode;
    bool hole;
};

// googletest calls this to print the parameter, so a failure shows the case's name instead of the
// raw bytes of the struct.
void PrintTo(const DigCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyDigTest : public EnemyPlaneTest, public testing::WithParamInterface<DigCase> {};

TEST_P(EnemyDigTest, APlaneReachingThePlayersPlanetDiesOnceAndDigsWhenDue) {
    const DigCase& c = GetParam();
    Destructible* piece = Target({.size = 64});
    c.mode();
    Advance(0.2f);  // the piece's own activation window
    // Counted after the mode is set and the piece has settled, so any loss found later was caused
    // by the plane.
    const int solid = SolidCount(*piece);
    Enemy* e = StillPlane(c.waitOutWindow ? Vector2{3.f, 0.f} : Vector2{0.f, 0.1f});
    if (c.waitOutWindow) {
        Advance(0.35f);
        e->transform()->SetPosition({0.f, 0.1f});
    }
    Advance(0.1f);
    EXPECT_FALSE(Active(e));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(particles->UsingPoolCnt(), 1);
    EXPECT_EQ(e->pool->RemainPoolCnt(), 1);
    EXPECT_EQ(SolidCount(*piece) < solid, c.hole);
    // The pixel count shows that something was removed; this shows that it was removed at the
    // point of contact.
    EXPECT_EQ(piece->IsNotDestroyPoint({0.f, 0.1f, 0.f}), !c.hole);
}

// The endless mode case skips the wait and still expects a hole, while the tutorial and the hangar
// try-out wait and expect none, so neither result can be put down to the window. The case names
// become part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, EnemyDigTest,
    testing::Values(
        DigCase{"AfterTheNoDamageWindow", true, [] {}, true},
        DigCase{"InsideTheNoDamageWindow", false, [] {}, false},
        DigCase{"EndlessModeHasNoWindow", false,
                [] { GameObject::Create("Mode")->AddComponent<InfinityModeMgr>()->isInfinityMode = true; },
                true},
        DigCase{"FirstRunTutorial", true, [] { SecurePrefs::Default().SetBool("IsTutorialFirst", true); },
                false},
        DigCase{"HangarTryOut", true,
                [] { GameObject::Create("Preview")->AddComponent<PreviewMgr>()->isPreview = true; }, false}),
    [](const testing::TestParamInfo<DigCase>& p) { return std::string(p.param.name); });

TEST_F(EnemyPlaneTest, ProbesOverHolesPassThroughUntilTheyMeetSolidPixels) {
    // A clear band three probes wide across the middle of the piece (|y| < 0.05).
    Destructible* piece = Target({.size = 64, .paint = [](int x, int y) {
                                      // Rows 27 to 36 are five on each side of the middle of a
                                      // 64-row piece. At 0.01 units a pixel, they span -0.05 to
                                      // 0.05.
                                      return y >= 27 && y <= 36 ? Color32{} : TestPieces::Solid(x, y);
                                  }});
    Enemy* e = StillPlane({3.f, 0.f}, {.rotateSpeed = 0.f});  // its probes stay level
    // Long enough for the piece's activation window and the plane's own no-damage window, so
    // neither explains why no hole appears.
    Advance(0.4f);
    const int solid = SolidCount(*piece);
    // The circle has a radius of 0.1 and reaches beyond the band into solid pixels, so the
    // colliders do touch. Contact alone must not kill the plane or dig; a probe has to find a
    // solid pixel.
    e->transform()->SetPosition({0.f, 0.f});  // its circle overlaps solid pixels, its probes do not
    Advance(0.2f);
    EXPECT_TRUE(Active(e));
    EXPECT_EQ(SolidCount(*piece), solid);
    EXPECT_EQ(deaths, 0);
    e->transform()->SetPosition({0.f, 0.15f});  // still in contact: the next step digs
    Advance(0.1f);
    EXPECT_FALSE(Active(e));
    EXPECT_LT(SolidCount(*piece), solid);
    EXPECT_EQ(deaths, 1);
}

// At 0.01 units a pixel, the 32-pixel pieces at x = 0.3 and -0.3 come within 0.14 of the blast
// centre, inside the range of 0.2, so only the tag separates them. The far piece ends at about y =
// -0.84, out of reach. Holing two pieces still counts as one death with one effect.
TEST_F(EnemyPlaneTest, EveryPlayerPieceInRangeIsHoledAndOtherPiecesAreSpared) {
    Destructible* outer = Target({.size = 64});
    Destructible* beside = MakePiece({.size = 32}, {0.3f, 0.f}, "AllyDestructible");
    Destructible* enemy = MakePiece({.size = 32}, {-0.3f, 0.f}, "EnemyDestructible");
    Destructible* far = MakePiece({.size = 32}, {0.f, -1.f}, "AllyDestructible");
    Advance(0.2f);
    const int counts[] = {SolidCount(*outer), SolidCount(*beside), SolidCount(*enemy), SolidCount(*far)};
    Enemy* e = StillPlane({3.f, 0.f}, {.explosionRange = 0.2f});
    Advance(0.35f);
    e->transform()->SetPosition({0.f, 0.f});
    Advance(0.1f);
    EXPECT_FALSE(Active(e));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(particles->UsingPoolCnt(), 1);
    EXPECT_LT(SolidCount(*outer), counts[0]);
    EXPECT_LT(SolidCount(*beside), counts[1]);
    EXPECT_EQ(SolidCount(*enemy), counts[2]);
    EXPECT_EQ(SolidCount(*far), counts[3]);
}

// --- Hits, death, end of play
// ----------------------------------------------------------------------------------

TEST_F(EnemyPlaneTest, AHitActsOncePerLifeLeavingAnAllyPlaneAndAPetWhenDue) {
    struct Case {
        const char* name;
        bool myPlane;
        int freeAllies;
        bool pet;
        bool ally;
    };
    const Case cases[] = {
        {"without the ability", false, 1, false, false},
        {"with the ability: an ally from the registry's pool", true, 1, false, true},
        {"with the ability and an empty pool: none, and no new copy", true, 0, false, false},
        {"the pet ability alone", false, 0, true, false},
        {"both", true, 2, true, true},
    };
    float x = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abilities->held.clear();
        // An effect value of 0 is enough here: the ally plane depends on the ability being held,
        // not on its size.
        if (c.myPlane) abilities->Hold(AbilityFileName::MyPlane, 0.f);
        abilities->isStartSpawnPet = c.pet;
        abilities->pets.clear();
        auto* allies = MakeWith<ObjectPool>("MyPlanePool");
        // The pool is filled with exactly the free copies of the case, so an unchanged total later
        // shows that none was built to meet the demand.
        allies->Init(AllyTemplate(), c.freeAllies, nullptr);
        abilities->myPlanePool = allies;
        deaths = 0;
        const int particlesBefore = particles->UsingPoolCnt();
        // Every case uses a new spot 2 units on, and the rotation of 40 is there to be handed to
        // the ally plane.
        Enemy* e = Launch({}, {x += 2.f, 1.f}, 40.f);
        e->DieEvent = [this] { ++deaths; };
        e->Hit();
        // The second hit comes when the plane is already out of play; it must not add a death, an
        // effect, an ally plane or a pet.
        e->Hit();
        EXPECT_FALSE(Active(e));
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(particles->UsingPoolCnt(), particlesBefore + 1);
        EXPECT_EQ(allies->allPoolCnt, c.freeAllies);
        EXPECT_EQ(allies->UsingPoolCnt(), c.ally ? 1 : 0);
        EXPECT_EQ(abilities->pets.size(), c.pet ? 1u : 0u);
        if (c.pet && !abilities->pets.empty()) {
            EXPECT_EQ(abilities->pets[0], Vector2(x, 1.f));
        }
        if (!c.ally) continue;
        EXPECT_EQ(e->pool2.get(), allies);
        MyPlane* ally = nullptr;
        // Keeps the last plane found. The position check below confirms that it is the one this
        // case left behind.
        for (MyPlane* p : GameObject::FindObjectsOfType<MyPlane>()) ally = p;
        ASSERT_NE(ally, nullptr);
        EXPECT_EQ(Vector2(ally->transform()->position()), Vector2(x, 1.f));
        EXPECT_FLOAT_EQ(ally->transform()->rotation(), 40.f);
        EXPECT_EQ(ally->pool.get(), allies);
        // The two pools swap places: the ally plane's own pool is the registry's, and the enemy's
        // pool becomes its second. A mix-up would send the plane home to the wrong pool, which the
        // Destroy below would reveal.
        EXPECT_EQ(ally->pool2.get(), e->pool.get());
        EXPECT_EQ(ally->particlePool.get(), particles);
        ally->Destroy();  // back to its own pool
        EXPECT_EQ(allies->UsingPoolCnt(), 0);
        EXPECT_FALSE(ally->gameObject()->activeSelf());
    }
    // A new life may be hit again.
    abilities->held.clear();
    Enemy* e = Launch({}, {0.f, 1.f});
    e->Hit();
    Enemy* again = Relaunch(e->pool.get(), {0.f, 1.f});
    // The flag that blocks a second hit belongs to one life. If it stayed set, a reused plane
    // could not be shot down.
    EXPECT_FALSE(again->isHit);
    again->Hit();
    EXPECT_FALSE(Active(again));
    EXPECT_EQ(e->pool->RemainPoolCnt(), 1);
}

// What counts is when the contact begins. In the first case the two overlap from the launch and
// stay together past the window, and the ally plane survives. In the second the enemy waits 4
// units below and is moved onto it after 0.4 s, so the contact is new and destroys it.
TEST_F(EnemyPlaneTest, ThePlaneSparesAllyPlanesItMeetsInsideItsWindowAndDestroysThemAfter) {
    auto* allies = MakeWith<ObjectPool>("MyPlanePool");
    allies->Init(AllyTemplate(), 2, nullptr);
    struct Case {
        const char* name;
        bool meetAfterWindow;
        bool allyDestroyed;
    };
    const Case cases[] = {
        {"met inside the window, and staying past it", false, false},
        {"met after the window", true, true},
    };
    float x = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ally = allies->LimitedPop();
        ally->transform()->SetPosition({x += 2.f, 2.f});
        ally->GetComponent<MyPlane>()->SetPool(allies, nullptr, particles);
        ally->SetActive(true);
        Enemy* e = StillPlane(c.meetAfterWindow ? Vector2{x, -2.f} : Vector2{x, 2.f});
        Advance(0.4f);
        e->transform()->SetPosition({x, 2.f});
        Advance(0.1f);
        EXPECT_EQ(ally->activeSelf(), !c.allyDestroyed);
        EXPECT_TRUE(Active(e));  // an ally plane costs the enemy nothing
        EXPECT_EQ(deaths, 0);
    }
    // Of the two copies, the destroyed one is back and the spared one still out.
    EXPECT_EQ(allies->RemainPoolCnt(), 1);
}

TEST_F(EnemyPlaneTest, TheDieEventRunsOnceAndGoesWithEveryReturnToThePool) {
    int calls = 0;
    Enemy* a = Launch({}, {0.f, 1.f});
    a->DieEvent = [&] { ++calls; };
    a->Destroy();
    // The repeated call finds the plane already returned. Storing it twice would let the pool hand
    // one object to two users.
    a->Destroy();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a->pool->RemainPoolCnt(), 1);  // stored once

    Enemy* b = Launch({}, {1.f, 1.f});
    b->DieEvent = [&] { ++calls; };
    b->Init();
    EXPECT_FALSE(b->DieEvent);
    // Init dropped the event without running it, so a death in the next life must not reach the
    // old owner and the count stays at 1.
    Relaunch(b->pool.get(), {1.f, 1.f})->Destroy();
    EXPECT_EQ(calls, 1);

    // The death particle is placed upright at the plane and knows its way home.
    ASSERT_GE(particles->allPoolCnt, 1);
    auto* particle = GameObject::FindObjectOfType<ParticleCtrl>();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->particlePool.get(), particles);
    EXPECT_FLOAT_EQ(particle->transform()->rotation(), 0.f);
}

// A plane back in its pool must not react to the end of play, while a plane in a new life must
// react again. The counts show both: two planes in flight give two effects, a second raise adds
// none, and the relaunched plane brings the third.
TEST_F(EnemyPlaneTest, TheEndOfPlayKillsEveryPlaneInFlightOnce) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    Enemy* a = StillPlane({0.f, 1.f});
    Enemy* b = StillPlane({1.f, 1.f});
    Enemy* gone = StillPlane({2.f, 1.f});
    // Returned before the event, so it would show up as a third death if it were still listening.
    gone->Init();
    stage->StageClearEvent.Raise();
    EXPECT_FALSE(Active(a));
    EXPECT_FALSE(Active(b));
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(particles->UsingPoolCnt(), 2);
    stage->StageClearEvent.Raise();  // nothing left in flight
    EXPECT_EQ(particles->UsingPoolCnt(), 2);
    Enemy* next = Relaunch(a->pool.get(), {0.f, 1.f});
    stage->StageClearEvent.Raise();
    EXPECT_FALSE(Active(next));
    EXPECT_EQ(particles->UsingPoolCnt(), 3);
}

// --- Endless slow planes
// -------------------------------------------------------------------------------------

TEST_F(EnemyPlaneTest, ASlowPlaneTouchingThePlayersPlanetSlowsItsMoverOnce) {
    // The endless mode has no no-damage window, so the planes can be placed straight onto the
    // planets and act at once.
    GameObject::Create("Mode")->AddComponent<InfinityModeMgr>()->isInfinityMode = true;
    TestPieces::TestPlanet mine = TestPieces::MakePlayerPlanet({{.name = "Skin", .size = 64}}, {0.f, 0.f});
    auto* mover = mine.root->AddComponent<CountingMover>();
    enemyMgr->targetDestructible = mine.pieces[0];
    TestPieces::TestPlanet theirs = TestPieces::MakePlanet({{.name = "Ring", .size = 64}}, {4.f, 0.f});
    // This planet has a mover too but is not the player's, so its count staying at 0 shows that
    // the owner of the piece decides and not the presence of a mover.
    auto* theirMover = theirs.root->AddComponent<CountingMover>();
    TestPieces::TestPlanet bare = TestPieces::MakePlayerPlanet({{.name = "Bare", .size = 64}}, {-4.f, 0.f});
    Advance(0.2f);
    StillPlane({0.f, 0.1f}, {.slowAirplane = true});
    StillPlane({4.f, 0.1f}, {.slowAirplane = true});
    Enemy* onBare = StillPlane({-4.f, 0.1f}, {.slowAirplane = true});
    Advance(0.2f);
    EXPECT_EQ(mover->slows, 1);
    EXPECT_EQ(theirMover->slows, 0);
    EXPECT_FALSE(Active(onBare));  // a planet without a mover is dug as any other
    // The planes on the two player planets die, with or without a mover to slow. The one over the
    // other planet is not among the deaths.
    EXPECT_EQ(deaths, 2);
}

}  // namespace
