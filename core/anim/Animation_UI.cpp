/*
 * Moves the lobby's panels between the resting places in kSlides by short tweens built in Slide,
 * which skips an element that is not set. Small methods move one element; the composite ones
 * combine them for a mode switch, the store and the start of play. Start subscribes to the mode
 * and endless-start events, then slides the lobby in. CloseSettings and CloseSettings_Infinity
 * fade and slide the lobby out, while AllHideAndStart and InfinityModeStart deactivate it at once
 * and then call the start handler. Nothing here reactivates a lobby element afterwards.
 */
#include "core/anim/Animation_UI.h"

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/Focus.h"
#include "core/tutorial/Tutorial.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {
// The choice must match the coordinate noted beside the element's kSlides entry: the same number
// can land elsewhere when a local position is read as an anchored one.
enum class Axis { LocalX, LocalY, AnchoredX, AnchoredY };

// Returns the tween so that callers can add a delay or a callback, or null when the element is not
// set, which they must check.
Tween* Slide(const Ref<UI::RectTransform>& rt, Axis axis, float to,
             float duration = Animation_UI::kSlideTime) {
    if (!rt) return nullptr;
    switch (axis) {
        case Axis::LocalX:
            return DOLocalMoveX(rt.get(), to, duration);
        case Axis::LocalY:
            return DOLocalMoveY(rt.get(), to, duration);
        case Axis::AnchoredX:
            return UI::DOAnchorPosX(rt.get(), to, duration);
        case Axis::AnchoredY:
            return UI::DOAnchorPosY(rt.get(), to, duration);
    }
    return nullptr;
}

// Adds the group on first use and finds it again later, so repeated fades act on one alpha.
// `object` must not be null.
UI::CanvasGroup* GroupOf(GameObject* object) {
    auto* group = object->GetComponent<UI::CanvasGroup>();
    return group ? group : object->AddComponent<UI::CanvasGroup>();
}

// Fades the element's group to `alpha`, ending any fade still under way: a shorter fade started later would
// otherwise end first and leave the element at the earlier fade's alpha.
void FadeGroup(GameObject* object, float alpha, float duration) {
    UI::CanvasGroup* group = GroupOf(object);
    Tween::Kill(group);
    UI::DOFade(group, alpha, duration);
}

// Fades the element out during the lobby's delay, so that it has left the screen before the play HUD
// fades in and never slides through the field.
void FadeOut(GameObject* object) {
    FadeGroup(object, 0.f, Animation_UI::kSlideDelay);
}

// Slides out after the lobby's delay; the element is deactivated once out.
void SlideOut(const Ref<UI::RectTransform>& rt, Axis axis, float to) {
    Tween* tween = Slide(rt, axis, to);
    if (!tween) return;
    GameObject* object = rt->gameObject();
    FadeOut(object);
    // The callback runs about a second later, so it holds a Ref and tests it in case the element
    // is gone by then.
    Ref<GameObject> ref = object;
    // The fade starts now and the slide after 0.5 s: the element is invisible at 0.5 s, out at 1 s
    // and inactive from then on.
    tween->SetDelay(Animation_UI::kSlideDelay)->OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Ref<UI::RectTransform>& rt, bool active) {
    if (rt) rt->gameObject()->SetActive(active);
}

constexpr const LobbySlides& kS = Animation_UI::kSlides;
}  // namespace

void Animation_UI::Start() {
    if (InfinityModeMgr* mode = InfinityModeMgr::Instance()) {
        Listen(mode->InfinityModeAct, [this] {
            Infinity();
            MoveShopButtonToInfinity();
        });
        Listen(mode->DefaultModeAct, [this] {
            Default();
            MoveShopButtonToDefault();
        });
    }
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        Listen(buttons->OnInfinityModeStartButtonClickEvent, [this] { OpenReloadInfinity(); });
    OpenSettings();
}

// --- Single moves ------------------------------------------------------------------------------------------

// The progress slides up past the wallet row: it fades as it goes, so its number never crosses the wallet's.
void Animation_UI::OpenProgress() {
    // Endless mode keeps the progress hidden, so OpenSettings and HideStorePackage can call this
    // without testing the mode.
    if (InfinityModeMgr::IsInfinityMode()) return;
    Slide(progressRt, Axis::AnchoredY, kS.progress.shown);
    if (progressRt) FadeGroup(progressRt->gameObject(), 1.f, kSlideTime);
}

// The fade takes 0.25 s against the slide's 0.5 s, so the panel is invisible before it has
// arrived.
void Animation_UI::HideProgress() {
    Slide(progressRt, Axis::AnchoredY, kS.progress.hidden);
    if (progressRt) FadeGroup(progressRt->gameObject(), 0.f, kSlideTime / 2.f);
}

void Animation_UI::OpenRankingButton() {
    Slide(rankingButtonRt, Axis::AnchoredX, kS.rankingButton.shown);
}

void Animation_UI::CloseRankingButton() {
    Slide(rankingButtonRt, Axis::AnchoredX, kS.rankingButton.hidden);
}

void Animation_UI::AppearInfinityModeButton() {
    Slide(infinityModeRt, Axis::AnchoredX, kS.infinityModeButton.shown);
}

void Animation_UI::HideInfinityModeButton() {
    Slide(infinityModeRt, Axis::AnchoredX, kS.infinityModeButton.hidden);
}

void Animation_UI::OpenPlayButton() {
    Slide(playButtonRt, Axis::LocalY, kS.playButton.shown);
}

void Animation_UI::HidePlayButton() {
    Slide(playButtonRt, Axis::LocalY, kS.playButton.hidden);
}

void Animation_UI::OpenReloadInfinity() {
    Slide(reloadRt_infinity, Axis::AnchoredX, kS.reloadInfinity.shown);
}

void Animation_UI::CloseReloadInfinity() {
    Slide(reloadRt_infinity, Axis::AnchoredX, kS.reloadInfinity.hidden);
}

void Animation_UI::OpenReloadPanel() {
    // The delay matches the lobby's, so the panel moves between 0.5 s and 1 s, while the lobby
    // slides out.
    if (Tween* t = Slide(reloadPanel, Axis::LocalY, kS.reloadPanelStage)) t->SetDelay(kSlideDelay);
}

void Animation_UI::OpenPlaneModeReloadPanel() {
    if (Tween* t = Slide(reloadPanel, Axis::LocalY, kS.reloadPanelPlaneMode)) t->SetDelay(kSlideDelay);
}

// Jumps without a tween. Both modes hold -650, so the button keeps its height unless one of the
// two values is changed.
void Animation_UI::MoveShopButtonToInfinity() {
    if (shopRt) shopRt->SetAnchoredPositionY(kS.shopButtonInfinity);
}

void Animation_UI::MoveShopButtonToDefault() {
    if (shopRt) shopRt->SetAnchoredPositionY(kS.shopButtonStage);
}

void Animation_UI::HideBackButton() {
    SetActive(backButton, false);
}

void Animation_UI::OpenPauseButton() {
    if (!Tutorial::IsTutorialFirst()) SetActive(pauseButton, true);
}

void Animation_UI::BackPreviewButtonIdle() {
    if (!backPreviewButtonRt) return;
    // Relative to where the button stands now: it slides 10 units towards negative x in 0.5 s,
    // jumps back and repeats without end. Call it once, since each call adds another loop.
    DOLocalMoveX(backPreviewButtonRt.get(), kIdleNudge, kSlideTime)
        ->SetRelative()
        ->SetLoops(-1, LoopType::Restart);
}

// --- Composite operations ----------------------------------------------------------------------------------

void Animation_UI::OpenSettings() {
    // A Next-stage reload starts play by itself.
    if (StageMgr::continueNum != 0) return;
    OpenProgress();
    Slide(settingRt, Axis::LocalX, kS.setting.shown);
    OpenPlayButton();
}

void Animation_UI::Infinity() {
    OpenRankingButton();
    HideProgress();
}

// The mode must already read as not endless here, or OpenProgress returns at once and the panel
// stays hidden.
void Animation_UI::Default() {
    CloseRankingButton();
    OpenProgress();
}

void Animation_UI::OpenStorePackage() {
    HideInfinityModeButton();
    HideProgress();
    Slide(storePackageRt, Axis::LocalX, kS.storePackage.shown);
    HidePlayButton();
    CloseRankingButton();
}

// Undoes OpenStorePackage. The progress needs no mode test because OpenProgress makes its own; the
// ranking button does, as it is shown in endless mode only.
void Animation_UI::HideStorePackage() {
    AppearInfinityModeButton();
    OpenProgress();
    Slide(storePackageRt, Axis::LocalX, kS.storePackage.hidden);
    OpenPlayButton();
    if (InfinityModeMgr::IsInfinityMode()) OpenRankingButton();
}

// The ranking button is left out: CloseSettings_Infinity, which leaves the mode that shows it,
// slides it out itself.
void Animation_UI::SlideLobbyAway() {
    SlideOut(settingRt, Axis::LocalX, kS.setting.hidden);
    SlideOut(playButtonRt, Axis::LocalY, kS.playButton.hidden);
    SlideOut(storePackageRt, Axis::LocalX, kS.storePackage.hidden);
    SlideOut(progressRt, Axis::AnchoredY, kS.progress.hidden);
    SlideOut(infinityModeRt, Axis::AnchoredX, kS.infinityModeButton.hidden);
    SlideOut(shopRt, Axis::AnchoredX, kS.shopButtonOut);
}

void Animation_UI::DeactivateLobby() {
    SetActive(settingRt, false);
    SetActive(playButtonRt, false);
    SetActive(storePackageRt, false);
    SetActive(progressRt, false);
    SetActive(shopRt, false);
}

// The play HUD comes in once the lobby has faded and the player's planet has glided to its place, so that
// the planet never passes under the turn gauge.
void Animation_UI::ShowPlayHud() {
    if (!stageDefaultUI) return;
    stageDefaultUI->SetActive(true);
    auto* group = stageDefaultUI->GetComponent<UI::CanvasGroup>();
    if (!group) group = stageDefaultUI->AddComponent<UI::CanvasGroup>();
    // Set at once because the fade waits for its delay first; otherwise a HUD at full alpha would
    // show during the wait.
    group->alpha = 0.f;
    UI::DOFade(group, 1.f, kSlideTime)->SetDelay(Focus::kPlayDelay + Focus::kGlideTime);
}

void Animation_UI::CloseSettings() {
    OpenReloadPanel();
    ShowPlayHud();
    SlideLobbyAway();
    HideBackButton();
    OpenPauseButton();
}

void Animation_UI::CloseSettings_Infinity() {
    SetActive(reloadPanel, false);
    SlideOut(rankingButtonRt, Axis::AnchoredX, kS.rankingButton.hidden);
    ShowPlayHud();
    SlideLobbyAway();
    HideBackButton();
    OpenPauseButton();
}

void Animation_UI::AllHideAndStart() {
    OpenReloadPanel();
    SetActive(rankingButtonRt, false);
    SetActive(infinityModeRt, false);
    ShowPlayHud();
    DeactivateLobby();
    HideBackButton();
    OpenPauseButton();
    // Comes last, so the lobby is already inactive and the HUD active when the handler runs.
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) buttons->StartButtonClicked();
}

void Animation_UI::InfinityModeStart() {
    OpenPlaneModeReloadPanel();
    SetActive(turnTimePanel, false);
    SetActive(stageDefaultUI, true);
    DeactivateLobby();
    HideBackButton();
    OpenPauseButton();
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance()) buttons->InfinityModeStartButtonClicked();
}
