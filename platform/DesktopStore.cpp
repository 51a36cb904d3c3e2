/*
 * Runs a purchase as a small state machine around pending_, which holds the one purchase waiting
 * for the player. Purchase either refuses or fills pending_ and opens the overlay; a tap then
 * leads through Confirm or Cancel to Finish, which clears the state, records ownership and sends
 * the deferred answer. Ownership lives in the settings store, while the product list is held in
 * memory and must be set before anything can be bought.
 */
#include "platform/DesktopStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/OverlayList.h"
#include "engine/storage/SettingsStore.h"
#include "platform/OverlayShapes.h"

namespace {

constexpr Color kBackdrop{0, 0, 0, 0.6f};
constexpr Color kPanel = Color::Hex(0xf4f4f8);
constexpr Color kHeader = Color::Hex(0x3b6fd8);
constexpr Color kConfirm = Color::Hex(0x2e9e5b);
constexpr Color kCancel = Color::Hex(0xc8453c);

// All dialog geometry derives from the current screen size, so drawing and hit tests agree after a
// resize. A 1000 by 2000 screen gives a panel 760 wide and 600 high, inset by 120 and 700.
Rect PanelRect() {
    Rect s = ModalOverlay::ScreenRect();
    return {s.width * 0.12f, s.height * 0.35f, s.width * 0.76f, s.height * 0.3f};
}

Rect ButtonRect(float fromLeft) {
    Rect p = PanelRect();
    return {p.x + p.width * fromLeft, p.y + p.height * 0.12f, p.width * 0.38f, p.height * 0.3f};
}

std::string OwnedKey(std::string_view productId) {
    return DesktopStore::kOwnedKeyPrefix + std::string(productId);
}

}  // namespace

// Both callbacks capture `this`, so the store must stay at one address for as long as the overlay
// can call them.
DesktopStore::DesktopStore(DesktopStoreSettings settings)
    : settings_(settings),
      overlay_([this](OverlayList& list, Rect screen) { Draw(list, screen); },
               [this](Vector2 position) { Tap(position); }) {}

void DesktopStore::SetProducts(std::vector<StoreProduct> products) {
    products_ = std::move(products);
}

// The pointer refers into products_, so it must not be kept across SetProducts. With duplicate ids
// the first entry wins.
const StoreProduct* DesktopStore::FindProduct(std::string_view productId) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const StoreProduct& p) { return p.id == productId; });
    return it == products_.end() ? nullptr : &*it;
}

bool DesktopStore::IsOwned(std::string_view productId) const {
    return SettingsStore::Default().GetBool(OwnedKey(productId), false);
}

void DesktopStore::Purchase(const std::string& productId, PurchaseCallback done, const Object* owner) {
    const StoreProduct* product = FindProduct(productId);
    // The unknown-product test comes first because the ownership test dereferences `product`.
    // Consumables skip that last test and can be bought repeatedly. A refusal leaves a purchase
    // already waiting in the dialog untouched.
    const char* refusal = nullptr;
    if (!product)
        refusal = "unknown product";
    else if (pending_)
        refusal = "another purchase is in progress";
    else if (product->type == ProductType::NonConsumable && IsOwned(productId))
        refusal = "already owned";
    if (refusal) {
        Log::Warning("Store: purchase of " + productId + " failed: " + refusal);
        Answer(productId, PurchaseResult::Failed, std::move(done), DeferredCalls::GuardOf(owner));
        return;
    }
    Log::Info("Store: asking to buy " + productId + " for " + product->priceText);
    // The owner is turned into guards here, because the answer may be far off and the raw pointer
    // is not kept while the player decides.
    pending_ = Pending{productId, std::move(done), DeferredCalls::GuardOf(owner)};
    overlay_.Open();
}

void DesktopStore::Restore(RestoreCallback done, const Object* owner) {
    std::vector<std::string> owned;
    // Ownership is collected now and only delivered later. An owned product that is absent from
    // the current list is not reported.
    for (const StoreProduct& p : products_)
        if (p.type == ProductType::NonConsumable && IsOwned(p.id)) owned.push_back(p.id);
    Later(
        0,
        [done = std::move(done), owned] {
            if (done) done(owned);
        },
        owner);
}

Rect DesktopStore::ConfirmButtonRect() {
    return ButtonRect(0.08f);
}

Rect DesktopStore::CancelButtonRect() {
    return ButtonRect(0.54f);
}

// A press on the panel but outside both buttons does nothing, so a near miss does not end the
// purchase.
void DesktopStore::Tap(Vector2 position) {
    if (ConfirmButtonRect().Contains(position))
        Confirm();
    else if (CancelButtonRect().Contains(position) || !PanelRect().Contains(position))
        Cancel();
}

bool DesktopStore::Confirm() {
    if (!pending_) return false;
    Finish(settings_.failPurchases ? PurchaseResult::Failed : PurchaseResult::Success);
    return true;
}

bool DesktopStore::Cancel() {
    if (!pending_) return false;
    Finish(PurchaseResult::Cancelled);
    return true;
}

void DesktopStore::Finish(PurchaseResult result) {
    // Moving out of the optional does not empty it, so the reset is needed: it makes dialogOpen
    // false and lets the next Purchase through.
    Pending done = std::move(*pending_);
    pending_.reset();
    overlay_.Close();
    // Looked up again because SetProducts may have replaced the list while the dialog was open.
    const StoreProduct* product = FindProduct(done.productId);
    if (result == PurchaseResult::Success && product && product->type == ProductType::NonConsumable) {
        SettingsStore& store = SettingsStore::Default();
        // Stored before the answer is queued, so the callback already finds the product owned.
        store.SetBool(OwnedKey(done.productId), true);
        store.Save();
    }
    Log::Info("Store: purchase of " + done.productId + ": " + PurchaseResultName(result));
    Answer(done.productId, result, std::move(done.done), std::move(done.owner));
}

void DesktopStore::Answer(const std::string& productId, PurchaseResult result, PurchaseCallback done,
                          std::vector<DeferredCalls::Guard> owner) {
    Later(
        0,
        [productId, result, done = std::move(done)] {
            if (done) done(productId, result);
        },
        std::move(owner));
}

void DesktopStore::Draw(OverlayList& list, Rect screen) const {
    list.AddRect(screen, kBackdrop);
    Rect panel = PanelRect();
    list.AddRect(panel, kPanel);
    // The header takes the quarter of the panel next to yMax. The buttons end at 0.12 + 0.3 = 0.42
    // of the height, well short of its start at 0.75.
    list.AddRect({panel.x, panel.yMax() - panel.height * 0.25f, panel.width, panel.height * 0.25f}, kHeader);
    Rect confirm = ConfirmButtonRect(), cancel = CancelButtonRect();
    list.AddRect(confirm, kConfirm);
    list.AddRect(cancel, kCancel);
    // Gives a centred square for the symbol: a button 180 high yields a side of 108.
    auto mark = [](Rect button) {
        float side = button.height * 0.6f;
        return Rect{button.center().x - side / 2, button.center().y - side / 2, side, side};
    };
    OverlayShapes::Check(list, mark(confirm), confirm.height * 0.1f, Color::white());
    OverlayShapes::Cross(list, mark(cancel), cancel.height * 0.1f, Color::white());
}
