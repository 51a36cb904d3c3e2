/*
 * Finds two font files, opens them at requested pixel sizes through SDL2_ttf, and measures or
 * rasterises UTF-8 text with them. The public functions go through one process-wide library
 * object, which searches directories, starts SDL2_ttf and opens fonts only when first needed. Open
 * fonts are cached by style and size. When no font can be opened, metrics and widths fall back to
 * estimates so that layout still gets usable numbers, while rasterising returns an empty result.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace UI {

namespace {
// Indexed like `paths_`: 0 is regular, 1 is bold.
constexpr const char* kFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
constexpr int kMaxOpenFonts = 32;
constexpr int kMaxPixelSize = 1024;

// Splits at colons and drops empty parts, so "a::b" gives "a" and "b"; a null list, as from an
// unset variable, gives nothing.
std::vector<std::string> Split(const char* list) {
    std::vector<std::string> out;
    if (!list) return out;
    std::string_view s(list);
    while (!s.empty()) {
        size_t colon = s.find(':');
        std::string_view part = s.substr(0, colon);
        if (!part.empty()) out.emplace_back(part);
        if (colon == std::string_view::npos) break;
        s.remove_prefix(colon + 1);
    }
    return out;
}

// Lists the user's data directory before the system ones, each with three font subdirectories. An
// empty variable is treated like an unset one.
std::vector<std::string> SystemDirectories() {
    std::vector<std::string> data;
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home)
        data.emplace_back(home);
    else if (const char* h = std::getenv("HOME"); h && *h)
        data.push_back(std::string(h) + "/.local/share");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    for (std::string& d : Split(dirs && *dirs ? dirs : "/usr/local/share:/usr/share"))
        data.push_back(std::move(d));
    std::vector<std::string> out;
    for (const std::string& d : data)
        for (const char* sub : {"/fonts/truetype/dejavu", "/fonts/TTF", "/fonts/dejavu"})
            out.push_back(d + sub);
    return out;
}

// The process's fonts: SDL2_ttf state is process-wide, so is this.
class Library {
  public:
    static Library& Get() {
        static Library lib;
        return lib;
    }
    ~Library() {
        // Fonts have to be closed while SDL2_ttf is still running, so this precedes TTF_Quit.
        for (auto& [key, font] : open_) TTF_CloseFont(font);
        if (initialised_) TTF_Quit();
    }

    void SetDirectories(std::vector<std::string> dirs) {
        overrides_ = std::move(dirs);
        // Makes the next query search again with the new directories in front.
        searched_ = false;
    }

    bool available() {
        Search();
        return !paths_[0].empty();
    }
    const std::string& path(FontStyle style) {
        Search();
        const std::string& p = paths_[style == FontStyle::Bold ? 1 : 0];
        // A missing bold file falls back to the regular one, so bold text is still drawn.
        return p.empty() ? paths_[0] : p;
    }

    // Returns a font that the cache owns; callers must not close it. They must not keep it across
    // another Open either, since a full cache closes all its fonts.
    TTF_Font* Open(int pixelSize, FontStyle style) {
        if (!available() || !Init()) return nullptr;
        pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
        const auto key = std::make_pair(static_cast<int>(style), pixelSize);
        if (auto it = open_.find(key); it != open_.end()) return it->second;
        // The whole cache is emptied rather than one entry: the 33rd distinct style and size
        // closes the other 32, and those reopen on demand.
        if (static_cast<int>(open_.size()) >= kMaxOpenFonts) {
            for (auto& [k, f] : open_) TTF_CloseFont(f);
            open_.clear();
        }
        TTF_Font* font = TTF_OpenFont(path(style).c_str(), pixelSize);
        if (!font) {
            // Logged once only, because a failed open is not cached and is tried again on each
            // request.
            if (!openFailed_) Log::Error("Font: cannot open " + path(style) + ": " + TTF_GetError());
            openFailed_ = true;
            return nullptr;
        }
        open_[key] = font;
        return font;
    }

  private:
    bool Init() {
        if (initialised_) return true;
        // A failed start is remembered and not retried, which also keeps the error from repeating.
        if (initFailed_) return false;
        if (TTF_Init() != 0) {
            Log::Error(std::string("Font: SDL2_ttf does not start: ") + TTF_GetError());
            initFailed_ = true;
            return false;
        }
        initialised_ = true;
        return true;
    }

    void Search() {
        if (searched_) return;
        searched_ = true;
        // Order decides, as the first directory holding a file wins: explicit ones, then
        // PK_FONT_DIR, then the system's. The two styles are searched separately and may come from
        // different directories.
        std::vector<std::string> dirs = overrides_;
        for (std::string& d : Split(std::getenv("PK_FONT_DIR"))) dirs.push_back(std::move(d));
        for (std::string& d : SystemDirectories()) dirs.push_back(std::move(d));
        for (int s = 0; s < 2; ++s) {
            paths_[s].clear();
            for (const std::string& d : dirs) {
                std::error_code ec;
                std::filesystem::path p = std::filesystem::path(d) / kFiles[s];
                // The error_code overload reports an unreadable or absent path as false instead of
                // throwing.
                if (std::filesystem::is_regular_file(p, ec)) {
                    paths_[s] = p.string();
                    break;
                }
            }
        }
        if (paths_[0].empty() && !warned_) {
            warned_ = true;
            Log::Warning(std::string("Font: ") + kFiles[0] +
                         " not found (set PK_FONT_DIR); texts are not drawn");
        }
    }

    std::vector<std::string> overrides_;
    std::string paths_[2];
    std::map<std::pair<int, int>, TTF_Font*> open_;
    bool searched_ = false, warned_ = false, initialised_ = false, initFailed_ = false, openFailed_ = false;
};

// UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "é", stored as C3 A9,
// adds 1.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xc0) != 0x80;
    return n;
}
}  // namespace

void Font::SetSearchDirectories(std::vector<std::string> directories) {
    Library::Get().SetDirectories(std::move(directories));
}

bool Font::available() {
    return Library::Get().available();
}

std::string Font::path(FontStyle style) {
    return Library::Get().available() ? Library::Get().path(style) : std::string();
}

Font::Metrics Font::GetMetrics(int pixelSize, FontStyle style) {
    if (TTF_Font* f = Library::Get().Open(pixelSize, style)) return {TTF_FontHeight(f), TTF_FontLineSkip(f)};
    // Estimate without a font: size 20 gives 23.4, rounded to 23 for both height and line skip.
    const int h = static_cast<int>(std::lround(std::max(1, pixelSize) * 1.17f));
    return {h, h};
}

float Font::Measure(std::string_view utf8, int pixelSize, FontStyle style) {
    if (utf8.empty()) return 0.f;
    if (TTF_Font* f = Library::Get().Open(pixelSize, style)) {
        int w = 0, h = 0;
        // SDL2_ttf wants a terminated string, which a string_view does not guarantee.
        const std::string text(utf8);
        if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    // Also reached when measuring fails. Five characters at size 20 come to 0.55 × 20 × 5 = 55
    // pixels.
    return 0.55f * std::max(1, pixelSize) * static_cast<float>(CodePoints(utf8));
}

Font::Coverage Font::Rasterize(std::string_view utf8, int pixelSize, FontStyle style) {
    Coverage out;
    TTF_Font* f = utf8.empty() ? nullptr : Library::Get().Open(pixelSize, style);
    if (!f) return out;
    const std::string text(utf8);
    // Drawn in white because only the alpha channel is kept; colour is left to whoever draws the
    // coverage.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return out;
    // A fixed 32-bit layout is needed for the shift below, which takes alpha from the top byte.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        out.width = argb->w;
        out.height = argb->h;
        out.alpha.resize(static_cast<size_t>(out.width) * out.height);
        SDL_LockSurface(argb);
        for (int y = 0; y < out.height; ++y) {
            // Rows are stepped by pitch, which may exceed width × 4, while the output is packed
            // without padding.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                static_cast<size_t>(y) * argb->pitch);
            for (int x = 0; x < out.width; ++x)
                out.alpha[x + static_cast<size_t>(y) * out.width] = static_cast<uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
        // `argb` may be the same surface as `s`, which must be freed just once.
        if (argb != s) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace UI
