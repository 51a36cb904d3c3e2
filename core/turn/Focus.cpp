/*
 * Framing requests become tweens of the main camera's size and position, with a two-step state
 * history kept alongside. Lobby requests pass a guard against repeats and then share Glide; play
 * has its own path because it also moves the planet and waits before gliding. The states change
 * even when there is no main camera, so they record what was asked for, not what the camera has
 * reached.
 */
#include "core/turn/Focus.h"

#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace {
constexpr float kCameraZ = -10.f;

void Place(Camera* camera, FocusFrame frame) {
    camera->orthographicSize = frame.size;
    camera->transform()->SetPosition({frame.position.x, frame.position.y, kCameraZ});
}

Tween* SizeTween(Camera* camera, float size, float duration) {
    return Tween::To<float>(
        camera, [camera] { return camera->orthographicSize; },
        [camera](float s) { camera->orthographicSize = s; }, size, duration);
}
}  // namespace

void Focus::Awake() {
    preFocusState = currentFocusState = FocusState::Non;
    if (Camera* camera = Camera::main()) Place(camera, kOpening);
}

// Runs after Awake and so replaces the opening frame placed there. Both states stay Non, so the
// first framing request passes its repeat guard.
void Focus::Start() {
    if (Tutorial::IsTutorialFirst())
        if (Camera* camera = Camera::main()) Place(camera, kTutorialOpening);
}

void Focus::Glide(FocusState state, FocusFrame frame) {
    // The old state must be saved before it is overwritten, or GoToPreviousFocus would have
    // nowhere to return to.
    preFocusState = currentFocusState;
    currentFocusState = state;
    Camera* camera = Camera::main();
    if (!camera) return;
    SizeTween(camera, frame.size, kGlideTime);
    DOMove(camera->transform(), {frame.position.x, frame.position.y, kCameraZ}, kGlideTime);
}

void Focus::MissileFocus() {
    if (Tutorial::IsTutorialFirst() || currentFocusState == FocusState::Missile) return;
    MissileFocusAct();
}

// Without the guards of MissileFocus this also acts during the tutorial. Called while already in
// Missile, it sets both states to Missile, and GoToPreviousFocus then does nothing.
void Focus::MissileFocusAct() {
    Glide(FocusState::Missile, InfinityModeMgr::IsInfinityMode() ? kMissileInfinity : kMissile);
}

void Focus::SatelliteFocus() {
    if (currentFocusState != FocusState::Satellite) Glide(FocusState::Satellite, kSatellite);
}

void Focus::BaseFocus() {
    if (currentFocusState != FocusState::Base) Glide(FocusState::Base, kBase);
}

void Focus::StoreFocus() {
    if (currentFocusState != FocusState::Store) Glide(FocusState::Store, kStore);
}

void Focus::EquipmentFocus() {
    if (Tutorial::IsTutorialFirst() || currentFocusState == FocusState::Equipment) return;
    Glide(FocusState::Equipment, kEquipment);
}

void Focus::PreviewFocus() {
    if (currentFocusState == FocusState::Preview) return;
    // Placed after the repeat guard, so the sound plays only when the framing changes.
    if (ShooterAudioMgr* sound = ShooterAudioMgr::Instance()) sound->Play("SlideOpen", 1.f);
    Glide(FocusState::Preview, kPreview);
}

void Focus::PlayFocus_Default(CameraMode cameraMode) {
    if (currentFocusState == FocusState::Play) return;
    currentCameraMode = cameraMode;
    preFocusState = currentFocusState;
    currentFocusState = FocusState::Play;
    float size = kFallbackPlaySize;
    const PlanetSpawnPointSetting* setting = spawnPoint ? spawnPoint->Find(cameraMode) : nullptr;
    if (setting) {
        size = setting->cameraSize;
        if (planetTr) {
            Vector2 point = spawnPoint->GetMyPlanetPoint(cameraMode);
            // The root is moved so that everything in the planet's hierarchy travels together; its
            // z is kept.
            Transform* planet = planetTr->root();
            DOMove(planet, {point.x, point.y, planet->position().z}, kGlideTime)->SetDelay(kPlayDelay);
        }
    }
    Camera* camera = Camera::main();
    if (!camera) return;
    // Size and position share delay, duration and ease so that zoom and pan stay in step. Both end
    // 0.5 + 0.5 = 1 s after the call.
    SizeTween(camera, size, kGlideTime)->SetEase(Ease::Linear)->SetDelay(kPlayDelay);
    DOMove(camera->transform(), {0.f, 0.f, kCameraZ}, kGlideTime)
        ->SetEase(Ease::Linear)
        ->SetDelay(kPlayDelay);
}

// Going back is itself a focus change, so the two states swap: from Equipment to Preview, this
// call returns to Equipment and leaves Preview as the previous one. The target's own guards still
// apply, so Missile and Equipment are refused during the tutorial. Play, Store and Non have no way
// back.
void Focus::GoToPreviousFocus() {
    switch (preFocusState) {
        case FocusState::Missile:
            MissileFocus();
            break;
        case FocusState::Satellite:
            SatelliteFocus();
            break;
        case FocusState::Base:
            BaseFocus();
            break;
        case FocusState::Preview:
            PreviewFocus();
            break;
        case FocusState::Equipment:
            EquipmentFocus();
            break;
        case FocusState::Play:
        case FocusState::Store:
        case FocusState::Non:
            break;
    }
}
