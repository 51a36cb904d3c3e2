// CannonAim: the player's aim control (one per "Main" scene, found through Singleton<CannonAim>): it turns
// the player's planet to the joystick and fires every mounted shooter. `shooters` lists every mounted
// player shooter in mounting order; the mounts append and remove them.
//
// Stage aim (a routine resumed once per frame after Update, so it sees the joystick's step of the same
// frame): while the joystick runs and a live touch has strength, the planet turns so that its up axis
// points against the drag; a release with strength during the player's turn raises ShootEvent, calls
// Shoot(strength) on every shooter, consumes the strength and ends the turn. Endless fire: at the end of
// every frame while the joystick runs, Shoot(1) on every shooter (their reloads decide what leaves).
// The stage start and each continue start the stage aim, the endless start the endless fire; these
// subscriptions are made on activation and removed on deactivation. Main thread only.
#pragma once

#include <vector>

#include "core/framework/Singleton.h"

class CoolTime_UI;
class Move;
class Shooter;
class VirtualJoystickCtrl;

class CannonAim : public Singleton<CannonAim> {
  public:
    static constexpr float kPlanetTurn = 270.f;  // degrees added to the joystick body's rotation

    Ref<Move> move;
    Event<> ShootEvent;
    Ref<CoolTime_UI> coolTime;
    Ref<VirtualJoystickCtrl> joystickCtrl;
    Vector2 startMousePos{};
    Vector2 currentMousePos{};
    Ref<Transform> planet;
    std::vector<Ref<Shooter>> shooters;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine StageAim();
    Routine EndlessFire();
    void StartStageAim();
    void ShootAll(float dragPower);
    bool JoystickRunning() const;
    std::vector<ScopedConnection> connections_;
};
