// RecordingStore: an in-app store for tests (Platform::Use<RecordingStore>()). It records every call and
// keeps each purchase waiting until the test answers it with Complete(productId, result); ownership is
// the `owned` set (a successful Complete of a non-consumable adds to it).
#pragma once

#include <algorithm>
#include <set>
#include <string>

#include "platform/IStoreSdk.h"
#include "platform/testing/CallLog.h"

class RecordingStore : public IStoreSdk, public CallLog {
  public:
    std::set<std::string, std::less<>> owned;

    void SetProducts(std::vector<StoreProduct> products) override {
        Record("SetProducts", {std::to_string(products.size())});
        products_ = std::move(products);
    }
    const std::vector<StoreProduct>& products() const override { return products_; }
    const StoreProduct* FindProduct(std::string_view productId) const override {
        auto it = std::find_if(products_.begin(), products_.end(),
                               [&](const StoreProduct& p) { return p.id == productId; });
        return it == products_.end() ? nullptr : &*it;
    }
    void Purchase(const std::string& productId, PurchaseCallback done,
                  const Object* owner = nullptr) override {
        Record("Purchase", {productId});
        purchases_.push_back({productId, std::move(done), DeferredCalls::GuardOf(owner)});
    }
    bool IsOwned(std::string_view productId) const override { return owned.find(productId) != owned.end(); }
    void Restore(RestoreCallback done, const Object* owner = nullptr) override {
        Record("Restore");
        restores_.Add(std::move(done), owner);
    }

    size_t pendingPurchases() const { return purchases_.size(); }
    // Answers the oldest waiting purchase of the product; false when none waits.
    bool Complete(const std::string& productId, PurchaseResult result) {
        auto it = std::find_if(purchases_.begin(), purchases_.end(),
                               [&](const Waiting& w) { return w.id == productId; });
        if (it == purchases_.end()) return false;
        Waiting w = std::move(*it);
        purchases_.erase(it);
        const StoreProduct* p = FindProduct(productId);
        if (result == PurchaseResult::Success && p && p->type == ProductType::NonConsumable)
            owned.insert(productId);
        if (w.done && DeferredCalls::Alive(w.owner)) w.done(productId, result);
        return true;
    }
    // Answers every waiting Restore with the owned configured non-consumables.
    void CompleteRestores() {
        std::vector<std::string> ids;
        for (const StoreProduct& p : products_)
            if (p.type == ProductType::NonConsumable && IsOwned(p.id)) ids.push_back(p.id);
        restores_.AnswerAll(ids);
    }

  private:
    struct Waiting {
        std::string id;
        PurchaseCallback done;
        std::vector<DeferredCalls::Guard> owner;
    };
    std::vector<StoreProduct> products_;
    std::vector<Waiting> purchases_;
    PendingAnswers<const std::vector<std::string>&> restores_;
};
