// The bonus, recovery and power-up planets: drift, contacts, payouts, repairs, the fire-skin scorch, the
// power-up of the mounted shooters and the removal, in small scenes with the managers they talk to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/anim/SpriteChangeAnim.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/WorldText.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/skins/SkinEffect.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/world/fixtures/PieceFactory.h"
#include "weapons/abilities/AbilityEquipment.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "weapons/effects/FireAnim.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/rewards/BonusPlanet.h"
#include "world/rewards/PowerUpPlanet.h"
#include "world/rewards/RecoveryPlanet.h"
#include "world/rewards/RewardPlanet.h"
#include "world/spawn/EnemyMgr.h"

using namespace TestPieces;

namespace {

// The ability selection with its lookup replaced by a map that the test fills. A key missing from
// the map comes back as null, which is how the scenes express an ability that is not held.
class Abilities : public AbilitySelect_UI {
  public:
    std::map<AbilityFileName, std::shared_ptr<AbilityInfo>> held;
    std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName a) override {
        // A find and not held[a]: indexing would insert a null entry for the key that was merely
        // asked about.
        auto it = held.find(a);
        return it == held.end() ? nullptr : it->second;
    }
    // Puts an ability into the map at the given level, replacing an entry already there. Level 0
    // still counts as held; to take an ability away, a test has to clear the map.
    void Hold(AbilityFileName a, int level) {
        auto info = std::make_shared<AbilityInfo>(std::string(AbilityFileNameText(a)), "", "", 10, 0, false,
                                                  false, 0.f, 0.f, 0.f, 1.f, Price{});
        info->level = level;
        held[a] = info;
    }
};

// Stands in for the laser, which runs a planet's destroy routine on its own object.
class Host : public Component {};

// A component built inactive, so that its managers' wake-up work stays out of the way; found through its
// singleton all the same.
template <class T>
T* Dormant(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // The object goes inactive before the component is added; the other way round the component
    // would already have been added to an active object and could have woken.
    go->SetActive(false);
    T* c = go->AddComponent<T>();
    Singleton<T>::SetInstance(c);
    return c;
}

// What a test reads of a special planet besides its component.
struct Parts {
    GameObject* root = nullptr;
    SpriteRenderer* body = nullptr;  // the renderer that turns clear when hit
    Transform* spinner = nullptr;    // the spinning body, or the root for the bonus planet
    GameObject* twinkle = nullptr;
    Animator* noti = nullptr;
    UI::WorldText* text = nullptr;
};

enum class Kind { Bonus, Recovery, PowerUp };
const char* KindName(Kind k) {
    return k == Kind::Bonus ? "bonus" : k == Kind::Recovery ? "recovery" : "power-up";
}

// Builds the managers around a special planet and gives the tests one routine to follow: make a
// planet, put a toucher on it, run a physics step, then read the planet's parts, the managers and
// the two counters. Erosion and repair are checked against control pieces put through the same
// operation, so no pixel counts are written down.
class RewardPlanetsTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Written explicitly, so that the scenes do not depend on what the preference holds
        // beforehand.
        SecurePrefs::Default().SetBool("IsTutorialFirst", false);
        wallet = MakeWith<GoldMgr>("GoldMgr");
        stage = Dormant<StageMgr>("StageMgr");
        enemies = Dormant<EnemyMgr>("EnemyMgr");
        skinEffect = Dormant<SkinEffect>("SkinEffect");
        hub = MakeWith<EquipmentMgr>("EquipmentMgr");
        auto* holder = MakeWith<AbilityEquipment>("AbilityEquipment");
        abilities = MakeWith<Abilities>("Abilities");
        // Completes the chain from the equipment hub through the ability equipment to the
        // map-backed lookup above.
        holder->abilitySelect = abilities;
        hub->abilityEquipment = holder;

        passive = MakeWith<PassiveEquipment>("Passives");
        hub->passiveEquipment = passive;
        // The repair look: a one-shot of two frames on an idle (inactive) object.
        GameObject* look = MakeObject("RecoveryAnim");
        look->SetActive(false);
        look->AddComponent<SpriteRenderer>();
        passive->recoveryAnim = look->AddComponent<SpriteChangeAnim>();
        // Two frames at 0.1 s each make a run of about 0.2 s. The repair test waits 0.3 s before
        // it expects the object to be inactive again, so a longer interval or more frames here
        // need a longer wait there.
        passive->recoveryAnim->spriteGroups.push_back(
            SpriteGroup{.intervalTime = 0.1f, .sprites = {SpriteOf(4, Solid), SpriteOf(4, Solid)}});
        passive->skin = MakeHoledSkin();

        // The build function runs for each copy made of the template, so the counter tells how
        // many explosions the planets have set off.
        explosion = Template{.name = "Burst", .build = [this](GameObject&) { ++bursts; }};
    }

    // The player's piece with a hole off its middle (a hole over the middle never regrows).
    Destructible* MakeHoledSkin() {
        // Two calls give identical pieces. The tests count on that: one piece becomes the player's
        // skin, the other a control that is repaired by hand and compared with it.
        Destructible* piece =
            MakePiece({.name = "Skin", .size = 64, .paint = DiscOf(64)}, {}, "AllyDestructible");
        // The hole is a disc of radius 8 around (46, 32): on row 32 it clears columns 38 to 54, so
        // the middle pixel at column 32 stays solid.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if ((x - 46) * (x - 46) + (y - 32) * (y - 32) <= 64)
                    piece->colorArr[piece->PixelIndex(x, y)] = {};
        return piece;
    }

    // Builds one special planet of type T and wires its fields. The build lambda captures by
    // reference and runs inside Instantiate, so `planet` and `parts` are filled by the time that
    // call returns.
    template <class T>
    T* MakeSpecial(Parts& parts, Vector3 at = {}, float rotation = 0.f) {
        T* planet = nullptr;
        Template tpl{
            .name = "Special", .build = [&](GameObject& go) {
                parts.root = &go;
                // The root has a renderer for all three kinds, but only the bonus planet is read
                // through it; the other two are given the renderer of the child body.
                auto* own = go.AddComponent<SpriteRenderer>();
                own->sprite = SpriteOf(8, Solid);
                auto* trigger = go.AddComponent<CircleCollider2D>();
                trigger->isTrigger = true;
                // The touchers have a radius of 0.1 and are placed 0.1 from the centre, so they
                // overlap from the start: 0.1 is less than 0.3 + 0.1 = 0.4.
                trigger->radius = 0.3f;
                GameObject* body = GameObject::Create("Body", go.transform());
                auto* bodySr = body->AddComponent<SpriteRenderer>();
                bodySr->sprite = SpriteOf(8, Solid);
                parts.twinkle = GameObject::Create("Twinkle", go.transform());
                parts.noti = GameObject::Create("Noti", go.transform())->AddComponent<Animator>();
                planet = go.AddComponent<T>();
                planet->explosionParticle = explosion;
                planet->twinkleParticle = parts.twinkle;
                // The three types name their fields differently, so the branches must be dropped
                // at compile time: with a plain if, a BonusPlanet would have to compile the access
                // to `sr` as well.
                if constexpr (std::is_same_v<T, BonusPlanet>) {
                    planet->notiAnim = parts.noti;
                    parts.text =
                        GameObject::Create("NotiText", go.transform())->AddComponent<UI::WorldText>();
                    planet->notiText = parts.text;
                    parts.body = own;
                    parts.spinner = go.transform();
                } else {
                    if constexpr (std::is_same_v<T, RecoveryPlanet>) {
                        // The recovery planet is handed no notice animator, although the object
                        // for one exists. That is why the test of double hits expects no notice
                        // from it.
                        planet->sr = bodySr;
                    } else {
                        planet->notiAnim = parts.noti;
                        planet->spriteRenderer = bodySr;
                    }
                    parts.body = bodySr;
                    parts.spinner = body->transform();
                }
            }};
        Instantiate(tpl, at, rotation);
        // Bound after Instantiate, since the build lambda is what sets parts.noti. All kinds have
        // the animator, so the binding needs no case for the recovery planet; its count just stays
        // at zero.
        parts.noti->Bind("Noti", [this] { ++notices; });
        return planet;
    }

    // A planet of any kind: whether it has been hit, and its destroy routine started on `host`.
    struct Special {
        Parts parts;
        // Held as the base type so that one struct fits all kinds. A test that needs a field of
        // the concrete type casts back after checking the kind.
        Component* planet = nullptr;
        std::function<bool()> hit;
        std::function<void(Component* host)> startDestroy;
    };
    template <class T>
    Special MakeKind(Vector3 at, float rotation) {
        Special s;
        T* p = MakeSpecial<T>(s.parts, at, rotation);
        s.planet = p;
        // Holds a Ref and not the raw pointer: once the planet has been removed the Ref tests
        // false, and the query answers false without touching the dead component.
        s.hit = [r = Ref<T>(p)] { return r && r->isDestroy; };
        // The routine belongs to the planet but runs on the host passed in, which lets a test play
        // the laser. The planet is captured as a raw pointer, so this may only be called while it
        // still exists.
        s.startDestroy = [p](Component* host) { host->StartRoutine(p->Destroy()); };
        return s;
    }
    // Turns the runtime kind of a table row into the template argument; anything that is neither
    // bonus nor recovery becomes a power-up planet.
    Special Make(Kind kind, Vector3 at = {}, float rotation = 0.f) {
        if (kind == Kind::Bonus) return MakeKind<BonusPlanet>(at, rotation);
        if (kind == Kind::Recovery) return MakeKind<RecoveryPlanet>(at, rotation);
        return MakeKind<PowerUpPlanet>(at, rotation);
    }
    // A bare object. A test adds a Host to it when it needs something to run a routine on.
    GameObject* MakeLaser() { return MakeObject("Laser"); }

    // Something with a body and a trigger that touches what sits at `at`.
    GameObject* MakeToucher(const std::string& tag, Vector3 at, bool enemyMissile = false) {
        GameObject* made = nullptr;
        Template tpl{.name = tag, .build = [&](GameObject& go) {
                         made = &go;
                         go.tag = tag;
                         auto* body = go.AddComponent<Rigidbody2D>();
                         // Kinematic and without gravity, so the toucher stays where it was put
                         // and the overlap does not depend on how it falls.
                         body->bodyType = RigidbodyType2D::Kinematic;
                         body->gravityScale = 0.f;
                         auto* c = go.AddComponent<CircleCollider2D>();
                         c->isTrigger = true;
                         c->radius = 0.1f;
                         // Only the "Missile" tag brings a Missile component, so enemyMissile has
                         // no effect for the other tags.
                         if (tag == "Missile") go.AddComponent<Missile>()->isEnemy = enemyMissile;
                     }};
        Instantiate(tpl, at, 0.f);
        return made;
    }
    // One physics step with its contacts.
    void PhysicsStep() { Step(0.02f); }

    // An enemy planet of concentric pieces centred on its root, the way the planet templates are laid out.
    struct Enemy {
        // The pieces come in the order of the layers passed in: for {outer, core}, pieces[0] is
        // the outer layer and pieces[1] the core.
        EnemyPlanet* planet = nullptr;
        DestroyPlanet* death = nullptr;
        std::vector<Destructible*> pieces;
    };
    Enemy MakeEnemy(const std::vector<PieceSpec>& layers, Vector3 at, PlanetSize size = PlanetSize::Small) {
        Enemy out;
        Template tpl{.name = "EnemyPlanet", .build = [&](GameObject& root) {
                         root.tag = "EnemyDestructible";
                         out.planet = root.AddComponent<EnemyPlanet>();
                         out.planet->planetSize = size;
                         auto* hit = root.AddComponent<HitEffect>();
                         hit->planet = out.planet;
                         out.death = root.AddComponent<DestroyPlanet>();
                         out.death->planet = out.planet;
                         AddLayers(root, *out.planet, out.death, hit, "EnemyDestructible", layers,
                                   out.pieces);
                         out.planet->centerTr = root.transform();
                         out.planet->destroyPlanet = out.death;
                     }};
        Instantiate(tpl, at, 0.f);
        // The enemy manager is dormant and spawns nothing, so the planet is entered by hand in the
        // list that the scorch goes through.
        enemies->enemyPlanets.push_back(out.planet);
        return out;
    }
    // How many solid pixels a fresh piece of this look keeps after `times` erosions.
    static int SolidAfterCuts(const PieceSpec& spec, int times) {
        // The control piece sits at (50, 50), far from the planets around the origin, and is
        // eroded with the same Cutting the scorch is expected to cause. With zero times it gives
        // the untouched count.
        Destructible* control = MakePiece(spec, {50, 50, 0});
        for (int i = 0; i < times; ++i) control->Cutting();
        return SolidCount(*control);
    }

    // Gives the skin effect a pool of flames and raises its flag. Without this call both fields
    // keep their initial values, which is the case in which a recovery planet scorches nothing.
    void TurnOnFireSkin() {
        Template fire{.name = "Fire", .build = [](GameObject& go) {
                          go.AddComponent<SpriteRenderer>();
                          go.AddComponent<FireAnim>();
                      }};
        skinEffect->firePool = MakeWith<PoolMgr>("PoolMgr")->CreatePool("SkinFire", fire, 10);
        skinEffect->isDestroy = true;
    }
    // Flames resting in the pool must not turn up here: the tests expect exactly two or three
    // while the bursts run and none after they have ended.
    static std::vector<FireAnim*> Burning() { return GameObject::FindObjectsOfType<FireAnim>(); }

    GoldMgr* wallet = nullptr;
    StageMgr* stage = nullptr;
    EnemyMgr* enemies = nullptr;
    SkinEffect* skinEffect = nullptr;
    EquipmentMgr* hub = nullptr;
    Abilities* abilities = nullptr;
    PassiveEquipment* passive = nullptr;
    Template explosion;
    // Both counters run on for the whole test, so a test that loops over several planets has to
    // set them back itself.
    int bursts = 0;
    int notices = 0;
};

}  // namespace

// Each row lets a planet drift for one second and compares the displacement in world space, then
// starts its destroy routine and checks that it stays put.
TEST_F(RewardPlanetsTest, DriftAlongOwnAxesWithBobbingAndSpin) {
    // About 0.46 units.
    const float bob = 1.f - std::cos(1.f);  // ∫ sin over the first second
    struct Case {
        Kind kind;
        bool isMove;
        float rotation;
        // The quarter turn in the third row maps a local (x, y) to (-y, x): the drift (-0.5, bob)
        // along the planet's own axes becomes (-bob, -0.5) in the world.
        Vector2 moved;  // world displacement after 1 s
        float spin;     // degrees the body turned
    } cases[] = {
        {Kind::Bonus, true, 0.f, {-0.5f, bob}, 0.f},     {Kind::Bonus, false, 0.f, {0.f, 0.f}, 0.f},
        {Kind::Bonus, true, 90.f, {-bob, -0.5f}, 0.f},  // its own axes, turned a quarter
        {Kind::Recovery, true, 0.f, {-1.f, bob}, 100.f}, {Kind::PowerUp, true, 0.f, {-0.5f, bob}, 100.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + (c.isMove ? " moving" : " still") + " at " +
                     std::to_string(c.rotation));
        Special s = Make(c.kind, {2, 3, 0}, c.rotation);
        // Applied to the bonus planet alone; in the rows of the other kinds the value only feeds
        // the trace text.
        if (c.kind == Kind::Bonus) static_cast<BonusPlanet*>(s.planet)->isMove = c.isMove;
        // Compared as a difference because the bonus planet's spinner is its root, which already
        // stands at 90 degrees in the turned case.
        const float spinStart = s.parts.spinner->rotation();
        Advance(1.f);
        Vector3 p = s.parts.root->transform()->position();
        EXPECT_NEAR(p.x - 2.f, c.moved.x, 0.01f);
        EXPECT_NEAR(p.y - 3.f, c.moved.y, 0.01f);
        EXPECT_NEAR(s.parts.spinner->rotation() - spinStart, c.spin, 0.5f);

        // Once hit it stops where it is.
        s.startDestroy(s.planet);
        Vector3 stopped = s.parts.root->transform()->position();
        // Short of the two seconds after which a hit planet is removed, so the root is still there
        // to be read.
        Advance(0.5f);
        EXPECT_EQ(s.parts.root->transform()->position(), stopped);
        // The extra step lets the removal take effect before the next row puts its own planet at
        // the same place.
        Destroy(s.parts.root);
        Step();
    }
}

// Each row brings one toucher into contact with one planet, and the row's last column says whether
// that contact may set it off. The endless flag swaps the roles for the bonus planet: the missile
// stops counting and the player's planet starts to.
TEST_F(RewardPlanetsTest, OnlyThePlayersSideSetsThemOff) {
    struct Case {
        Kind kind;
        bool endless;
        const char* tag;
        bool enemyMissile;
        bool hit;
    } cases[] = {
        {Kind::Bonus, false, "Missile", false, true},
        {Kind::Bonus, false, "Missile", true, false},
        {Kind::Bonus, false, "AllyDestructible", false, false},  // numbered stages: shot, not collected
        {Kind::Bonus, true, "Missile", false, false},            // endless: a missile passes through
        {Kind::Bonus, true, "AllyDestructible", false, true},    // and the player's planet collects it
        {Kind::Recovery, false, "Missile", false, true},
        {Kind::Recovery, false, "Missile", true, false},
        {Kind::Recovery, false, "AllyDestructible", false, false},
        {Kind::PowerUp, false, "Missile", false, true},
        {Kind::PowerUp, false, "Missile", true, false},
        {Kind::PowerUp, false, "Enemy", false, false},
    };
    auto* mode = Dormant<InfinityModeMgr>("InfinityModeMgr");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + (c.endless ? " endless " : " stage ") + c.tag +
                     (c.enemyMissile ? " (enemy)" : ""));
        // Set before the planet is made, so the planet spends its whole life in the mode of its
        // row.
        mode->isInfinityMode = c.endless;
        Special s = Make(c.kind);
        GameObject* toucher = MakeToucher(c.tag, {0.1f, 0.f, 0.f}, c.enemyMissile);
        PhysicsStep();
        // A row that expects no hit thus has to hold through two steps of contact, not just the
        // first.
        PhysicsStep();
        EXPECT_EQ(s.hit(), c.hit);
        // A hit planet switches its trigger off, so the collider state must be the exact opposite
        // of the hit flag; a row without a hit also proves that the trigger was left on.
        EXPECT_EQ(s.parts.root->GetComponent<CircleCollider2D>()->enabled(), !c.hit);
        Destroy(s.parts.root);
        Destroy(toucher);
        Step();
    }
}

// Three attempts reach the same planet: two missiles in one physics step, then the laser's own
// start of the routine. Whatever a hit gives must still be given once.
TEST_F(RewardPlanetsTest, TwoHitsInOneStepPayOnce) {
    for (Kind kind : {Kind::Bonus, Kind::Recovery, Kind::PowerUp}) {
        SCOPED_TRACE(KindName(kind));
        // The wallet, the stage and the skin carry over from one kind to the next, so the payouts
        // are checked as differences from these readings.
        const int diamondsBefore = wallet->Diamond();
        const int bonusBefore = stage->totalDestroyBonusPlanetNum;
        bursts = notices = 0;
        Destructible* skin = passive->skin;
        const int skinBefore = SolidCount(*skin);

        Special s = Make(kind);
        // One missile on either side of the centre, both overlapping the trigger before the step
        // begins, so both contacts fall into the same step.
        GameObject* one = MakeToucher("Missile", {0.1f, 0.f, 0.f});
        GameObject* two = MakeToucher("Missile", {-0.1f, 0.f, 0.f});
        PhysicsStep();
        // And a laser beam starting it once more on its own object.
        GameObject* laser = MakeLaser();
        // The planet has been hit already, so this start must find that out and pay nothing more.
        s.startDestroy(laser->AddComponent<Host>());
        Step();

        ASSERT_TRUE(s.hit());
        EXPECT_EQ(bursts, 1);
        const bool bonus = kind == Kind::Bonus;
        EXPECT_EQ(notices, kind == Kind::Recovery ? 0 : 1);
        EXPECT_EQ(wallet->Diamond() - diamondsBefore, bonus ? 1 : 0);
        EXPECT_EQ(stage->totalDestroyBonusPlanetNum - bonusBefore, bonus ? 1 : 0);
        if (bonus) {
            EXPECT_EQ(s.parts.text->text, "Diamond + 1");
        }
        // One repair, not two.
        if (kind == Kind::Recovery) {
            // A copy repaired exactly once is the measure. A second repair would still add pixels,
            // as the level 0 row of the repair test shows, so equal counts rule out a double
            // repair.
            Destructible* control = MakeHoledSkin();
            control->Recover();
            EXPECT_EQ(SolidCount(*skin), SolidCount(*control));
            // Equality alone would also hold if a repair changed nothing; this line makes sure
            // that pixels did come back.
            EXPECT_GT(SolidCount(*skin), skinBefore);
        }
        // The hit look.
        EXPECT_EQ(s.parts.body->color, Color::clear());
        EXPECT_FALSE(s.parts.twinkle->activeSelf());
        for (GameObject* go : {s.parts.root, one, two, laser}) Destroy(go);
        Step();
    }
}

// Nobody shoots them: each drifts left through the view (size 5, 2.81 units to the side) and goes once it
// is more than the margin past the left edge; one that comes in from far outside the right edge is kept
// until it has crossed the field.
TEST_F(RewardPlanetsTest, ThoseThatDriftOffTheFieldAreRemoved) {
    // The left edge below is worked out from this camera: half the view's width is the
    // orthographic size times the aspect, and the planet's margin lies beyond that.
    auto* camera = MakeWith<Camera>("MainCamera");
    camera->orthographicSize = 5.f;
    camera->transform()->SetPosition({0.f, 0.f, -10.f});
    const float leftEdge = -5.f * camera->aspect() - RewardPlanet::kFieldMargin;
    struct Case {
        Kind kind;
        float startX;
        float speed;
    } cases[] = {
        {Kind::Bonus, 3.2f, BonusPlanet::kDriftSpeed},
        {Kind::Recovery, 3.2f, RecoveryPlanet::kDriftSpeed},
        {Kind::PowerUp, 3.2f, PowerUpPlanet::kDriftSpeed},
        {Kind::Recovery, 12.f, RecoveryPlanet::kDriftSpeed},  // from far outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " from " + std::to_string(c.startX));
        Special s = Make(c.kind, {c.startX, 0.f, 0.f});
        // A Ref, because the object is expected to vanish during the test and the check has to
        // survive that.
        Ref<GameObject> root = s.parts.root;
        // Only the sideways drift counts here, as the bobbing is vertical. The recovery planet
        // moves 1 unit a second, so starting at 12 instead of 3.2 gives it 8.8 s more on the way.
        const float toTheEdge = (c.startX - leftEdge) / c.speed;
        // The two checks lie half a second either side of the crossing. At 1 unit a second, that
        // is half a unit before the edge and half a unit past it.
        Advance(toTheEdge - 0.5f);
        ASSERT_TRUE(root) << "still on the field";
        EXPECT_GT(root->transform()->position().x, leftEdge);
        Advance(1.f);
        EXPECT_FALSE(root) << "gone once past the edge";
    }
}

// The removal must come at the same moment whether the planet's own contact started the routine or
// an outside object did.
TEST_F(RewardPlanetsTest, RemovedTwoSecondsAfterTheHitWhoeverRunsTheRoutine) {
    for (bool byLaser : {false, true}) {
        SCOPED_TRACE(byLaser ? "laser" : "missile");
        Special s = Make(Kind::Bonus);
        Ref<GameObject> root = s.parts.root;
        GameObject* missile = nullptr;
        if (byLaser) {
            // The laser runs the routine on its own object and is put away at once.
            GameObject* laser = MakeLaser();
            s.startDestroy(laser->AddComponent<Host>());
            // Once its object is switched off, the host cannot be counted on to carry the routine
            // to its end, so the removal must not hang on it.
            laser->SetActive(false);
        } else {
            missile = MakeToucher("Missile", {0.1f, 0.f, 0.f});
            PhysicsStep();
        }
        ASSERT_TRUE(s.hit());
        // 1.9 s and then 2.05 s after the hit: the two checks enclose the two-second mark.
        Advance(1.9f);
        EXPECT_TRUE(root);
        Advance(0.15f);
        EXPECT_FALSE(root);
        if (missile) Destroy(missile);
        Step();
    }
}

// Without the ability a hit repairs once; with it, level + 2 times, so level 0 gives two repairs
// and level 2 gives four.
TEST_F(RewardPlanetsTest, RecoveryRepairsOncePerLevelPlusTwoWithTheAbility) {
    struct Case {
        int level;  // -1: not held
        int repairs;
    } cases[] = {{-1, 1}, {0, 2}, {2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Needed for the row at -1, where the lookup has to return null.
        abilities->held.clear();
        if (c.level >= 0) abilities->Hold(AbilityFileName::IncreaseRecovery, c.level);
        // A fresh hole for each row; a skin already repaired by the previous one would start ahead
        // of the control.
        passive->skin = MakeHoledSkin();
        Destructible* control = MakeHoledSkin();
        int fewer = 0;
        // `fewer` ends up as the count before the last repair: with four repairs it is the count
        // after three. The skin must match the control and also beat this number, which shows that
        // the last repair still mattered.
        for (int i = 0; i < c.repairs; ++i) {
            fewer = SolidCount(*control);
            control->Recover();
        }

        Special s = Make(Kind::Recovery);
        MakeToucher("Missile", {0.1f, 0.f, 0.f});
        PhysicsStep();
        ASSERT_TRUE(s.hit());
        EXPECT_EQ(SolidCount(*passive->skin), SolidCount(*control));
        EXPECT_GT(SolidCount(*passive->skin), fewer);
        // The repair look plays and puts itself away.
        GameObject* look = passive->recoveryAnim->gameObject();
        EXPECT_TRUE(look->activeSelf());
        Advance(0.3f);
        EXPECT_FALSE(look->activeSelf());
        // Long enough for the hit planet to be removed before the next row makes one.
        Advance(2.f);
    }
}

TEST_F(RewardPlanetsTest, RecoveryShowsTheAbilityLookWhenHeldOrPicked) {
    auto abilityLook = SpriteOf(4, Solid);
    Parts held;
    abilities->Hold(AbilityFileName::IncreaseRecovery, 0);
    auto* first = MakeSpecial<RecoveryPlanet>(held);
    // Assigned after the planet has been built but before its first step, so the test relies on
    // the look being chosen in that step and not during construction.
    first->recoveryAbilitySprite = abilityLook;
    Step();
    EXPECT_EQ(held.body->sprite, abilityLook);

    // The second planet starts without the ability and must keep its ordinary sprite until the
    // event is raised.
    abilities->held.clear();
    Parts later;
    auto* second = MakeSpecial<RecoveryPlanet>(later);
    second->recoveryAbilitySprite = abilityLook;
    Step();
    EXPECT_NE(later.body->sprite, abilityLook);
    Destroy(held.root);
    Step();
    abilities->RecoveryAbilityStartEvent.Raise();  // the first planet is gone: no call reaches it
    EXPECT_EQ(later.body->sprite, abilityLook);
}

// The same two planets are scorched twice over, first without the skin effect as a baseline and
// then with it. One erosion goes to the outermost piece that still has solid pixels, and the
// pieces beneath it are left whole.
TEST_F(RewardPlanetsTest, FireSkinScorchesEachLivePlanetOnce) {
    const PieceSpec outer{.name = "Outer", .size = 64, .paint = DiscOf(64)};
    const PieceSpec bare{.name = "Bare", .size = 64, .paint = [](int, int) { return Color32{}; }};
    const PieceSpec middle{.name = "Middle", .size = 48, .paint = DiscOf(48)};
    const PieceSpec core{.name = "Core", .size = 32, .paint = DiscOf(32), .isCenter = true};
    for (bool fireSkin : {false, true}) {
        SCOPED_TRACE(fireSkin ? "fire skin" : "no skin effect");
        // The previous pass left its planets and a null entry in the list; they would be scorched
        // along with the new ones.
        enemies->enemyPlanets.clear();
        if (fireSkin) TurnOnFireSkin();
        Enemy a = MakeEnemy({outer, core}, {-2, 4, 0}, PlanetSize::Small);
        // A spent outer layer is passed over: the next piece loses the layer.
        Enemy b = MakeEnemy({bare, middle, core}, {2, 4, 0}, PlanetSize::Middle);
        enemies->enemyPlanets.push_back(nullptr);  // a planet already gone is skipped
        // Both planets use the same core spec, so this one count serves for a.pieces[1] and for
        // b.pieces[2].
        const int coreSolid = SolidCount(*a.pieces[1]);

        Special s = Make(Kind::Recovery);
        MakeToucher("Missile", {0.1f, 0.f, 0.f});
        PhysicsStep();
        ASSERT_TRUE(s.hit());

        // With zero cuts the helper returns the untouched count, so the same assertions cover both
        // passes.
        const int cuts = fireSkin ? 1 : 0;
        EXPECT_EQ(SolidCount(*a.pieces[0]), SolidAfterCuts(outer, cuts));
        EXPECT_EQ(SolidCount(*a.pieces[1]), coreSolid);
        EXPECT_EQ(SolidCount(*b.pieces[1]), SolidAfterCuts(middle, cuts));
        EXPECT_EQ(SolidCount(*b.pieces[2]), coreSolid);
        EXPECT_FALSE(a.death->isDestroy);
        EXPECT_FALSE(b.death->isDestroy);

        // A one-second burst at each planet, sized by it.
        std::vector<FireAnim*> fires = Burning();
        ASSERT_EQ(fires.size(), fireSkin ? 2u : 0u);
        if (fireSkin) {
            struct Burst {
                Vector3 at;
                float a;
            };
            for (Burst want : {Burst{{-2, 4, 0}, 5.f}, Burst{{2, 4, 0}, 7.f}}) {
                // Looked up by position, so the check does not depend on the order in which the
                // flames are listed. The width and height are 5 for the small planet and 7 for the
                // middle one, with 5 in depth for both.
                auto at = std::find_if(fires.begin(), fires.end(),
                                       [&](FireAnim* f) { return f->transform()->position() == want.at; });
                ASSERT_NE(at, fires.end()) << want.at.x;
                EXPECT_EQ((*at)->transform()->localScale(), (Vector3{want.a, want.a, 5}));
            }
            // Just past the one second a burst lasts, after which no flame may be active.
            Advance(1.05f);
            EXPECT_TRUE(Burning().empty());
        }
        Advance(2.f);
    }
}

// Three planets are scorched in list order: one whose core is wiped out, one that is nothing but a
// whole core, and one with an outer layer. Only the first may die.
TEST_F(RewardPlanetsTest, AScorchThatLeavesACoreWithoutSolidPixelsKillsThePlanet) {
    TurnOnFireSkin();
    // A core of one pixel in its middle: one erosion takes it.
    const PieceSpec lastPixel{
        .name = "Core",
        .size = 32,
        .paint = [](int x, int y) { return x == 16 && y == 16 ? Solid(x, y) : Color32{}; },
        .isCenter = true};
    const PieceSpec wholeCore{.name = "Core", .size = 32, .paint = DiscOf(32), .isCenter = true};
    const PieceSpec outer{.name = "Outer", .size = 64, .paint = DiscOf(64)};
    Enemy dying = MakeEnemy({lastPixel}, {-2, 4, 0});
    Enemy bareCore = MakeEnemy({wholeCore}, {0, 4, 0});
    Enemy after = MakeEnemy({outer, wholeCore}, {2, 4, 0});

    // The spawner drops a dead planet from its list while the scorch is walking it.
    int deaths = 0;
    dying.death->EnemyPlanetDieEvent.Add([&] {
        ++deaths;
        // The list shrinks in the middle of the walk, so a loop holding an iterator or counting on
        // a fixed size would skip a planet or run past the end. The scorch of `after` below shows
        // that the walk copes.
        std::erase(enemies->enemyPlanets, Ref<EnemyPlanet>(dying.planet));
    });
    int otherDeaths = 0;
    bareCore.death->EnemyPlanetDieEvent.Add([&] { ++otherDeaths; });

    Special s = Make(Kind::Recovery);
    MakeToucher("Missile", {0.1f, 0.f, 0.f});
    PhysicsStep();
    ASSERT_TRUE(s.hit());

    EXPECT_EQ(SolidCount(*dying.pieces[0]), 0);
    EXPECT_TRUE(dying.death->isDestroy);
    EXPECT_EQ(deaths, 1);
    // A core that only lost its rim lives on, and the planets after the dead one were still scorched.
    EXPECT_LT(SolidCount(*bareCore.pieces[0]), SolidAfterCuts(wholeCore, 0));
    EXPECT_FALSE(bareCore.death->isDestroy);
    EXPECT_EQ(otherDeaths, 0);
    EXPECT_EQ(SolidCount(*after.pieces[0]), SolidAfterCuts(outer, 1));
    // The planet that died gets its burst too.
    EXPECT_EQ(Burning().size(), 3u);

    // Taken while the component is still there; after the wait the raw pointer could no longer be
    // followed.
    Ref<GameObject> dyingRoot = dying.planet->gameObject();
    Advance(1.5f);
    EXPECT_FALSE(dyingRoot);
}

// Four mounts carry a shooter, two have none and one is not set at all. The power-up has to pass
// over both kinds of gap and still reach the mounts behind them.
TEST_F(RewardPlanetsTest, PowerUpArmsTheFilledMountsOfTheMainLoadout) {
    GameObject* rig = MakeObject("Loadout");
    rig->SetActive(false);
    auto* loadout = rig->AddComponent<ShooterEquipmentMgr>();
    hub->mainShooterEquipmentMgr = loadout;
    // Builds a mount under the rig. An unfilled one is a real component whose shooter is null,
    // unlike sideBottom_right below, where the mount itself is null.
    auto mount = [&](const char* name, bool filled) {
        GameObject* go = MakeObject(name, rig);
        auto* m = go->AddComponent<ShooterEquipment>();
        if (filled) m->shooter = MakeObject(std::string(name) + "Shooter", go)->AddComponent<Shooter>();
        return m;
    };
    loadout->main = mount("Main", true);
    loadout->side_left = mount("SideLeft", false);
    loadout->side_right = mount("SideRight", true);
    loadout->sideBottom_left = mount("SideBottomLeft", true);
    loadout->sideBottom_right = nullptr;  // a mount the scene never set
    loadout->bottom_left = mount("BottomLeft", false);
    loadout->bottom_right = mount("BottomRight", true);
    GameObject* spare = MakeObject("Spare");
    spare->SetActive(false);
    // A shooter outside the loadout. It must stay as it was, which shows that the planet goes
    // through the mounts and does not simply arm whatever shooters exist.
    Shooter* unmounted = spare->AddComponent<Shooter>();

    Special s = Make(Kind::PowerUp);
    MakeToucher("Missile", {0.1f, 0.f, 0.f});
    PhysicsStep();
    ASSERT_TRUE(s.hit());
    for (ShooterEquipment* m : {loadout->main.get(), loadout->side_right.get(),
                                loadout->sideBottom_left.get(), loadout->bottom_right.get()})
        EXPECT_TRUE(m->shooter->getPowerUpItem) << m->gameObject()->name;
    EXPECT_FALSE(unmounted->getPowerUpItem);
    EXPECT_EQ(notices, 1);
}
