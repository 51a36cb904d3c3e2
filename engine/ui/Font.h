// Font: the one typeface of the game, DejaVu Sans (regular and bold), measured and drawn into coverage
// masks (SDL2_ttf underneath, kept in Font.cpp; it needs no video, so text draws headless).
//
// The font files are looked for, on first use, in this order: the folders given to SetSearchDirectories,
// the folders listed in $PK_FONT_DIR (':'-separated), then fonts/truetype/dejavu, fonts/TTF and
// fonts/dejavu under $XDG_DATA_HOME and each of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
// Bold falls back to regular. With no font at all, that is logged once, nothing is drawn, and measures
// use plausible stand-in metrics (0.55 × size per letter, 1.17 × size a line), so layouts still work.
//
// Units: pixels; sizes are pixel heights of the em. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UI {

enum class FontStyle { Normal, Bold };

class Font {
  public:
    struct Metrics {
        int height = 0;    // of a drawn line of glyphs
        int lineSkip = 0;  // from one line's top to the next
    };
    // Alpha coverage of drawn text, rows top first, width × height bytes.
    struct Coverage {
        int width = 0, height = 0;
        std::vector<uint8_t> alpha;
    };

    // Replaces the search folders tried first; takes effect for fonts not opened yet (call before any text).
    static void SetSearchDirectories(std::vector<std::string> directories);
    // Whether a font file was found (searching on the first call).
    static bool available();
    // The file used for a style, empty when none.
    static std::string path(FontStyle style);

    static Metrics GetMetrics(int pixelSize, FontStyle style);
    static float Measure(std::string_view utf8, int pixelSize, FontStyle style);
    // Empty coverage when there is no font or nothing to draw.
    static Coverage Rasterize(std::string_view utf8, int pixelSize, FontStyle style);
};

}  // namespace UI
