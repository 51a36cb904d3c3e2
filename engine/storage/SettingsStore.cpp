/*
 * Keeps typed settings in memory and saves them to one SQLite table. Opening reads the rows into
 * values_, which answers all reads; changes go to values_ at once and to pending_ until Save()
 * writes them in a single transaction. db_ is non-null only while a writable database is open, so
 * Save() uses it to decide whether to try opening again. On opening, a damaged file is moved aside
 * and replaced by an empty store, while a file that merely cannot be written is left alone and
 * read if possible.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSchemaVersion = 1;
// The type column holds the index of the value's alternative in SettingsStore::Value.
enum Tag : int { kInt = 0, kFloat = 1, kString = 2, kBool = 3 };

// Owns one prepared statement and finalizes it on leaving scope. ok() tells whether preparing
// worked and must be checked before the first step; after Run(), rc() holds the result of that
// step.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK; }
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    // Runs a statement that returns no rows; ready to be bound and run again afterwards.
    bool Run() {
        // The result is kept from the step, since the two calls after it prepare for the next run.
        // Clearing the bindings also drops pointers to text that was bound without a copy.
        rc_ = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc_ == SQLITE_DONE;
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff is 11, SQLITE_CORRUPT. SQLITE_FORMAT counts too because LoadRows returns it for a
// schema or row it refuses.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// The first column of a one-row query, as text; nullopt (with `rc` set) when it fails.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
    Statement s(db, sql);
    rc = s.rc();
    if (!s.ok()) return std::nullopt;
    rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return std::nullopt;
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    // The text belongs to the statement, so it is copied before the statement is finalized. A NULL
    // column gives "".
    return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

// One reason shared by all stores in the process; while it is not empty, Load fails as if the file
// could not be opened for writing.
std::string& WritableOpenFailure() {
    static std::string reason;
    return reason;
}

std::unique_ptr<SettingsStore>& DefaultSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
}  // namespace

// Reads the file right away and arranges for a save when the application quits.
SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    Open();
    quitting_ = Application::quitting().Add([this] { Save(); });
}

// Closes without saving, so changes still in pending_ are lost unless Save() came first.
SettingsStore::~SettingsStore() {
    Close();
}

// Compares the wanted path on every call and replaces the store when the data path has changed. A
// reference from an earlier call then dangles, so callers should ask again instead of keeping it.
SettingsStore& SettingsStore::Default() {
    auto& store = DefaultSlot();
    std::string want = (fs::path(Application::persistentDataPath()) / kFileName).string();
    if (store && store->path() != want) {
        std::error_code ec;
        // The old store's changes are saved only while its file still exists.
        if (fs::exists(store->path(), ec)) store->Save();
        store.reset();
    }
    if (!store) store = std::make_unique<SettingsStore>(want);
    return *store;
}

// Drops the shared store together with its unsaved changes; the next Default() reads the file
// anew.
void SettingsStore::Reset() {
    DefaultSlot().reset();
}

void SettingsStore::Close() {
    // The pointer is set to null afterwards because other methods read it as "no writable
    // database".
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SettingsStore::Open() {
    values_.clear();
    fs::path dir = fs::path(path_).parent_path();
    if (!dir.empty() && !DataFiles::CreateDirectory(dir.string())) {
        Log::Error("Settings store " + path_ +
                   " cannot be created; settings are kept in memory only this session");
        return;
    }
    std::string problem;
    // A failed Load leaves its verdict in db_: null means the file could not be reached or
    // written, still open means it is damaged.
    if (Load(problem)) return;
    // Load may have cached some rows before it met the bad one.
    values_.clear();
    if (!db_) {
        // Not damage: the saved settings may still be readable, and writing is tried again at each save.
        if (LoadReadOnly())
            Log::Error("Settings store " + path_ + " cannot be written (" + problem +
                       "); the saved settings are shown read-only and every save tries to write again");
        else
            Log::Error("Settings store " + path_ + " cannot be opened (" + problem +
                       "); settings are kept in memory and every save tries to write them again");
        return;
    }
    // The connection has to go before the file is renamed, or it would stay attached to the file
    // set aside.
    Close();
    std::string aside = DataFiles::KeepAside(path_);
    if (aside.empty()) {
        Log::Error("Settings store " + path_ + " is damaged (" + problem +
                   ") and cannot be moved aside; settings are kept in memory only this session");
        return;
    }
    // The log and index files belong to the damaged file: a stale log would be replayed into the new store,
    // so it goes with the file (or away); the index is rebuilt.
    std::error_code ec;
    if (fs::exists(path_ + "-wal", ec)) {
        // SQLite finds a log by the database's name, so the log takes the new name plus "-wal" and
        // stays usable with the file kept aside.
        fs::rename(path_ + "-wal", aside + "-wal", ec);
        if (ec) fs::remove(path_ + "-wal", ec);
    }
    fs::remove(path_ + "-shm", ec);
    Log::Error("Settings store " + path_ + " is damaged (" + problem + "); kept it as " + aside +
               " and started an empty store");
    std::string again;
    // Nothing is left at the path now, so this normally creates a new store.
    if (!Load(again)) {
        // Load leaves the handle open when it finds damage, and Save() must not take it for a
        // usable one.
        Close();
        Log::Error("Settings store " + path_ + " cannot be created (" + again +
                   "); settings are kept in memory only this session");
    }
}

// Damage (a bad file, a wrong schema, bad rows) sets `problem` and returns false with the database still
// open; a failure to reach the file at all closes it.
bool SettingsStore::Load(std::string& problem) {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code, std::string what) {
        problem = std::move(what);
        // `what` is already a copy here, which matters because the text from sqlite3_errmsg
        // belongs to the handle being closed.
        if (!IsDamage(code)) Close();
        return false;
    };
    // A failed open usually still gives a handle with a message; without one, the text comes from
    // the code alone.
    if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    if (!WritableOpenFailure().empty()) return fail(SQLITE_CANTOPEN, WritableOpenFailure());
    // SQLite quietly opens a file it may not write read-only; such a handle could never save.
    if (sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
    // Waits up to two seconds for another connection's lock before a statement gives up as busy.
    sqlite3_busy_timeout(db_, 2000);

    // Only reads until the file is known to be ours, so a damaged or foreign file is kept aside as found.
    auto check = QueryText(db_, "PRAGMA quick_check", rc);
    if (!check) return fail(rc, sqlite3_errmsg(db_));
    if (*check != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + *check);
    auto version = QueryText(db_, "PRAGMA user_version", rc);
    if (!version) return fail(rc, sqlite3_errmsg(db_));
    auto tables = QueryText(db_, "SELECT count(*) FROM sqlite_master", rc);
    if (!tables) return fail(rc, sqlite3_errmsg(db_));
    // Only a database with version 0 and an empty schema is new. Version 0 with tables in it is
    // someone else's file; LoadRows refuses it as a wrong schema.
    const bool fresh = *version == "0" && *tables == "0";
    if (!fresh && (rc = LoadRows(*version, problem)) != SQLITE_OK) return fail(rc, problem);

    auto mode = QueryText(db_, "PRAGMA journal_mode=WAL", rc);
    if (!mode) return fail(rc, sqlite3_errmsg(db_));
    if (*mode != "wal") return fail(SQLITE_CANTOPEN, "journal mode " + *mode + " instead of wal");
    // In WAL mode, FULL syncs the log at each commit, so a finished save also survives a power
    // cut.
    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    if (fresh) {
        // The table and the version number appear in one transaction. If the process dies halfway,
        // the file still looks new and the next start creates the table again.
        rc =
            sqlite3_exec(db_,
                         "BEGIN IMMEDIATE;"
                         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                         "PRAGMA user_version=1;"
                         "COMMIT;",
                         nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(rc, sqlite3_errmsg(db_));
        }
    }
    return true;
}

// The saved settings of a store that cannot be written, read without changing anything; the handle is
// closed again (a read-only one could never save).
bool SettingsStore::LoadReadOnly() {
    std::error_code ec;
    // Without this check a missing file would be reported as an ordinary failure to open.
    if (!fs::exists(path_, ec)) return false;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    std::string problem;
    bool ok = rc == SQLITE_OK;
    if (ok) {
        auto version = QueryText(db_, "PRAGMA user_version", rc);
        auto tables = QueryText(db_, "SELECT count(*) FROM sqlite_master", rc);
        // A new, empty database counts as read successfully, with no settings in it.
        ok = version && tables &&
             ((*version == "0" && *tables == "0") || LoadRows(*version, problem) == SQLITE_OK);
    }
    Close();
    // A failure partway through the rows must not leave half of the settings visible.
    if (!ok) values_.clear();
    return ok;
}

// Another try at opening the store for writing, keeping what this session reads and has not saved.
bool SettingsStore::Reopen() {
    fs::path dir = fs::path(path_).parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    // Load writes the file's rows into values_, over newer values of this session. The copy is put
    // back whole afterwards, whether or not Load succeeded.
    auto session = values_;
    std::string problem;
    const bool ok = Load(problem);
    values_ = std::move(session);
    // Damage leaves the handle open. Here the file is not moved aside, so closing makes the next
    // save try again.
    if (!ok) Close();
    return ok;
}

// An empty reason switches the simulated failure off again.
void SettingsStore::SetWritableOpenFailureForTests(std::string reason) {
    WritableOpenFailure() = std::move(reason);
}

// Fills the cache from a store of ours. A schema or a row that is not as written gives SQLITE_FORMAT, a
// failure to read the file its own code; `problem` says why.
int SettingsStore::LoadRows(const std::string& version, std::string& problem) {
    int rc = SQLITE_OK;
    auto fail = [&](std::string what, int code = SQLITE_FORMAT) {
        problem = std::move(what);
        return code;
    };
    // Any other version, older or newer, is refused; there is no conversion between versions.
    if (version != std::to_string(kSchemaVersion))
        return fail("wrong schema: version " + version + " instead of 1");

    Statement rows(db_, "SELECT key, type, value FROM settings");
    if (!rows.ok()) return fail(std::string("wrong schema: ") + sqlite3_errmsg(db_));
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = rows.get();
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return fail("a key that is not text");
        // The length comes from SQLite, so a key with a zero byte inside is kept whole.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        // Asked before the value is read as a number, since SQLite leaves the type undefined once
        // a column has been converted.
        const int storedType = sqlite3_column_type(s, 2);
        const int64_t tag = sqlite3_column_int64(s, 1);
        const int64_t whole = sqlite3_column_int64(s, 2);
        const bool isWhole = storedType == SQLITE_INTEGER;
        // The column can hold 64 bits, so the range is checked before narrowing: 2147483647 is
        // accepted, while 2147483648 falls through to the mismatch below.
        if (tag == kInt && isWhole && whole >= std::numeric_limits<int>::min() &&
            whole <= std::numeric_limits<int>::max()) {
            values_[key] = Value(std::in_place_type<int>, static_cast<int>(whole));
        } else if (tag == kBool && isWhole && (whole == 0 || whole == 1)) {
            values_[key] = Value(std::in_place_type<bool>, whole == 1);
        } else if (tag == kFloat && (storedType == SQLITE_FLOAT || storedType == SQLITE_NULL)) {
            // SQLite keeps a NaN as NULL.
            float f = storedType == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                : static_cast<float>(sqlite3_column_double(s, 2));
            values_[key] = Value(std::in_place_type<float>, f);
        } else if (tag == kString && storedType == SQLITE_TEXT) {
            values_[key] = Value(std::in_place_type<std::string>,
                                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                                             static_cast<size_t>(sqlite3_column_bytes(s, 2))));
        } else {
            // One bad row fails the whole load, so the store counts as damaged instead of quietly
            // losing a setting.
            return fail("the value of \"" + key + "\" does not match its type");
        }
    }
    // The loop also ends on a read error. Its own code is passed on, so that a failure to read is
    // not mistaken for damage.
    if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db_), rc);
    return SQLITE_OK;
}

// Types are not converted: an int read as a float gives the default, just like a missing key.
template <class T>
T SettingsStore::Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}
float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}
std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}
bool SettingsStore::GetBool(std::string_view key, bool defaultValue) const {
    return Get<bool>(key, defaultValue);
}

// The first map gets a copy and the second takes the value itself, so the order of these two lines
// matters. A later write to the same key replaces the waiting one, and only the last is saved.
void SettingsStore::Put(std::string_view key, Value value) {
    pending_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}
void SettingsStore::SetInt(std::string_view key, int value) {
    Put(key, Value(std::in_place_type<int>, value));
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, Value(std::in_place_type<float>, value));
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, Value(std::in_place_type<std::string>, value));
}
void SettingsStore::SetBool(std::string_view key, bool value) {
    Put(key, Value(std::in_place_type<bool>, value));
}

// True for a value of any type, so a typed getter may still return its default.
bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // An empty optional stands for "erase this row" at the next save. It replaces a waiting write
    // to the same key; if the row never reached the disk, the erase matches nothing.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Waiting changes are dropped since the table will be emptied anyway. Writes made after this
// collect in pending_ and are applied after the clearing.
void SettingsStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
}

// Writes all waiting changes or none of them. With nothing waiting it succeeds without touching
// the database, even when none is open.
bool SettingsStore::Save() {
    if (pending_.empty() && !clearAll_) return true;
    if (!db_ && !Reopen()) return false;

    std::string error;
    auto failed = [&](const char* step) {
        error = std::string(step) + ": " + sqlite3_errmsg(db_);
        return false;
    };
    // The hook gets the running count after each change: clearing the table and then writing two
    // keys calls it with 1, 2 and 3.
    size_t statements = 0;
    auto ran = [&] {
        ++statements;
        if (saveHook_) saveHook_(statements);
    };
    auto transaction = [&]() -> bool {
        // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here
        // and not halfway through the changes.
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return failed("begin");
        if (clearAll_) {
            Statement clear(db_, "DELETE FROM settings");
            if (!clear.ok() || !clear.Run()) return failed("delete all");
            ran();
        }
        Statement upsert(db_,
                         "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
        Statement erase(db_, "DELETE FROM settings WHERE key = ?1");
        if (!upsert.ok() || !erase.ok()) return failed("prepare");
        for (const auto& [key, value] : pending_) {
            // Both statements take the key as their first parameter, so the binding below serves
            // either one.
            Statement& s = value ? upsert : erase;
            // SQLITE_STATIC means SQLite keeps the pointer and makes no copy. That holds because
            // pending_ does not change during the loop and Run() clears the bindings before the
            // next entry.
            sqlite3_bind_text(s.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value) {
                // The variant's index is what LoadRows compares with Tag, so the order of the
                // alternatives is part of the file format.
                sqlite3_bind_int(s.get(), 2, static_cast<int>(value->index()));
                if (auto* i = std::get_if<int>(&*value)) sqlite3_bind_int(s.get(), 3, *i);
                // A double holds every float exactly, so the value reads back unchanged; a NaN is
                // stored as NULL and LoadRows restores it.
                if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(s.get(), 3, *f);
                if (auto* b = std::get_if<bool>(&*value)) sqlite3_bind_int(s.get(), 3, *b ? 1 : 0);
                if (auto* t = std::get_if<std::string>(&*value))
                    sqlite3_bind_text(s.get(), 3, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
            }
            if (!s.Run()) return failed("write");
            ran();
        }
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("commit");
        return true;
    };
    if (!transaction()) {
        // Autocommit is off only while a transaction is open. A failed BEGIN opened none, and
        // SQLite rolls back by itself after some errors, so the rollback runs only when needed.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("Saving the settings store " + path_ + " failed (" + error +
                   "); the changes stay unsaved");
        return false;
    }
    // Reached only after the commit; a failed save keeps everything waiting, so the next one
    // writes it all again.
    pending_.clear();
    clearAll_ = false;
    return true;
}
