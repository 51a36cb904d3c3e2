// One value of every stored type, with its awkward edges, and helpers that write and check a case through
// any store with the typed Get/Set interface (SettingsStore, SecurePrefs).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

// The active alternative of `value` decides which typed setter and getter a case goes through, so
// an initialiser must have exactly the stored type.
struct TypedCase {
    std::string key;
    std::variant<int, float, std::string, bool> value;
};

inline const std::vector<TypedCase>& EveryType() {
    // Built once and kept until the program ends, so callers may loop over the returned reference.
    // The text with a nul gives its length, 3, because the literal alone would stop after "a". SQL
    // appears both as a value and as a key, since both have to be stored as plain text.
    static const std::vector<TypedCase> cases = {
        {"int zero", 0},
        {"int negative", -42},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"float", 0.1f},
        {"float tiny", std::numeric_limits<float>::denorm_min()},
        {"float huge", -std::numeric_limits<float>::max()},
        {"float inf", std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string utf8", std::string("Planète ✓")},
        {"string nul", std::string("a\0b", 3)},
        {"string long", std::string(200000, 'x')},
        {"string sql", std::string("'); DROP TABLE settings; --")},
        {"'); DROP TABLE settings; --", std::string("key is text too")},
        {"bool true", true},
        {"bool false", false},
    };
    return cases;
}

template <class Store>
void WriteCase(Store& s, const TypedCase& c) {
    // std::visit calls the overload for the type the variant holds, so a bool reaches SetBool and
    // is not widened to an int.
    struct Writer {
        Store& s;
        const std::string& k;
        void operator()(int v) { s.SetInt(k, v); }
        void operator()(float v) { s.SetFloat(k, v); }
        void operator()(const std::string& v) { s.SetString(k, v); }
        void operator()(bool v) { s.SetBool(k, v); }
    };
    std::visit(Writer{s, c.key}, c.value);
}

// Reads the case's key as its own type, with a default that differs from the value.
template <class Store>
void ExpectCase(Store& s, const TypedCase& c) {
    SCOPED_TRACE(c.key);
    // Checked apart from the value, since a getter alone cannot tell a missing key from one of
    // another type.
    EXPECT_TRUE(s.HasKey(c.key));
    struct Checker {
        Store& s;
        const std::string& k;
        // Flipping the lowest bit gives a different default without overflow: 0 gives 1, -42 gives
        // -41, and the largest int gives the one below it, where adding 1 would overflow.
        void operator()(int v) { EXPECT_EQ(s.GetInt(k, v ^ 1), v); }
        void operator()(float v) {
            float got = s.GetFloat(k, 7.f);
            // NaN compares unequal even to itself, so it needs its own check. The default 7 is not
            // NaN, so falling back to it would fail here.
            if (std::isnan(v)) {
                EXPECT_TRUE(std::isnan(got));
            } else {
                EXPECT_EQ(got, v);
            }
        }
        void operator()(const std::string& v) { EXPECT_EQ(s.GetString(k, "default"), v); }
        void operator()(bool v) { EXPECT_EQ(s.GetBool(k, !v), v); }
    };
    std::visit(Checker{s, c.key}, c.value);
}
