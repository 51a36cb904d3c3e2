// The endless obstacles on a small scene of their own: the plain one spins, the aiming one keeps facing the
// player's planet, both fire every turret each interval, the missile one fires bursts that a freeze cuts
// short; overlapping freezes last until the last one ends; touching the player's planet rams once (a hole
// unless the shield is up, and the obstacle dies all the same), never while it is dying already; the ice
// of the endless mode freezes an obstacle; nothing of a gone obstacle answers the run's events.
#include "world/endless/Obstacle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/base/Shooter.h"
#include "weapons/effects/Freeze.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace {

// A turret that notes when it is asked to fire.
class NotedShooter : public Shooter {
  public:
    // Times of the shots asked for at a drag power of exactly 1. A call with another power leaves
    // no entry, so the counts in the tests also check the power passed.
    std::vector<float> shots;
    // Counts the calls of Init, both the one made when the obstacle is built and those that answer
    // a start event.
    int inits = 0;
    void Init() override { ++inits; }
    void Shoot(float dragPower) override {
        if (dragPower == 1.f) shots.push_back(Time::time());
    }
};

// What Make hands back. The pointers own nothing and must not be used once root has been destroyed
// and a frame has run.
struct TestObstacle {
    GameObject* root = nullptr;
    Obstacle* obstacle = nullptr;
    Destructible* core = nullptr;
    std::vector<NotedShooter*> guns;
};

// The heading difference a - b folded into [-180, 180).
float Turn(float a, float b) {
    // The remainder keeps the sign of its dividend and stays inside (-360, 360), so one correction
    // is enough: a difference of 350 becomes -10, and one of -190 becomes 170.
    float d = std::fmod(a - b, 360.f);
    if (d < -180.f) d += 360.f;
    if (d >= 180.f) d -= 360.f;
    return d;
}

class ObstacleTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
        spawner = MakeWith<SpawnMgr_Infinity>("SpawnMgr_Infinity");
        player = TestPieces::MakePlayerPlanet({{.name = "Skin", .size = 80}}, {0.f, -3.f, 0.f});
        mode->myPlanet = player.root->transform();
        // Past the pieces' first moment of invincibility.
        Advance(0.2f);
    }

    // Builds an obstacle of type O as a planet with one center piece and the given number of
    // turrets, wired up by hand in the way the obstacle expects: its death logic, its core and its
    // list of shooters.
    template <class O = Obstacle>
    TestObstacle Make(int guns, Vector3 at = {0.f, 0.f, 0.f}) {
        TestObstacle out;
        // The callback writes into the local result by reference, so the template must not outlive
        // this call. Instantiate runs it, and the core, the obstacle and the guns are filled in
        // when it returns.
        Template tpl{.name = "Obstacle", .build = [&](GameObject& root) {
                         root.tag = "Obstacle";
                         auto* planet = root.AddComponent<Planet>();
                         auto* hit = root.AddComponent<HitEffect>();
                         hit->planet = planet;
                         auto* death = root.AddComponent<DestroyPlanet>();
                         death->planet = planet;
                         std::vector<Destructible*> pieces;
                         TestPieces::AddLayers(root, *planet, death, hit, "EnemyDestructible",
                                               {{.name = "Core", .size = 64, .isCenter = true}}, pieces);
                         out.core = pieces.front();
                         out.obstacle = root.AddComponent<O>();
                         out.obstacle->destroyPlanet = death;
                         // This field takes the core Destructible, not the Planet component held
                         // in the local variable of the same name.
                         out.obstacle->planet = out.core;
                         // The common pace is a quarter turn and one volley a second, which the
                         // timings in the tests are counted from. The missile test overrides the
                         // interval after creation.
                         out.obstacle->rotSpeed = 90.f;
                         out.obstacle->shootInterval = 1.f;
                         out.obstacle->explosionRange = 0.3f;
                         for (int i = 0; i < guns; ++i) {
                             GameObject* gun =
                                 GameObject::Create("Gun" + std::to_string(i), root.transform());
                             out.guns.push_back(gun->AddComponent<NotedShooter>());
                             out.obstacle->shooters.emplace_back(out.guns.back());
                         }
                     }};
        out.root = Instantiate(tpl, at, 0.f);
        return out;
    }
    // Handed straight to OnTriggerEnter2D, so a touch happens exactly when a test calls for it and
    // needs no overlap found by the physics.
    Collider2D* PlayerPiece() const { return player.pieces.front()->GetComponent<CircleCollider2D>(); }

    InfinityModeMgr* mode = nullptr;
    SpawnMgr_Infinity* spawner = nullptr;
    TestPieces::TestPlanet player;
};

// --- Turning and freezing ----------------------------------------------------------------------------------

TEST_F(ObstacleTest, SpinsAtItsRateAndOverlappingFreezesLastUntilTheLastEnds) {
    TestObstacle o = Make(0);
    Advance(1.f);
    // At this rate 4 degrees are about 0.044 s of turning, which leaves room for the frame in
    // which the spin starts.
    EXPECT_NEAR(Turn(o.root->transform()->rotation(), 0.f), 90.f, 4.f) << "90 degrees a second";

    o.obstacle->DontMove(3.f);
    Advance(1.f);
    // The freezes cover 0 to 3 s and 1 to 4 s. Each has to be counted: if the first one to end
    // simply cleared the flag, the obstacle would be turning again at the 3.9 s check.
    o.obstacle->DontMove(3.f);
    const float frozenAt = o.root->transform()->rotation();
    Advance(2.9f);
    EXPECT_TRUE(o.obstacle->isFreeze) << "3.9 s after the first freeze of two";
    EXPECT_FLOAT_EQ(o.root->transform()->rotation(), frozenAt);
    Advance(0.2f);
    EXPECT_FALSE(o.obstacle->isFreeze) << "4 s in all";
    EXPECT_EQ(o.obstacle->dontMoveCnt, 0);
    Advance(0.5f);
    EXPECT_NE(o.root->transform()->rotation(), frozenAt) << "it spins again";
}

TEST_F(ObstacleTest, TheAimingObstacleKeepsItsUpAxisOnThePlayersPlanet) {
    TestObstacle o = Make<AimObstacle>(0, {2.f, 2.f, 0.f});
    Step();
    // Gives the cosine of the aiming error for the positions at the moment of the call: 1 is dead
    // on, 0.9 is about 26 degrees off.
    auto facing = [&] {
        Vector2 want =
            (Vector2(player.root->transform()->position()) - Vector2(o.root->transform()->position()))
                .normalized();
        return Vector2::Dot(o.root->transform()->up(), want);
    };
    EXPECT_NEAR(facing(), 1.f, 1e-3f);
    player.root->transform()->SetPosition({-3.f, 2.f, 0.f});
    Step();
    EXPECT_NEAR(facing(), 1.f, 1e-3f) << "it follows the planet";

    o.obstacle->DontMove(1.f);
    // The obstacle at (2, 2) was facing left, and the planet now lies almost straight below it.
    // The held heading therefore gives a cosine of about -0.2, far under the limit of 0.9.
    player.root->transform()->SetPosition({3.f, -3.f, 0.f});
    Advance(0.5f);
    EXPECT_LT(facing(), 0.9f) << "frozen, it does not turn";
    // Brings the time since the freeze to 1.1 s, just past its end.
    Advance(0.6f);
    EXPECT_NEAR(facing(), 1.f, 1e-3f);
}

// --- Firing ------------------------------------------------------------------------------------------------

TEST_F(ObstacleTest, FiresEveryTurretEachIntervalAndNothingWhileFrozen) {
    TestObstacle o = Make(2);
    for (NotedShooter* gun : o.guns) EXPECT_EQ(gun->inits, 1) << "initialised when the obstacle is made";
    // Stops half an interval after the third volley, so a small shift in frame timing cannot
    // change the count.
    Advance(3.5f);
    for (NotedShooter* gun : o.guns) EXPECT_EQ(gun->shots.size(), 3u);
    // The freeze runs from 3.5 s to 6 s. The volleys due at 4 s and 5 s are missing at the 5.5 s
    // check, and only one more has come by 6.5 s, so missed volleys are dropped and not made up.
    o.obstacle->DontMove(2.5f);
    Advance(2.f);
    for (NotedShooter* gun : o.guns) EXPECT_EQ(gun->shots.size(), 3u) << "frozen";
    Advance(1.f);
    for (NotedShooter* gun : o.guns) EXPECT_EQ(gun->shots.size(), 4u);
}

TEST_F(ObstacleTest, MissileObstacleFiresBurstsOfTenThatAFreezeCutsShort) {
    struct Case {
        const char* name;
        float freezeAt;  // seconds into the burst; negative: frozen before it is asked to fire
        float freezeFor;
        size_t shots;
    };
    // The volleys are 0.5 s apart, so a freeze from 1.2 s to 1.7 s covers just the one due at 1.5
    // s. That volley is lost and the burst goes on, which leaves 9 of 10.
    const Case cases[] = {
        {"a whole burst", 100.f, 0.f, 10u},
        {"frozen first: no burst", -1.f, 10.f, 0u},
        {"a freeze over the third volley", 1.2f, 0.5f, 9u},
    };
    for (const Case& c : cases) {
        TestObstacle o = Make<MissileObstacle>(1);
        // Keeps the regular interval fire out of the counts, since it would be noted by the same
        // turret as the burst.
        o.obstacle->shootInterval = 1000.f;
        Step();
        if (c.freezeAt < 0.f) o.obstacle->DontMove(c.freezeFor);
        o.obstacle->ShootMissile();
        // The 100 of the first row lies beyond the limit of 10 and so means no freeze; the
        // negative row has been frozen above, before the burst was asked for.
        if (c.freezeAt >= 0.f && c.freezeAt < 10.f) {
            Advance(c.freezeAt);
            o.obstacle->DontMove(c.freezeFor);
        }
        Advance(5.2f);
        const std::vector<float>& shots = o.guns.front()->shots;
        EXPECT_EQ(shots.size(), c.shots) << c.name;
        if (c.shots == 10u) {
            EXPECT_NEAR(shots[9] - shots[0], 4.5f, 0.05f) << "0.5 s apart";
        }
        // Each case removes its obstacle and lets a frame pass, so that no routine of it is still
        // running in the next case.
        Destroy(o.root);
        Step();
    }
}

// --- Ramming -----------------------------------------------------------------------------------------------

TEST_F(ObstacleTest, TouchingThePlayersPlanetRamsOnceAndTheShieldSavesItsPixels) {
    struct Case {
        const char* name;
        bool shield;
        bool shotDownFirst;
        bool holed;
        bool dies;
    };
    const Case cases[] = {
        {"a ram", false, false, true, true},
        {"the shield up: no hole, dies all the same", true, false, false, true},
        {"dying already: no ram", false, true, false, true},
    };
    GameObject* shield = MakeObject("Shield");
    spawner->shield = shield;
    for (const Case& c : cases) {
        shield->SetActive(c.shield);
        // Undoes the hole of an earlier case, so that the count of solid pixels taken next starts
        // from a whole piece.
        player.pieces.front()->RestoreColor();
        const int before = TestPieces::SolidCount(*player.pieces.front());
        TestObstacle o = Make(0, {0.f, -2.5f, 0.f});
        int died = 0;
        // Counts the deaths announced. It must stay at one even though two touches follow, or a
        // shot and two touches.
        o.obstacle->destroyPlanet->EnemyPlanetDieEvent.Add([&died] { ++died; });
        Step();
        if (c.shotDownFirst) o.obstacle->destroyPlanet->PlanetDestroy(o.core);
        o.obstacle->OnTriggerEnter2D(PlayerPiece());
        // The same contact again in the same frame, when the obstacle is already dying but still
        // in the scene; it must change nothing.
        o.obstacle->OnTriggerEnter2D(PlayerPiece());
        EXPECT_EQ(TestPieces::SolidCount(*player.pieces.front()) < before, c.holed) << c.name;
        EXPECT_EQ(died, c.dies ? 1 : 0) << c.name;
        // The flag records a ram and not a death: the obstacle shot down first dies with it still
        // false.
        EXPECT_EQ(o.obstacle->isDestroy, !c.shotDownFirst) << c.name;
        // Lets the death run its course. The search by name below also makes sure that the next
        // case starts without an old obstacle.
        Advance(1.5f);
        EXPECT_EQ(GameObject::Find("Obstacle"), nullptr) << c.name << ": it goes as a planet";
    }
}

TEST_F(ObstacleTest, OnlyThePlayersPiecesAndShootersRamIt) {
    TestObstacle o = Make(0, {0.f, -2.6f, 0.f});
    Step();
    // Placed exactly on the obstacle, so that its refusal comes from whose piece it is and not
    // from where it lies.
    Destructible* enemy = TestPieces::MakePiece({.size = 16}, {0.f, -2.6f, 0.f});
    o.obstacle->OnTriggerEnter2D(enemy->GetComponent<CircleCollider2D>());
    EXPECT_FALSE(o.obstacle->IsDying());
    GameObject* gun = MakeObject("Gun");
    // The object has this tag and a collider but no Shooter component, so the tag has to be enough
    // for a ram.
    gun->tag = "MyShooter";
    auto* collider = gun->AddComponent<CircleCollider2D>();
    o.obstacle->OnTriggerEnter2D(collider);
    EXPECT_TRUE(o.obstacle->IsDying()) << "a mounted shooter rams it";
}

TEST_F(ObstacleTest, AReactivatedObstacleCanRamAgain) {
    TestObstacle o = Make(0, {0.f, 5.f, 0.f});
    Step();
    // Set by hand instead of by a ram, which would also start the death; here the obstacle stays
    // alive and only the reset is tested.
    o.obstacle->isDestroy = true;
    o.obstacle->DontMove(10.f);
    // Off and on again with no frame between them. The freeze has nearly its full 10 s left, so
    // only the change of activation can have ended it.
    o.root->SetActive(false);
    o.root->SetActive(true);
    EXPECT_FALSE(o.obstacle->isDestroy);
    EXPECT_FALSE(o.obstacle->isFreeze) << "the freezes ended with the deactivation";
}

// --- The ice and the run's events --------------------------------------------------------------------------

TEST_F(ObstacleTest, EndlessIceFreezesTheObstacleItHits) {
    TestObstacle o = Make(0, {0.f, 5.f, 0.f});
    Step();
    mode->isInfinityMode = true;
    // Only the core piece is passed in, so the ice has to find its way from the piece to the
    // obstacle and freeze that for the 2 s given.
    Freeze::OnLastLayer(*o.core, 2.f, nullptr);
    EXPECT_TRUE(o.obstacle->isFreeze);
    Advance(2.1f);
    EXPECT_FALSE(o.obstacle->isFreeze);
}

TEST_F(ObstacleTest, AGoneObstacleAnswersNoEventOfTheRun) {
    auto* buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
    TestObstacle gone = Make(2, {0.f, 5.f, 0.f});
    TestObstacle kept = Make(1, {2.f, 5.f, 0.f});
    Step();
    // The removal is completed by the next frame before the events are raised, so a listener left
    // behind would be called on an obstacle that no longer exists.
    Destroy(gone.root);
    Step();
    buttons->OnInfinityModeStartButtonClickEvent.Raise();
    buttons->OnStartButtonClickEvent.Raise();
    Advance(1.f);
    EXPECT_EQ(kept.guns.front()->inits, 3) << "made, then one for each start: the live turrets listen";
}

}  // namespace
