/*
 * Checks typed settings that are encrypted into a SettingsStore under a key kept in a separate
 * file. A write seals the value together with its name and puts the text into the store; a read
 * opens it again and gives the default if that fails. The tests change one side behind the other's
 * back, in the stored text, the key file or the folder, and then reopen both to see what a new
 * process would see. A SecurePrefs refers to its store and does not own it, so the store must
 * outlive its use.
 */
#include "engine/storage/SecurePrefs.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/storage/DataFiles.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/TypedCases.h"
#include "tests/support/HeadlessFixture.h"

namespace fs = std::filesystem;

namespace {
class SecurePrefsTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Reopen();
    }
    // The wrapper goes before the store it refers to. The shared default store is closed as well,
    // because some tests open it and the next test uses another folder.
    void TearDown() override {
        prefs.reset();
        store.reset();
        SettingsStore::Reset();
        HeadlessFixture::TearDown();
    }
    std::string keyFile() const { return dataDir() + "/secure.key"; }
    std::string storeFile() const { return dataDir() + "/settings.db"; }
    // A new process's view: fresh instances over the same files.
    void Reopen() {
        // The old wrapper is dropped before its store is replaced, so it never refers to a store
        // that is gone.
        prefs.reset();
        store = std::make_unique<SettingsStore>(storeFile());
        prefs = std::make_unique<SecurePrefs>(*store, keyFile());
    }
    // Reads the raw sealed text straight from the store, without decrypting it.
    std::string Sealed(const std::string& key) const { return store->GetString(SecurePrefs::StoredKey(key)); }

    // Declared before `prefs` so that it is destroyed after it.
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<SecurePrefs> prefs;
};

// Searches raw bytes, since database and key data may contain zeros. An empty needle counts as
// found in any non-empty input.
bool Contains(const std::vector<uint8_t>& hay, const std::vector<uint8_t>& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}
std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}
}  // namespace

TEST_F(SecurePrefsTest, EveryTypeRoundTripsAcrossReopen) {
    for (auto& c : EveryType()) WriteCase(*prefs, c);
    // Checking before Save() shows that values are readable in the same session. The check after
    // Reopen() shows that they came from the files.
    for (auto& c : EveryType()) ExpectCase(*prefs, c);
    ASSERT_TRUE(prefs->Save());
    Reopen();
    for (auto& c : EveryType()) ExpectCase(*prefs, c);
    EXPECT_FALSE(prefs->HasKey("never written"));
    EXPECT_EQ(prefs->GetInt("never written", 4), 4);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SecurePrefsTest, ValuesAreSealedUnderThePrefixedKeyWithAFreshNoncePerWrite) {
    prefs->SetString("Name", "plain-text-marker");
    EXPECT_FALSE(store->HasKey("Name"));
    std::string first = Sealed("Name");
    EXPECT_EQ(first.find("plain-text-marker"), std::string::npos);
    prefs->SetString("Name", "plain-text-marker");
    // The same value written twice must give different text, otherwise someone comparing two
    // copies of the store could tell that a value had not changed.
    EXPECT_NE(Sealed("Name"), first);

    prefs->DeleteKey("Name");
    EXPECT_FALSE(prefs->HasKey("Name"));
    EXPECT_FALSE(store->HasKey(SecurePrefs::StoredKey("Name")));
}

// A wrong type is a caller's mix-up and not damage: the value still verifies, so it stays present
// and nothing is logged.
TEST_F(SecurePrefsTest, AKeyReadAsAnotherTypeGivesTheDefaultQuietly) {
    prefs->SetInt("Coin", 10);
    EXPECT_EQ(prefs->GetString("Coin", "d"), "d");
    EXPECT_EQ(prefs->GetFloat("Coin", 1.5f), 1.5f);
    EXPECT_EQ(prefs->GetBool("Coin", true), true);
    EXPECT_TRUE(prefs->HasKey("Coin"));
    EXPECT_TRUE(log().lines().empty());
}

struct Tamper {
    const char* name;
    // Changes the stored text of a sealed value.
    std::function<std::string(const std::string&)> apply;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Tamper. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Tamper& c, std::ostream* os) {
    *os << c.name;
}

// Decodes the base64 text, flips one bit of byte `at` (counted from the end when negative), encodes it again.
std::string FlipByte(const std::string& text, int at) {
    // Decoded base64 is shorter than its text, so the text's length is always enough room.
    std::vector<uint8_t> bin(text.size());
    size_t size = 0;
    sodium_base642bin(bin.data(), bin.size(), text.data(), text.size(), nullptr, &size, nullptr,
                      sodium_base64_VARIANT_ORIGINAL);
    bin.resize(size);
    // Flipping one bit guarantees a changed byte. For 45 decoded bytes, `at` = -1 means index 44,
    // the last one. The index must lie inside the decoded data.
    bin[at >= 0 ? static_cast<size_t>(at) : size - static_cast<size_t>(-at)] ^= 0x01;
    std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bin.data(), size, sodium_base64_VARIANT_ORIGINAL);
    // The encoded length from libsodium includes the terminating zero, which must not become part
    // of the stored string.
    out.resize(out.size() - 1);
    return out;
}

class SecurePrefsTamperTest : public SecurePrefsTest, public testing::WithParamInterface<Tamper> {};

TEST_P(SecurePrefsTamperTest, ReadsAsAbsentAndIsLoggedOnce) {
    prefs->SetInt("Coin", 1000);
    // A second, untouched value shows that one damaged entry does not make the others unreadable.
    prefs->SetInt("Gem", 5);
    std::string sealed = Sealed("Coin");
    std::string tampered = GetParam().apply(sealed);
    // Guards against a change that changes nothing, which would make the rest of the test
    // meaningless.
    ASSERT_NE(tampered, sealed);
    store->SetString(SecurePrefs::StoredKey("Coin"), tampered);

    EXPECT_EQ(prefs->GetInt("Coin", -1), -1);
    EXPECT_FALSE(prefs->HasKey("Coin"));
    EXPECT_EQ(prefs->GetString("Coin", "x"), "x");
    // Three reads of the damaged value have happened by now, and together they log one error.
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(log().CountContaining("\"Coin\" does not verify"), 1u);
    EXPECT_EQ(prefs->GetInt("Gem"), 5);

    // A fresh write heals it.
    prefs->SetInt("Coin", 7);
    EXPECT_EQ(prefs->GetInt("Coin"), 7);
}

// The byte positions follow the layout the cases name: the format byte at 0, 24 bytes of nonce
// after it, then the ciphertext, with the tag at the end. So 1 + 24 + 1 = 26 lies past the nonce,
// and -1 hits the tag.
INSTANTIATE_TEST_SUITE_P(
    SealedText, SecurePrefsTamperTest,
    testing::Values(Tamper{"FormatByte", [](const std::string& s) { return FlipByte(s, 0); }},
                    Tamper{"Nonce", [](const std::string& s) { return FlipByte(s, 5); }},
                    Tamper{"Ciphertext", [](const std::string& s) { return FlipByte(s, 1 + 24 + 1); }},
                    Tamper{"AuthenticationTag", [](const std::string& s) { return FlipByte(s, -1); }},
                    Tamper{"OneCharacter",
                           [](const std::string& s) {
                               std::string edited = s;
                               // Choosing between 'A' and 'B' changes the text whatever stood
                               // there, and it stays valid base64. Character 10 carries bits 60 to
                               // 65, which belong to bytes 7 and 8.
                               edited[10] = edited[10] == 'A' ? 'B' : 'A';
                               return edited;
                           }},
                    Tamper{"Truncated", [](const std::string& s) { return s.substr(0, s.size() - 8); }},
                    Tamper{"NotBase64", [](const std::string& s) { return "***" + s; }},
                    Tamper{"Empty", [](const std::string&) { return std::string(); }}),
    [](const testing::TestParamInfo<Tamper>& p) { return std::string(p.param.name); });

TEST_F(SecurePrefsTest, AStoredValueOfAnotherTypeReadsAsAbsent) {
    // A plain number written straight to the store must not pass as a sealed one. Otherwise
    // editing the store would be enough to set a value.
    store->SetInt(SecurePrefs::StoredKey("Coin"), 99999);
    EXPECT_EQ(prefs->GetInt("Coin", 0), 0);
    EXPECT_EQ(log().CountContaining("\"Coin\" does not verify"), 1u);
}

TEST_F(SecurePrefsTest, AValueCopiedUnderAnotherKeyDoesNotVerify) {
    prefs->SetInt("Coin", 1000000);
    prefs->SetInt("Stage", 2);
    // The text is intact and made with the right key, so only the name sealed in with it can give
    // the swap away.
    store->SetString(SecurePrefs::StoredKey("Stage"), Sealed("Coin"));
    EXPECT_EQ(prefs->GetInt("Stage", -1), -1);
    EXPECT_EQ(prefs->GetInt("Coin"), 1000000);
    EXPECT_EQ(log().CountContaining("\"Stage\" does not verify"), 1u);
}

TEST_F(SecurePrefsTest, TheKeyIsARandomOwnerOnlyFileAndNeverInTheStore) {
    prefs->SetString("Progress", "secret-progress-marker");
    ASSERT_TRUE(prefs->Save());
    // `prefs` still refers to the closed store, so nothing after this line in the test may go
    // through it.
    store.reset();  // the store's log is folded into its file on close

    struct stat st {};
    ASSERT_EQ(stat(keyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto key = DataFiles::ReadBytes(keyFile());
    ASSERT_TRUE(key);
    ASSERT_EQ(key->size(), 32u);

    // Another install has another key.
    const std::string otherDir = dataDir() + "/other";
    // The second pair lives in its own folder, so it has to make its own key on the first write.
    SettingsStore otherStore(otherDir + "/settings.db");
    SecurePrefs other(otherStore, otherDir + "/secure.key");
    other.SetInt("x", 1);
    EXPECT_NE(DataFiles::ReadBytes(otherDir + "/secure.key"), key);

    auto db = DataFiles::ReadBytes(storeFile());
    ASSERT_TRUE(db);
    EXPECT_FALSE(Contains(*db, *key));
    static const char* hex = "0123456789abcdef";
    std::string keyHex;
    // Each byte becomes two digits, high half first, so 0xa5 gives "a5". This catches a key stored
    // as text.
    for (uint8_t b : *key) keyHex += {hex[b >> 4], hex[b & 15]};
    EXPECT_FALSE(Contains(*db, Bytes(keyHex)));
    EXPECT_FALSE(Contains(*db, Bytes("secret-progress-marker")));
    // Names are stored readable. Finding this one also shows that the search works on the file's
    // real content, which gives the negative checks above their weight.
    EXPECT_TRUE(Contains(*db, Bytes(SecurePrefs::StoredKey("Progress"))));
}

TEST_F(SecurePrefsTest, AMissingKeyFileMakesANewKeyAndOldValuesReadAsAbsent) {
    prefs->SetInt("Coin", 50);
    ASSERT_TRUE(prefs->Save());
    fs::remove(keyFile());
    // A new instance is needed because the old one may still have the key in memory.
    Reopen();
    EXPECT_EQ(prefs->GetInt("Coin", 0), 0);
    EXPECT_EQ(prefs->GetInt("Coin", 0), 0);
    EXPECT_EQ(log().CountContaining("does not verify"), 1u);
    // Only reads have happened since the file was removed, so a read is enough to make the new
    // key.
    EXPECT_TRUE(fs::exists(keyFile()));

    prefs->SetInt("Coin", 51);
    ASSERT_TRUE(prefs->Save());
    Reopen();
    EXPECT_EQ(prefs->GetInt("Coin"), 51);
}

TEST_F(SecurePrefsTest, ADamagedKeyFileIsKeptAsideAndReplaced) {
    prefs->SetInt("Coin", 50);
    ASSERT_TRUE(prefs->Save());
    // Five bytes where 32 are needed: the wrong size is what marks the file as damaged.
    ASSERT_TRUE(DataFiles::WriteText(keyFile(), "short"));
    Reopen();
    EXPECT_FALSE(prefs->HasKey("Coin"));
    EXPECT_EQ(log().CountContaining("is damaged"), 1u);
    bool keptAside = false;
    // The end of the kept file's name is not known here, so the folder is searched by prefix, and
    // the content proves that it is the old file.
    for (auto& e : fs::directory_iterator(dataDir()))
        keptAside |= e.path().filename().string().starts_with("secure.key.damaged-") &&
                     DataFiles::ReadText(e.path().string()) == "short";
    EXPECT_TRUE(keptAside);

    struct stat st {};
    ASSERT_EQ(stat(keyFile().c_str(), &st), 0);
    // The replacement must have the full size and the private mode, as on a first start.
    EXPECT_EQ(st.st_size, 32);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    prefs->SetInt("Coin", 60);
    ASSERT_TRUE(prefs->Save());
    Reopen();
    EXPECT_EQ(prefs->GetInt("Coin"), 60);
}

TEST_F(SecurePrefsTest, DefaultSealsIntoTheDefaultStoreWithItsKeyBeside) {
    SecurePrefs::Default().SetBool("IntroFinish", true);
    EXPECT_TRUE(SettingsStore::Default().HasKey(SecurePrefs::StoredKey("IntroFinish")));
    EXPECT_TRUE(fs::exists(keyFile()));
    EXPECT_TRUE(SecurePrefs::Default().Save());
    // Closes the default store, so the read below has to come from disk. It relies on the Save()
    // just before.
    SettingsStore::Reset();
    EXPECT_TRUE(SecurePrefs::Default().GetBool("IntroFinish"));

    // In another data folder, another store and another key.
    Application::SetPersistentDataPath(dataDir() + "/second");
    // The default instance follows the data folder. Had it kept the old store, the value would
    // still be found here.
    EXPECT_FALSE(SecurePrefs::Default().HasKey("IntroFinish"));
    SecurePrefs::Default().SetInt("Coin", 3);
    EXPECT_TRUE(fs::exists(dataDir() + "/second/secure.key"));
    EXPECT_EQ(ErrorCount(), 0u);
}

namespace {
// Lowers the open-file limit so that the next open fails with EMFILE; restored when it goes.
class NoFreeDescriptors {
  public:
    // dup() returns the lowest free number. If 0 to 6 are open it gives 7, and a limit of 7 allows
    // only numbers below 7, so the next open fails while descriptors already open keep working.
    // Descriptor 0 must be open for this.
    NoFreeDescriptors() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        int lowest = ::dup(0);
        ::close(lowest);
        rlimit tight = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise it
        // again without privileges.
        tight.rlim_cur = static_cast<rlim_t>(lowest);
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &saved_); }

  private:
    rlimit saved_{};
};
}  // namespace

// Only a missing or wrongly sized key file is replaced: a key that cannot be read now is still the key.
TEST_F(SecurePrefsTest, AKeyThatCannotBeReadNowIsLeftAloneAndNothingIsWritten) {
    prefs->SetInt("Coin", 50);
    ASSERT_TRUE(prefs->Save());
    const auto key = DataFiles::ReadBytes(keyFile());
    // The new instance does not read the key yet. That happens at its first use, which is the
    // GetInt() under the limit.
    Reopen();
    // Only the key read happens under the limit (the sanitizers need descriptors of their own); the log is
    // written once before, so nothing else is new to them then.
    Log::Info("Reading the key with no descriptor free");
    int underLimit = 0;
    {
        NoFreeDescriptors limit;
        // The result is stored and checked outside the block, because a failing check may itself
        // need a descriptor.
        underLimit = prefs->GetInt("Coin", -1);
    }
    EXPECT_EQ(underLimit, -1);
    // Descriptors are free again, but the write must still be dropped. Sealing with a new key
    // would make the existing values unreadable.
    prefs->SetInt("Coin", 99);
    EXPECT_EQ(prefs->GetInt("Coin", -1), -1) << "no writes for the rest of the session";
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(log().CountContaining("cannot be read"), 1u);
    EXPECT_EQ(DataFiles::ReadBytes(keyFile()), key);
    for (auto& e : fs::directory_iterator(dataDir()))
        EXPECT_FALSE(e.path().filename().string().starts_with("secure.key.damaged-"));
    // The refusal lasts as long as the instance. A new one reads the untouched key and finds the
    // old value.
    Reopen();
    EXPECT_EQ(prefs->GetInt("Coin"), 50);
}

// A full disk (here: a file where the key's folder should be) at the first sealed write: the value is
// kept for the session, Save() says it is not on disk, and the key is written once it can be.
TEST_F(SecurePrefsTest, UntilItsKeyIsOnDiskSaveFailsAndTheKeyIsRetried) {
    const std::string blocker = dataDir() + "/keys";
    const std::string blockedKey = blocker + "/secure.key";
    ASSERT_TRUE(DataFiles::WriteText(blocker, "in the way"));
    // The new wrapper shares the store but has its own key path below the blocking file, so its
    // key cannot be saved.
    prefs = std::make_unique<SecurePrefs>(*store, blockedKey);
    prefs->SetInt("Coin", 7);
    EXPECT_EQ(prefs->GetInt("Coin"), 7);
    EXPECT_FALSE(prefs->Save());
    // The second attempt fails just like the first, but the problem is logged only once.
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(log().CountContaining("The secure key cannot be kept"), 1u);
    ASSERT_TRUE(fs::remove(blocker));
    // Save() tries the key again, so nothing has to be set anew once the path is free.
    EXPECT_TRUE(prefs->Save());
    EXPECT_TRUE(fs::exists(blockedKey));
    store = std::make_unique<SettingsStore>(storeFile());
    prefs = std::make_unique<SecurePrefs>(*store, blockedKey);
    // Only the file's key could open this value, so the key written late is the one that sealed it
    // earlier.
    EXPECT_EQ(prefs->GetInt("Coin"), 7);
}

// Two first starts on one folder at once: whichever makes the key, both seal with it.
TEST_F(SecurePrefsTest, TwoFirstStartsAtOnceAgreeOnOneKey) {
    // Both are closed before forking, so that no child inherits an open database.
    prefs.reset();
    store.reset();
    // The outcome depends on timing, and one pair might never collide, so the race is run many
    // times.
    constexpr int kPairs = 40;
    for (int pair = 0; pair < kPairs; ++pair) {
        const std::string dir = dataDir() + "/start" + std::to_string(pair);
        SettingsStore{dir + "/settings.db"};  // the store exists: only the key is made by both
        // The children block on this pipe until the parent writes, which lines up their starts
        // better than fork() alone would.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        pid_t children[2];
        for (int side = 0; side < 2; ++side) {
            children[side] = ::fork();
            ASSERT_GE(children[side], 0);
            // Children leave through _exit(), so they never run the parent's remaining tests or
            // exit handlers. Their result travels only in the exit status.
            if (children[side] == 0) {
                ::close(gate[1]);
                char go;
                // Each child takes one of the two bytes. If the parent goes away without writing,
                // the read ends with 0 and the child exits with 3; that works because the child
                // has closed its own writing end.
                if (::read(gate[0], &go, 1) != 1) ::_exit(3);
                Log::SetQuiet(true);
                SettingsStore s(dir + "/settings.db");
                SecurePrefs p(s, dir + "/secure.key");
                // Side 0 writes A = 10 and side 1 writes B = 11. Separate names keep one child
                // from overwriting the other's value.
                p.SetInt(side ? "B" : "A", 10 + side);
                ::_exit(p.Save() ? 0 : 1);
            }
        }
        ::close(gate[0]);
        EXPECT_EQ(::write(gate[1], "go", 2), 2);  // both children go at once
        ::close(gate[1]);
        int status[2] = {0, 0};
        for (int side = 0; side < 2; ++side) ::waitpid(children[side], &status[side], 0);
        SettingsStore s(dir + "/settings.db");
        SecurePrefs p(s, dir + "/secure.key");
        for (int side = 0; side < 2; ++side) {
            // A crashed child fails the test, unlike one whose Save() reported failure.
            ASSERT_TRUE(WIFEXITED(status[side]));
            if (WEXITSTATUS(status[side]) != 0) continue;  // a save that said so may fail
            // One key file can open both values only if both children sealed with it. Had each
            // used its own key, one value would read as -1.
            EXPECT_EQ(p.GetInt(side ? "B" : "A", -1), 10 + side) << "pair " << pair;
        }
    }
}

// A relative data folder is made absolute once: the store and its key stay side by side, and naming the
// same folder by its absolute path later finds both.
TEST_F(SecurePrefsTest, ARelativeDataFolderKeepsTheKeyBesideTheStore) {
    const fs::path before = fs::current_path();
    fs::current_path(dataDir());
    Application::SetPersistentDataPath("saves");
    // Going back before the first use means that a path resolved late would end up in the wrong
    // folder and fail the checks below.
    fs::current_path(before);  // what the folder means was settled when it was set
    SecurePrefs::Default().SetInt("Coin", 5);
    EXPECT_TRUE(SecurePrefs::Default().Save());
    EXPECT_TRUE(fs::exists(dataDir() + "/saves/settings.db"));
    EXPECT_TRUE(fs::exists(dataDir() + "/saves/secure.key"));
    // A nested folder would appear if the relative part were applied a second time.
    EXPECT_FALSE(fs::exists(dataDir() + "/saves/saves"));
    // Closing the store forces the next read to open the files again, this time through the
    // absolute path.
    SettingsStore::Reset();
    Application::SetPersistentDataPath(dataDir() + "/saves");
    EXPECT_EQ(SecurePrefs::Default().GetInt("Coin"), 5);

    // The default folder from a relative XDG_DATA_HOME is made absolute the same way.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv() may invalidate the pointer from getenv(). `xdg` itself
    // is used later only to tell a set variable from an unset one.
    const std::string savedXdg = xdg ? xdg : "";
    setenv("XDG_DATA_HOME", "relative-data", 1);
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), (before / "relative-data" / "planetkeep").string());
    if (xdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // Points back to the fixture's folder, so that teardown does not work on the default one.
    Application::SetPersistentDataPath(dataDir());
}
