// LayerMask: helpers for the 32-bit layer masks that queries take; bit i stands for GameObject::layer i
// (0..31). Masks are plain ints so that templates can hold them as values.
#pragma once

#include <cstdint>
#include <initializer_list>

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int Everything = -1;
    static constexpr int Nothing = 0;

    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    // The mask of one layer; 0 for a layer outside 0..31.
    static constexpr int Of(int layer) {
        return IsValidLayer(layer) ? static_cast<int>(uint32_t{1} << static_cast<uint32_t>(layer)) : 0;
    }
    static constexpr int GetMask(std::initializer_list<int> layers) {
        uint32_t m = 0;
        for (int l : layers) m |= static_cast<uint32_t>(Of(l));
        return static_cast<int>(m);
    }
    static constexpr bool Contains(int mask, int layer) {
        return IsValidLayer(layer) &&
               ((static_cast<uint32_t>(mask) >> static_cast<uint32_t>(layer)) & 1u) != 0;
    }
};
