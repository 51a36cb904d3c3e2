// DesktopStore: the desktop stand-in for the in-app store (see IStoreSdk.h). No money moves: Purchase opens
// a dialog over the game (ModalOverlay) with a confirm button (green, a check) and a cancel button (red,
// an X); a tap outside the dialog cancels, as on a phone's payment sheet. Confirming succeeds, or fails
// when failPurchases is set. The answer comes in the next frame, after the dialog has closed.
//
// Owned non-consumables are kept in the plain settings store (kOwnedKeyPrefix + product id, saved at
// once), so they survive restarts and Restore reports them.
// Owned by Platform. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DeferredCalls.h"
#include "platform/IStoreSdk.h"
#include "platform/ModalOverlay.h"

struct DesktopStoreSettings {
    bool failPurchases = false;  // a confirmed purchase fails as a store error would
};

class DesktopStore : public IStoreSdk, private DeferredPoster {
  public:
    static constexpr const char* kOwnedKeyPrefix = "Platform.Owned.";

    explicit DesktopStore(DesktopStoreSettings settings = {});

    void SetProducts(std::vector<StoreProduct> products) override;
    const std::vector<StoreProduct>& products() const override { return products_; }
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void Purchase(const std::string& productId, PurchaseCallback done,
                  const Object* owner = nullptr) override;
    bool IsOwned(std::string_view productId) const override;
    void Restore(RestoreCallback done, const Object* owner = nullptr) override;

    DesktopStoreSettings& settings() { return settings_; }

    // The purchase waiting in the dialog.
    bool dialogOpen() const { return pending_.has_value(); }
    std::string dialogProduct() const { return pending_ ? pending_->productId : std::string(); }
    // The dialog's buttons in screen pixels.
    static Rect ConfirmButtonRect();
    static Rect CancelButtonRect();
    // What a press at `position` (screen pixels) does to the dialog.
    void Tap(Vector2 position);
    // The buttons' effects; false when no dialog is open.
    bool Confirm();
    bool Cancel();

  private:
    struct Pending {
        std::string productId;
        PurchaseCallback done;
        std::vector<DeferredCalls::Guard> owner;
    };
    void Finish(PurchaseResult result);
    void Answer(const std::string& productId, PurchaseResult result, PurchaseCallback done,
                std::vector<DeferredCalls::Guard> owner);
    void Draw(OverlayList& list, Rect screen) const;

    DesktopStoreSettings settings_;
    std::vector<StoreProduct> products_;
    std::optional<Pending> pending_;
    ModalOverlay overlay_;
};
