/*
 * Carries a real-money purchase from the tap to the store, through a saved list of unclaimed
 * products, to its grant and report. BuyProduct opens a wait, OnStoreAnswer saves the paid index,
 * and ClaimUnclaimed grants and reports it. The wait (pending_, ticket_, startedAt_) belongs to
 * one PayMgr, while the list lives in SecurePrefs and outlasts the lobby. Gold boxes take none of
 * these steps and trade diamonds for gold directly.
 */
#include "lobby/shop/PayMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "clientlib/tracking/ZorvanTracker.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/JsonParser.h"
#include "core/stage/GoldMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/UpgradeButton.h"
#include "lobby/services/AnalyticsMgr.h"
#include "lobby/shop/PackageGrant.h"
#include "lobby/shop/ShopItem.h"
#include "lobby/skins/SkinEquipment.h"
#include "platform/Platform.h"

// Kind and target must both match; -1 means no such product. The result is a position in
// kShopProducts, the same number the unclaimed list stores, so reordering that table would make
// saved entries stand for other products.
int ProductIndex(ProductKind kind, std::string_view target) {
    for (size_t i = 0; i < kShopProducts.size(); ++i)
        if (kShopProducts[i].kind == kind && target == kShopProducts[i].target) return static_cast<int>(i);
    return -1;
}

int PackageProductIndex(std::string_view packageName) {
    return ProductIndex(ProductKind::Package, packageName);
}

int DiamondBoxProductIndex(std::string_view entryName) {
    return ProductIndex(ProductKind::DiamondBox, entryName);
}

namespace {

// Passes on PackageGrant's own answer, so a package whose receivers are absent here stays
// unclaimed just like one missing from the catalogue.
bool GrantPackage(const std::string& name) {
    JsonParser* parser = JsonParser::Instance();
    if (parser)
        for (const auto& package : parser->GetPackageInfo("ShopPackage"))
            if (package && package->packageName == name) return PackageGrant::Grant(*package);
    Log::Error("Package \"" + name + "\" is not in the catalogue here");
    return false;
}

// The first slot with this file name and a button takes the level. False leaves the purchase in
// the unclaimed list for a later lobby.
bool GrantSkin(const std::string& fileName) {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (hub && hub->skinEquipment)
        for (const Ref<MissileSlot>& slot : hub->skinEquipment->skinSlotList)
            if (slot && slot->upgradeMissileInfo && slot->upgradeMissileInfo->fileName == fileName &&
                slot->upgradeButton) {
                slot->upgradeButton->Upgrade();
                return true;
            }
    Log::Error("Skin \"" + fileName + "\" has no hangar slot here");
    return false;
}

void StoreFlag(const char* key) {
    SecurePrefs::Default().SetBool(key, true);
    SecurePrefs::Default().Save();
}

}  // namespace

void PayMgr::Awake() {
    IStoreSdk& store = Platform::Store();
    // Only the count is compared: a store already holding as many products as the table is taken
    // as set up and is not given the list again.
    if (store.products().size() == kShopProducts.size()) return;
    std::vector<StoreProduct> products;
    for (const ShopProduct& p : kShopProducts) {
        const bool once = p.kind == ProductKind::Vip || p.kind == ProductKind::Dragon;
        products.push_back({p.code, p.price, once ? ProductType::NonConsumable : ProductType::Consumable});
    }
    store.SetProducts(std::move(products));
}

void PayMgr::Start() {
    if (loadingPanel) loadingPanel->SetActive(false);
    // The hangar's cash skins are sold here: their button at level 0 asks, the grant gives the level.
    if (EquipmentMgr* hub = EquipmentMgr::Instance(); hub && hub->skinEquipment)
        for (const Ref<MissileSlot>& slot : hub->skinEquipment->skinSlotList)
            for (size_t i = 0; i < kShopProducts.size(); ++i)
                if (slot && slot->upgradeButton && slot->upgradeMissileInfo &&
                    kShopProducts[i].kind == ProductKind::Skin &&
                    slot->upgradeMissileInfo->fileName == kShopProducts[i].target)
                    Listen(slot->upgradeButton->cashPurchase,
                           [this, index = static_cast<int>(i)] { BuyProduct(index); });
    // Picks up purchases that were paid but not granted earlier, for instance when the answer came
    // while no PayMgr existed.
    ClaimUnclaimed();
}

void PayMgr::Update() {
    // A wait begun at 100.0 ends in the first Update at 145.0 or later. A negative pending_ means
    // that nothing is waiting.
    if (pending_ < 0 || Platform::Now() - startedAt_ < kStoreTimeout) return;
    // Logged before EndWait, which sets pending_ to -1 and would leave no valid index for the
    // table.
    Log::Warning(std::string("The store gave no answer for \"") + kShopProducts[pending_].code + "\"");
    EndWait(ticket_);
    ShowMessage(kTimeoutMessage);
}

// True means that the store was asked, not that anything was paid; the outcome arrives through
// OnStoreAnswer.
bool PayMgr::BuyProduct(int index) {
    if (index < 0 || index >= static_cast<int>(kShopProducts.size())) return false;
    if (pending_ >= 0) {
        Log::Info("A purchase is already waiting for the store; this tap is ignored");
        return false;
    }
    // The wait is fully set up before Purchase is called, so even an answer given inside that call
    // would find its ticket and close the panel.
    pending_ = index;
    ticket_ = ++lastTicket_;
    startedAt_ = Platform::Now();
    if (loadingPanel) loadingPanel->SetActive(true);
    if (messagePanel) messagePanel->SetActive(false);
    // No owner: an answer must reach the unclaimed list even once this lobby is gone.
    Platform::Store().Purchase(kShopProducts[index].code,
                               [index, ticket = ticket_](const std::string&, PurchaseResult result) {
                                   OnStoreAnswer(index, ticket, result == PurchaseResult::Success);
                               });
    return true;
}

bool PayMgr::BuyPackageNamed(const std::string& packageName) {
    const int index = PackageProductIndex(packageName);
    return index >= 0 && BuyProduct(index);
}

// Static because the lobby that asked may be gone. The paid index is saved before Instance() is
// looked at, so without a PayMgr it simply waits in the list. An unpaid answer only ends the wait.
void PayMgr::OnStoreAnswer(int index, unsigned ticket, bool paid) {
    if (paid) {
        std::vector<int> unclaimed = Unclaimed();
        unclaimed.push_back(index);
        StoreUnclaimed(unclaimed);
    }
    PayMgr* shop = Instance();
    if (!shop) return;
    shop->EndWait(ticket);
    if (paid) shop->ClaimUnclaimed();
}

// The ticket ties an answer to its own wait. If wait 7 times out and purchase 8 begins, a late
// answer to 7 leaves the panel of 8 alone, yet OnStoreAnswer still saves and claims what 7 paid
// for.
void PayMgr::EndWait(unsigned ticket) {
    if (pending_ < 0 || ticket != ticket_) return;
    pending_ = -1;
    if (loadingPanel) loadingPanel->SetActive(false);
}

void PayMgr::ClaimUnclaimed() {
    std::vector<int> left;
    for (int index : Unclaimed()) {
        // A failed grant keeps its entry and the loop goes on, so one product that cannot be given
        // here does not hold up the others.
        if (Grant(index)) {
            // Written before the report, so a grant is never given twice.
            std::vector<int> rest = Unclaimed();
            auto it = std::find(rest.begin(), rest.end(), index);
            // Removes a single entry, since the same product may be listed twice: "12,12" becomes
            // "12" after the first grant and empty after the second.
            if (it != rest.end()) rest.erase(it);
            StoreUnclaimed(rest);
            Report(index);
        }
    }
}

// Only gives the product; taking it off the list and reporting it are left to ClaimUnclaimed,
// which reads false as "keep it".
bool PayMgr::Grant(int index) {
    if (index < 0 || index >= static_cast<int>(kShopProducts.size())) return false;
    const ShopProduct& product = kShopProducts[index];
    switch (product.kind) {
        case ProductKind::Package:
            return GrantPackage(product.target);
        case ProductKind::Vip:
            StoreFlag("BuyMoonPackage");
            StoreFlag("BuyNoAds");
            return true;
        case ProductKind::Skin:
            return GrantSkin(product.target);
        case ProductKind::DiamondBox: {
            const ShopInfo* entry = FindEntry(product.target);
            GoldMgr* wallet = GoldMgr::Instance();
            // Checked before the opening plays, so a box that cannot be paid out shows no
            // animation and stays unclaimed.
            if (!entry || !wallet) return false;
            PlayOpening(product.target);
            wallet->IncreaseDiamond(entry->value);
            return true;
        }
        case ProductKind::Dragon:
            StoreFlag("BuySuperPowerDragon");
            return true;
    }
    return false;
}

// Unset tiles are skipped, and without a matching tile nothing plays; the callers pay out the box
// either way.
void PayMgr::PlayOpening(const std::string& entryName) const {
    for (const Ref<ShopItem>* tile : {&woodBox_gold, &silverBox_gold, &goldBox_gold, &woodBox_diamond,
                                      &silverBox_diamond, &goldBox_diamond})
        if (*tile && (*tile)->fileName == entryName) {
            (*tile)->PlayOpening();
            return;
        }
}

// Expects an index that Grant has accepted, as it is used on the table unchecked. The event comes
// last and makes a listening OwnedTile_UI show its product as bought.
void PayMgr::Report(int index) {
    const ShopProduct& product = kShopProducts[index];
    if (tracker) {
        tracker->type = Zorvan::Event::TrackerEventType::IN_APP_PURCHASE;
        tracker->inappCode = product.code;
        tracker->trigger();
    }
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
        analytics->analytics.LogEvent("in_app", "purchase", product.label, 1);
    PurchaseGranted.Raise(index);
}

bool PayMgr::BuyGoldBox(const std::string& entryName) {
    const ShopInfo* entry = FindEntry(entryName);
    GoldMgr* wallet = GoldMgr::Instance();
    if (!entry || !wallet) return false;
    // The entry and the wallet are checked first, so no diamonds are taken for a box that cannot
    // be delivered. A price of 99.9 costs 99, and a refusal by DecreaseDiamond ends the purchase
    // before any gold is added.
    if (!wallet->DecreaseDiamond(static_cast<int>(std::trunc(entry->price)))) return false;
    PlayOpening(entryName);
    wallet->IncreaseGold(wallet->GetShopGold(*entry));
    return true;
}

// The pointer is borrowed from the database's list and does not keep the entry alive, so use it at
// once and do not store it. A miss is logged here, which is why callers just return false.
const ShopInfo* PayMgr::FindEntry(const std::string& entryName) const {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (hub && hub->database)
        for (const auto& entry : hub->database->shopList)
            if (entry && entry->fileName == entryName) return entry.get();
    Log::Error("Shop entry \"" + entryName + "\" is not in the catalogue");
    return nullptr;
}

void PayMgr::ShowMessage(const std::string& text) {
    if (messageText) messageText->text = text;
    if (messagePanel) messagePanel->SetActive(true);
}

// Reads "3,12" as 3 and 12; an empty text gives an empty list.
std::vector<int> PayMgr::Unclaimed() {
    std::vector<int> indices;
    const std::string text = SecurePrefs::Default().GetString(kUnclaimedKey);
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int index = -1;
        auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), index);
        // The whole item must be a number within the table, so "12a" or an index past the end is
        // dropped. Grant and Report can thus be handed valid positions, and a dropped item
        // disappears from storage when the list is next written.
        if (error == std::errc() && end == item.data() + item.size() && index >= 0 &&
            index < static_cast<int>(kShopProducts.size()))
            indices.push_back(index);
        else
            Log::Error("Unclaimed purchase \"" + item + "\" is not a product; dropped");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return indices;
}

// Keeps the order given, so the oldest purchase stays first. An empty list is written as empty
// text, which Unclaimed reads as none, and the save is immediate because ClaimUnclaimed counts on
// a removal being stored before it reports.
void PayMgr::StoreUnclaimed(const std::vector<int>& indices) {
    std::string text;
    for (size_t i = 0; i < indices.size(); ++i) text += (i ? "," : "") + std::to_string(indices[i]);
    SecurePrefs::Default().SetString(kUnclaimedKey, text);
    SecurePrefs::Default().Save();
}
