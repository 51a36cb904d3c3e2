// Locale: the country and currency of the player's locale, from a POSIX locale name such as "en_US.UTF-8"
// ("de_DE@euro", "pt_BR"): the territory after '_' is the country, and a small table gives its currency.
// Names without a two-letter territory ("C", "POSIX", "C.UTF-8", empty) and countries outside the table
// fall back to kDefaultCountry / kDefaultCurrency.
// The environment is read as the C library does for the whole locale: LC_ALL when set and not empty,
// else LANG.
#pragma once

#include <string>
#include <string_view>

struct LocaleInfo {
    std::string language;  // lower case, "en"
    std::string country;   // upper case, "US"
    std::string currency;  // ISO 4217, "USD"
};

class Locale {
  public:
    static constexpr const char* kDefaultLanguage = "en";
    static constexpr const char* kDefaultCountry = "US";
    static constexpr const char* kDefaultCurrency = "USD";

    static LocaleInfo Parse(std::string_view localeName);
    static LocaleInfo FromEnvironment();
    // The currency of a two-letter country code (any case); kDefaultCurrency when not in the table.
    static std::string CurrencyFor(std::string_view country);
};
