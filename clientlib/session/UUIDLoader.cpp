/*
 * Obtains the device's UUID and holds it in two places: the settings store, which survives
 * restarts, and the static uuid, from which the access and referrer addresses are built. A new
 * device gets both from the install reply; a known one has setUUID copy the stored value into
 * memory before those requests.
 */
#include "clientlib/session/UUIDLoader.h"

#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "clientlib/http/Util.h"
#include "clientlib/http/ZorvanHttpConfig.h"
#include "clientlib/promo/CrossPromotion.h"
#include "clientlib/session/PromotionData.h"
#include "engine/storage/SettingsStore.h"

namespace Zorvan {

using C = Http::ZorvanHttpConfig;

bool UUIDLoader::hasUUID() {
    return !SettingsStore::Default().GetString(PREF_UUID).empty();
}

std::string UUIDLoader::tryGetUUID() {
    // The stored one: events may come before this run's session has loaded it.
    return SettingsStore::Default().GetString(PREF_UUID);
}

// With nothing stored, the value in memory is left alone.
void UUIDLoader::setUUID() {
    if (hasUUID()) uuid = SettingsStore::Default().GetString(PREF_UUID);
}

void UUIDLoader::saveUUID() {
    auto& store = SettingsStore::Default();
    store.SetString(PREF_UUID, uuid);
    store.Save();
}

void UUIDLoader::sendGETRequestAsync() {
    std::string address = resolve(C::GET_REQ_LOG);
    addResource(address, Config::GAME_ID);
    addResource(address, C::REQ_RESOURCE_INSTALL);
    addResource(address, "android");
    addResource(address, Util::getRegion());
    // A refusal sends the zero id whatever the device reports.
    const bool sendId = isTrackingEnabled && CrossPromotion::hasAgreed && !advertisingId.empty();
    // The segment is always filled, so the address keeps the same number of parts with or without
    // consent.
    addResource(address, sendId ? advertisingId : std::string(VALUE_DEFAULT_ADVERTISING_ID));
    sendGETRequest(address, true);
}

void UUIDLoader::onGETResponseSuccess(const nlohmann::json& json) {
    std::string received = PromotionData::TextOf(json, "uuid");
    if (received.empty()) {
        Logger::error("The install reply holds no uuid; the device registers again next start.");
        // Takes the failure path, so whoever waits for the registration is told.
        onGETResponseFail();
        return;
    }
    uuid = received;
    saveUUID();
    // Comes after the save, so code that reacts to the success already finds the UUID stored.
    HttpsClient::onGETResponseSuccess();
}

}  // namespace Zorvan
