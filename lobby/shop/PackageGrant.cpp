/*
 * Turns a package's contents into gold, diamonds, revives, item counts and missile levels, and
 * keeps the list of bought names in SecurePrefs. Grant walks the contents twice, first with
 * CanGive to see that the receivers exist, then with Give, and records the name in between.
 * FirstUnboughtGeneral reads the same list back so that bought packages are passed over.
 */
#include "lobby/shop/PackageGrant.h"

#include <cmath>

#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/PackageInfo.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Log.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/UpgradeButton.h"
#include "lobby/shop/PackageOffer.h"
#include "weapons/base/ShooterEquipmentMgr.h"

namespace PackageGrant {
namespace {

// 0 doubles as "not a missile pack" for both CanGive and Give; the other results are compared with
// a missile's unLockStage.
int WorldOfMissiles(const std::string& name) {
    if (name == "TOXIC MISSILES") return 1;
    if (name == "ICE AGE MISSILES") return 2;
    if (name == "DISTOPIA MISSILES") return 3;
    return 0;
}

// Whether the lobby holds what `content` is given through.
bool CanGive(const Contents& content) {
    // Give uses GoldMgr::Instance() without a null check, so this test has to cover the same names
    // as the wallet branches there.
    if (content.fileName == "GOLD" || content.fileName == "GEM") return GoldMgr::Instance() != nullptr;
    if (content.fileName == "ITEM PACKAGE") {
        EquipmentMgr* hub = EquipmentMgr::Instance();
        return hub && hub->database;
    }
    if (WorldOfMissiles(content.fileName) != 0) {
        EquipmentMgr* hub = EquipmentMgr::Instance();
        return hub && hub->mainShooterEquipmentMgr;
    }
    // Free revives go through static StageMgr calls and need no lobby object. Unknown names pass
    // too, so one of them does not block the rest of the package; Give logs it.
    return true;
}

void Give(const Contents& content) {
    const int n = static_cast<int>(std::trunc(content.num));
    if (content.fileName == "GOLD") {
        GoldMgr::Instance()->IncreaseGold(n);
    } else if (content.fileName == "GEM") {
        GoldMgr::Instance()->IncreaseDiamond(n);
    } else if (content.fileName == "FREE REVIVE") {
        StageMgr::SetFreeRevive(StageMgr::GetFreeRevive() + n);
    } else if (content.fileName == "ITEM PACKAGE") {
        BuyAllPassive(n);
    } else if (int world = WorldOfMissiles(content.fileName); world != 0) {
        // The content's number plays no part here: a missile pack makes one Upgrade call per
        // matching slot, whatever `n` is.
        BuyAllShooterInWorld(world);
    } else {
        Log::Error("Package content \"" + content.fileName + "\" is unknown; it gives nothing");
    }
}

}  // namespace

bool Grant(const PackageInfo& package) {
    for (const Contents& content : package.contents) {
        if (CanGive(content)) continue;
        Log::Error("Package \"" + package.packageName + "\" cannot be given here (\"" + content.fileName +
                   "\" has nothing to go to)");
        return false;
    }
    // Reached only after the whole package passed CanGive, so a refused package is not listed as
    // bought and can still be offered.
    SaveBuyPackageNames(package.packageName);
    for (const Contents& content : package.contents) Give(content);
    return true;
}

std::optional<std::vector<std::string>> LoadBuyPackageNames() {
    SecurePrefs& prefs = SecurePrefs::Default();
    if (!prefs.HasKey(kBoughtKey)) return std::nullopt;
    std::vector<std::string> names;
    const std::string text = prefs.GetString(kBoughtKey);
    size_t start = 0;
    // "A,B" yields "A", then "B" from the last round, which finds no comma and ends the loop. A
    // package name must not contain a comma, or it would come back as two names.
    while (true) {
        size_t comma = text.find(',', start);
        names.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

void SaveBuyPackageNames(const std::string& name) {
    // A missing key counts as an empty list. The name is appended without a search for duplicates,
    // so a package bought twice is listed twice, which does not change the lookup in FirstGeneral.
    std::vector<std::string> names = LoadBuyPackageNames().value_or(std::vector<std::string>{});
    names.push_back(name);
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
    // Empty only when the very first name is itself empty; returning leaves the key absent, so
    // LoadBuyPackageNames still reports none.
    if (joined.empty()) return;
    SecurePrefs::Default().SetString(kBoughtKey, joined);
    SecurePrefs::Default().Save();
}

void BuyAllPassive(int num) {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (num <= 0 || !hub || !hub->database) return;
    SecurePrefs& prefs = SecurePrefs::Default();
    for (const auto& item : hub->database->passiveList) {
        if (!item) continue;
        // Each item's count lives under its file name plus "Button", with a missing count read as
        // 0. A stored 2 and a `num` of 3 leave 5.
        const std::string key = item->fileName + "Button";
        prefs.SetInt(key, prefs.GetInt(key, 0) + num);
    }
    prefs.Save();
}

void BuyAllShooterInWorld(int worldNum) {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    ShooterEquipmentMgr* loadout = hub ? hub->mainShooterEquipmentMgr.get() : nullptr;
    if (!loadout) return;
    // Gathered first: equipping an item must not touch the lists being walked.
    std::vector<Ref<MissileSlot>> slots;
    for (const auto* list :
         {&loadout->mainMslots, &loadout->sideMslots, &loadout->sideBottomMslots, &loadout->bottomMslots})
        slots.insert(slots.end(), list->begin(), list->end());
    for (const Ref<MissileSlot>& slot : slots)
        if (slot && slot->upgradeMissileInfo && slot->upgradeMissileInfo->unLockStage == worldNum &&
            slot->upgradeButton)
            slot->upgradeButton->Upgrade();
}

std::shared_ptr<PackageInfo> FirstUnboughtGeneral(const std::vector<std::shared_ptr<PackageInfo>>& packages) {
    return PackageOffer::FirstGeneral(packages, LoadBuyPackageNames().value_or(std::vector<std::string>{}));
}

}  // namespace PackageGrant
