/*
 * Hashes whole-number cell corners with the seed and blends between them, so equal arguments give
 * equal noise without stored state.
 */
#include "content/art/ArtRandom.h"

#include <cmath>

float ArtRandom::Noise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Eases the slope to zero at cell edges: 0.25 becomes 0.15625.
    tx = tx * tx * (3.f - 2.f * tx);
    ty = ty * ty * (3.f - 2.f * ty);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float ArtRandom::Fractal(float x, float y, int octaves, uint32_t seed) {
    float sum = 0.f, weight = 0.5f, total = 0.f;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(x, y, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        x *= 2.f;
        y *= 2.f;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.875 in total; zero octaves give 0.
    return total > 0.f ? sum / total : 0.f;
}
