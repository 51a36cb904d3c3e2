/*
 * Announces opened items through a routine that Start launches. AddUnlockInfo fills the list, and
 * StartPopUp walks it, making one card per item and suspending until that card is confirmed or
 * gone. Nothing here takes entries out of the list, so the duplicate check also covers items
 * already shown.
 */
#include "lobby/hangar/UnlockPopUp_UI.h"

#include <algorithm>

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/hangar/UpgradeButton.h"

namespace {
constexpr float kStartDelay = 0.5f;
constexpr float kFlashTime = 1.f;
}  // namespace

void UnlockSlot_UI::Setting(std::shared_ptr<Sprite> iconSprite, const std::string& itemName) {
    if (iconImage) {
        iconImage->sprite = std::move(iconSprite);
        iconImage->preserveAspect = true;
    }
    if (name) name->text = itemName;
}

void UnlockSlot_UI::ButtonClicked() {
    // The flag is set before the card is destroyed, so the waiting routine can go on by either
    // sign.
    isConfirm = true;
    Destroy(gameObject());
}

void UnlockPopUp_UI::Start() {
    StartRoutine(StartPopUp());
}

void UnlockPopUp_UI::AddUnlockInfo(const std::shared_ptr<ShooterInfo>& info) {
    if (!info) return;
    isUnlock = true;
    if (std::find(unlockShooterInfoes.begin(), unlockShooterInfoes.end(), info) == unlockShooterInfoes.end())
        unlockShooterInfoes.push_back(info);
}

Routine UnlockPopUp_UI::StartPopUp() {
    co_await WaitForSeconds(kStartDelay);
    // Read after the delay, so items queued during that half second count too.
    if (!isUnlock) co_return;
    if (unlockPanel) unlockPanel->SetActive(true);
    // By index: the queue may grow while it is walked.
    for (size_t i = 0; i < unlockShooterInfoes.size(); ++i) {
        // A copy of the pointer, because the list may reallocate while the routine is suspended
        // and a reference into it would dangle.
        std::shared_ptr<ShooterInfo> item = unlockShooterInfoes[i];
        ShooterAudioMgr::Instance()->Play("UnlockPopUp", 1.f);
        if (maskImage) {
            maskImage->color = Color::white();
            // The fade is not awaited; it runs while the card is set up.
            DOColor(maskImage.get(), Color::clear(), kFlashTime);
        }
        GameObject* card = slotParent ? Instantiate(unlockSlotPref, slotParent.get()) : nullptr;
        UnlockSlot_UI* slot = card ? card->GetComponent<UnlockSlot_UI>() : nullptr;
        SecurePrefs& prefs = SecurePrefs::Default();
        // Stored before the slot check, so an item whose card could not be made still counts as
        // announced. UpgradeButton reads the same key to decide whether to queue the item.
        prefs.SetBool(item->fileName + UpgradeButton::kUnlockSuffix, true);
        prefs.Save();
        if (!slot) continue;
        card->transform()->SetLocalScale({1.f, 1.f, 1.f});
        card->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        slot->Setting(Resources::LoadAsset<Sprite>(item->imagePath), item->name);
        current_ = slot;
        // The confirm button destroys its card in the frame it is pressed: a card gone counts as confirmed.
        Ref<UnlockSlot_UI> shown = slot;
        OwningWaitUntil confirmed([shown] { return !shown || shown->IsConfirm(); });
        co_await confirmed;
        current_ = nullptr;
    }
    if (unlockPanel) unlockPanel->SetActive(false);
}
