/*
 * Turns a POSIX locale name into a language, country and currency. FromEnvironment picks the name
 * and hands it to Parse, which cuts it into parts and asks CurrencyFor for the money used there.
 * Language and country fall back separately, so "de" alone gives de, US and USD.
 */
#include "platform/Locale.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

// Plain range checks, so the result does not depend on the C library's current locale, and
// negative char values are simply not letters.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The size must match the rows: one more row does not compile until it is raised. Keys are upper
// case, because CurrencyFor compares exactly.
constexpr std::array<std::pair<std::string_view, std::string_view>, 52> kCurrencies{{
    {"US", "USD"}, {"GB", "GBP"}, {"CA", "CAD"}, {"AU", "AUD"}, {"NZ", "NZD"}, {"JP", "JPY"}, {"KR", "KRW"},
    {"CN", "CNY"}, {"TW", "TWD"}, {"HK", "HKD"}, {"SG", "SGD"}, {"IN", "INR"}, {"ID", "IDR"}, {"TH", "THB"},
    {"VN", "VND"}, {"PH", "PHP"}, {"MY", "MYR"}, {"BR", "BRL"}, {"MX", "MXN"}, {"AR", "ARS"}, {"RU", "RUB"},
    {"TR", "TRY"}, {"CH", "CHF"}, {"SE", "SEK"}, {"NO", "NOK"}, {"DK", "DKK"}, {"PL", "PLN"}, {"CZ", "CZK"},
    {"HU", "HUF"}, {"RO", "RON"}, {"BG", "BGN"}, {"ZA", "ZAR"}, {"AE", "AED"}, {"SA", "SAR"}, {"IL", "ILS"},
    {"DE", "EUR"}, {"FR", "EUR"}, {"IT", "EUR"}, {"ES", "EUR"}, {"NL", "EUR"}, {"BE", "EUR"}, {"AT", "EUR"},
    {"IE", "EUR"}, {"FI", "EUR"}, {"PT", "EUR"}, {"GR", "EUR"}, {"SK", "EUR"}, {"SI", "EUR"}, {"LU", "EUR"},
    {"EE", "EUR"}, {"LV", "EUR"}, {"LT", "EUR"},
}};

}  // namespace

std::string Locale::CurrencyFor(std::string_view country) {
    if (country.size() != 2) return kDefaultCurrency;
    const std::string upper{Upper(country[0]), Upper(country[1])};
    for (const auto& [code, currency] : kCurrencies)
        if (code == upper) return std::string(currency);
    return kDefaultCurrency;
}

// For "de_DE@euro" the cut leaves "de_DE", which gives de, DE and EUR. A well-formed territory
// missing from the table keeps its code, and only the currency becomes the default.
LocaleInfo Locale::Parse(std::string_view name) {
    // language[_territory][.codeset][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    const size_t sep = name.find('_');
    std::string_view language = name.substr(0, sep);
    std::string_view territory = sep == std::string_view::npos ? std::string_view{} : name.substr(sep + 1);

    LocaleInfo info;
    // "C" and "POSIX" fail on length here and become the default language.
    const bool languageOk = (language.size() == 2 || language.size() == 3) && IsAsciiLetter(language[0]) &&
                            IsAsciiLetter(language[1]) &&
                            (language.size() == 2 || IsAsciiLetter(language[2]));
    if (languageOk)
        for (char c : language) info.language += Lower(c);
    else
        info.language = kDefaultLanguage;
    if (territory.size() == 2 && IsAsciiLetter(territory[0]) && IsAsciiLetter(territory[1]))
        info.country = {Upper(territory[0]), Upper(territory[1])};
    else
        info.country = kDefaultCountry;
    info.currency = CurrencyFor(info.country);
    return info;
}

LocaleInfo Locale::FromEnvironment() {
    // The first non-empty variable decides, even when it names no country: LC_ALL "C" hides a LANG
    // of "de_DE".
    for (const char* var : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return Parse(value);
    }
    return Parse("");
}
