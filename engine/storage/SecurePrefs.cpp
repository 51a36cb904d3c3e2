/*
 * Encrypts typed values one by one and keeps them as base64 text in a SettingsStore, with the key
 * in a file of its own. The typed setters meet in Put and the typed getters in Open, and both ask
 * Key() first, which loads or creates the key when the key file's path is new. keyState_ then
 * steers everything: Ready seals and opens, NotOnDisk parks writes in unsealed_, and Unusable
 * drops writes and reads nothing. Save() retries a key that could not be stored, which also seals
 * the parked writes, before it saves the store.
 */
#include "engine/storage/SecurePrefs.h"

#include <sodium.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/SettingsStore.h"

namespace {
constexpr std::string_view kPrefix = "secure:";
// Sealed layout: format byte, nonce, ciphertext with its tag. The plaintext is the value's type index
// followed by its bytes (little-endian for numbers).
constexpr uint8_t kFormat = 1;
constexpr size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);

// Lowest byte first whatever the machine's own order: 258 becomes 2, 1, 0, 0, and GetU32 puts it
// together again.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
}  // namespace

// Touches no file; the key is loaded by the first call that needs it.
SecurePrefs::SecurePrefs(SettingsStore& store, std::string keyFile)
    : store_(&store), keyFile_(std::move(keyFile)) {}

// sodium_memzero is used because a plain memset just before the object ends may be optimised away.
SecurePrefs::~SecurePrefs() {
    sodium_memzero(key_.data(), key_.size());
}

SecurePrefs& SecurePrefs::Default() {
    static SecurePrefs prefs;
    return prefs;
}

std::string SecurePrefs::StoredKey(std::string_view key) {
    return std::string(kPrefix) + std::string(key);
}

// A null store_ marks the default instance, which asks for the current store on each call, since
// SettingsStore::Default() may replace its object when the data path changes.
SettingsStore& SecurePrefs::store() const {
    return store_ ? *store_ : SettingsStore::Default();
}

std::string SecurePrefs::keyFile() const {
    if (store_) return keyFile_;
    return (std::filesystem::path(Application::persistentDataPath()) / kKeyFileName).string();
}

// Loads the key on first use, and again when the key file's path changes; nullptr while values cannot
// be sealed with a key that is on disk.
const uint8_t* SecurePrefs::Key() {
    static const bool sodiumReady = sodium_init() >= 0;
    std::string file = keyFile();
    // The path is remembered before loading, so a failed load is not repeated on every call.
    // Values held in unsealed_ and the keys already reported belong to the former path and are
    // dropped with it.
    if (file != loadedKeyFile_) {
        loadedKeyFile_ = file;
        reported_.clear();
        unsealed_.clear();
        if (!sodiumReady) {
            keyState_ = KeyState::Unusable;
            Log::Error(
                "The cryptography library cannot start; secure settings read as absent and are not written");
        } else {
            LoadKey(file);
        }
    }
    return keyState_ == KeyState::Ready ? key_.data() : nullptr;
}

// Only a missing file (or folder) makes a new key. A file of the wrong size is damage: kept aside and
// replaced. Any other failure to read it (too many open files, an I/O error, no memory) says nothing about
// the key, so it is left alone and this session neither reads nor writes sealed values.
void SecurePrefs::LoadKey(const std::string& file) {
    int error = 0;
    auto bytes = DataFiles::ReadBytes(file, error);
    if (bytes && bytes->size() == key_.size()) {
        std::copy(bytes->begin(), bytes->end(), key_.begin());
        // Wipes the heap copy of the key, so that only key_ still holds it.
        sodium_memzero(bytes->data(), bytes->size());
        keyState_ = KeyState::Ready;
        return;
    }
    if (bytes) {
        std::string aside = DataFiles::KeepAside(file);
        if (aside.empty()) {
            keyState_ = KeyState::Unusable;
            Log::Error("Secure key file " + file +
                       " is damaged and cannot be moved aside; secure settings read as absent and are not "
                       "written this session");
            return;
        }
        Log::Error("Secure key file " + file + " is damaged; kept it as " + aside +
                   ", made a new key: values sealed with the old key read as absent");
    } else if (error != ENOENT && error != ENOTDIR) {
        keyState_ = KeyState::Unusable;
        Log::Error("Secure key file " + file + " cannot be read (" + std::strerror(error) +
                   "); it is left as it is, secure settings read as absent and are not written this session");
        return;
    }
    // Reached when the file is missing or was just moved aside. The state stays NotOnDisk until
    // StoreNewKey succeeds, so that Put holds values back.
    randombytes_buf(key_.data(), key_.size());
    keyState_ = KeyState::NotOnDisk;
    StoreNewKey(file);
}

// Puts a new key on disk without replacing one another start made meanwhile (that one is then read and
// used). Until it is there, writes wait in memory: nothing is sealed with a key no restart would see.
void SecurePrefs::StoreNewKey(const std::string& file) {
    bool taken = false;
    if (!DataFiles::CreateNew(file, key_, FileAccess::OwnerOnly, taken)) {
        if (!taken) {
            // Save() comes here again on each retry, so the flag keeps this to one line until a
            // key is stored.
            if (!keyWriteReported_)
                Log::Error("The secure key cannot be kept in " + file +
                           "; secure settings are held in memory and saving them fails until it can");
            keyWriteReported_ = true;
            return;
        }
        int error = 0;
        auto bytes = DataFiles::ReadBytes(file, error);
        if (!bytes || bytes->size() != key_.size()) {
            keyState_ = KeyState::Unusable;
            Log::Error("Secure key file " + file +
                       " made by another start cannot be read; secure settings are not written this session");
            return;
        }
        std::copy(bytes->begin(), bytes->end(), key_.begin());
        sodium_memzero(bytes->data(), bytes->size());
    }
    // The state must be Ready before the loop below, or Put would park the values again. They are
    // moved out of unsealed_ first because Open looks there before the store and would keep
    // returning the old copies.
    keyState_ = KeyState::Ready;
    keyWriteReported_ = false;
    auto waiting = std::exchange(unsealed_, {});
    for (const auto& [key, value] : waiting) Put(key, value);
}

void SecurePrefs::Put(std::string_view key, const Value& value) {
    const uint8_t* k = Key();
    if (!k) {
        // With an unusable key the value is dropped; only a key still waiting for the disk lets it
        // be held.
        if (keyState_ == KeyState::NotOnDisk) unsealed_.insert_or_assign(std::string(key), value);
        return;
    }
    // The type index comes first, so the type is sealed along with the value. The int 5 becomes
    // the five bytes 0, 5, 0, 0, 0.
    std::vector<uint8_t> plain{static_cast<uint8_t>(value.index())};
    if (auto* i = std::get_if<int>(&value)) PutU32(plain, static_cast<uint32_t>(*i));
    if (auto* f = std::get_if<float>(&value)) PutU32(plain, std::bit_cast<uint32_t>(*f));
    if (auto* b = std::get_if<bool>(&value)) plain.push_back(*b ? 1 : 0);
    if (auto* t = std::get_if<std::string>(&value)) plain.insert(plain.end(), t->begin(), t->end());

    // For that int: 1 format byte, 24 of nonce, 5 of ciphertext and 16 of tag make 46 bytes, or 64
    // characters of base64.
    std::vector<uint8_t> sealed(1 + kNonce + plain.size() + kTag);
    sealed[0] = kFormat;
    uint8_t* nonce = sealed.data() + 1;
    randombytes_buf(nonce, kNonce);
    unsigned long long sealedSize = 0;
    // The key name goes in as associated data: it is not stored, but decryption fails unless the
    // same name is given.
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonce, &sealedSize, plain.data(), plain.size(),
                                               Bytes(key), key.size(), nullptr, nonce, k);
    sodium_memzero(plain.data(), plain.size());

    std::string text(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts a closing zero byte, which must not become part of the stored
    // text.
    text.resize(text.find('\0'));
    store().SetString(StoredKey(key), text);
}

std::optional<SecurePrefs::Value> SecurePrefs::Open(std::string_view key) {
    SettingsStore& s = store();
    const std::string stored = StoredKey(key);
    // Must come before the lookup in unsealed_, because a changed path empties that map.
    const uint8_t* k = Key();
    // A held value is newer than anything the store has under this key, so it wins.
    if (auto it = unsealed_.find(key); it != unsealed_.end()) return it->second;
    // An absent value or a missing key is no sign of damage, so this returns before the check that
    // logs.
    if (!s.HasKey(stored) || !k) return std::nullopt;

    auto verified = [&]() -> std::optional<Value> {
        const std::string text = s.GetString(stored);
        if (text.empty()) return std::nullopt;
        // Base64 text is longer than the bytes it stands for, so its length is room enough.
        std::vector<uint8_t> sealed(text.size());
        size_t size = 0;
        const char* end = nullptr;
        // `end` must reach the end of the text, so trailing characters are refused. The shortest
        // valid value is 42 bytes: format, nonce, tag and the type index alone, which is an empty
        // string.
        if (sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &size, &end,
                              sodium_base64_VARIANT_ORIGINAL) != 0 ||
            end != text.data() + text.size() || size < 1 + kNonce + kTag + 1 || sealed[0] != kFormat)
            return std::nullopt;
        const uint8_t* nonce = sealed.data() + 1;
        std::vector<uint8_t> plain(size - 1 - kNonce - kTag);
        unsigned long long plainSize = 0;
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainSize, nullptr, nonce + kNonce,
                                                       size - 1 - kNonce, Bytes(key), key.size(), nonce,
                                                       k) != 0)
            return std::nullopt;
        const uint8_t* body = plain.data() + 1;
        const size_t bodySize = plain.size() - 1;
        // The numbers are the positions of the alternatives in Value; reordering them would make
        // stored values unreadable or change their type. Fixed-size types must also have exactly
        // the right length, while a string may have any.
        switch (plain[0]) {
            case 0:
                if (bodySize == 4) return Value(std::in_place_type<int>, static_cast<int>(GetU32(body)));
                break;
            case 1:
                if (bodySize == 4)
                    return Value(std::in_place_type<float>, std::bit_cast<float>(GetU32(body)));
                break;
            case 2:
                return Value(std::in_place_type<std::string>, reinterpret_cast<const char*>(body), bodySize);
            case 3:
                if (bodySize == 1 && body[0] <= 1) return Value(std::in_place_type<bool>, body[0] == 1);
                break;
        }
        return std::nullopt;
    }();
    // emplace tells whether the key is new in the set, so repeated reads of a bad value log once.
    if (!verified && reported_.emplace(key).second)
        Log::Error("Secure setting \"" + std::string(key) +
                   "\" does not verify (edited or sealed with another key); " + "it reads as absent");
    return verified;
}

// A value that opens but holds another type gives the default, without a log line.
template <class T>
T SecurePrefs::Get(std::string_view key, T defaultValue) {
    auto value = Open(key);
    const T* v = value ? std::get_if<T>(&*value) : nullptr;
    return v ? *v : defaultValue;
}

int SecurePrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    return Get<bool>(key, defaultValue);
}
void SecurePrefs::SetInt(std::string_view key, int value) {
    Put(key, Value(std::in_place_type<int>, value));
}
void SecurePrefs::SetFloat(std::string_view key, float value) {
    Put(key, Value(std::in_place_type<float>, value));
}
void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, Value(std::in_place_type<std::string>, value));
}
void SecurePrefs::SetBool(std::string_view key, bool value) {
    Put(key, Value(std::in_place_type<bool>, value));
}

// Opens the value in full, so one that fails to verify counts as missing and is logged like a
// failed read.
bool SecurePrefs::HasKey(std::string_view key) {
    return Open(key).has_value();
}
void SecurePrefs::DeleteKey(std::string_view key) {
    // Called for its effect: it brings unsealed_ in line with the current path. The deletion
    // itself needs no key and goes ahead without one.
    Key();
    if (auto it = unsealed_.find(key); it != unsealed_.end()) unsealed_.erase(it);
    store().DeleteKey(StoredKey(key));
}
bool SecurePrefs::Save() {
    Key();
    // Comes before the store is saved, because success here puts the held values into the store's
    // buffer.
    if (keyState_ == KeyState::NotOnDisk) StoreNewKey(loadedKeyFile_);
    const bool saved = store().Save();
    // The store may have saved other settings well and the answer still be false, when the key is
    // not the one on disk.
    return saved && keyState_ == KeyState::Ready;
}
