// Tutorial: the first-run tutorial of "Main" (one per scene, found through Singleton<Tutorial>).
//
// IsTutorialFirst() is the stored flag "IsTutorialFirst" (default true on a fresh install) and is read
// across the game, with or without a Tutorial in the scene; ClearTutorial() stores it false and saves.
// While it is true every stage is played in `tutorialWorld`, and the tutorial's own stage
// `planetStageGroup` is the one the start plays.
//
// The guided run: a drag hint (`slideFinger`) at each turn, then, once the ability panel has opened, the
// relay hint (`isRelayStart`, the finger at `relayTr`), and after the player's planet falls the passive hint
// (`isUsePassiveStart`, the finger at the passive buy button). The hooks are installed at creation only
// while the tutorial is pending; the opening routine starts the tutorial stage one frame after the scene
// starts. Every referenced object is optional: a missing one is skipped. Positions are world units; a UI
// target (`relayTr`, `passiveBuyButton`, `detroyPassiveButton`) is met where the camera shows it. The
// finger points at `detroyPassiveButton` inside the open passive panel, at (-5.22, 3.22) without one; a
// finger sent to a target follows it while it moves (MoveCursor to a point ends that).
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/framework/Singleton.h"
#include "core/stage/PlanetStageGroup.h"
#include "core/stage/StageWorld.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Animation_UI;
class CoolTime_UI;
class PassiveButton_UI;
class PassiveContentsButton_UI;
class RelayGroup_UI;
class Transform;
class VirtualJoystickCtrl;

class Tutorial : public Singleton<Tutorial> {
  public:
    Ref<GameObject> adsButton;
    Ref<GameObject> relayIndicator;
    Ref<PassiveButton_UI> passivePanel;
    Ref<PassiveContentsButton_UI> powerUp;
    Ref<PassiveContentsButton_UI> recovery;
    Ref<PassiveContentsButton_UI> fastCoolTime;
    Ref<PassiveContentsButton_UI> shield;
    Ref<Transform> passiveBuyButton;
    Ref<Transform> detroyPassiveButton;
    Ref<Transform> relayTr;
    Ref<Animation_UI> uiAnim;
    Ref<RelayGroup_UI> relay;
    Ref<CoolTime_UI> coolTime;
    Ref<VirtualJoystickCtrl> joyStick;
    bool isUsePassiveStart = false;
    bool isRelayStart = false;
    bool isCriticalStart = false;
    Ref<GameObject> slideFinger;
    Ref<GameObject> finger;
    int diePlanetNum = 0;
    StageWorld tutorialWorld;
    std::shared_ptr<PlanetStageGroup> planetStageGroup;
    std::string selectPlanet = "Skin_8";
    bool startSlide = true;

    static bool IsTutorialFirst();
    static void ClearTutorial();
    void StartTutorial();
    void RelayStart();
    void RelayCancle();
    void SetClickFinger(bool state);
    void SetSlideFinger(bool state);
    void SetPassiveState(bool state);
    void SetRelayIndicator(bool state);
    void MoveCursor(float x, float y);
    void MovePassiveBuyButton();
    void MoveDestroyButton();
    void MoveAbilitySelectButton();
    void ExceptionCheck();
    bool EnemyCrticalShot() const;

  protected:
    void Awake() override;
    void Start() override;
    // The finger stays on a target that moves (a panel sliding in) while it shows.
    void LateUpdate() override;

  private:
    Routine Opening();
    void PointAt(Transform* target);

    Ref<Transform> fingerTarget_;
};
