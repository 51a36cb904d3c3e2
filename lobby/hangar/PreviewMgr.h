// PreviewMgr: the hangar try-out of a shooter (one per "Main" scene, found through Singleton<PreviewMgr>).
// `isPreview` is true from StartPreview until EndPreview and is read across the game (try-out timings,
// enemy missiles of solidity 1, planets that never die); it is false in play.
//
// StartPreview(info): stops this object's routines and removes every named pool whose object lies under
// `poolParent`, hides the stage progress and the endless button, shows the back-button group (the play
// button slides out, the camera frames the try-out) and sets isPreview; again while a try-out runs it
// starts over. EndPreview(): nothing unless isPreview; otherwise "SlideClose" at volume 1, the try-out
// planet and the same pools go, the lobby's progress, play and endless buttons come back, the camera
// returns, the back-button group hides and isPreview clears. Both start buttons call EndPreview before
// play starts.
//
// Mounting the tried shooter, the training planes and planet, and restoring the loadout afterwards join
// this class with the hangar. Main thread only.
#pragma once

#include <memory>

#include "core/catalogue/ShooterInfo.h"
#include "core/framework/Singleton.h"

class Animation_UI;

class PreviewMgr : public Singleton<PreviewMgr> {
  public:
    Ref<Animation_UI> uiAnimation;
    Ref<GameObject> poolParent;
    Ref<GameObject> previewButtonGroup;
    Ref<GameObject> currentPreviewPlanet;
    bool isPreview = false;

    void StartPreview(std::shared_ptr<ShooterInfo> info);
    void EndPreview();
    void AppearBackPreviewButton();
    void BackPreviewButtonIdleAnim();

  private:
    void RemovePreviewPools();
};
