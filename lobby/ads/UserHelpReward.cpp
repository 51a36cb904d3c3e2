/*
 * Counts late stage failures across scenes and turns them into one offered item at a scene start.
 * SetSupplyPassive raises the static count, Start compares it with a random threshold, and
 * SupplyPassive picks the item. The stock is written only when the supply window runs the grant
 * handed to it.
 */
#include "lobby/ads/UserHelpReward.h"

#include <string>

#include "core/catalogue/ItemDatabase.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/ads/SupplyWindow.h"
#include "lobby/hangar/EquipmentMgr.h"

void UserHelpReward::SetSupplyPassive() {
    StageMgr* stage = StageMgr::Instance();
    PlanetStageGroup* group = stage ? stage->CurrentPlanetStage() : nullptr;
    if (group && group->GetCurrentWaveNum() >= supplyPassiveTreshold) ++dieNum;
}

void UserHelpReward::Start() {
    // Without a counted failure no draw could open the offer; not drawing keeps the seeded run as it was.
    if (dieNum <= 0) return;
    // The upper bound is excluded. With dieNum 1 only n = 1 opens the offer; with 2 or more either
    // draw does.
    const int n = Random::Range(1, 3);
    if (dieNum < n) return;
    // Reset before the attempt, so the count is spent even when SupplyPassive finds nothing to
    // offer.
    dieNum = 0;
    SupplyPassive();
}

void UserHelpReward::SupplyPassive() {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    ItemDatabase* database = hub ? hub->database.get() : nullptr;
    if (!database || database->passiveList.empty() || !supplyWindow) {
        Log::Info("UserHelpReward: no passive item to offer");
        return;
    }
    const auto& passives = database->passiveList;
    const std::shared_ptr<ShooterInfo> item =
        passives[static_cast<size_t>(Random::Range(0, static_cast<int>(passives.size())))];
    if (!item) return;
    const std::string stock = item->fileName + "Button";
    // The grant captures only the key and reads the count when it runs, so stock gained while the
    // dialog was open is kept.
    supplyWindow->SetSupplyWindow(Resources::LoadAsset<Sprite>(item->imagePath), item->name, [stock] {
        SecurePrefs& prefs = SecurePrefs::Default();
        prefs.SetInt(stock, prefs.GetInt(stock, 0) + 1);
        prefs.Save();
    });
}
