/*
 * Returns the identifier stored under a key, making and saving one when the stored text does not
 * have the requested form. Asking for the same key with another Kind therefore replaces the id.
 */
#include "platform/StoredId.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "platform/RandomId.h"

namespace {
bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
}  // namespace

bool StoredId::WellFormed(std::string_view id, Kind kind) {
    if (kind == Kind::Hex32) return id.size() == 32 && std::all_of(id.begin(), id.end(), IsLowerHex);
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        // Dash positions of the 8-4-4-4-12 layout; only the form is checked, not the version
        // digit.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : !IsLowerHex(id[i])) return false;
    }
    return true;
}

std::string StoredId::Get(std::string_view key, Kind kind) {
    SettingsStore& store = SettingsStore::Default();
    std::string id = store.GetString(key);
    if (WellFormed(id, kind)) return id;
    // A missing key is an ordinary first run, so it gets no warning.
    if (store.HasKey(key))
        Log::Warning("Platform: the stored " + std::string(key) + " was damaged; making a new one");
    id = kind == Kind::Uuid ? RandomId::Uuid() : RandomId::Hex(16);
    store.SetString(key, id);
    store.Save();
    return id;
}
