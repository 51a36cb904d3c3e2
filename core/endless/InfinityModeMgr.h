// InfinityModeMgr: the lobby's switch between numbered stages and the endless mode (one per scene, found
// through Singleton<InfinityModeMgr>). `isInfinityMode` starts false with every scene and keeps its value
// through a run. IsInfinityMode() (the class-level one) answers false when the scene has no switch.
//
// SetInfinityMode(on): sets the flag, tweens the camera background (black for endless, the current world's
// colour for stages) over WorldMgr.backgroundColorChangeTime, empties the four loadouts (the switch to
// endless gives the main mount its first main shooter back), raises InfinityModeAct or DefaultModeAct,
// presses the hangar tab `button`, frames the hangar (Focus.MissileFocusAct) and shows or hides the endless
// loadout selector. The lobby button's click is refused while the hangar try-out runs.
//
// InfinityModeButton: the lobby's endless-mode button: shown from the second world on, with an exclamation
// mark until its first click (stored "InfinityModeButtonIsClicked", written without an explicit save).
// Main thread only.
#pragma once

#include "core/framework/Singleton.h"

class CategoryButton2;
class CategoryButtonGroup2;
class EquipmentSelect_Infinity;
class ShooterEquipmentMgr;

class InfinityModeMgr : public Singleton<InfinityModeMgr> {
  public:
    Color originColor = Color::black();
    bool isInfinityMode = false;
    Event<> InfinityModeAct;
    Event<> DefaultModeAct;
    Ref<Transform> myPlanet;
    Ref<CategoryButtonGroup2> buttonGroup;
    Ref<CategoryButton2> button;
    Ref<ShooterEquipmentMgr> shooterMgr_1;
    Ref<ShooterEquipmentMgr> shooterMgr_2;
    Ref<ShooterEquipmentMgr> shooterMgr_3;
    Ref<ShooterEquipmentMgr> shooterMgr_4;
    Ref<EquipmentSelect_Infinity> select_Infinity;

    // The scene's switch, or false without one.
    static bool IsInfinityMode();
    void InfinityModeButtonClick();
    void SetInfinityMode(bool infinityMode);
    void RemoveEquipments(bool defaultEquipemnt);
};

class InfinityModeButton : public Component {
  public:
    static constexpr const char* kClickedKey = "InfinityModeButtonIsClicked";

    Ref<GameObject> exclamationMark;

    void Start() override;
    static bool IsClicked();
    // The button's click.
    void OnPointerClick();
};
