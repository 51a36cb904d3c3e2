// JourneyLayout: how the screen is laid out as a player reads it, for the layout journey. The texts drawn
// (their inked boxes: the laid-out text aligned in its rectangle, not the whole rectangle), the player's
// planet where the camera draws it, and the UI panels drawn over it. A text or panel counts when it is
// active and drawn with some opacity (its colour and the canvas groups above it). Positions are reference
// pixels of the 1080 × 1920 screen (origin bottom-left).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/image/Image.h"

class JourneyGame;

namespace JourneyLayout {

struct Box {
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
    bool Overlaps(const Box& o, float slack = 1.f) const {
        return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
    }
    bool Inside(const Box& o, float slack = 1.f) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
};
std::string ToString(const Box& b);

struct Drawn {
    std::string path;  // the object's names from the canvas down
    std::string text;  // the text drawn, or empty for a panel
    Box box;
};

std::vector<Drawn> Texts();
// Panels: drawn images that take presses or hold a text, less the full-screen dimmers.
std::vector<Drawn> Panels();
// The player's planet's disc (its skin) where the camera draws it; none when it is not drawn.
std::optional<Box> PlayerPlanet(JourneyGame& game);

// What is wrong with the screen now, one line per fault: two texts over each other, a text at rest partly
// outside the screen, a panel over the player's planet (unless `modal`: a sheet over the lobby may hide
// it). `before`: the texts of the previous look (a text that moved since then is sliding).
std::vector<std::string> Faults(JourneyGame& game, const std::vector<Drawn>& before, bool modal = false);

// Of points spread over the planet's skin ring, the share whose colour in `frame` is the skin's own
// (its texture's texel there), over the whole ring and over its lowest band, the lesser: 1 when nothing
// is drawn over it. -1 when no planet is drawn.
float PlanetShownShare(JourneyGame& game, const Image& frame);

}  // namespace JourneyLayout
