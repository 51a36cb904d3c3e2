// The player's turn on the real "Main" scene, driven by a scripted pointer: the gauge fills 1.5 s after
// the start, the turn stops time, a drag shows the joystick and the guide line, a release fires every
// mounted shooter with the drag's strength in the same frame and ends the turn; a release inside the dead
// zone fires nothing; a full gauge while every shooter reloads skips the turn. In the endless mode the
// shooters fire at the end of every frame from 1 s after the start. Mounted shooters are stood in for by
// recorders.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "content/Content.h"
#include "core/anim/Animation_UI.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/TimeMgr.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "core/turn/GuidLine.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/image/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScriptedPointer.h"
#include "tests/support/UiClick.h"
#include "weapons/base/Shooter.h"

namespace {

// Notes every shot: the frame and the strength.
class RecordingShooter : public Shooter {
  public:
    struct Shot {
        uint64_t frame;
        float strength;
    };
    std::vector<Shot> shots;
    void Init() override {}
    void Shoot(float dragPower) override { shots.push_back({Time::frameCount(), dragPower}); }
};

class PlayerTurnScenarioTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        LoadMainAsReturningPlayer();
        Step();
        aim = CannonAim::Instance();
        gauge = GameObject::FindObjectOfType<CoolTime_UI>(true);
        joystick = GameObject::FindObjectOfType<VirtualJoystickCtrl>(true);
        ASSERT_TRUE(aim && gauge && joystick);
        gauge->CoolTimeFinishEvent.Add([this] { ++turnsBegun; });
        gauge->CoolTimeStartEvent.Add([this] { ++turnsEnded; });
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }

    // Replaces whatever the loadout mounted by two recorders.
    void MountRecorders() {
        aim->shooters.clear();
        for (int i = 0; i < 2; ++i) {
            auto* s = MakeWith<RecordingShooter>("Recorder_" + std::to_string(i));
            recorders.push_back(s);
            aim->shooters.push_back(s);
        }
    }
    void StartStage() {
        ClickUi(*engine, GameObject::Find("Canvas/StageSelect/StartButton"));
        startTime = Time::time();
    }
    bool WaitForTurn() {
        return StepUntil([&] { return gauge->isMyTurn; }, 10.f);
    }
    size_t Shots() const {
        size_t n = 0;
        for (auto* r : recorders) n += r->shots.size();
        return n;
    }
    // Mounts the recorders and the main shooter's guide, starts the stage, waits for the turn and presses.
    void PressInMyTurn(ScriptedPointer& pointer) {
        MountRecorders();
        // The main shooter's muzzle and power, as its mount hands them over.
        GuidLine::Instance()->InitShootPos(aim->planet.get(), 500.f);
        StartStage();
        ASSERT_TRUE(WaitForTurn());
        pointer.DownAt(kPress);
        Step();
    }
    static bool GuideShown() {
        GuidLine* guide = GuidLine::Instance();
        return guide && guide->dotRoot && guide->dotRoot->gameObject()->activeSelf();
    }

    CannonAim* aim = nullptr;
    CoolTime_UI* gauge = nullptr;
    VirtualJoystickCtrl* joystick = nullptr;
    std::vector<RecordingShooter*> recorders;
    int turnsBegun = 0, turnsEnded = 0;
    float startTime = 0.f;
    const Vector2 kPress{0.f, 0.5f};  // on the play field, clear of the HUD
};

TEST_F(PlayerTurnScenarioTest, AReleaseFiresEveryShooterWithTheDragStrengthAndEndsTheTurn) {
    MountRecorders();
    int starts = 0;
    ButtonClick_UI::Instance()->OnStartButtonClickEvent.Add([&] { ++starts; });
    StartStage();
    ASSERT_EQ(starts, 1);
    Advance(1.7f);
    EXPECT_NEAR(gauge->remainCoolTime, gauge->coolTime, 0.3f);
    ASSERT_TRUE(WaitForTurn());
    // 1.5 s of delay, then the gauge's 5 s.
    EXPECT_NEAR(Time::time() - startTime, 1.5f + gauge->coolTime, 0.1f);
    EXPECT_EQ(turnsBegun, 1);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(TimeMgr::Instance()->IsKeyInRequestList(PauseKey::MyTurn));
    ASSERT_TRUE(joystick->isRunning);

    ScriptedPointer pointer(*engine);
    pointer.DownAt(kPress);
    Step();
    EXPECT_TRUE(joystick->IsActiveLook());
    float half = joystick->FullRadius() * 0.5f;
    Vector2 drag = kPress + Vector2{0.f, -half};
    pointer.MoveTo(drag);
    Step();
    EXPECT_NEAR(joystick->Magnitude(), 0.5f, 0.02f);
    EXPECT_TRUE(GuideShown());
    // The planet's up axis points against the drag (up).
    EXPECT_NEAR(aim->planet->up().y, 1.f, 0.02f);
    EXPECT_EQ(Shots(), 0u);

    pointer.UpAt(drag);
    Step();
    uint64_t releaseFrame = Time::frameCount();
    ASSERT_EQ(Shots(), 2u);
    for (auto* r : recorders) {
        EXPECT_EQ(r->shots[0].frame, releaseFrame);
        EXPECT_NEAR(r->shots[0].strength, 0.5f, 0.02f);
    }
    EXPECT_EQ(joystick->Magnitude(), 0.f);
    EXPECT_FALSE(gauge->isMyTurn);
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(GuideShown());
}

TEST_F(PlayerTurnScenarioTest, AReleaseInsideTheDeadZoneFiresNothingAndTheTurnGoesOn) {
    ScriptedPointer pointer(*engine);
    ASSERT_NO_FATAL_FAILURE(PressInMyTurn(pointer));
    Vector2 inside = kPress + Vector2{joystick->DeadZoneRadius() * 0.5f, 0.f};
    pointer.MoveTo(inside);
    Step();
    EXPECT_EQ(joystick->Magnitude(), 0.f);
    pointer.UpAt(inside);
    Step();
    EXPECT_EQ(Shots(), 0u);
    EXPECT_TRUE(gauge->isMyTurn);
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(PlayerTurnScenarioTest, AFullGaugeWhileEveryShooterReloadsSkipsTheTurn) {
    MountRecorders();
    StartStage();
    Advance(1.6f);
    for (auto* r : recorders) r->reloading = true;
    Advance(gauge->coolTime + 0.5f);
    EXPECT_EQ(turnsBegun, 0);
    EXPECT_GE(turnsEnded, 1);
    EXPECT_FALSE(gauge->isMyTurn);
    EXPECT_EQ(gauge->GetCoolTimeNum(), 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(PlayerTurnScenarioTest, EndlessShootersFireAtTheEndOfEveryFrameFromOneSecondAfterTheStart) {
    InfinityModeMgr::Instance()->SetInfinityMode(true);
    Step();
    MountRecorders();
    GameObject::FindObjectOfType<Animation_UI>(true)->InfinityModeStart();
    float start = Time::time();
    Advance(0.9f);
    EXPECT_EQ(Shots(), 0u);
    Advance(0.3f);
    ASSERT_GT(Shots(), 0u);
    for (auto* r : recorders)
        for (const RecordingShooter::Shot& s : r->shots) EXPECT_EQ(s.strength, 1.f);
    uint64_t before = Time::frameCount();
    size_t shots = recorders[0]->shots.size();
    Advance(10 * kFrame);
    EXPECT_EQ(recorders[0]->shots.size() - shots, Time::frameCount() - before);
    EXPECT_GE(Time::time() - start, 1.f);
    EXPECT_EQ(turnsBegun, 0);  // no gauge in the endless mode
}

// The player's turn (joystick, guide line, gauge) and the lobby in both modes, as pictures.
TEST_F(PlayerTurnScenarioTest, Screenshots) {
    RenderSystem& rs = engine->System<RenderSystem>();
    std::filesystem::create_directories("screenshots");
    Advance(1.f);
    Image lobby = rs.CaptureFrame();
    EXPECT_TRUE(lobby.SavePng("screenshots/lobby_stage_mode.png"));
    InfinityModeMgr::Instance()->SetInfinityMode(true);
    Advance(1.f);
    Image endless = rs.CaptureFrame();
    EXPECT_TRUE(endless.SavePng("screenshots/lobby_endless_mode.png"));
    EXPECT_NE(lobby.EncodePng(), endless.EncodePng());
    InfinityModeMgr::Instance()->SetInfinityMode(false);
    Advance(1.f);

    ScriptedPointer pointer(*engine);
    ASSERT_NO_FATAL_FAILURE(PressInMyTurn(pointer));
    pointer.MoveTo(kPress + Vector2{-0.3f, -joystick->FullRadius() * 0.7f});
    Step();
    Image turn = rs.CaptureFrame();
    EXPECT_TRUE(turn.SavePng("screenshots/player_turn.png"));
}

}  // namespace
