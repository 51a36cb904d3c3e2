// SecurePrefs: the tamper-resistant settings the game keeps its progress in, over a SettingsStore.
//
// Each value is sealed with authenticated encryption (XChaCha20-Poly1305, a fresh random nonce per write)
// under a per-install random key, with the key name bound in, so an edited value, or a value copied under
// another key, does not verify. A value that does not verify reads as absent (the default) and is logged
// once per key per process.
//
// Where things live: the sealed value of key K is a base64 string in the store under StoredKey(K)
// ("secure:" + K); the 32-byte key is in a file beside the store ("secure.key"), created with mode 0600 on
// first use (never over a key another start made meanwhile: that one is read and used). A key file of the
// wrong size is damage: logged, kept aside ("<file>.damaged-<timestamp>") and replaced by a new key; values
// sealed under the old key then read as absent. A key file that cannot be read for another reason is left
// as it is: that session logs one line, reads sealed values as absent and writes none. Writes go to the
// store's buffer like its own: Save() (or a clean quit) makes them last. While a new key cannot be put on
// disk, writes are held in memory (readable this session), Save() retries the key and returns false.
//
// Types: as in SettingsStore, a key read as another type than it was written with gives the default.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

class SettingsStore;

class SecurePrefs {
  public:
    // Seals into `store` (which must outlive this) with the key kept in the file at `keyFile`.
    SecurePrefs(SettingsStore& store, std::string keyFile);
    ~SecurePrefs();
    SecurePrefs(const SecurePrefs&) = delete;
    SecurePrefs& operator=(const SecurePrefs&) = delete;

    // The game's: over SettingsStore::Default(), key file "secure.key" in the current persistentDataPath();
    // follows both when the data path changes.
    static SecurePrefs& Default();
    static constexpr const char* kKeyFileName = "secure.key";
    // The store key holding the sealed value of `key`.
    static std::string StoredKey(std::string_view key);

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    bool GetBool(std::string_view key, bool defaultValue = false);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value);

    // Whether the key holds a value that verifies.
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    // Saves the underlying store; true only when the writes and the key they are sealed with are on disk.
    bool Save();

  private:
    using Value = std::variant<int, float, std::string, bool>;
    SecurePrefs() = default;  // the default instance: store and key file follow the data path
    SettingsStore& store() const;
    std::string keyFile() const;
    const uint8_t* Key();
    void LoadKey(const std::string& file);
    void StoreNewKey(const std::string& file);
    void Put(std::string_view key, const Value& value);
    std::optional<Value> Open(std::string_view key);
    template <class T>
    T Get(std::string_view key, T defaultValue);

    SettingsStore* store_ = nullptr;
    std::string keyFile_;
    std::string loadedKeyFile_;
    std::array<uint8_t, 32> key_{};
    // Ready: key_ is the one on disk. NotOnDisk: key_ is new and not written yet. Unusable: nothing is
    // sealed or opened this session.
    enum class KeyState { Ready, NotOnDisk, Unusable };
    KeyState keyState_ = KeyState::Unusable;
    bool keyWriteReported_ = false;
    std::map<std::string, Value, std::less<>> unsealed_;  // written while the key is not on disk
    std::set<std::string, std::less<>> reported_;
};
