// ArtRandom: the generators' own random stream, so that a picture depends on its seed alone and never on
// (or disturbs) the game's Random. Also the lattice hash behind the value noise.
#pragma once

#include <cstdint>

class ArtRandom {
  public:
    explicit ArtRandom(uint32_t seed) : state_(Mix(seed + 0x9E3779B9u) | 1u) {}

    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // [0, 1)
    float Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // [lo, hi)
    int Range(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo));
    }

    static uint32_t Mix(uint32_t x) {
        x ^= x >> 16;
        x *= 0x7FEB352Du;
        x ^= x >> 15;
        x *= 0x846CA68Bu;
        x ^= x >> 16;
        return x;
    }
    // A value in [0, 1) for a lattice point.
    static float Hash(int x, int y, uint32_t seed) {
        uint32_t h =
            Mix(static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ seed);
        return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
    }
    // Smooth value noise in [0, 1) at (x, y) in lattice cells.
    static float Noise(float x, float y, uint32_t seed);
    // Noise summed over `octaves`, each twice as fine and half as strong; [0, 1).
    static float Fractal(float x, float y, int octaves, uint32_t seed);

  private:
    uint32_t state_;
};
