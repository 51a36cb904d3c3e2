/*
 * Turns button clicks into calls on the game's managers. Starting a run happens inside the current
 * scene: the pause is released, listeners are told through an event, and then the camera and lobby
 * change. Restart, next and back instead leave the scene, so they first settle the static stage
 * counters, stop the effect sounds and release all pauses. The pause panel works with a single
 * pause key, which keeps its release separate from a full one.
 */
#include "core/stage/ButtonClick_UI.h"

#include "core/anim/Animation_UI.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/GameMgr.h"
#include "core/framework/TimeMgr.h"
#include "core/scenes/Loading.h"
#include "core/stage/StageMgr.h"
#include "core/turn/Focus.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/PreviewMgr.h"

namespace {
// True pauses under the given key, false releases that key.
void PlayPausePanel(PauseKey key, bool pause) {
    TimeMgr* time = TimeMgr::Instance();
    if (!time) return;
    if (pause)
        time->Pause(key);
    else
        time->Play(key);
}

void ForcePlay() {
    if (TimeMgr* time = TimeMgr::Instance()) time->ForcePlay();
}

// The result may be null, so callers check it.
AudioMgr* Audio() {
    return GameMgr::Instance()->audioMgr.get();
}

void StopEffectSound() {
    if (AudioMgr* audio = Audio()) audio->StopEffectSound();
}

void EndPreview() {
    if (PreviewMgr* preview = PreviewMgr::Instance()) preview->EndPreview();
}
}  // namespace

Routine ButtonClick_UI::SlideSound() {
    ShooterAudioMgr::Instance()->Play("SlideOpen", 1.f);
    co_await WaitForSeconds(0.8f);
    ShooterAudioMgr::Instance()->Play("SlideClose", 1.f);
}

void ButtonClick_UI::StartButtonClicked() {
    StageMgr* stage = StageMgr::Instance();
    // Valid selections lie below the stage count: with 10 stages, a value of 10 is refused.
    if (!stage || stage->currentStageNum == stage->StageCount()) return;
    StartRoutine(SlideSound());
    PlayPausePanel(PauseKey::PausePanelOpen, false);
    EndPreview();
    if (OnStartButtonClickEvent.Count() > 0) OnStartButtonClickEvent.Raise();
    if (Focus* focus = Focus::Instance())
        if (PlanetStageGroup* group = stage->CurrentPlanetStage())
            focus->PlayFocus_Default(group->cameraMode);
    if (animation) animation->CloseSettings();
}

// Has no stage check, since an endless run does not depend on the selected stage.
void ButtonClick_UI::InfinityModeStartButtonClicked() {
    StartRoutine(SlideSound());
    PlayPausePanel(PauseKey::PausePanelOpen, false);
    EndPreview();
    if (OnInfinityModeStartButtonClickEvent.Count() > 0) OnInfinityModeStartButtonClickEvent.Raise();
    if (Focus* focus = Focus::Instance()) focus->PlayFocus_Default(CameraMode::InfinityMode);
    if (animation) animation->CloseSettings_Infinity();
}

// Sets the restart button first, so the panel opens with the right buttons.
void ButtonClick_UI::ShowPausePanel(bool withRestart) {
    if (restartButton) restartButton->SetActive(withRestart);
    if (pausePanel) pausePanel->SetActive(true);
    PlayPausePanel(PauseKey::PausePanelOpen, true);
}

void ButtonClick_UI::PauseButtonClicked() {
    if (StageMgr* stage = StageMgr::Instance()) stage->SetStageText(stageText.get());
    ShowPausePanel(true);
}

void ButtonClick_UI::SettingPauseButtonClicked() {
    // Clears what an earlier PauseButtonClicked may have left in the text.
    if (stageText) stageText->text.clear();
    ShowPausePanel(false);
}

void ButtonClick_UI::PlayButtonClicked() {
    if (pausePanel) pausePanel->SetActive(false);
    // Releases only the panel's own key, unlike the ForcePlay used when leaving the scene.
    PlayPausePanel(PauseKey::PausePanelOpen, false);
}

// Takes no payment itself; ContinueButton_UI charges before calling it. Despite its name,
// continueIsFirst turns true once the revive has been used, and further calls then return at once.
void ButtonClick_UI::ContinueButtonClicked() {
    if (continueIsFirst) return;
    if (continueBalloon) continueBalloon->SetActive(false);
    if (continueButton) continueButton->interactable = false;
    continueIsFirst = true;
    if (AudioMgr* audio = Audio()) {
        audio->StopEffectSound();
        audio->PlayBgm();
    }
    if (myPlanet) myPlanet->SetActive(true);
    if (failResultPanel) failResultPanel->SetActive(false);
    // The planet is active again and the fail panel hidden before the stage resumes; time is
    // released last.
    if (StageMgr* stage = StageMgr::Instance()) stage->ContinueStage();
    ForcePlay();
}

// The counters are static and so outlive the reload. A first click at stage number 4 stores 4 as
// the start and sets continueNum to 1; the next click only raises it to 2.
void ButtonClick_UI::NextStageButtonClicked() {
    StopEffectSound();
    if (StageMgr::continueNum != 0) {
        ++StageMgr::continueNum;
    } else if (StageMgr* stage = StageMgr::Instance()) {
        StageMgr::continueStartStageNum = stage->CurrentStageNum();
        StageMgr::continueNum = 1;
    }
    ForcePlay();
    Loading::LoadScene("Main");
}

void ButtonClick_UI::RestartButtonClicked() {
    if (Tutorial::IsTutorialFirst()) Tutorial::ClearTutorial();
    // Zero marks that no chain is running, so the next NextStageButtonClicked records a new start
    // stage.
    StageMgr::continueNum = 0;
    StopEffectSound();
    ForcePlay();
    Loading::LoadScene("Main");
}

void ButtonClick_UI::BackButtonClicked() {
    StageMgr::continueNum = 0;
    StopEffectSound();
    ForcePlay();
    SceneManager::LoadScene("Title");
}

void ButtonClick_UI::CreditButtonClicked() {
    if (creditPanel) creditPanel->SetActive(true);
}

void ButtonClick_UI::BgmButtonClicked() {
    AudioMgr* audio = Audio();
    if (!audio) return;
    if (audio->GetSoundState(Sound::Bgm)) {
        audio->SetSoundState(false, Sound::Bgm);
        audio->StopBgm();
    } else {
        // The switch goes on before PlayBgm, because music stays silent while it is off.
        audio->SetSoundState(true, Sound::Bgm);
        audio->PlayBgm();
    }
}

void ButtonClick_UI::EffectButtonClicked() {
    // Only flips the stored state; a sound is neither started nor stopped here.
    if (AudioMgr* audio = Audio()) audio->SetSoundState(!audio->GetSoundState(Sound::Effect), Sound::Effect);
}

void ButtonClick_UI::VibrationButtonClicked() {
    if (VibrationMgr* vibration = GameMgr::Instance()->vibrationMgr.get())
        vibration->SetVibrationState(!vibration->GetVibrationState());
}
