// PayMgr: the lobby's hub for everything bought with real money (the fifteen products of ShopProducts.h,
// sold by Platform::Store()) and for the three gold boxes bought with diamonds. One per lobby scene
// (Singleton<PayMgr>).
//
// A real-money purchase: BuyProduct(i) (each tap operation names its product) shows `loadingPanel` and asks
// the store. Only one purchase runs at a time: a tap while one waits is refused (false, nothing asked). A
// store that gives no answer within kStoreTimeout seconds of real time ends the wait: the panel hides and
// `messageText` shows kTimeoutMessage. A completed purchase is first written to the unclaimed list
// (kUnclaimedKey, SecurePrefs, saved), then granted and removed from it; so a completion that arrives after
// the lobby was left (or after the wait timed out) is granted on the next lobby start (Start claims the
// list), and nothing paid is lost. A grant that cannot be carried out (its package, shop entry or skin slot
// is missing) stays unclaimed, is logged and is not reported; a granted one is reported to `tracker`
// (IN_APP_PURCHASE with the product code) and to analytics ("in_app", "purchase", label, 1), and
// PurchaseGranted is raised with its index. A failed or cancelled purchase only hides the panel.
//
// The hangar's cash skins (Skin_8, Skin_9, Skin_10) ask for their product through their UpgradeButton's
// cashPurchase, bound at Start.
//
// Grants: a package through PackageGrant by name; the VIP package stores "BuyMoonPackage" and "BuyNoAds";
// a skin gets one level through its hangar slot's UpgradeButton; a diamond box adds its shop entry's value
// in diamonds; the dragon stores "BuySuperPowerDragon" (it joins runs from the next lobby load on).
//
// Gold boxes: BuyGoldBox(entry) takes the entry's price (fraction dropped) in diamonds and adds
// GoldMgr.GetShopGold(entry) gold; too few diamonds changes nothing. No store, no report.
// A box bought either way plays its tile's opening (ShopItem::PlayOpening), when the lobby shows its tile.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "lobby/shop/ShopProducts.h"

namespace UI {
class Text;
}
namespace Zorvan::Event {
class ZorvanTracker;
}
struct ShopInfo;
class ShopItem;

class PayMgr : public Singleton<PayMgr> {
  public:
    static constexpr double kStoreTimeout = 45.0;
    static constexpr const char* kUnclaimedKey = "PayMgr.Unclaimed";
    static constexpr const char* kTimeoutMessage = "The store did not answer. Please try again later.";

    Ref<GameObject> loadingPanel;
    Ref<GameObject> messagePanel;
    Ref<UI::Text> messageText;
    Ref<Zorvan::Event::ZorvanTracker> tracker;
    Ref<ShopItem> woodBox_gold;
    Ref<ShopItem> silverBox_gold;
    Ref<ShopItem> goldBox_gold;
    Ref<ShopItem> woodBox_diamond;
    Ref<ShopItem> silverBox_diamond;
    Ref<ShopItem> goldBox_diamond;
    Event<int> PurchaseGranted;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Starts the store purchase of product `index`; false when refused (one is waiting, bad index).
    bool BuyProduct(int index);
    // Buys the package named `packageName` (the package window's buy button); false for another name.
    bool BuyPackageNamed(const std::string& packageName);
    // Buys the gold box of shop entry `entryName` with diamonds; false when refused.
    bool BuyGoldBox(const std::string& entryName);
    // Carries out product `index`'s grant; false when it cannot be done here.
    bool Grant(int index);

    void BuyButtonClicked_StarterPack() { BuyProduct(kStarterPack); }
    void BuyButtonClicked_ToxicPack() { BuyProduct(kToxicPack); }
    void BuyButtonClicked_IceAgePack() { BuyProduct(kIceAgePack); }
    void BuyButtonClicked_DestopiaPack() { BuyProduct(kDestopiaPack); }
    void BuyButtonClicked_SpecialPack1() { BuyProduct(kSpecialPack1); }
    void BuyButtonClicked_BuySpecialPack2() { BuyProduct(kSpecialPack2); }
    void BuyButtonClicked_BuySpecialPack3() { BuyProduct(kSpecialPack3); }
    void BuyButtonClicked_VIPPackage() { BuyProduct(kVIPPack); }
    void BuyButtonClicked_Skin_8() { BuyProduct(kSkin8); }
    void BuyButtonClicked_BuySkin_9() { BuyProduct(kSkin9); }
    void BuyButtonClicked_BuySkin_10() { BuyProduct(kSkin10); }
    void BuyButtonClicked_DiamondWoodBox() { BuyProduct(kDiamondWoodBox); }
    void BuyButtonClicked_DiamondSilverBox() { BuyProduct(kDiamondSilverBox); }
    void BuyButtonClicked_DiamondGoldBox() { BuyProduct(kDiamondGoldBox); }
    void BuyButtonClicked_SuperPowerDragon() { BuyProduct(kSuperPowerDragon); }
    void BuyButtonClicked_GoldWoodBox() { BuyGoldBox("Gold_WoodBox"); }
    void BuyButtonClicked_GoldSilverBox() { BuyGoldBox("Gold_SilverBox"); }
    void BuyButtonClicked_GoldGoldBox() { BuyGoldBox("Gold_GoldBox"); }

    // Whether a purchase waits for the store.
    bool purchasing() const { return pending_ >= 0; }

    // The completed purchases not granted yet, oldest first.
    static std::vector<int> Unclaimed();

  private:
    static void OnStoreAnswer(int index, unsigned ticket, bool paid);
    static void StoreUnclaimed(const std::vector<int>& indices);
    void EndWait(unsigned ticket);
    void ClaimUnclaimed();
    void Report(int index);
    void ShowMessage(const std::string& text);
    const ShopInfo* FindEntry(const std::string& entryName) const;
    void PlayOpening(const std::string& entryName) const;

    int pending_ = -1;
    unsigned ticket_ = 0;
    static inline unsigned lastTicket_ = 0;  // across lobbies: an old answer never ends a new wait
    double startedAt_ = 0.0;
};
