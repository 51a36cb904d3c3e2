#include "core/tutorial/Tutorial.h"

#include "core/anim/Animation_UI.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/RectTransform.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "lobby/skins/SkinEquipment.h"

namespace {
void Show(const Ref<GameObject>& go, bool state) {
    if (go) go->SetActive(state);
}

// The finger lives in the world; a UI target (whose world space is screen pixels) is met where the camera
// shows it.
Vector3 WorldPointOf(Transform* target) {
    Vector3 p = target->position();
    if (dynamic_cast<UI::RectTransform*>(target))
        if (Camera* camera = Camera::main()) return camera->ScreenToWorldPoint(p);
    return p;
}
}  // namespace

bool Tutorial::IsTutorialFirst() {
    return SecurePrefs::Default().GetBool("IsTutorialFirst", true);
}

void Tutorial::ClearTutorial() {
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetBool("IsTutorialFirst", false);
    prefs.Save();
}

void Tutorial::Awake() {
    if (!IsTutorialFirst()) return;
    Show(adsButton, false);
    if (CoolTime_UI* gauge = coolTime.get()) {
        gauge->CoolTimeFinishEvent.Add([this] { SetSlideFinger(startSlide); }, this);
        gauge->CoolTimeStartEvent.Add([this] { SetSlideFinger(false); }, this);
        gauge->CoolTimeFinishEvent.Add([this] { SetClickFinger(isUsePassiveStart || isRelayStart); }, this);
        gauge->CoolTimeStartEvent.Add([this] { SetClickFinger(false); }, this);
        gauge->CoolTimeFinishEvent.Add([this] { SetRelayIndicator(isRelayStart); }, this);
        gauge->CoolTimeFinishEvent.Add([this] { ExceptionCheck(); }, this);
        gauge->CoolTimeStartEvent.Add([this] { SetRelayIndicator(false); }, this);
    }
    for (const Ref<PassiveContentsButton_UI>* button : {&powerUp, &recovery, &fastCoolTime, &shield})
        if (PassiveContentsButton_UI* b = button->get()) b->SetDisalbe();
}

void Tutorial::Start() {
    if (IsTutorialFirst()) StartRoutine(Opening());
}

Routine Tutorial::Opening() {
    co_await NextFrame();
    Show(finger, false);
    Show(slideFinger, false);
    if (IsTutorialFirst()) StartTutorial();
}

void Tutorial::StartTutorial() {
    // The stage machine counts a wave's planets from the authored numbers and the spawner sends the ones
    // still due; set the due ones now (as a numbered stage is set when first read), or a wave with
    // planets to come could never be cleared.
    if (planetStageGroup) planetStageGroup->Init();
    if (StageMgr* stage = StageMgr::Instance()) stage->selectedStage = planetStageGroup;
    SkinEquipment* skins = nullptr;
    if (EquipmentMgr* hub = EquipmentMgr::Instance()) skins = hub->skinEquipment.get();
    bool equipped = false;
    if (skins) {
        for (const Ref<MissileSlot>& slot : skins->skinSlotList) {
            if (slot && slot->upgradeMissileInfo && slot->upgradeMissileInfo->fileName == selectPlanet) {
                skins->Equip(slot->upgradeMissileInfo);
                equipped = true;
                break;
            }
        }
    }
    // A catalogue without the tutorial skin still plays the tutorial, in the planet's current skin.
    if (!equipped) Log::Warning("Tutorial: no skin slot holds \"" + selectPlanet + "\"; playing without it");
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetInt("MeteorButton", 1);
    prefs.Save();
    if (Animation_UI* anim = uiAnim.get()) anim->AllHideAndStart();
}

void Tutorial::RelayStart() {
    startSlide = false;
    isRelayStart = true;
    if (joyStick) joyStick->SetIsRunning(false);
}

void Tutorial::RelayCancle() {
    SetClickFinger(false);
    startSlide = true;
    SetSlideFinger(true);
    Show(relayIndicator, false);
    isRelayStart = false;
    if (joyStick) joyStick->isRunning = true;
}

void Tutorial::SetClickFinger(bool state) {
    if (passivePanel && passivePanel->IsOpen())
        MoveDestroyButton();
    else
        MovePassiveBuyButton();
    if (isRelayStart && relayTr) PointAt(relayTr.get());
    Show(finger, state);
}

void Tutorial::SetSlideFinger(bool state) {
    if (!isUsePassiveStart) Show(slideFinger, state);
}

void Tutorial::SetPassiveState(bool state) {
    if (state) {
        if (joyStick) joyStick->SetIsRunning(false);
        isUsePassiveStart = true;
        return;
    }
    if (joyStick) joyStick->isRunning = true;
    isUsePassiveStart = false;
    SetSlideFinger(true);
    SetClickFinger(false);
}

void Tutorial::SetRelayIndicator(bool state) {
    Show(relayIndicator, state);
}

void Tutorial::PointAt(Transform* target) {
    Vector3 p = WorldPointOf(target);
    MoveCursor(p.x, p.y);
    fingerTarget_ = target;
}

void Tutorial::LateUpdate() {
    if (!fingerTarget_ || !finger || !finger->activeInHierarchy()) return;
    PointAt(fingerTarget_.get());
}

void Tutorial::MoveCursor(float x, float y) {
    fingerTarget_ = nullptr;
    if (!finger) return;
    Transform* t = finger->transform();
    Vector3 p = t->position();
    Vector3 at{x, y, p.z};
    // A finger drawn on the canvas (over the panels it points into) sits where the camera shows the point.
    if (dynamic_cast<UI::RectTransform*>(t))
        if (Camera* camera = Camera::main()) at = camera->WorldToScreenPoint({x, y, 0.f});
    t->SetPosition({at.x, at.y, p.z});
}

void Tutorial::MovePassiveBuyButton() {
    if (passiveBuyButton) PointAt(passiveBuyButton.get());
}

void Tutorial::MoveDestroyButton() {
    // The fixed point lies off this game's view; a scene that marks the open panel's item points there.
    if (detroyPassiveButton) {
        PointAt(detroyPassiveButton.get());
        return;
    }
    MoveCursor(-5.22f, 3.22f);
}

void Tutorial::MoveAbilitySelectButton() {
    MoveCursor(0.f, -0.9f);
}

void Tutorial::ExceptionCheck() {
    if (isRelayStart && joyStick) joyStick->SetIsRunning(false);
}

bool Tutorial::EnemyCrticalShot() const {
    if (!isCriticalStart || !relay || relay->RemainRelay() != 2) return false;
    StageMgr* stage = StageMgr::Instance();
    return stage && stage->totalKiilNum > 0;
}
