#include "engine/storage/SecurePrefs.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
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
        prefs.reset();
        store = std::make_unique<SettingsStore>(storeFile());
        prefs = std::make_unique<SecurePrefs>(*store, keyFile());
    }
    std::string Sealed(const std::string& key) const { return store->GetString(SecurePrefs::StoredKey(key)); }

    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<SecurePrefs> prefs;
};

bool Contains(const std::vector<uint8_t>& hay, const std::vector<uint8_t>& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}
std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}
}  // namespace

TEST_F(SecurePrefsTest, EveryTypeRoundTripsAcrossReopen) {
    for (auto& c : EveryType()) WriteCase(*prefs, c);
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
    EXPECT_NE(Sealed("Name"), first);

    prefs->DeleteKey("Name");
    EXPECT_FALSE(prefs->HasKey("Name"));
    EXPECT_FALSE(store->HasKey(SecurePrefs::StoredKey("Name")));
}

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
void PrintTo(const Tamper& c, std::ostream* os) {
    *os << c.name;
}

// Decodes the base64 text, flips one bit of byte `at` (counted from the end when negative), encodes it again.
std::string FlipByte(const std::string& text, int at) {
    std::vector<uint8_t> bin(text.size());
    size_t size = 0;
    sodium_base642bin(bin.data(), bin.size(), text.data(), text.size(), nullptr, &size, nullptr,
                      sodium_base64_VARIANT_ORIGINAL);
    bin.resize(size);
    bin[at >= 0 ? static_cast<size_t>(at) : size - static_cast<size_t>(-at)] ^= 0x01;
    std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bin.data(), size, sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);
    return out;
}

class SecurePrefsTamperTest : public SecurePrefsTest, public testing::WithParamInterface<Tamper> {};

TEST_P(SecurePrefsTamperTest, ReadsAsAbsentAndIsLoggedOnce) {
    prefs->SetInt("Coin", 1000);
    prefs->SetInt("Gem", 5);
    std::string sealed = Sealed("Coin");
    std::string tampered = GetParam().apply(sealed);
    ASSERT_NE(tampered, sealed);
    store->SetString(SecurePrefs::StoredKey("Coin"), tampered);

    EXPECT_EQ(prefs->GetInt("Coin", -1), -1);
    EXPECT_FALSE(prefs->HasKey("Coin"));
    EXPECT_EQ(prefs->GetString("Coin", "x"), "x");
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(log().CountContaining("\"Coin\" does not verify"), 1u);
    EXPECT_EQ(prefs->GetInt("Gem"), 5);

    // A fresh write heals it.
    prefs->SetInt("Coin", 7);
    EXPECT_EQ(prefs->GetInt("Coin"), 7);
}

INSTANTIATE_TEST_SUITE_P(
    SealedText, SecurePrefsTamperTest,
    testing::Values(Tamper{"FormatByte", [](const std::string& s) { return FlipByte(s, 0); }},
                    Tamper{"Nonce", [](const std::string& s) { return FlipByte(s, 5); }},
                    Tamper{"Ciphertext", [](const std::string& s) { return FlipByte(s, 1 + 24 + 1); }},
                    Tamper{"AuthenticationTag", [](const std::string& s) { return FlipByte(s, -1); }},
                    Tamper{"OneCharacter",
                           [](const std::string& s) {
                               std::string edited = s;
                               edited[10] = edited[10] == 'A' ? 'B' : 'A';
                               return edited;
                           }},
                    Tamper{"Truncated", [](const std::string& s) { return s.substr(0, s.size() - 8); }},
                    Tamper{"NotBase64", [](const std::string& s) { return "***" + s; }},
                    Tamper{"Empty", [](const std::string&) { return std::string(); }}),
    [](const testing::TestParamInfo<Tamper>& p) { return std::string(p.param.name); });

TEST_F(SecurePrefsTest, AStoredValueOfAnotherTypeReadsAsAbsent) {
    store->SetInt(SecurePrefs::StoredKey("Coin"), 99999);
    EXPECT_EQ(prefs->GetInt("Coin", 0), 0);
    EXPECT_EQ(log().CountContaining("\"Coin\" does not verify"), 1u);
}

TEST_F(SecurePrefsTest, AValueCopiedUnderAnotherKeyDoesNotVerify) {
    prefs->SetInt("Coin", 1000000);
    prefs->SetInt("Stage", 2);
    store->SetString(SecurePrefs::StoredKey("Stage"), Sealed("Coin"));
    EXPECT_EQ(prefs->GetInt("Stage", -1), -1);
    EXPECT_EQ(prefs->GetInt("Coin"), 1000000);
    EXPECT_EQ(log().CountContaining("\"Stage\" does not verify"), 1u);
}

TEST_F(SecurePrefsTest, TheKeyIsARandomOwnerOnlyFileAndNeverInTheStore) {
    prefs->SetString("Progress", "secret-progress-marker");
    ASSERT_TRUE(prefs->Save());
    store.reset();  // the store's log is folded into its file on close

    struct stat st {};
    ASSERT_EQ(stat(keyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto key = DataFiles::ReadBytes(keyFile());
    ASSERT_TRUE(key);
    ASSERT_EQ(key->size(), 32u);

    // Another install has another key.
    const std::string otherDir = dataDir() + "/other";
    SettingsStore otherStore(otherDir + "/settings.db");
    SecurePrefs other(otherStore, otherDir + "/secure.key");
    other.SetInt("x", 1);
    EXPECT_NE(DataFiles::ReadBytes(otherDir + "/secure.key"), key);

    auto db = DataFiles::ReadBytes(storeFile());
    ASSERT_TRUE(db);
    EXPECT_FALSE(Contains(*db, *key));
    static const char* hex = "0123456789abcdef";
    std::string keyHex;
    for (uint8_t b : *key) keyHex += {hex[b >> 4], hex[b & 15]};
    EXPECT_FALSE(Contains(*db, Bytes(keyHex)));
    EXPECT_FALSE(Contains(*db, Bytes("secret-progress-marker")));
    EXPECT_TRUE(Contains(*db, Bytes(SecurePrefs::StoredKey("Progress"))));
}

TEST_F(SecurePrefsTest, AMissingKeyFileMakesANewKeyAndOldValuesReadAsAbsent) {
    prefs->SetInt("Coin", 50);
    ASSERT_TRUE(prefs->Save());
    fs::remove(keyFile());
    Reopen();
    EXPECT_EQ(prefs->GetInt("Coin", 0), 0);
    EXPECT_EQ(prefs->GetInt("Coin", 0), 0);
    EXPECT_EQ(log().CountContaining("does not verify"), 1u);
    EXPECT_TRUE(fs::exists(keyFile()));

    prefs->SetInt("Coin", 51);
    ASSERT_TRUE(prefs->Save());
    Reopen();
    EXPECT_EQ(prefs->GetInt("Coin"), 51);
}

TEST_F(SecurePrefsTest, ADamagedKeyFileIsKeptAsideAndReplaced) {
    prefs->SetInt("Coin", 50);
    ASSERT_TRUE(prefs->Save());
    ASSERT_TRUE(DataFiles::WriteText(keyFile(), "short"));
    Reopen();
    EXPECT_FALSE(prefs->HasKey("Coin"));
    EXPECT_EQ(log().CountContaining("is damaged"), 1u);
    bool keptAside = false;
    for (auto& e : fs::directory_iterator(dataDir()))
        keptAside |= e.path().filename().string().starts_with("secure.key.damaged-") &&
                     DataFiles::ReadText(e.path().string()) == "short";
    EXPECT_TRUE(keptAside);

    struct stat st {};
    ASSERT_EQ(stat(keyFile().c_str(), &st), 0);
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
    SettingsStore::Reset();
    EXPECT_TRUE(SecurePrefs::Default().GetBool("IntroFinish"));

    // In another data folder, another store and another key.
    Application::SetPersistentDataPath(dataDir() + "/second");
    EXPECT_FALSE(SecurePrefs::Default().HasKey("IntroFinish"));
    SecurePrefs::Default().SetInt("Coin", 3);
    EXPECT_TRUE(fs::exists(dataDir() + "/second/secure.key"));
    EXPECT_EQ(ErrorCount(), 0u);
}
