// PreviewMgr: the hangar try-out of a shooter (one per "Main" scene, found through Singleton<PreviewMgr>),
// with PreviewButton (a hangar card's try-out button) and BackPreviewButton (the button that ends it).
// `isPreview` is true from StartPreview until EndPreview and is read across the game (try-out timings,
// enemy missiles of solidity 1, planets that never die); it is false in play.
//
// StartPreview(info): the first start remembers the lobby loadout (equipmentMgr.GetSettingEquipments) and
// hides the satellites and base plants; a switch to another shooter keeps that first loadout. Then the
// previous try-out's routines, training planet and pools go, isPreview is set, the stage spawner's
// try-out planes start (a routine of this object), the training planet is made from `previewPref`, turned
// upside down, armed with its own turret loadout and put at `previewTr`; effect sounds stop, the stage
// progress and the endless button slide away, the planet is cleared to the default main shooter and
// `info` mounted (a pair shooter on both mounts of its pair), the back button shows and the firing starts.
// Firing (scaled time): the aim's shooters, less the main one when the tried shooter is not a main
// shooter, are initialised; 0.5 s later every one fires with strength 0.7, then again after the largest
// previewCoolTime plus 0.5 s, for as long as the try-out runs.
//
// Pools: while a try-out runs, every pool the scene makes is made under `poolParent` (made on first use
// when the scene set none), so the try-out's pools are told apart from the lobby's. EndPreview (nothing
// unless isPreview): "SlideClose", the reload display cleared, the routines stopped, then everything out
// of every pool recalled into it (deactivated, back under its pool, free again), and only then the
// training planet and the try-out's pools destroyed, so nothing in flight keeps a pool that is gone. The
// satellites and plants show again, isPreview clears, the planet is cleared and the remembered loadout
// mounted again through the equipment hub on loadout 0 (which stores it as the stage loadout); the
// progress, play and endless buttons come back, the camera returns, the back button hides. Every entry
// into play ends the try-out first.
//
// PreviewButton: a tap tries the slot's levelled item, for a "Shooter" slot outside the endless mode;
// pressing tints the button image `pressColor`, releasing restores its first colour; on a card of another
// kind (a skin) it hides itself when it first shows. BackPreviewButton: a
// tap ends the try-out; when it wakes it starts the back button's idle nudge. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/ShooterInfo.h"
#include "core/framework/Singleton.h"
#include "engine/core/Resources.h"
#include "engine/ui/EventSystem.h"

class Animation_UI;
class CannonAim;
class MissileSlot;
class Reloading_UI;
class ShooterEquipmentMgr;
namespace UI {
class Image;
}

class PreviewMgr : public Singleton<PreviewMgr> {
  public:
    static constexpr float kFirstVolleyWait = 0.5f;
    static constexpr float kVolleyPause = 0.5f;
    static constexpr float kDragStrength = 0.7f;

    Ref<Reloading_UI> reloading;
    Ref<CannonAim> aim;
    Ref<ShooterEquipmentMgr> equipmentMgr;
    Ref<Animation_UI> uiAnimation;
    Ref<GameObject> poolParent;
    Ref<GameObject> satelliteGroup;
    Ref<GameObject> baseGroup;
    Ref<GameObject> previewButtonGroup;
    std::vector<std::shared_ptr<ShooterInfo>> previousShooterInfoes;
    bool isPreview = false;
    Ref<GameObject> currentPreviewPlanet;
    Template previewPref;
    Ref<Transform> previewTr;

    void StartPreview(std::shared_ptr<ShooterInfo> info);
    void EndPreview();
    void AppearBackPreviewButton();
    void DisappearBackPreviewButton();
    void BackPreviewButtonIdleAnim();
    void DestroyPreviewPool();

  private:
    Routine Firing();
    void MakeTrainingPlanet();
    void PoolsHere(bool here);
    static void RecallInFlight();

    Ref<Transform> lobbyPoolsParent_;
    bool poolsHere_ = false;
};

class PreviewButton : public Component,
                      public UI::IPointerDownHandler,
                      public UI::IPointerUpHandler,
                      public UI::IPointerClickHandler {
  public:
    Ref<MissileSlot> mSlot;
    Color pressColor = Color::white();
    Color originColor = Color::white();
    Ref<UI::Image> image;

    void Awake() override;
    void Start() override;
    void OnPointerDown(UI::PointerEventData& e) override;
    void OnPointerUp(UI::PointerEventData& e) override;
    void OnPointerClick(UI::PointerEventData& e) override;

  private:
    bool IsShooterSlot() const;
};

class BackPreviewButton : public Component, public UI::IPointerClickHandler {
  public:
    void Awake() override;
    void OnPointerClick(UI::PointerEventData& e) override;
};
