/*
 * Slides and fades the item row, and sells single items for diamonds during play. The row's state
 * lies in its layout spacing and its group's alpha, which Open() and Close() tween and Hide() sets
 * directly. For a sale, Init() must come first: it fixes the item and price that YesButtonClick()
 * and Buy() then use. Showing and hiding the purchase panel suspends and restores aiming.
 */
#include "lobby/passives/PassivePanel_UI.h"

#include <cmath>
#include <string>

#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/GoldMgr.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/passives/PassiveContentsButton_UI.h"

namespace {
void Play(const char* key) {
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(key, 1.f);
}

// The row is also the tween's target, which is how KillTweens() finds the slide again.
Tween* Spacing(UI::HorizontalLayoutGroup* row, float end, float duration) {
    return Tween::To(
        row, [row] { return row->spacing; }, [row](float s) { row->spacing = s; }, end, duration);
}
}  // namespace

// Both flags change together: a row faded to alpha 0 still lies over the screen and would
// otherwise catch taps meant for what is below.
void PassivePanel_UI::SetInteractive(bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

// A new slide replaces one still running, so the last toggle wins.
void PassivePanel_UI::KillTweens() {
    if (horizontalLayout) Tween::Kill(horizontalLayout.get());
    if (group) Tween::Kill(group.get());
}

void PassivePanel_UI::Open() {
    Play("SlideOpen");
    SetInteractive(true);
    KillTweens();
    // The out-back ease runs a little past the open spacing before it settles.
    if (horizontalLayout)
        Spacing(horizontalLayout.get(), kOpenSpacing, 0.5f)->SetEase(Ease::OutBack)->SetUpdate(true);
    if (group) UI::DOFade(group.get(), 1.f, 0.5f)->SetUpdate(true);
}

void PassivePanel_UI::Close() {
    Play("SlideClose");
    // Set before the fade, so an item cannot be tapped while the row is sliding away.
    SetInteractive(false);
    KillTweens();
    if (horizontalLayout) Spacing(horizontalLayout.get(), kClosedSpacing, 0.5f)->SetUpdate(true);
    if (group) UI::DOFade(group.get(), 0.f, 0.3f)->SetUpdate(true);
}

void PassivePanel_UI::Hide() {
    SetInteractive(false);
    // Must come before the values are set, or a slide still running would overwrite them on its
    // next update.
    KillTweens();
    if (group) group->alpha = 0.f;
    if (horizontalLayout) horizontalLayout->spacing = kClosedSpacing;
}

// --- The purchase panel
// --------------------------------------------------------------------------------------

void PassiveBuyPanel_UI::OnEnable() {
    if (!joystick) return;
    joystickWasRunning = joystick->isRunning;
    joystick->isRunning = false;
}

// Aiming goes back to how it was: the panel may open outside the player's turn.
void PassiveBuyPanel_UI::OnDisable() {
    if (joystick) joystick->isRunning = joystickWasRunning;
}

void PassiveBuyPanel_UI::Init(std::shared_ptr<ShooterInfo> item, PassiveContentsButton_UI* button) {
    info = std::move(item);
    contentsButton = button;
    // Without an item the old price stays on show, but YesButtonClick() buys nothing because info
    // is null.
    if (!info) return;
    // The fraction is dropped: a price of 15 with a factor of 1.5 costs 22. Buy() charges this
    // stored value, so the player pays what was shown.
    value = static_cast<int>(std::trunc(info->price.upgradePrice * increaseValue));
    if (iconImage) iconImage->sprite = Resources::LoadAsset<Sprite>(info->imagePath);
    if (priceText) priceText->text = "x" + std::to_string(value);
    GoldMgr* wallet = GoldMgr::Instance();
    if (yesButton) yesButton->interactable = wallet && wallet->Diamond() >= value;
}

void PassiveBuyPanel_UI::YesButtonClick() {
    bool bought = info && Buy(*info);
    // Init() reads the count from storage, so it has to follow Buy(), which writes it.
    if (bought && contentsButton) contentsButton->Init();
    if (!bought) Log::Error("NO MONEY");
    // Hiding also triggers OnDisable(), which gives aiming back.
    gameObject()->SetActive(false);
}

void PassiveBuyPanel_UI::NoButtonClick() {
    gameObject()->SetActive(false);
}

bool PassiveBuyPanel_UI::Buy(const ShooterInfo& item) {
    GoldMgr* wallet = GoldMgr::Instance();
    // The diamonds are taken first, and a refusal leaves the stored count untouched.
    if (!wallet || !wallet->DecreaseDiamond(value)) return false;
    SecurePrefs& prefs = SecurePrefs::Default();
    // Must equal the key StoredCount() reads, or the bought item would not appear on its button.
    const std::string key = item.fileName + "Button";
    prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
    prefs.Save();
    return true;
}
