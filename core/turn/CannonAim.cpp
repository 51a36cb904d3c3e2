/*
 * Events from the start buttons and from StageMgr launch one of two endless routines, which poll
 * the joystick and fire the mounted shooters. Stage aim spends one drag per turn, while endless
 * fire ignores the drag strength. Both loops idle while the joystick is stopped instead of ending,
 * so they resume when it runs again.
 */
#include "core/turn/CannonAim.h"

#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/input/Input.h"
#include "weapons/base/Shooter.h"

void CannonAim::OnEnable() {
    connections_.clear();
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) {
        connections_.emplace_back(Listen(buttons->OnStartButtonClickEvent, [this] { StartStageAim(); }));
        connections_.emplace_back(
            Listen(buttons->OnInfinityModeStartButtonClickEvent, [this] { StartRoutine(EndlessFire()); }));
    }
    if (StageMgr* stage = StageMgr::Instance())
        connections_.emplace_back(Listen(stage->StageContinuEvent, [this] { StartStageAim(); }));
}

void CannonAim::OnDisable() {
    connections_.clear();
}

void CannonAim::StartStageAim() {
    StartRoutine(StageAim());
}

bool CannonAim::JoystickRunning() const {
    return joystickCtrl && joystickCtrl->isRunning;
}

void CannonAim::ShootAll(float dragPower) {
    // A shot may mount or drop shooters; fire the ones mounted now.
    std::vector<Ref<Shooter>> mounted = shooters;
    for (const Ref<Shooter>& shooter : mounted)
        if (shooter) shooter->Shoot(dragPower);
}

Routine CannonAim::StageAim() {
    for (;;) {
        co_await NextFrame();
        if (!JoystickRunning()) continue;
        VirtualJoystickCtrl& joystick = *joystickCtrl;
        if (joystick.isCancle || joystick.Magnitude() <= 0.f) continue;
        // The body's rotation already points against the drag, and 270 more brings the planet's up
        // axis onto it: a drag straight down gives 90 + 270 = 360, so up stays up.
        if (Input::GetPointer() && planet && joystick.joystick)
            planet->SetRotation(joystick.joystick->transform()->rotation() + kPlanetTurn);
        if (Input::GetPointerUp() && coolTime && coolTime->isMyTurn) {
            if (ShootEvent.Count() > 0) ShootEvent.Raise();
            ShootAll(joystick.Magnitude());
            // Must follow ShootAll, which reads the strength. At zero, a further StageAim loop
            // resumed in the same frame stops at the strength test and cannot fire again.
            joystick.SetMagnitude(0.f);
            coolTime->FinishMyTurn();
        }
    }
}

Routine CannonAim::EndlessFire() {
    for (;;) {
        co_await WaitForEndOfFrame();
        if (JoystickRunning()) ShootAll(1.f);
    }
}
