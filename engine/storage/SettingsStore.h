// SettingsStore: the persistent key-value settings of ints, floats, strings and bools.
//
// One SQLite file (WAL mode, synchronous=FULL). Every value is cached in memory when the store opens; reads
// never touch the disk. Writes change the cache at once and are buffered: Save() commits all of them in one
// transaction, so a process that dies mid-save leaves the previously saved state intact. A write that was
// never saved may be lost on a crash, as on a phone. A clean quit (Application::quitting(): window close,
// SIGTERM, SIGINT, Application::Quit()) saves every open store; destroying a store does not save it.
//
// Types: each key holds one value of one type. A key read as another type than it was written with gives
// the caller's default (nothing is logged); writing a key with another type replaces it.
//
// A damaged store (not a database, corrupted, a wrong schema) is reported with one Log::Error line, kept
// aside as "<file>.damaged-<timestamp>" and replaced by an empty store. A store that cannot be opened for
// writing for another reason (a full disk, no permission, a read-only file or log, another process holding
// it) is reported once and left alone: its saved settings are still read (read-only), persistent() is
// false, and every Save() tries to open it for writing again (false until that works), so the store
// recovers once the cause is gone.
//
// The game uses Default(): "settings.db" in Application::persistentDataPath(), opened on first use (the
// folder is created). Tests open their own instances, or Reset() the default one.
// Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Event.h"

struct sqlite3;

class SettingsStore {
  public:
    // Opens (or creates) the store in the file at `path`; never fails, see above.
    explicit SettingsStore(std::string path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process's store: "settings.db" in the current persistentDataPath(). When that path changes (tests),
    // the next call saves the old store if its file is still there and opens the one in the new folder.
    static SettingsStore& Default();
    // Closes the default store without saving; the next Default() opens it again.
    static void Reset();
    static constexpr const char* kFileName = "settings.db";

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value);

    // Whether the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every buffered write in one transaction. True when they are on disk (or there were none);
    // on failure the writes stay buffered for the next Save() and the cause is logged.
    bool Save();

    const std::string& path() const { return path_; }
    // False while the store cannot be written (it lives in memory, or shows its file read-only).
    bool persistent() const { return db_ != nullptr; }

    // Called inside Save()'s transaction after each statement with the count so far (tests end the process
    // there to prove atomicity).
    void SetSaveHookForTests(std::function<void(size_t statements)> hook) { saveHook_ = std::move(hook); }
    // While `reason` is not empty, every store fails to open its file for writing with it (a full disk, a
    // read-only file: tests run as root, whom permissions do not stop).
    static void SetWritableOpenFailureForTests(std::string reason);

  private:
    using Value = std::variant<int, float, std::string, bool>;
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Put(std::string_view key, Value value);
    void Open();
    bool Load(std::string& problem);
    bool LoadReadOnly();
    bool Reopen();
    int LoadRows(const std::string& version, std::string& problem);
    void Close();

    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // Buffered writes: nullopt deletes the key; `clearAll` empties the table before they are applied.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearAll_ = false;
    std::function<void(size_t)> saveHook_;
    ScopedConnection quitting_;
};
