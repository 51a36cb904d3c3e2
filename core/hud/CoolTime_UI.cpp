/*
 * Runs the turn countdown and draws it as a row of segments. The start button leads to
 * StartCoolTime, whose routine calls Tick at the end of each frame; Tick lowers remainCoolTime,
 * passes the elapsed share to SetGauageImage and, at zero, either begins the player's turn or
 * skips it. While isMyTurn or isStop is set the routine keeps looping without ticking, so clearing
 * the flag is enough to resume. The segments hold no timing of their own beyond the short fill
 * tween they are told to play.
 */
#include "core/hud/CoolTime_UI.h"

#include <algorithm>

#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/TimeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "core/turn/Move.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "weapons/base/Shooter.h"
#include "world/planet/PlayContext.h"

// --- CoolTimeImage_UI --------------------------------------------------------------------------------------

void CoolTimeImage_UI::Awake() {
    if (!image) image = GetComponent<UI::Image>();
}

void CoolTimeImage_UI::InitImage() {
    if (image) image->color = Color::clear();
}

void CoolTimeImage_UI::Show(int num, float fill) {
    if (!image) return;
    image->fillAmount = fill;
    image->color = Color::white();
    // A number without a sprite keeps the current picture; fill and colour are still applied.
    if (num >= 0 && num < static_cast<int>(sprites.size())) image->sprite = sprites[static_cast<size_t>(num)];
}

void CoolTimeImage_UI::SetImage(int num) {
    if (num == 2) return;
    Show(num, 1.f);
}

void CoolTimeImage_UI::SetImage(int num, float time) {
    if (num == 2) {
        InitImage();
        return;
    }
    Show(num, 0.f);
    if (image) UI::DOFillAmount(image.get(), 1.f, time)->SetEase(Ease::Linear);
}

void CoolTimeImage_UI::SetFullGauage() {
    if (image) image->color = color;
}

// --- CoolTime_UI -------------------------------------------------------------------------------------------

void CoolTime_UI::Awake() {
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        Listen(buttons->OnStartButtonClickEvent, [this] { StartCoolTime(); });
    if (StageMgr* stage = StageMgr::Instance()) {
        // Releasing MyTurn here keeps a stage that ends during the player's turn from staying
        // paused by that key.
        Listen(stage->StageClearEvent, [this] {
            isStop = true;
            if (TimeMgr* time = TimeMgr::Instance()) time->Play(PauseKey::MyTurn);
        });
        Listen(stage->StageContinuEvent, [this] {
            Reset();
            isStop = false;
            remainCoolTime = coolTime;
        });
    }
}

// Call once per stage start: the cut is written back into coolTime, so another call would shorten
// it again and add a second routine draining the same remainCoolTime.
void CoolTime_UI::StartCoolTime() {
    coolTime = GetApplyPlantTurnTime(coolTime);
    StartRoutine(_StartCoolTime());
}

float CoolTime_UI::GetApplyPlantTurnTime(float turnTime) const {
    float cut = coolTime * PlayContext::PlantBonus(&PlantStat::turnCoolTime, [](PlantType) { return true; });
    // With coolTime 5 and a bonus of 0.2 the cut is 1 and the turn lasts 4 s; a bonus of 0.95
    // would leave 0.25 s, so the floor of 0.5 s applies.
    return std::max(turnTime - cut, coolTime * kMinTurnTimeRatio);
}

float CoolTime_UI::GetFastTurnTimeOfAbility() {
    return PlayContext::HeldAbilityValue(AbilityFileName::FastTurnTime).value_or(0.f) + 1.f;
}

Routine CoolTime_UI::_StartCoolTime() {
    co_await WaitForSeconds(kStartDelay);
    remainCoolTime = coolTime;
    // Ends with the gauge's object (its routines stop with it).
    for (;;) {
        co_await WaitForEndOfFrame();
        if (!isStop && !isMyTurn) Tick();
    }
}

void CoolTime_UI::Tick() {
    float speed = PlayContext::PassiveBoosterCoolTime() * (move ? move->MoveTurnTime() : 1.f) *
                  GetFastTurnTimeOfAbility();
    remainCoolTime -= Time::deltaTime() * speed;
    // Adding animTime moves the picture ahead by the length of one fill tween, so the gauge is
    // complete just before the time runs out: with coolTime 5 and animTime 0.1 the ratio reaches 1
    // when 0.1 s remain.
    SetGauageImage(coolTime > 0.f ? (coolTime - remainCoolTime + animTime) / coolTime : 1.f);
    if (remainCoolTime > 0.f) return;
    if (AnyShooterLoaded())
        BeginMyTurn();
    else
        FinishMyTurn();
    // Refilled in both cases; after BeginMyTurn the full value waits until isMyTurn is cleared.
    // Any overshoot below zero is dropped.
    remainCoolTime = coolTime;
}

bool CoolTime_UI::AnyShooterLoaded() const {
    if (!aim) return false;
    return std::any_of(aim->shooters.begin(), aim->shooters.end(),
                       [](const Ref<Shooter>& s) { return s && !s->IsReload(); });
}

void CoolTime_UI::BeginMyTurn() {
    // Raised before isMyTurn is set, so listeners still read it as false.
    if (CoolTimeFinishEvent.Count() > 0) CoolTimeFinishEvent.Raise();
    isMyTurn = true;
    ++coolTimeNum;
    if (!InfinityModeMgr::IsInfinityMode())
        if (ShooterAudioMgr* sound = ShooterAudioMgr::Instance()) sound->Play("MainCoolTimeFull", 0.65f);
    if (myTurnPanel) myTurnPanel->SetActive(true);
    if (TimeMgr* time = TimeMgr::Instance()) time->Pause(PauseKey::MyTurn);
}

CoolTimeImage_UI* CoolTime_UI::Segment(int index) const {
    return coolTimeImages[static_cast<size_t>(index)].get();
}

// Redraws only when the segment index changes, because drawing each frame would restart the fill
// tweens. With 10 segments and a ratio of 0.52 the index is 5: segments 0 to 4 are filled at once,
// 5 fills with sprite 0 and 6 with sprite 1.
void CoolTime_UI::SetGauageImage(float ratio) {
    if (isMyTurn) return;
    int n = CooltimeImageNum();
    // The index reached the end on the previous call, so all segments take their full colour and
    // the counters start over.
    if (currentImageNum == n) {
        previousImageNum = currentImageNum = 0;
        isFirst = false;
        for (auto& segment : coolTimeImages)
            if (segment) segment->SetFullGauage();
    }
    previousImageNum = currentImageNum;
    currentImageNum = static_cast<int>(static_cast<float>(n) * ratio);
    // isFirst is false until a round's first drawing, which lets index 0 be drawn although it
    // equals the reset previous index.
    if ((currentImageNum == previousImageNum && isFirst) || currentImageNum >= n) return;
    // A ratio below zero (a gauge whose time grew) draws from the first segment.
    int current = std::max(currentImageNum, 0);
    for (int i = 0; i < current; ++i)
        if (CoolTimeImage_UI* s = Segment(i)) s->SetImage(0);
    if (CoolTimeImage_UI* s = Segment(current)) s->SetImage(0, animTime);
    if (current + 1 < n)
        if (CoolTimeImage_UI* s = Segment(current + 1)) s->SetImage(1, animTime);
    isFirst = true;
}

void CoolTime_UI::ClearSegments() {
    for (auto& segment : coolTimeImages)
        if (segment) segment->InitImage();
}

void CoolTime_UI::FinishMyTurn() {
    previousImageNum = currentImageNum = 0;
    isFirst = false;
    ClearSegments();
    if (TimeMgr* time = TimeMgr::Instance()) time->Play(PauseKey::MyTurn);
    if (myTurnPanel) myTurnPanel->SetActive(false);
    isMyTurn = false;
    // Raised last, so listeners find the turn over, the panel hidden and the MyTurn key released.
    if (CoolTimeStartEvent.Count() > 0) CoolTimeStartEvent.Raise();
}

void CoolTime_UI::Reset() {
    ClearSegments();
}
