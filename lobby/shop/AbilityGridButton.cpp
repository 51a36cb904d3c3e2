/*
 * Runs a spin button that is paid for either by a rewarded video or by diamonds. isAd selects the
 * face and the path: SetAd changes it, and SetButtonState derives interactible and the sprite from
 * it and the wallet. OnClick asks the grid before either path starts, and both paths end in the
 * grid's SlotButtonClicked. A refused tap goes to Refuse and leaves the offer as it was.
 */
#include "lobby/shop/AbilityGridButton.h"

#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/GoldMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/shop/AbilityGrid.h"

void AbilityGridButton::Awake() {
    if (GoldMgr* wallet = GoldMgr::Instance()) Listen(wallet->ChangeMoneyEvent, [this] { SetButtonState(); });
    if (auto* button = GetComponent<UI::Button>()) Listen(button->onClick, [this] { OnClick(); });
    SetAd(Random::Range(0, 100) <= kAdRollMax);
}

void AbilityGridButton::OnEnable() {
    SetButtonState();
}

void AbilityGridButton::SetAd(bool ad) {
    isAd = ad;
    if (exclamationMark) exclamationMark->SetActive(ad);
    if (adContents) adContents->SetActive(ad);
    if (originContents) originContents->SetActive(!ad);
    SetButtonState();
}

void AbilityGridButton::SetButtonState() {
    if (isAd) {
        interactible = true;
    } else {
        if (priceText) priceText->text = "x" + std::to_string(price);
        GoldMgr* wallet = GoldMgr::Instance();
        // At a price of 20, a balance of 20 enables the button and 19 does not; without a wallet
        // it is disabled.
        interactible = wallet && wallet->Diamond() >= price;
    }
    if (buttonImage) buttonImage->sprite = interactible ? defaultImage : disableImage;
}

void AbilityGridButton::Refuse() {
    // Ends a shake still running, so that quick repeated taps do not overlap their shakes.
    Tween::Kill(transform(), true);
    DOShakePosition(transform(), 0.3f, 10.f, 50, 90.f, false, true);
    ShooterAudioMgr::Instance()->Play("Error", 1.f);
}

void AbilityGridButton::OnClick() {
    AbilityGrid* spin = grid.get();
    if (!interactible || !spin || !spin->CanSpin()) {
        Refuse();
        return;
    }
    if (isAd) {
        // The callback may run after this button is gone, so it holds a Ref and tests it instead
        // of using a bare this.
        AdMgr::ShowClearVideo(
            [self = Ref<AbilityGridButton>(this)] {
                if (self) self->AdsReward();
            },
            "AbilityGridButton");
        return;
    }
    GoldMgr* wallet = GoldMgr::Instance();
    // The charge has its own result and is checked even though interactible was true; a failed
    // charge must not reach the spin.
    if (!wallet || !wallet->DecreaseDiamond(price)) {
        Refuse();
        return;
    }
    // The payment comes before the spin, so a draw that fails inside the grid has to be paid back
    // here.
    if (!spin->SlotButtonClicked()) {
        wallet->IncreaseDiamond(price);  // nothing spun: nothing paid
        return;
    }
    ShooterAudioMgr::Instance()->Play("Click", 1.f);
}

void AbilityGridButton::AdsReward() {
    if (grid && !grid->SlotButtonClicked())
        Log::Warning("AbilityGridButton: the video was watched but nothing could be raised");
    ShooterAudioMgr::Instance()->Play("Click", 1.f);
    // The video offer is used up whether or not the spin started.
    SetAd(false);
    if (GoldMgr* wallet = GoldMgr::Instance()) wallet->DecreaseDiamond(0);
}
