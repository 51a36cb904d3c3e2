// MinMax: one row of the penetration table: a missile whose solidity divided by the piece's lies in
// [min, max) (max -1: no upper bound) pierces `penetrateNum` layers of a planet of `planetSize`.
//
// PenetrationTable() is the game's table (15 rows, by planet size, in the order rows are matched). A
// missile walks the rows of its planet's size in order and takes the first that holds its ratio.
#pragma once

#include <array>

#include "core/catalogue/PlanetSize.h"

struct MinMax {
    float min = 0.f;
    float max = -1.f;
    int penetrateNum = 0;
    PlanetSize planetSize = PlanetSize::Small;

    constexpr MinMax() = default;
    constexpr MinMax(float min_, float max_, int penetrateNum_, PlanetSize planetSize_)
        : min(min_), max(max_), penetrateNum(penetrateNum_), planetSize(planetSize_) {}
};

inline constexpr std::array<MinMax, 15> PenetrationTable() {
    using enum PlanetSize;
    return {{
        {2.f, 5.f, 1, Small},
        {5.f, 9.f, 2, Small},
        {9.f, -1.f, 3, Small},
        {0.7f, 2.f, 1, Middle},
        {2.f, 5.f, 2, Middle},
        {5.f, 9.f, 3, Middle},
        {9.f, -1.f, 4, Middle},
        {0.3f, 0.6f, 1, Big},
        {0.6f, 1.f, 2, Big},
        {1.f, 1.8f, 3, Big},
        {1.8f, -1.f, 4, Big},
        {0.1f, 0.2f, 1, Biggest},
        {0.2f, 0.6f, 2, Biggest},
        {0.6f, 1.1f, 3, Biggest},
        {1.1f, -1.f, 4, Biggest},
    }};
}
