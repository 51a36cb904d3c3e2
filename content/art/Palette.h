// Palette: the one set of colours every generated picture is drawn from, so that planets, ships, effects
// and panels look like one game. Night-sky blues for the backdrop, warm accents for the player's side,
// cold ones for the enemy's.
#pragma once

#include "engine/core/Math.h"

namespace Palette {
inline constexpr Color32 Space{16, 22, 38, 255};
inline constexpr Color32 Night{28, 38, 66, 255};
inline constexpr Color32 Dusk{52, 66, 110, 255};
inline constexpr Color32 Steel{96, 112, 150, 255};
inline constexpr Color32 Mist{168, 184, 214, 255};
inline constexpr Color32 White{244, 246, 250, 255};
inline constexpr Color32 Ink{10, 12, 20, 255};

inline constexpr Color32 Red{226, 72, 72, 255};
inline constexpr Color32 Orange{240, 140, 60, 255};
inline constexpr Color32 Gold{250, 204, 74, 255};
inline constexpr Color32 Lime{150, 214, 84, 255};
inline constexpr Color32 Green{64, 168, 96, 255};
inline constexpr Color32 Teal{48, 170, 170, 255};
inline constexpr Color32 Cyan{96, 210, 240, 255};
inline constexpr Color32 Blue{66, 120, 220, 255};
inline constexpr Color32 Violet{140, 96, 214, 255};
inline constexpr Color32 Pink{232, 110, 170, 255};

inline constexpr Color32 RockDark{70, 56, 54, 255};
inline constexpr Color32 Rock{122, 96, 84, 255};
inline constexpr Color32 RockLight{172, 142, 118, 255};
inline constexpr Color32 Sand{214, 186, 130, 255};

// a + (b − a) × t per channel, t in [0, 1].
inline Color32 Mix(Color32 a, Color32 b, float t) {
    t = Mathf::Clamp01(t);
    auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}
inline Color32 WithAlpha(Color32 c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}
}  // namespace Palette
