// Tables of the player's-turn controls: the joystick's strength against the drag, the time the turn gauge
// takes under each of its speed factors, the camera framings and the way back from the try-out, and the
// guide dots along a thrown missile's arc.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/endless/InfinityModeMgr.h"
#include "core/hud/CoolTime_UI.h"
#include "core/turn/CannonAim.h"
#include "core/turn/Focus.h"
#include "core/turn/GuidLine.h"
#include "core/turn/Move.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/BaseEquipmentMgr.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "tests/core/fixtures/StageTestHelpers.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/PathDistance.h"
#include "tests/support/ScriptedPointer.h"
#include "weapons/abilities/AbilityEquipment.h"
#include "weapons/base/Shooter.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace {

// Shared ground for the tests below: the first-run flag is cleared and one main camera stands at z
// -10 before a test body runs. The tests that use Focus never hand it this camera; they only read
// the result back through ExpectCamera.
class TurnControlsTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // With this flag set, MissileFocus and EquipmentFocus leave the camera where it is, so the
        // framing tests need it off unless a row turns it on.
        SecurePrefs::Default().SetBool("IsTutorialFirst", false);
        GameObject* cam = MakeObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = cam->AddComponent<Camera>();
    }

    // Size, x and y are compared within a tolerance because they are the end of a glide. The depth
    // is compared exactly, since a framing may move the camera only in x and y and must leave z at
    // -10.
    void ExpectCamera(float size, Vector2 position, float tolerance = 1e-3f) const {
        EXPECT_NEAR(camera->orthographicSize, size, tolerance);
        EXPECT_NEAR(camera->transform()->position().x, position.x, tolerance);
        EXPECT_NEAR(camera->transform()->position().y, position.y, tolerance);
        EXPECT_EQ(camera->transform()->position().z, -10.f);
    }

    Camera* camera = nullptr;
};

// Gives a unit vector, counter-clockwise from +x, so 90 is up and -45 is down to the right. Its
// length of 1 lets callers multiply it by a distance or a force directly.
Vector2 Direction(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

TEST_F(TurnControlsTest, JoystickStrengthFollowsTheDragDistance) {
    // Dead zone R0 = 100 × 0.005 = 0.5, full radius R1 = 4 × R0 = 2 (world units).
    GameObject* root = MakeObject("Joystick");
    // This scale and maxLength below fix both radii, and the distances in the table are written
    // for them. Changing either means reworking the rows.
    root->transform()->SetLocalScale({0.005f, 0.005f, 1.f});
    GameObject* body = MakeObject("Body", root);
    GameObject* knob = MakeObject("Handle", body);
    auto* stick = MakeWith<VirtualJoystickCtrl>("JoystickCtrl");
    stick->root = root->transform();
    stick->joystick = body;
    stick->joystickHandle = knob->transform();
    stick->maxLength = 4.f;
    stick->isSetSize = true;
    stick->isRunning = true;
    // Asserted, not just expected: with other radii every row of the table would be meaningless.
    ASSERT_FLOAT_EQ(stick->DeadZoneRadius(), 0.5f);
    ASSERT_FLOAT_EQ(stick->FullRadius(), 2.f);

    // The expected strength is distance / R1, forced to 0 below R0 and capped at 1: 0.51 / 2 =
    // 0.255, 1.5 / 2 = 0.75, and 3 / 2 becomes 1. The knob distance is the drag distance held
    // between R0 and R1, so 0.3 gives 0.5, 1.5 stays 1.5 and 2.8 gives 2.
    struct Case {
        float degrees;
        float distance;  // world units from the press
        float magnitude;
        float knobDistance;  // where the knob rests along the drag
    } cases[] = {
        {0.f, 0.3f, 0.f, 0.5f},  // inside the dead zone: no strength, knob on its edge
        {135.f, 0.49f, 0.f, 0.5f}, {90.f, 0.51f, 0.255f, 0.51f},  // just past it: jumps to R0 / R1
        {0.f, 1.f, 0.5f, 1.f},                                    // half the full radius
        {200.f, 1.f, 0.5f, 1.f},   {-45.f, 1.5f, 0.75f, 1.5f},   {270.f, 2.f, 1.f, 2.f},  // the full radius
        {30.f, 3.f, 1.f, 2.f},  // beyond: clamped, the knob stays on the full radius
        {-120.f, 2.8f, 1.f, 2.f},
    };
    // Pressed away from the origin, so a stick that measured the drag from the world origin
    // instead of from the press point would fail.
    const Vector2 press{0.4f, -0.6f};
    ScriptedPointer pointer(*engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " deg, " << c.distance);
        Vector2 dir = Direction(c.degrees);
        Vector2 to = press + dir * c.distance;
        // The press gets a frame of its own before the drag, so that the stick takes this point as
        // its centre and the move that follows is measured from it.
        pointer.DownAt(press);
        Step();
        // From the second row on this also shows that a new press clears the old strength, because
        // the release at the end of a row leaves it in place.
        EXPECT_EQ(stick->Magnitude(), 0.f);
        EXPECT_TRUE(stick->IsActiveLook());
        pointer.MoveTo(to);
        Step();
        EXPECT_NEAR(stick->Magnitude(), c.magnitude, 1e-3f);
        // The direction is checked in the dead zone too: a drag of 0.3 has no strength, yet
        // DirVector already points along it with length 1.
        EXPECT_NEAR(stick->DirVector().x, dir.x, 1e-3f);
        EXPECT_NEAR(stick->DirVector().y, dir.y, 1e-3f);
        // The body turns against the drag, so its knob side (local -x) lies along it.
        Vector3 k = knob->transform()->position();
        EXPECT_NEAR(k.x, press.x + dir.x * c.knobDistance, 2e-3f);
        EXPECT_NEAR(k.y, press.y + dir.y * c.knobDistance, 2e-3f);

        pointer.UpAt(to);
        Step();
        EXPECT_NEAR(stick->Magnitude(), c.magnitude, 1e-3f);  // kept for the aim to consume
        // Only the strength outlives the release. Code that runs afterwards can't take the angle
        // from DirVector, which is already zero.
        EXPECT_EQ(stick->DirVector(), Vector2::zero());
        EXPECT_FALSE(stick->IsActiveLook());
    }
}

TEST_F(TurnControlsTest, TurnGaugeTimeUnderEachSpeedFactor) {
    // The hub ties together the three sources of speed factors: plants, the booster passive and
    // the held abilities. They are built once and shared by all rows, so each row has to set every
    // one of them again.
    auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
    auto* plants = MakeWith<BaseEquipmentMgr>("Bases");
    hub->baseEquipmentMgr = plants;
    auto* passives = MakeWith<PassiveEquipment>("Passives");
    hub->passiveEquipment = passives;
    auto* holder = MakeWith<AbilityEquipment>("AbilityEquipment");
    auto* abilities = MakeWith<StageHeldAbilities>("Abilities");
    holder->abilitySelect = abilities;
    hub->abilityEquipment = holder;
    auto* aim = MakeWith<CannonAim>("CannonAim");
    aim->shooters.push_back(MakeWith<Shooter>("Shooter"));

    // The cuts of the set plants add up before they apply: 10 and 20 make 30 hundredths, so 5 s
    // becomes 3.5 s. The sum can't take the gauge below a tenth of its base, so 50 and 60 leave
    // 0.5 s. A stat of -1 counts as no cut, not as a longer turn.
    struct Plant {
        float turnCoolTime;  // hundredths of the base; -1 none
        bool set = true;
    };
    // Plants shorten the gauge itself, while the other factors multiply its filling speed: booster
    // 1.5, ice 0.5, and FastTurnTime 1 + (10 + 5 × level) / 100, which is 1.2 at level 2. With
    // everything on, the speed is 1.5 × 0.5 × 1.2 = 0.9, so 3.5 s of gauge takes about 3.89 s, and
    // the turn comes about 5.39 s after the start.
    struct Case {
        const char* name;
        std::vector<Plant> plants;
        bool booster;
        float iceFor;       // seconds of scaled time from the start; 0 none
        int fastTurnLevel;  // FastTurnTime with default 10, upgrade 5; -1 not held
        float turnTime;     // the gauge's time after the plants' cut
        // The start delay is not sped up or slowed by the factors. Ice runs from the start,
        // though, so 3 s of it overlaps the delay for 1.5 s and slows the filling only for the
        // other 1.5 s.
        float turnAfter;    // seconds from the start to the turn (1.5 s of it the start delay)
    } cases[] = {
        {"nothing", {}, false, 0.f, -1, 5.f, 6.5f},
        {"plants 10 and 20", {{10.f}, {20.f}}, false, 0.f, -1, 3.5f, 5.f},
        {"plant without the stat", {{-1.f}}, false, 0.f, -1, 5.f, 6.5f},
        {"plant not set", {{40.f, false}}, false, 0.f, -1, 5.f, 6.5f},
        {"cuts past the whole floor at a tenth", {{50.f}, {60.f}}, false, 0.f, -1, 0.5f, 2.f},
        {"booster", {}, true, 0.f, -1, 5.f, 1.5f + 5.f / 1.5f},
        {"ice all along", {}, false, 100.f, -1, 5.f, 1.5f + 10.f},
        {"FastTurnTime level 2", {}, false, 0.f, 2, 5.f, 1.5f + 5.f / 1.2f},
        {"FastTurnTime level 0", {}, false, 0.f, 0, 5.f, 1.5f + 5.f / 1.1f},
        // 1.5 s of filling at 0.75, then 1.5.
        {"ice for 3 s with the booster", {}, true, 3.f, -1, 5.f, 3.f + (5.f - 1.5f * 0.75f) / 1.5f},
        {"everything", {{10.f}, {20.f}}, true, 100.f, 2, 3.5f, 1.5f + 3.5f / (1.5f * 0.5f * 1.2f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mounts of the previous row still exist, but they stop counting once they are off
        // this list.
        plants->baseEquipments.clear();
        for (const Plant& p : c.plants) {
            auto* mount = MakeWith<BaseEquipment>("Base");
            mount->isSet = p.set;
            // The other stats are -1, the value for none, so the turn stat is the only thing a
            // plant can change here.
            mount->currentInfo = std::make_shared<PlantInfo>("Plant", "", "", PlantType::All, Price{},
                                                             PlantStat(-1.f, -1.f, -1.f, p.turnCoolTime));
            plants->baseEquipments.push_back(mount);
        }
        passives->boosterPassiveTurnNum = c.booster ? 1 : 0;
        abilities->held.clear();
        if (c.fastTurnLevel >= 0) abilities->Hold(AbilityFileName::FastTurnTime, 10.f, 5.f, c.fastTurnLevel);
        // Each row gets a new gauge, because StartCoolTime writes the shortened time back into
        // coolTime and the turn counter is expected to read 1 at the end of every row.
        auto* gauge = MakeWith<CoolTime_UI>("Gauge");
        gauge->coolTime = 5.f;
        gauge->aim = aim;
        gauge->move = MakeWith<Move>("Move", gauge->gameObject());
        // The gauge and the aim refer to each other. The aim is shared between rows, so it has to
        // be pointed at the new gauge each time, as the previous one has been destroyed.
        aim->coolTime = gauge;

        // Taken before the gauge starts, so the measured time includes the 1.5 s start delay, as
        // turnAfter does.
        float start = Time::time();
        gauge->StartCoolTime();
        // The 100 s used for "ice all along" is longer than the wait allowed below, so it can't
        // run out before the turn comes.
        if (c.iceFor > 0.f) gauge->move->SlowTurnTime(c.iceFor);
        EXPECT_NEAR(gauge->coolTime, c.turnTime, 1e-4f);
        // The limit leaves room above the slowest row, ice all along, which needs 1.5 + 10 = 11.5
        // s.
        ASSERT_TRUE(StepUntil([&] { return gauge->isMyTurn; }, 15.f));
        // The turn can only be noticed between frames, so the tolerance has to allow for rounding
        // to a frame.
        EXPECT_NEAR(Time::time() - start, c.turnAfter, 0.04f);
        EXPECT_EQ(gauge->GetCoolTimeNum(), 1);
        // The step after Destroy lets the old gauge go before the next row builds its own.
        Destroy(gauge->gameObject());
        Step();
    }
}

// One lobby framing operation of Focus, by name.
struct Framing {
    const char* name;
    // A pointer to member, so a table row can pick the operation and the loop can call it on
    // whichever Focus the test made.
    void (Focus::*operation)();
};
constexpr Framing kMissile{"MissileFocus", &Focus::MissileFocus};
constexpr Framing kMissileAct{"MissileFocusAct", &Focus::MissileFocusAct};
constexpr Framing kSatellite{"SatelliteFocus", &Focus::SatelliteFocus};
constexpr Framing kBase{"BaseFocus", &Focus::BaseFocus};
constexpr Framing kStore{"StoreFocus", &Focus::StoreFocus};
constexpr Framing kEquipment{"EquipmentFocus", &Focus::EquipmentFocus};
constexpr Framing kPreview{"PreviewFocus", &Focus::PreviewFocus};

// The rows run in order on one Focus, and each starts from the framing and state the row before
// left behind. The rows expecting no move only make sense after the row above them, so they can't
// be reordered or run alone.
TEST_F(TurnControlsTest, LobbyFramingsGlideOnceAndHoldStillDuringTheFirstRun) {
    auto* modes = MakeWith<InfinityModeMgr>("InfinityModeMgr");
    auto* focus = MakeWith<Focus>("Focus");
    // The first frame puts the camera in the opening framing, which belongs to no screen: the
    // state is still Non.
    Step();
    ExpectCamera(7.f, {0.1f, -3.14f});
    EXPECT_EQ(focus->currentFocusState, FocusState::Non);

    // Endless mode changes only the missile framing, by lowering y from -4.2 to -4.3. MissileFocus
    // does nothing when that screen is already shown, while MissileFocusAct always moves, which is
    // how the third row reaches the endless position from the normal one.
    struct Case {
        Framing framing;
        bool endless;
        bool tutorial;
        FocusState state;  // the state afterwards
        float size;
        Vector2 position;
        bool acts;  // whether it moved the camera
    } cases[] = {
        {kMissile, false, false, FocusState::Missile, 5.f, {0.f, -4.2f}, true},
        {kMissile, false, false, FocusState::Missile, 5.f, {0.f, -4.2f}, false},   // again: nothing
        {kMissileAct, true, false, FocusState::Missile, 5.f, {0.f, -4.3f}, true},  // even when shown
        {kSatellite, true, false, FocusState::Satellite, 2.f, {-4.5f, -2.5f}, true},
        {kMissile, true, false, FocusState::Missile, 5.f, {0.f, -4.3f}, true},
        {kMissileAct, false, false, FocusState::Missile, 5.f, {0.f, -4.2f}, true},
        {kBase, false, false, FocusState::Base, 2.5f, {-4.f, -2.5f}, true},
        {kBase, false, false, FocusState::Base, 2.5f, {-4.f, -2.5f}, false},
        {kStore, false, false, FocusState::Store, 2.5f, {-4.f, -8.5f}, true},
        {kEquipment, false, false, FocusState::Equipment, 3.f, {-3.6f, -2.2f}, true},
        {kPreview, false, false, FocusState::Preview, 5.5f, {0.f, -2.f}, true},
        {kPreview, false, false, FocusState::Preview, 5.5f, {0.f, -2.f}, false},
        // The first run keeps the hangar and the loadout editor where they are; the rest still glide.
        {kMissile, false, true, FocusState::Preview, 5.5f, {0.f, -2.f}, false},
        {kEquipment, false, true, FocusState::Preview, 5.5f, {0.f, -2.f}, false},
        {kSatellite, false, true, FocusState::Satellite, 2.f, {-4.5f, -2.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.framing.name << (c.endless ? " endless" : "") << (c.tutorial ? " first run" : ""));
        // Both flags change between rows while the same Focus lives on, so its operations can't
        // rely on values read once when it woke.
        modes->isInfinityMode = c.endless;
        SecurePrefs::Default().SetBool("IsTutorialFirst", c.tutorial);
        // Both states are noted before the call, because a framing that acts overwrites them.
        FocusState before = focus->currentFocusState;
        FocusState beforePre = focus->preFocusState;
        (focus->*c.framing.operation)();
        EXPECT_EQ(focus->currentFocusState, c.state);
        // A framing that acts stores the state it left, even if that is the same one:
        // MissileFocusAct from Missile leaves Missile in both. One that is refused must not touch
        // preFocusState, or going back would lead to the wrong screen.
        EXPECT_EQ(focus->preFocusState, c.acts ? before : beforePre);
        // Long enough for a whole lobby glide, so the camera is compared at rest.
        Advance(0.55f);
        ExpectCamera(c.size, c.position);
    }
}

// The try-out remembers its opener through preFocusState, and going back is accepted only for some
// of the screens. The rows share one Focus, and the opening row must come first, as no operation
// used here brings back the opening framing.
TEST_F(TurnControlsTest, GoingBackFromTheTryOutReturnsToTheScreenItWasOpenedFrom) {
    auto* focus = MakeWith<Focus>("Focus");
    Step();
    struct Case {
        const char* from;
        std::function<void()> open;  // the screen the try-out is opened from; null: the opening framing
        FocusState back;             // the state after going back
        float size;
        Vector2 position;
    } cases[] = {
        // Nothing to return to from the opening framing, Store or Play: the try-out framing stays.
        {"opening", nullptr, FocusState::Preview, 5.5f, {0.f, -2.f}},
        {"Base", [&] { focus->BaseFocus(); }, FocusState::Base, 2.5f, {-4.f, -2.5f}},
        {"Store", [&] { focus->StoreFocus(); }, FocusState::Preview, 5.5f, {0.f, -2.f}},
        {"Missile", [&] { focus->MissileFocus(); }, FocusState::Missile, 5.f, {0.f, -4.2f}},
        {"Satellite", [&] { focus->SatelliteFocus(); }, FocusState::Satellite, 2.f, {-4.5f, -2.5f}},
        {"Equipment", [&] { focus->EquipmentFocus(); }, FocusState::Equipment, 3.f, {-3.6f, -2.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        if (c.open) c.open();
        Advance(0.55f);
        // Noted once the screen has settled, so that the check after going back can tell which
        // state the try-out was opened from.
        FocusState from = focus->currentFocusState;
        focus->PreviewFocus();
        Advance(0.55f);
        ExpectCamera(5.5f, {0.f, -2.f});
        focus->GoToPreviousFocus();
        EXPECT_EQ(focus->currentFocusState, c.back);
        // A successful return swaps the two states, so the try-out becomes the previous one. When
        // there is nowhere to return to, nothing is written: from Store the state stays Preview
        // and the previous one stays Store.
        EXPECT_EQ(focus->preFocusState, c.back == FocusState::Preview ? from : FocusState::Preview);
        // This wait also matters for the rows that stay put, since a glide started by mistake
        // would have carried the camera away by now.
        Advance(0.55f);
        ExpectCamera(c.size, c.position);
    }
}

TEST_F(TurnControlsTest, PlayFramingPerCameraMode) {
    auto* modes = MakeWith<InfinityModeMgr>("InfinityModeMgr");
    GameObject* planet = MakeObject("MyPlanet");
    // Focus is given the innermost object, Core, two levels below MyPlanet, but the checks read
    // the position of MyPlanet. The play framing must therefore find and move the top of this
    // hierarchy, not the transform it was handed.
    GameObject* core = MakeObject("Core", MakeObject("Body", planet));
    auto* points = MakeWith<PlanetSpawnPoint>("PlanetSpawnPoint");
    // No VeryFar record: that framing falls back.
    points->spawnPoints = {
        {CameraMode::Default, 5.f}, {CameraMode::Far, 6.5f}, {CameraMode::InfinityMode, 7.f}};
    // The planet's place for a camera size of 5. Other sizes scale it to keep the same spot on
    // screen: Far has 6.5 / 5 = 1.3, so (0.5, -3) becomes (0.65, -3.9). In endless mode the planet
    // goes to the origin instead.
    points->myPlanetPos = {0.5f, -3.f};

    struct Case {
        CameraMode mode;
        bool endless;
        float size;
        Vector2 planetAt;
    } cases[] = {
        {CameraMode::Default, false, 5.f, {0.5f, -3.f}},
        {CameraMode::Far, false, 6.5f, {0.65f, -3.9f}},
        {CameraMode::InfinityMode, true, 7.f, {0.f, 0.f}},
        {CameraMode::VeryFar, false, 5.f, {2.f, 1.f}},  // no record: size 5, the planet stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        modes->isInfinityMode = c.endless;
        // Put back for each row at a place that is none of the targets, so that staying and moving
        // can be told apart. The odd depth shows whether the move keeps z.
        planet->transform()->SetPosition({2.f, 1.f, 0.25f});
        // Every row needs a new Focus, because one that is already in play ignores further starts.
        auto* focus = MakeWith<Focus>("Focus");
        focus->spawnPoint = points;
        focus->planetTr = core->transform();
        Step();
        focus->BaseFocus();
        Advance(0.55f);
        ExpectCamera(2.5f, {-4.f, -2.5f});

        // State and mode change at once, although the camera has not moved yet. The checks that
        // follow fit a wait of 0.5 s and then a glide of 0.5 s: still at 0.45 s, halfway at 0.75 s
        // and arrived by 1.05 s.
        focus->PlayFocus_Default(c.mode);
        EXPECT_EQ(focus->currentFocusState, FocusState::Play);
        EXPECT_EQ(focus->preFocusState, FocusState::Base);
        EXPECT_EQ(focus->currentCameraMode, c.mode);
        Advance(0.45f);
        ExpectCamera(2.5f, {-4.f, -2.5f});  // still waiting
        EXPECT_EQ(Vector2(planet->transform()->position()), Vector2(2.f, 1.f));
        // The loose tolerance below covers frame rounding: the camera crosses 4 units in x in half
        // a second, so being off by 0.02 s already shifts it by 0.16.
        Advance(0.3f);
        // Linear: halfway through the glide, halfway there.
        ExpectCamera((2.5f + c.size) / 2.f, {-2.f, -1.25f}, 0.2f);
        Advance(0.3f);
        ExpectCamera(c.size, {0.f, 0.f});
        EXPECT_NEAR(planet->transform()->position().x, c.planetAt.x, 1e-3f);
        EXPECT_NEAR(planet->transform()->position().y, c.planetAt.y, 1e-3f);
        EXPECT_EQ(planet->transform()->position().z, 0.25f);

        // Already in play: another start changes nothing, not even the mode.
        focus->PlayFocus_Default(CameraMode::Far == c.mode ? CameraMode::Default : CameraMode::Far);
        // The second start asks for a mode other than the current one, Default in the Far row and
        // Far in the others, so accepting it would show both here and in the camera size.
        EXPECT_EQ(focus->currentCameraMode, c.mode);
        EXPECT_EQ(focus->preFocusState, FocusState::Base);
        // Longer than the wait and the glide together, so a second start that was wrongly accepted
        // would have finished moving the camera.
        Advance(1.1f);
        ExpectCamera(c.size, {0.f, 0.f});
        Destroy(focus->gameObject());
        Step();
    }
}

// The dots lie on the flight of a body launched as the shooters launch their missiles (the launch force
// over one physics step, then the fall), for the missile body the guide is told of; the first dots fade.
TEST_F(TurnControlsTest, GuideDotsLieOnTheThrownFlight) {
    auto* guide = MakeWith<GuidLine>("Guide");
    GameObject* root = MakeObject("Dots");
    // Twelve dots exist, but only six are shown without the skin. Their depth of 0.5 differs from
    // the muzzle's 0, so the last check can tell that the guide sets only x and y.
    for (int i = 0; i < 12; ++i) {
        GameObject* dot = MakeObject("Dot", root);
        dot->transform()->SetPosition({0.f, 0.f, 0.5f});
        dot->AddComponent<SpriteRenderer>();
        guide->dots.push_back(dot);
    }
    guide->dotRoot = root->transform();
    guide->defaultGuideDotsNum = 6;
    // The test checks that dots lie on the arc, not how far apart they are. The spacing still has
    // to keep the twelfth dot within the 40 steps simulated below, or it would count as off the
    // flight.
    guide->dotSeparation = 3.f;
    guide->dotShift = 2.f;
    GameObject* muzzle = MakeObject("Muzzle");
    muzzle->transform()->SetPosition({1.f, -2.f, 0.f});

    // Launch speed follows power × drag / mass. The first two rows both give 250 (500 × 1 / 2 and
    // 500 × 0.5 / 1), so they differ only in gravity scale and show that the guide takes it into
    // account.
    struct Case {
        float power;  // the shooter's launch force
        float degrees;
        float drag;
        bool skin;
        int shown;
        float mass, gravityScale;  // the missile's body
    } cases[] = {
        {500.f, 90.f, 1.f, false, 6, 2.f, 1.f},    {500.f, 90.f, 0.5f, false, 6, 1.f, 0.3f},
        {500.f, 30.f, 0.8f, false, 6, 1.f, 0.3f},  {800.f, 160.f, 0.3f, true, 12, 2.f, 1.f},
        {250.f, -20.f, 1.f, true, 12, 0.5f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << " at " << c.degrees << ", drag " << c.drag << ", mass "
                                        << c.mass << ", gravity scale " << c.gravityScale);
        // The body's mass and gravity scale, the start point and the power all have to be in place
        // before SetGuidLine lays out the dots from them.
        guide->missileMass = c.mass;
        guide->missileGravityScale = c.gravityScale;
        guide->InitShootPos(muzzle->transform(), c.power);
        const Vector2 diff = Direction(c.degrees);
        guide->SetGuidLine(diff, c.drag, c.skin);

        GameObject* thrown = MakeObject("Thrown");
        thrown->transform()->SetPosition(muzzle->transform()->position());
        auto* body = thrown->AddComponent<Rigidbody2D>();
        body->mass = c.mass;
        body->gravityScale = c.gravityScale;
        // Added once, before the first step, so it acts during a single physics step and after
        // that only gravity bends the path.
        body->AddForce(diff * (c.power * c.drag));
        // The muzzle is the first point of the path, so a dot nearer than the first simulated
        // position still has a segment to lie on.
        std::vector<Vector2> path{Vector2(muzzle->transform()->position())};
        for (int step = 0; step < 40; ++step) {
            // Frames as long as a physics step give the path one point for each step of the
            // flight.
            Step(Time::fixedDeltaTime());
            path.push_back(Vector2(thrown->transform()->position()));
        }
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            GameObject* dot = guide->dots[static_cast<size_t>(i)].get();
            ASSERT_EQ(dot->activeSelf(), i < c.shown);
            if (i >= c.shown) continue;
            // Dot 0 is opaque and each later one loses 1 / shown: with six shown the values run 1,
            // 0.833, 0.667 and so on down to 0.167, and with twelve the last is 0.083.
            EXPECT_NEAR(dot->GetComponent<SpriteRenderer>()->color.a, 1.f - static_cast<float>(i) / c.shown,
                        1e-5f);
            const Vector3 at = dot->transform()->position();
            // The distance is taken to the line through the recorded points, as a dot may fall
            // between two of them. The tolerance covers the small gap between that line and the
            // curve.
            EXPECT_LT(DistanceToPath(Vector2(at), path), 0.05f) << "off the flight";
            EXPECT_EQ(at.z, 0.5f);
        }
        Destroy(thrown);
        Step();
    }
}

}  // namespace
