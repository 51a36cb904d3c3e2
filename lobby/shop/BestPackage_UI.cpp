/*
 * Chooses the package to sell, fills the window with it and runs the countdown of a timed offer.
 * Start passes the stored state through PackageOffer::Choose, writes the result back and hands the
 * package to Show, which sets the widgets, currentPackage and timed_. Update counts down while
 * timed_ holds. Expiry and a granted package take the same way out: InitWorldPackage clears the
 * offer, then SelectPackage shows a general one.
 */
#include "lobby/shop/BestPackage_UI.h"

#include "core/catalogue/JsonParser.h"
#include "core/catalogue/PackageInfo.h"
#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "lobby/shop/OfferClock.h"
#include "lobby/shop/PackageGrant.h"
#include "lobby/shop/PackageOffer.h"
#include "lobby/shop/PayMgr.h"
#include "lobby/shop/Roulette.h"

namespace {

void Activate(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void BestPackage_UI::Start() {
    // A list set beforehand is kept; the catalogue is read only when the list is empty.
    if (packageList.empty())
        if (JsonParser* parser = JsonParser::Instance()) packageList = parser->GetPackageInfo("ShopPackage");
    if (PayMgr* shop = PayMgr::Instance())
        granted_ = Listen(shop->PurchaseGranted, [this](int index) {
            // The index is checked before it is used on kShopProducts, and grants of other kinds
            // leave the window alone.
            if (index >= 0 && index < static_cast<int>(kShopProducts.size()) &&
                kShopProducts[index].kind == ProductKind::Package) {
                InitWorldPackage();
                SelectPackage();
            }
        });
    SecurePrefs& prefs = SecurePrefs::Default();
    OfferState stored{prefs.GetInt(kWorldKey, 0), prefs.GetString(kNameKey), prefs.GetString(kStartKey)};
    StageMgr* stage = StageMgr::Instance();
    WorldMgr* worlds = WorldMgr::Instance();
    // Unless both managers exist, the world passed on is 0.
    const int world = stage && worlds ? worlds->GetCurrentWorldNum(stage->currentStageNum) : 0;
    OfferChoice choice = PackageOffer::Choose(
        packageList, PackageGrant::LoadBuyPackageNames().value_or(std::vector<std::string>{}), stored, world,
        intervalHours, clock());
    prefs.SetInt(kWorldKey, choice.next.world);
    prefs.SetString(kNameKey, choice.next.name);
    prefs.SetString(kStartKey, choice.next.startedAt);
    prefs.Save();
    Activate(notiIcon, choice.notice);
    // Set before Show, which writes the first countdown text from it.
    remaining_ = choice.remaining;
    Show(choice.package, choice.timed);
}

void BestPackage_UI::Update() {
    if (!timed_) return;
    tick_ += Time::deltaTime();
    // A long frame is paid off in whole seconds: 2.5 s in tick_ takes two off remaining_ and
    // leaves 0.5 for later frames.
    while (timed_ && tick_ >= 1.f) {
        tick_ -= 1.f;
        remaining_ -= 1.0;
        if (remaining_ <= 0.0) {
            InitWorldPackage();
            SelectPackage();
            return;
        }
        if (timer) timer->text = OfferClock::Countdown(remaining_);
    }
}

void BestPackage_UI::PackageBuyButtonClicked() {
    PayMgr* shop = PayMgr::Instance();
    if (shop && currentPackage) shop->BuyPackageNamed(currentPackage->packageName);
}

// Clears the name and the start time but leaves the world number stored. The window still shows
// the old package until SelectPackage runs, so callers pair the two.
void BestPackage_UI::InitWorldPackage() {
    timed_ = false;
    Activate(notiIcon, false);
    SecurePrefs& prefs = SecurePrefs::Default();
    prefs.SetString(kNameKey, "");
    prefs.SetString(kStartKey, "");
    prefs.Save();
}

void BestPackage_UI::SelectPackage() {
    // If this yields null, Show turns to the sold-out face.
    Show(PackageGrant::FirstUnboughtGeneral(packageList), false);
}

std::optional<StringAndColor> BestPackage_UI::GetItemNumText(const Contents& content) const {
    const std::string& name = content.fileName;
    // Names are matched exactly, so one spelled differently in the catalogue falls through to no
    // amount.
    if (name == "GOLD") return StringAndColor(FormatNumber(content.num), goldColor);
    if (name == "GEM") return StringAndColor(FormatNumber(content.num), diamondColor);
    if (name == "FREE REVIVE" || name == "ITEM PACKAGE")
        return StringAndColor("x" + FormatNumber(content.num), numColor);
    if (name == "TOXIC MISSILES" || name == "ICE AGE MISSILES" || name == "DISTOPIA MISSILES")
        return StringAndColor("ALL", numColor);
    return std::nullopt;
}

void BestPackage_UI::Show(const std::shared_ptr<PackageInfo>& package, bool timedOffer) {
    currentPackage = package;
    // A timed flag without a package is dropped, so Update does not count down on the sold-out
    // face.
    timed_ = timedOffer && package;
    tick_ = 0.f;
    Activate(soldOutPanel, !package);
    Activate(buyButtonObj, package != nullptr);
    Activate(timerParent, timed_);
    Activate(valueObj, package != nullptr);
    Activate(slotObj, package != nullptr);
    if (valueText) valueText->text = package ? "X" + FormatNumber(package->value) : "";
    const size_t shown = package ? package->contents.size() : 0;
    // The loop walks the rows, not the contents: with five rows and three contents, rows 3 and 4
    // are switched off, which removes what a longer package left there.
    for (size_t i = 0; i < bestPackageItemList.size(); ++i) {
        BestPackageItem_UI* row = bestPackageItemList[i].get();
        if (!row) continue;
        row->gameObject()->SetActive(i < shown);
        if (i >= shown) continue;
        const Contents& content = package->contents[i];
        row->SetItem(Resources::LoadAsset<Sprite>(content.iconPath), content.fileName,
                     GetItemNumText(content).value_or(StringAndColor("", numColor)));
    }
    if (titleText) titleText->text = package ? package->description : "Sold Out";
    if (priceText) priceText->text = package ? FormatNumber(package->price) + "$" : "";
    if (timed_ && timer) timer->text = OfferClock::Countdown(remaining_);
}
