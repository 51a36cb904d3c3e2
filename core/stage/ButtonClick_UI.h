// ButtonClick_UI: the button hub of "Main" (one per scene, found through Singleton<ButtonClick_UI>). It owns
// the two start events and handles the start, pause, continue, next, restart, back, credit and sound
// buttons.
//
// - StartButtonClicked: refused while the lobby's selection is "COMING SOON !" (StageMgr.currentStageNum
//   equals the number of stages); else the slide sound, PausePanelOpen released, the try-out ended,
//   OnStartButtonClickEvent, the play framing of the stage and the lobby cleared away.
//   InfinityModeStartButtonClicked: the same for an endless run (OnInfinityModeStartButtonClickEvent).
// - ContinueButtonClicked: the revive, once per scene (the continue button is disabled afterwards).
// - NextStageButtonClicked starts or extends the chain of Next reloads (StageMgr's class-level counters)
//   and reloads "Main" through the loading scene; RestartButtonClicked ends the chain and reloads "Main"
//   (clearing the tutorial flag while the tutorial runs); BackButtonClicked ends it and loads "Title". All
//   three release every pause first.
// The slide sound: "SlideOpen", 0.8 s of scaled time, "SlideClose". Main thread only.
#pragma once

#include "core/framework/Singleton.h"

class Animation_UI;
namespace UI {
class Button;
class Text;
}  // namespace UI

class ButtonClick_UI : public Singleton<ButtonClick_UI> {
  public:
    Ref<Animation_UI> animation;
    Event<> OnStartButtonClickEvent;
    Event<> OnInfinityModeStartButtonClickEvent;
    Ref<UI::Button> continueButton;
    Ref<GameObject> continueBalloon;
    Ref<GameObject> pausePanel;
    Ref<GameObject> creditPanel;
    Ref<GameObject> restartButton;
    Ref<GameObject> failResultPanel;
    Ref<GameObject> myPlanet;
    Ref<UI::Text> stageText;

    void StartButtonClicked();
    void InfinityModeStartButtonClicked();
    void PauseButtonClicked();
    void SettingPauseButtonClicked();
    void PlayButtonClicked();
    void ContinueButtonClicked();
    void NextStageButtonClicked();
    void RestartButtonClicked();
    void BackButtonClicked();
    void CreditButtonClicked();
    void BgmButtonClicked();
    void EffectButtonClicked();
    void VibrationButtonClicked();

    bool ContinueIsFirst() const { return continueIsFirst; }

  private:
    Routine SlideSound();
    void ShowPausePanel(bool withRestart);
    bool continueIsFirst = false;
};
