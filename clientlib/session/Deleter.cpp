/*
 * Wipes local data on request, and reports true only when a wipe was carried out. With neither
 * flag set it returns before the developer check, so an idle component logs no warning.
 */
#include "clientlib/session/Deleter.h"

#include "clientlib/consent/TextTool.h"
#include "clientlib/http/Config.h"
#include "clientlib/http/Logger.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/SettingsStore.h"

namespace Zorvan {

void Deleter::Awake() {
    Wipe();
}

bool Deleter::Wipe() {
    if (!playerPref && !imageCache) return false;
    if (!Config::DEVELOPER) {
        Logger::warning("Deleter ignored: the developer switch is off.");
        return false;
    }
    if (playerPref) {
        auto& store = SettingsStore::Default();
        store.DeleteAll();
        store.Save();
    }
    if (imageCache) DataFiles::DeleteRecursive(TextTool::CachePath());
    return true;
}

}  // namespace Zorvan
