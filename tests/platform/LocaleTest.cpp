/*
 * Checks how a POSIX locale name is split into language, country and currency, and which
 * environment variable supplies it. Parsing is tested from a table of names, with fallbacks for
 * parts that are missing or malformed. The environment test nests guards that set a variable and
 * put the old value back when their scope ends.
 */
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

TEST(LocaleTest, NamesGiveLanguageCountryAndCurrency) {
    struct Case {
        const char* name;
        const char* language;
        const char* country;
        const char* currency;
    };
    // A country that is not two letters, as in xx_Y1 or en_USA, falls back to US while the
    // language is kept. Lower case is raised, so kr becomes KR. ZW is kept as a country, but its
    // currency falls back to USD.
    const Case cases[] = {
        {"en_US.UTF-8", "en", "US", "USD"},
        {"de_DE@euro", "de", "DE", "EUR"},
        {"ja_JP.eucJP", "ja", "JP", "JPY"},
        {"pt_BR", "pt", "BR", "BRL"},
        {"fr_CA.UTF-8", "fr", "CA", "CAD"},
        {"en_GB.ISO-8859-1", "en", "GB", "GBP"},
        {"ko_kr.utf8", "ko", "KR", "KRW"},
        {"en_ZW.UTF-8", "en", "ZW", "USD"},  // outside the table
        {"C", "en", "US", "USD"},
        {"POSIX", "en", "US", "USD"},
        {"C.UTF-8", "en", "US", "USD"},
        {"", "en", "US", "USD"},
        {"xx_Y1", "xx", "US", "USD"},
        {"en_USA", "en", "US", "USD"},
        {"ast_ES.UTF-8", "ast", "ES", "EUR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocaleInfo info = Locale::Parse(c.name);
        EXPECT_EQ(info.language, c.language);
        EXPECT_EQ(info.country, c.country);
        EXPECT_EQ(info.currency, c.currency);
    }
}

// Sets (or clears, for null) an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set, so it is removed again and not left behind
    // as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LocaleTest, EnvironmentIsLcAllThenLang) {
    ScopedEnv lang("LANG", "sv_SE.UTF-8");
    {
        ScopedEnv all("LC_ALL", "it_IT.UTF-8");
        EXPECT_EQ(Locale::FromEnvironment().country, "IT");
    }
    {
        // An empty LC_ALL counts as not set, so LANG decides and Sweden gives SEK.
        ScopedEnv all("LC_ALL", "");
        EXPECT_EQ(Locale::FromEnvironment().currency, "SEK");
    }
    ScopedEnv all("LC_ALL", nullptr);
    // Guards are undone in reverse order: this one first brings back sv_SE.UTF-8, then the outer
    // one restores the value from before the test.
    ScopedEnv none("LANG", nullptr);
    EXPECT_EQ(Locale::FromEnvironment().country, Locale::kDefaultCountry);
}

}  // namespace
