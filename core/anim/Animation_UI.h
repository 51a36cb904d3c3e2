// Animation_UI: the lobby panel choreography of "Main" (one per scene, referenced by the stage flow and
// the try-out). Each lobby element has a shown and a hidden position (kSlides, canvas units) and slides
// between them in 0.5 s of scaled time with the default ease; starting play slides the lobby away (each
// element deactivated as its slide ends), brings in the play HUD and the reload panel, and the two direct
// starts start play themselves. A mode switch slides the ranking button and the progress panel and jumps
// the shop button.
//
// First frame: OpenSettings (the lobby slides in), except on a Next-stage reload. Subscriptions (the mode
// switch's two events, the endless start) are made on the first frame, when every manager of the scene
// exists, and end with the component. Tweens on one element are not stopped by a newer one: the newer ends
// last and wins. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class RectTransform;
}

// One element's two resting places on one coordinate.
struct PanelSlide {
    float shown = 0.f;
    float hidden = 0.f;
};

struct LobbySlides {
    PanelSlide setting{455.f, 1600.f};            // local x
    PanelSlide playButton{-550.f, -781.4f};       // local y
    PanelSlide progress{-78.f, 50.f};             // anchored y
    PanelSlide rankingButton{20.f, -250.f};       // anchored x
    PanelSlide infinityModeButton{20.f, -250.f};  // anchored x
    PanelSlide storePackage{-140.f, -960.f};      // local x: left of SHOP and the settings
    PanelSlide reloadInfinity{125.f, -400.f};     // anchored x
    float reloadPanelStage = 420.f;               // local y, after a stage start, under the relay strip
    float reloadPanelPlaneMode = 600.f;           // local y, after the direct endless start
    float shopButtonStage = -650.f;               // anchored y, between the skin row and the settings
    float shopButtonInfinity = -650.f;            // anchored y: the skin row stays, so the shop does
    float shopButtonOut = 400.f;                  // anchored x, off the right edge in play
};

class Animation_UI : public Component {
  public:
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kSlideDelay = 0.5f;
    static constexpr float kIdleNudge = -10.f;
    static constexpr LobbySlides kSlides{};

    Ref<UI::RectTransform> progressRt;
    Ref<UI::RectTransform> reloadRt_infinity;
    Ref<UI::RectTransform> shopRt;
    Ref<UI::RectTransform> infinityModeRt;
    Ref<UI::RectTransform> storePackageRt;
    Ref<UI::RectTransform> settingRt;
    Ref<UI::RectTransform> playButtonRt;
    Ref<UI::RectTransform> reloadPanel;
    Ref<UI::RectTransform> backPreviewButtonRt;
    Ref<UI::RectTransform> rankingButtonRt;
    Ref<GameObject> stageDefaultUI;
    Ref<GameObject> backButton;
    Ref<GameObject> pauseButton;
    Ref<GameObject> turnTimePanel;

    void Start() override;

    // --- Single moves ------------------------------------------------------------------------------------
    void OpenProgress();
    void HideProgress();
    void OpenRankingButton();
    void CloseRankingButton();
    void AppearInfinityModeButton();
    void HideInfinityModeButton();
    void OpenPlayButton();
    void HidePlayButton();
    void OpenReloadInfinity();
    void CloseReloadInfinity();
    void OpenReloadPanel();
    void OpenPlaneModeReloadPanel();
    void MoveShopButtonToInfinity();
    void MoveShopButtonToDefault();
    void HideBackButton();
    void OpenPauseButton();
    void HideReloadPanel() {}
    void BackPreviewButtonIdle();

    // --- Composite operations ----------------------------------------------------------------------------
    void OpenSettings();
    void Infinity();
    void Default();
    void OpenStorePackage();
    void HideStorePackage();
    // Lobby to stage, and lobby to endless run.
    void CloseSettings();
    void CloseSettings_Infinity();
    void AllHideAndStart();
    void InfinityModeStart();

  private:
    // The lobby furniture that play does not need slides out and is deactivated.
    void SlideLobbyAway();
    void DeactivateLobby();
    void ShowPlayHud();
};
