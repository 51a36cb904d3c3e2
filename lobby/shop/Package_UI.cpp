/*
 * Shows the tile of a once-only product as bought, either from its stored flag at Start or when
 * PurchaseGranted carries its product index. Both paths end in Own, which calls ShowOwned for what
 * a subclass adds.
 */
#include "lobby/shop/Package_UI.h"

#include "engine/core/GameObject.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/shop/PayMgr.h"

void OwnedTile_UI::Start() {
    // Covers a grant raised before this tile listens: PayMgr stores the flag before it raises the
    // event.
    if (SecurePrefs::Default().GetBool(key, false)) Own();
    if (PayMgr* shop = PayMgr::Instance())
        granted_ = Listen(shop->PurchaseGranted, [this](int index) {
            if (index == product_) Own();
        });
}

void OwnedTile_UI::Own() {
    SecurePrefs& prefs = SecurePrefs::Default();
    // Already set when Own is called from Start or after PayMgr's grant, which saves a needless
    // write.
    if (!prefs.GetBool(key, false)) {
        prefs.SetBool(key, true);
        prefs.Save();
    }
    soldOut_ = true;
    if (buttonImage && disableButton) buttonImage->sprite = disableButton;
    // Owned once and for all: its button sells nothing more.
    if (auto* button = buttonImage ? buttonImage->gameObject()->GetComponent<UI::Button>() : nullptr)
        button->interactable = false;
    if (soldOutObj) soldOutObj->SetActive(true);
    ShowOwned();
}

// The flag must be the one PayMgr::Grant stores for this product, or a later Start would not find
// the purchase.
Package_UI::Package_UI() : OwnedTile_UI("BuyMoonPackage", kVIPPack) {}

void Package_UI::ShowOwned() {
    if (moon) moon->SetActive(true);
}

SuperPowerDragon_UI::SuperPowerDragon_UI() : OwnedTile_UI("BuySuperPowerDragon", kSuperPowerDragon) {}
