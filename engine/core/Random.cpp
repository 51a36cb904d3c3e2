/*
 * Draws all random values from one shared generator, so each call moves the stream on for every
 * later caller. Adding, dropping or reordering draws therefore changes the rest of a seeded run.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace {
// splitmix64 seeding a xoshiro256** stream: fast, well spread and identical on every machine.
struct Stream {
    uint64_t s[4];
    void Seed(uint64_t seed) {
        for (auto& v : s) {
            seed += 0x9e3779b97f4a7c15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            v = z ^ (z >> 31);
        }
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};
Stream& Gen() {
    static Stream g = [] {
        Stream st{};
        // A fixed starting seed makes runs repeat even when InitState is not called.
        st.Seed(0x5eed);
        return st;
    }();
    return g;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    Gen().Seed(seed);
}
uint64_t Random::NextBits() {
    return Gen().Next();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening before subtracting avoids int overflow when the range spans more than half the int
    // values.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Gen().Next() % span));
}

float Random::value() {
    // The top 24 bits are divided by their largest value, so both 0 and 1 can come out.
    return static_cast<float>((Gen().Next() >> 40) / static_cast<double>((1ull << 24) - 1));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.f, 2.f * Mathf::PI);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}
