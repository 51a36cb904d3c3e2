// Small pixel counts shared by the generated-art tests.
#pragma once

#include "engine/render/Texture.h"

// Compares pixel data alone; neither size nor name is looked at.
inline bool SamePixels(const Texture& a, const Texture& b) {
    return a.pixels() == b.pixels();
}

// A pixel with alpha 1 weighs as much as a solid one.
inline int Opaque(const Texture& t) {
    int n = 0;
    for (const Color32& p : t.pixels()) n += p.a > 0;
    return n;
}

inline int CountOf(const Texture& t, Color32 c) {
    int n = 0;
    for (const Color32& p : t.pixels()) n += p == c;
    return n;
}
