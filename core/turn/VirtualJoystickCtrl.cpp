/*
 * Pointer input is turned into a direction, a strength and a body rotation, which CannonAim reads
 * later in the frame. Update runs the touch through Press, Drag and Release in that order, and
 * Drag also feeds the guide line. Stage events open and close the input through isRunning. A
 * cancelled touch stays inert because the flag is cleared only by the next press.
 */
#include "core/turn/VirtualJoystickCtrl.h"

#include <cmath>

#include "core/endless/InfinityModeMgr.h"
#include "core/framework/TimeMgr.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/Focus.h"
#include "core/turn/GuidLine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "lobby/skins/SkinEffect.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace {
bool GuideSkin() {
    SkinEffect* skin = SkinEffect::Instance();
    return skin && skin->IsGuide();
}

GuidLine* Guide() {
    return GuidLine::Instance();
}
}  // namespace

void VirtualJoystickCtrl::Awake() {
    SetActiveLook(false);
}

void VirtualJoystickCtrl::OnEnable() {
    // Old connections go first, so a repeated activation cannot subscribe a handler twice.
    connections_.clear();
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        for (Event<>* start :
             {&buttons->OnStartButtonClickEvent, &buttons->OnInfinityModeStartButtonClickEvent})
            connections_.emplace_back(Listen(*start, [this] { SetIsRunningDelay(true, kStartDelay); }));
    if (StageMgr* stage = StageMgr::Instance()) {
        connections_.emplace_back(Listen(stage->StageClearEvent, [this] { SetIsRunning(false); }));
        connections_.emplace_back(Listen(stage->StageContinuEvent, [this] { isRunning = true; }));
    }
}

void VirtualJoystickCtrl::OnDisable() {
    connections_.clear();
}

// Starting only sets the flag, and the body stays hidden until a press. Stopping must reset the
// look here, because Update no longer reaches Release.
void VirtualJoystickCtrl::SetIsRunning(bool running) {
    isRunning = running;
    if (running) return;
    RestKnob();
    SetActiveLook(false);
}

void VirtualJoystickCtrl::SetIsRunningDelay(bool running, float delay) {
    StartRoutine(RunningDelay(running, delay));
}

Routine VirtualJoystickCtrl::RunningDelay(bool running, float delay) {
    co_await WaitForSeconds(delay);
    SetIsRunning(running);
}

// Multiplies the present scale, so calls add up: a camera size of 7.5 gives × 1.5, and the endless
// factor then makes it × 2.4. Both radii grow with it, since they derive from root's scale.
void VirtualJoystickCtrl::SetJoystickSize(float size) {
    if (!root) return;
    Vector3 s = root->localScale();
    root->SetLocalScale(s * size);
}

void VirtualJoystickCtrl::CancleTouch() {
    isCancle = true;
    // Without this, lifting the finger would still fire, as CannonAim checks the strength on
    // release.
    magnitude = 0.f;
    RestKnob();
    SetActiveLook(false);
}

float VirtualJoystickCtrl::DeadZoneRadius() const {
    return kDeadZoneUnits * (root ? root->localScale().x : 1.f);
}

void VirtualJoystickCtrl::RestKnob() {
    // The body's local +x points against the drag, so negative x puts the knob on the finger's
    // side, at the edge of the dead zone.
    if (joystickHandle) joystickHandle->SetLocalPosition({-kDeadZoneUnits, 0.f, 0.f});
}

void VirtualJoystickCtrl::SetActiveLook(bool active) {
    activeLook_ = active;
    if (!joystick) return;
    // Only the renderers are switched, so the body object stays active and can still be moved and
    // turned while hidden.
    for (Renderer* r : joystick->GetComponentsInChildren<Renderer>(true)) r->SetEnabled(active);
}

void VirtualJoystickCtrl::Update() {
    if (!isRunning) return;
    if (TimeMgr* time = TimeMgr::Instance())
        if (time->IsKeyInRequestList(PauseKey::PausePanelOpen)) return;
    if (sr) {
        // Red tells the player that a release will not fire now; aiming itself still works.
        bool canFire = (cooltime && cooltime->isMyTurn) || InfinityModeMgr::IsInfinityMode();
        sr->material()->SetColor(canFire ? color : Color::red());
    }
    if (Input::GetPointerDown()) Press();
    if (Input::GetPointer() && !isCancle) Drag();
    if (Input::GetPointerUp() && !isCancle) Release();
}

void VirtualJoystickCtrl::AdaptSize() {
    // Set before the lookup, so a missing setting is reported once and not retried at each press.
    isSetSize = true;
    StageMgr* stage = StageMgr::Instance();
    PlanetStageGroup* group = stage ? stage->CurrentPlanetStage() : nullptr;
    Focus* focus = Focus::Instance();
    const PlanetSpawnPointSetting* setting =
        group && focus && focus->spawnPoint ? focus->spawnPoint->Find(group->cameraMode) : nullptr;
    if (!setting) {
        Log::Warning(
            "VirtualJoystickCtrl: no camera setting for the stage's camera mode; authored size kept");
        return;
    }
    SetJoystickSize(setting->cameraSize / kSizeOfDefaultCamera);
    if (InfinityModeMgr::IsInfinityMode()) SetJoystickSize(kInfinitySize);
}

void VirtualJoystickCtrl::Press() {
    // Sizing comes before the first Drag, which measures against radii taken from root's scale.
    if (!isSetSize) AdaptSize();
    isCancle = false;
    SetActiveLook(true);
    Vector3 p = Input::PointerWorldPosition();
    if (joystick) joystick->transform()->SetPosition({p.x, p.y, 0.f});
    RestKnob();
}

void VirtualJoystickCtrl::Drag() {
    if (!joystick) return;
    Transform* body = joystick->transform();
    Vector3 pw = Input::PointerWorldPosition();
    Vector2 p{pw.x, pw.y};
    Vector2 c{body->position().x, body->position().y};
    // With the pointer on the centre there is no direction to normalise or turn to, so the last
    // rotation and direction are kept and only the strength drops to 0.
    if (Mathf::Approximately(p.x, c.x) && Mathf::Approximately(p.y, c.y)) {
        magnitude = 0.f;
        return;
    }
    Vector2 d = p - c;
    _dirVector = d.normalized();
    float m = d.magnitude();
    body->SetRotation(std::atan2(-d.y, -d.x) * Mathf::Rad2Deg);
    float r0 = DeadZoneRadius();
    float r1 = FullRadius();
    bool active = true;
    // With R0 = 1 and R1 = 2, a distance of 0.5 gives 0, 1.5 gives 0.75 and 3 gives 1. Strength
    // does not grow from 0 at the dead zone's edge: just beyond it, it is already about 1 /
    // maxLength, here 0.5.
    if (m <= r0) {
        RestKnob();
        magnitude = 0.f;
        active = false;
    } else if (m >= r1) {
        // Beyond full strength the knob stops at the rim, local x -200 with maxLength 2, while the
        // finger moves on.
        if (joystickHandle) joystickHandle->SetLocalPosition({-kDeadZoneUnits * maxLength, 0.f, 0.f});
        magnitude = 1.f;
    } else {
        if (joystickHandle) joystickHandle->SetPosition({p.x, p.y, joystickHandle->position().z});
        magnitude = m / r1;
    }
    if (cooltime && cooltime->isMyTurn)
        if (GuidLine* guide = Guide()) {
            guide->SetActive(active);
            // The shot leaves opposite to the drag, hence the negated direction.
            if (active) guide->SetGuidLine((-d).normalized(), magnitude, GuideSkin());
        }
}

void VirtualJoystickCtrl::Release() {
    _dirVector = Vector2::zero();
    RestKnob();
    if (joystick) joystick->transform()->SetRotation(0.f);
    // Hidden without a turn test, because the turn may have changed since the line was shown.
    if (GuidLine* guide = Guide()) guide->SetActive(false);
    SetActiveLook(false);
}
