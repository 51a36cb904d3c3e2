// Focus: the camera framing of "Main" (one per scene, found through Singleton<Focus>). The lobby screens
// each have a fixed camera size and position the main camera glides to in 0.5 s of scaled time (default
// ease); the start of a stage or an endless run glides it to the play field of that run's CameraMode and
// moves the player's planet to its play point. `currentFocusState` is the framing now, `preFocusState` the
// one before it (the try-out returns there); `currentCameraMode` the framing of the current play.
//
// Created: both states Non, the camera at once at size 7, (0.1, -3.14); on the first frame of the
// first-run tutorial at size 2, (0, 0). Play is never left while the scene lives. Each lobby framing does
// nothing when already shown (MissileFocusAct always acts); a camera mode without a setting in
// `spawnPoint` frames size 5 and leaves the planet where it is. Units: world units. Main thread only.
#pragma once

#include "core/framework/Singleton.h"
#include "core/turn/CameraMode.h"

class PlanetSpawnPoint;

enum class FocusState {
    Missile = 0,
    Satellite = 1,
    Base = 2,
    Play = 3,
    Preview = 4,
    Store = 5,
    Equipment = 6,
    Non = 7
};

// One lobby framing: the camera's orthographic size and position (x, y; z stays -10).
struct FocusFrame {
    float size = 5.f;
    Vector2 position{0.f, 0.f};
};

class Focus : public Singleton<Focus> {
  public:
    static constexpr float kGlideTime = 0.5f;
    static constexpr float kPlayDelay = 0.5f;
    static constexpr float kFallbackPlaySize = 5.f;
    static constexpr FocusFrame kOpening{7.f, {0.1f, -3.14f}};
    static constexpr FocusFrame kTutorialOpening{2.f, {0.f, 0.f}};
    // The hangar: the player's planet above the hangar sheet (the endless one leaves room for the loadout
    // buttons around it).
    static constexpr FocusFrame kMissile{5.f, {0.f, -4.2f}};
    static constexpr FocusFrame kMissileInfinity{5.f, {0.f, -4.3f}};
    static constexpr FocusFrame kSatellite{2.f, {-4.5f, -2.5f}};
    static constexpr FocusFrame kBase{2.5f, {-4.f, -2.5f}};
    static constexpr FocusFrame kStore{2.5f, {-4.f, -8.5f}};
    static constexpr FocusFrame kEquipment{3.f, {-3.6f, -2.2f}};
    // The try-out range above the hangar sheet: the player's planet at its lower edge, the training
    // planet above it.
    static constexpr FocusFrame kPreview{5.5f, {0.f, -2.f}};

    Ref<PlanetSpawnPoint> spawnPoint;
    FocusState preFocusState = FocusState::Non;
    FocusState currentFocusState = FocusState::Non;
    Ref<Transform> planetTr;
    CameraMode currentCameraMode = CameraMode::Default;

    void Awake() override;
    void Start() override;

    void MissileFocus();
    void MissileFocusAct();
    void SatelliteFocus();
    void BaseFocus();
    void StoreFocus();
    void EquipmentFocus();
    void PreviewFocus();
    // Frames the play field of a stage (or an endless run) in the given framing.
    void PlayFocus_Default(CameraMode cameraMode);
    void PlayFocus_Infinity() {}
    // Back to the framing before the current one, through that framing's own operation.
    void GoToPreviousFocus();

  private:
    void Glide(FocusState state, FocusFrame frame);
};
