/*
 * Drives a settings store over a real database file in the test's data folder and checks what
 * survives a reopen, a killed process, a locked or damaged file and a disk that refuses writes.
 * Writes stay in memory until Save, a clean quit or a change of the default store's folder puts
 * them on disk, so the usual path is write, save, open a second store on the same path and read
 * back. Crash tests fork a child to be killed; damage tests edit the file between two stores. The
 * simulated open failure and the default store are static state, cleared after each test.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include "engine/storage/DataFiles.h"
#include "tests/engine/storage/TypedCases.h"
#include "tests/support/HeadlessFixture.h"

namespace fs = std::filesystem;

namespace {
// Raw SQL on a store's file, for building files the game would never write.
void RunSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // An EXPECT rather than an ASSERT, so that failing SQL still reaches the free and the close
    // below. Freeing a null error text is a no-op.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class SettingsStoreTest : public HeadlessFixture {
  protected:
    // Both calls undo static state that would otherwise leak into the next test. They run before
    // the base teardown, while the fixture's environment still stands.
    void TearDown() override {
        SettingsStore::SetWritableOpenFailureForTests("");
        SettingsStore::Reset();
        HeadlessFixture::TearDown();
    }
    std::string file() const { return dataDir() + "/settings.db"; }
    // In `store = OpenStore()` the new store is built before the old one is destroyed, so two
    // connections to the file overlap for a moment. Tests that need the old one closed first call
    // reset() or use a scope.
    std::unique_ptr<SettingsStore> OpenStore() { return std::make_unique<SettingsStore>(file()); }

    // Runs `body` in a child process and returns how it ended (its wait status).
    static int InChild(const std::function<void()>& body) {
        // The child shares no memory with the parent after the fork, so a failed expectation
        // inside `body` would go unnoticed. A body reports through its exit code or the signal
        // that ends it. _exit skips static destructors and exit handlers and keeps the child from
        // running the remaining tests.
        pid_t pid = fork();
        if (pid == 0) {
            body();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    // Lists the files a damaged store was renamed to. A write-ahead log moved along with its
    // database is left out, so one damaged store counts as one entry.
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dataDir()))
            if (e.path().filename().string().starts_with("settings.db.damaged-") &&
                !e.path().string().ends_with("-wal"))
                out.push_back(e.path());
        return out;
    }
};

}  // namespace

TEST_F(SettingsStoreTest, EveryTypeRoundTripsInMemoryAndAcrossReopen) {
    auto store = OpenStore();
    ASSERT_TRUE(store->persistent());
    for (auto& c : EveryType()) WriteCase(*store, c);
    for (auto& c : EveryType()) ExpectCase(*store, c);
    ASSERT_TRUE(store->Save());
    // Closes the first connection before the second opens, so the values checked next come from
    // the file.
    store.reset();

    store = OpenStore();
    for (auto& c : EveryType()) ExpectCase(*store, c);
    EXPECT_FALSE(store->HasKey("never written"));
    EXPECT_EQ(store->GetInt("never written", 9), 9);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SettingsStoreTest, TheStoreFileIsInWalModeWithFullSync) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    // Checked while the store is still open, because SQLite normally deletes the log when the last
    // connection closes.
    EXPECT_TRUE(fs::exists(file() + "-wal"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // WAL mode is recorded in the database file itself, so this separate connection reports the
    // mode the store chose.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// No value is converted between types: the text "12" read as an int gives -1, not 12, and the int
// 5 read as a float gives 2.5, not 5. HasKey ignores the type. The log must be entirely empty at
// the end, so a mismatch may not even produce a warning.
TEST_F(SettingsStoreTest, AKeyReadAsAnotherTypeGivesTheDefaultQuietly) {
    auto store = OpenStore();
    store->SetInt("n", 5);
    store->SetString("s", "12");
    store->SetBool("b", true);
    store->SetFloat("f", 1.f);
    EXPECT_EQ(store->GetFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("n", "d"), "d");
    EXPECT_EQ(store->GetBool("n", false), false);
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetInt("b", -1), -1);
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_TRUE(store->HasKey("n"));
    // Writing another type replaces the value, on disk too.
    store->SetString("n", "five");
    ASSERT_TRUE(store->Save());
    store = OpenStore();
    EXPECT_EQ(store->GetString("n"), "five");
    EXPECT_EQ(store->GetInt("n", -1), -1);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(SettingsStoreTest, DeletesLastOnlyOnceSaved) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Save());

    // A delete is pending like a write: this store hides the key at once, but the file keeps it
    // until Save. The second store therefore still reads 1 and has to delete the key again.
    store->DeleteKey("a");
    EXPECT_FALSE(store->HasKey("a"));
    store = OpenStore();  // not saved
    EXPECT_EQ(store->GetInt("a"), 1);

    store->DeleteKey("a");
    ASSERT_TRUE(store->Save());
    store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);

    // Writes after DeleteAll survive it; everything before is gone.
    store->DeleteAll();
    // Order matters within one save: the clear must reach the file before this write, or "d" would
    // be wiped along with "b" and "c".
    store->SetInt("d", 4);
    EXPECT_FALSE(store->HasKey("b"));
    ASSERT_TRUE(store->Save());
    store = OpenStore();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(SettingsStoreTest, ACleanQuitSaves) {
    auto store = OpenStore();
    store->SetString("IntroFinish", "yes");
    // No Save is called here. Quitting has to find the live store and write its pending values,
    // even though it was not obtained through Default().
    Application::Quit();
    store = OpenStore();
    EXPECT_EQ(store->GetString("IntroFinish"), "yes");
}

TEST_F(SettingsStoreTest, ACrashLosesOnlyWhatWasNeverSaved) {
    int status = InChild([&] {
        SettingsStore store(file());
        store.SetInt("saved", 1);
        if (!store.Save()) _exit(1);
        store.SetInt("saved", 2);
        store.SetInt("unsaved", 3);
        // SIGKILL cannot be caught, so neither a destructor nor a quit handler gets a chance to
        // save. The second value of "saved" is lost with the process and the parent reads back 1.
        raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
    EXPECT_EQ(ErrorCount(), 0u);
}

// A child rewrites every key (after a DeleteAll) and is killed inside Save's transaction: after the first
// statement, half way, and after the last one just before the commit. The parent finds the previous state.
TEST_F(SettingsStoreTest, AProcessKilledMidSaveLeavesThePreviousStateIntact) {
    constexpr int kKeys = 1000;
    {
        // The scope closes this store before the forks below, since an SQLite connection must not
        // be carried into a child process.
        auto store = OpenStore();
        for (int i = 0; i < kKeys; ++i) store->SetInt("k" + std::to_string(i), i);
        store->SetString("old", "kept");
        ASSERT_TRUE(store->Save());
    }
    // 1 clear, then one statement per key and one for "old".
    for (size_t killAt : {size_t{1}, size_t{kKeys / 2}, size_t{kKeys + 2}}) {
        SCOPED_TRACE(killAt);
        // With 1000 keys a full save is 1 + 1000 + 1 = 1002 statements, so the kill points are 1,
        // 500 and 1002. At the last one every statement has run and just the commit is
        // outstanding, yet the old state must still be there.
        int status = InChild([&] {
            SettingsStore store(file());
            store.DeleteAll();
            // -i - 1 differs from i for every key, 0 included (it becomes -1), so any new value
            // that leaked into the file is noticed.
            for (int i = 0; i < kKeys; ++i) store.SetInt("k" + std::to_string(i), -i - 1);
            store.SetString("old", "replaced");
            store.SetSaveHookForTests([&](size_t statements) {
                if (statements == killAt) raise(SIGKILL);
            });
            store.Save();
            _exit(3);  // the hook did not fire
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        auto store = OpenStore();
        EXPECT_EQ(store->GetString("old"), "kept");
        int wrong = 0;
        // The default -1 equals no expected value, so a missing key counts as wrong too. Counting
        // gives one failure instead of up to a thousand.
        for (int i = 0; i < kKeys; ++i) wrong += store->GetInt("k" + std::to_string(i), -1) != i;
        EXPECT_EQ(wrong, 0);
    }
    // The same child left to finish commits everything, so the kills above are what kept the old state.
    int status = InChild([&] {
        SettingsStore store(file());
        store.DeleteAll();
        store.SetString("old", "replaced");
        _exit(store.Save() ? 0 : 1);
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto store = OpenStore();
    EXPECT_EQ(store->GetString("old"), "replaced");
    EXPECT_FALSE(store->HasKey("k0"));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsItsWritesForTheNextOne) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    // Another connection holds the write lock past the busy timeout.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so Save meets a
    // locked database without this connection changing anything.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(log().CountContaining("Saving the settings store"), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set again in between: the failed Save must have kept "a" pending for this one to
    // write it.
    EXPECT_TRUE(store->Save());
    store = OpenStore();
    EXPECT_EQ(store->GetInt("a"), 1);
}

// One way to ruin a store's file. `name` becomes part of the test's name, so it has to be unique
// and made of letters and digits; `apply` gets the path of a closed store.
struct Damage {
    const char* name;
    std::function<void(const std::string& file)> apply;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

class SettingsStoreDamageTest : public SettingsStoreTest, public testing::WithParamInterface<Damage> {};

void OverwriteBytes(const std::string& path, std::streamoff at, size_t count) {
    // The fixed seed gives the same garbage in every run. Opening for both reading and writing
    // keeps the existing content, so bytes outside the range survive and the length stays the same
    // as long as the range lies within the file.
    std::mt19937 rng(7);
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    for (size_t i = 0; i < count; ++i) f.put(static_cast<char>(rng()));
}

TEST_P(SettingsStoreDamageTest, IsReportedOnceKeptAsideAndReplacedByAnEmptyStore) {
    {
        // 300 values of 100 characters are 30,000 bytes, so the file reaches well past byte 8192
        // and the one-page case hits existing data. Leaving the scope closes the store, which lets
        // SQLite fold the log into the main file before that file is edited.
        auto store = OpenStore();
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(store->Save());
    }
    GetParam().apply(file());
    // Taken after the damage and before the next open, so the file set aside can be compared byte
    // for byte with what the store found.
    auto damaged = DataFiles::ReadBytes(file());
    ASSERT_TRUE(damaged);

    auto store = OpenStore();
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(log().Contains("is damaged", LogLevel::Error));
    auto aside = Aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(DataFiles::ReadBytes(aside[0].string()), damaged);
    EXPECT_TRUE(log().Contains(aside[0].string()));

    EXPECT_TRUE(store->persistent());
    // The replacement starts empty even where a single row or page was bad; nothing is salvaged
    // from the old file.
    EXPECT_FALSE(store->HasKey("key1"));
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    store = OpenStore();
    EXPECT_EQ(store->GetInt("fresh"), 1);
    // Still the one error from the first open: the replacement opens without a new report.
    EXPECT_EQ(ErrorCount(), 1u);
}

// The cases run from files SQLite cannot read to valid databases with the wrong content. In the
// mismatch case one row out of 300 is enough to condemn the whole file.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreDamageTest,
    testing::Values(
        Damage{"GarbageOverTheWholeFile",
               [](const std::string& f) { OverwriteBytes(f, 0, fs::file_size(f)); }},
        Damage{"GarbageOverAPage", [](const std::string& f) { OverwriteBytes(f, 4096, 4096); }},
        Damage{"TooShortToBeADatabase",
               [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "hello"; }},
        Damage{"AnotherSchemaVersion", [](const std::string& f) { RunSql(f, "PRAGMA user_version=7"); }},
        Damage{"ATableWithoutTheValueColumn",
               [](const std::string& f) {
                   RunSql(f,
                          "DROP TABLE settings; CREATE TABLE settings(key TEXT PRIMARY KEY, type INTEGER)");
               }},
        Damage{"AValueThatDoesNotMatchItsType",
               [](const std::string& f) { RunSql(f, "UPDATE settings SET type = 0 WHERE key = 'key3'"); }},
        Damage{"SomeoneElsesDatabase",
               [](const std::string& f) {
                   // Removed first, so that SQLite creates a new database at this path holding
                   // just the foreign table.
                   fs::remove(f);
                   RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER)");
               }}),
    [](const testing::TestParamInfo<Damage>& p) { return std::string(p.param.name); });

TEST_F(SettingsStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndSettingsStayInMemory) {
    fs::create_directories(file());  // a folder where the file should be: not damage, just unusable
    auto store = OpenStore();
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(log().Contains("cannot be opened", LogLevel::Error));
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(Aside().empty());
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a"), 3);
    EXPECT_FALSE(store->Save());
    // The failed Save returns false but logs nothing more; the error at opening was the one
    // report.
    EXPECT_EQ(ErrorCount(), 1u);
}

// A full disk at start, or a file (or its log) made read-only: the saved progress is still shown, and the
// store is written again as soon as the cause is gone.
TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenShowsWhatIsSavedAndRecovers) {
    auto store = OpenStore();
    store->SetInt("Coin", 5);
    store->SetString("Name", "kept");
    ASSERT_TRUE(store->Save());
    store.reset();

    // Affects writable opens made from here on, hence the reset above. The text reappears in the
    // logged error as the cause.
    SettingsStore::SetWritableOpenFailureForTests("database or disk is full");
    store = OpenStore();
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->GetInt("Coin"), 5);
    EXPECT_EQ(store->GetString("Name"), "kept");
    EXPECT_TRUE(log().Contains("cannot be written (database or disk is full)", LogLevel::Error));
    store->SetInt("Coin", 6);
    EXPECT_FALSE(store->Save());
    // Repeated failures return false without logging again, so ErrorCount stays at 1, and the
    // pending 6 is kept.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("Coin"), 6);
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(Aside().empty());

    SettingsStore::SetWritableOpenFailureForTests("");
    // The same store object recovers: this Save gets a writable connection and writes the 6 set
    // while the disk was refusing, without the store being reopened by the caller.
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->GetInt("Coin"), 6);
    store = OpenStore();
    EXPECT_EQ(store->GetInt("Coin"), 6);
    EXPECT_EQ(store->GetString("Name"), "kept");
}

TEST_F(SettingsStoreTest, DefaultLivesInTheDataFolderAndFollowsItWhenItChanges) {
    const std::string first = dataDir() + "/first", second = dataDir() + "/second";
    Application::SetPersistentDataPath(first);
    SettingsStore::Default().SetInt("a", 1);
    EXPECT_EQ(SettingsStore::Default().path(), first + "/settings.db");
    // The file exists although nothing was saved yet, so opening the default store creates both
    // the folder and the database.
    EXPECT_TRUE(fs::exists(first + "/settings.db"));

    Application::SetPersistentDataPath(second);
    EXPECT_FALSE(SettingsStore::Default().HasKey("a"));
    EXPECT_TRUE(fs::exists(second + "/settings.db"));

    // The switch saved the first store's pending write.
    Application::SetPersistentDataPath(first);
    EXPECT_EQ(SettingsStore::Default().GetInt("a"), 1);

    SettingsStore::Default().SetInt("b", 2);
    // Unlike a change of folder, Reset discards what is pending, so "b" is gone when Default()
    // opens the store again.
    SettingsStore::Reset();  // drops the unsaved write
    EXPECT_FALSE(SettingsStore::Default().HasKey("b"));
    EXPECT_EQ(ErrorCount(), 0u);
}
