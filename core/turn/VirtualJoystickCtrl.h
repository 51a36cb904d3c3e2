// VirtualJoystickCtrl: the floating joystick of the play field (one per "Main" scene, referenced by its
// users). Where the pointer goes down the joystick body appears; dragging measures the pointer against the
// body's centre: inside the dead zone (R0 = 100 × root's local x scale, world units) the strength is 0,
// from R0 to the full radius R1 = maxLength × R0 it is distance / R1, beyond R1 it is 1. The body turns
// to point against the drag; during the player's turn the guide line follows. A release zeroes DirVector
// but keeps Magnitude until CannonAim consumes it in the same frame.
//
// Input is taken from 1 s (scaled) after a stage or endless start until the end of play, again at once on
// a continue, and never while the pause panel is open; CancleTouch makes the rest of a touch inert. The
// body is sized once per scene, on the first press, to the camera of the stage's framing (size / 5; × 1.6
// more in the endless mode); a framing without a camera setting keeps the authored size.
// Subscriptions are made on activation and removed on deactivation. Runs in Update, before the aim
// routine of the same frame. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class CoolTime_UI;
class SpriteRenderer;

class VirtualJoystickCtrl : public Component {
  public:
    static constexpr float kDeadZoneUnits = 100.f;  // body units of the dead-zone radius
    static constexpr float kStartDelay = 1.f;
    static constexpr float kInfinitySize = 1.6f;
    static constexpr float kSizeOfDefaultCamera = 5.f;

    Ref<Transform> root;
    Color color = Color::white();
    float maxLength = 2.f;
    bool isRunning = false;
    Ref<CoolTime_UI> cooltime;
    Ref<GameObject> joystick;
    Ref<Transform> joystickHandle;
    Ref<SpriteRenderer> sr;
    bool isCancle = false;
    bool isSetSize = false;

    float Magnitude() const { return magnitude; }
    void SetMagnitude(float m) { magnitude = m; }
    Vector2 DirVector() const { return _dirVector; }
    void SetDirVector(Vector2 v) { _dirVector = v; }
    // The body's "Active" look: shown while a touch is live.
    bool IsActiveLook() const { return activeLook_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetIsRunning(bool running);
    void SetIsRunningDelay(bool running, float delay);
    void SetJoystickSize(float size);
    void CancleTouch();
    // Dead-zone and full radii in world units.
    float DeadZoneRadius() const;
    float FullRadius() const { return maxLength * DeadZoneRadius(); }

  private:
    Routine RunningDelay(bool running, float delay);
    void AdaptSize();
    void Press();
    void Drag();
    void Release();
    void RestKnob();
    void SetActiveLook(bool active);

    float magnitude = 0.f;
    Vector2 _dirVector{};
    bool activeLook_ = false;
    std::vector<ScopedConnection> connections_;
};
