/*
 * Turns clicks on the watched exits into interstitial requests, unless the tutorial flag was set
 * when the scene woke or is set at the click.
 */
#include "lobby/ads/StageExitInterstitial.h"

#include "core/tutorial/Tutorial.h"
#include "engine/ui/Button.h"
#include "lobby/ads/AdMgr.h"

void StageExitInterstitial::Awake() {
    tutorialScene_ = Tutorial::IsTutorialFirst();
}

void StageExitInterstitial::Watch(UI::Button* exit) {
    if (exit) Listen(exit->onClick, [this] { OnExit(); });
}

void StageExitInterstitial::OnExit() {
    if (tutorialScene_ || Tutorial::IsTutorialFirst()) return;
    if (AdMgr* ads = AdMgr::Instance()) ads->ShowInterstitialVideo();
}
