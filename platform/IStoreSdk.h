// IStoreSdk: the in-app store for real-money products. Reached through Platform::Store(); the desktop
// stand-in is DesktopStore, tests use RecordingStore.
//
// The game configures its products (SetProducts, in the order of its product table); Purchase(id) asks
// the player and answers once, later, with the outcome. A non-consumable that was bought stays owned
// (IsOwned, Restore); a consumable can be bought again.
//
// Answers arrive on the main thread in a later frame, never inside the call; an answer whose `owner`
// (when given) has been destroyed by then is dropped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Object;

enum class ProductType { Consumable, NonConsumable };

struct StoreProduct {
    std::string id;
    std::string priceText;  // as the store shows it, "4.99$"
    ProductType type = ProductType::Consumable;
};

enum class PurchaseResult { Success, Cancelled, Failed };

// "Success", "Cancelled" or "Failed".
const char* PurchaseResultName(PurchaseResult result);

class IStoreSdk {
  public:
    using PurchaseCallback = std::function<void(const std::string& productId, PurchaseResult result)>;
    using RestoreCallback = std::function<void(const std::vector<std::string>& ownedProductIds)>;

    virtual ~IStoreSdk() = default;

    virtual void SetProducts(std::vector<StoreProduct> products) = 0;
    virtual const std::vector<StoreProduct>& products() const = 0;
    // The configured product, or null.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;

    // `done` runs once: Success when paid, Cancelled when the player declined, Failed otherwise (unknown
    // product, a purchase already in progress, a non-consumable already owned, a store error).
    virtual void Purchase(const std::string& productId, PurchaseCallback done,
                          const Object* owner = nullptr) = 0;
    virtual bool IsOwned(std::string_view productId) const = 0;
    // `done` gets the configured non-consumables that are owned, in product order.
    virtual void Restore(RestoreCallback done, const Object* owner = nullptr) = 0;
};
