/*
 * Keeps texts as files in one cache folder and turns escaped policy text into plain UTF-8. Saving,
 * loading and the existence check all build their path through PathOf, which answers an empty path
 * for a name that is not plain; such a name counts as not cached and fails to save. ResolveEscapes
 * is independent of the cache: it walks the text once, copying bytes and replacing the sequences
 * it knows.
 */
#include "clientlib/consent/TextTool.h"

#include "clientlib/http/Logger.h"
#include "engine/core/Application.h"
#include "engine/storage/DataFiles.h"

namespace Zorvan {

TextTool::TextTool() {
    DataFiles::CreateDirectory(CachePath());
}

std::string TextTool::CachePath() {
    return Application::persistentDataPath() + "/cache";
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

std::string TextTool::PathOf(const std::string& resourceId) {
    if (!IsPlainFileName(resourceId)) return "";
    return CachePath() + SLASH + resourceId + EX_PRIVACY_POLICY;
}

bool TextTool::isCacheExist(const std::string& resourceId) const {
    std::string path = PathOf(resourceId);
    return !path.empty() && DataFiles::Exists(path);
}

bool TextTool::saveText(const std::string& resourceId, const std::string& text) {
    std::string path = PathOf(resourceId);
    if (path.empty() || !DataFiles::WriteText(path, text)) {
        Logger::error("Save cache text FAIL.");
        return false;
    }
    return true;
}

std::string TextTool::loadTextFromCache(const std::string& resourceId) const {
    if (!isCacheExist(resourceId)) {
        Logger::error("There is no cached file.");
        return "";
    }
    // The file can still fail to read after the existence check, so this has its own error; both
    // failures return "", the same as an empty cached text.
    auto text = DataFiles::ReadText(PathOf(resourceId));
    if (!text) {
        Logger::error("Cached file load FAIL");
        return "";
    }
    return *text;
}

bool TextTool::deleteAllCache() {
    return DataFiles::DeleteRecursive(CachePath());
}

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs four hex digits from `at` on. On false, `out` may hold a partial value, so callers must
// not use it.
bool ReadHex4(const std::string& s, size_t at, unsigned& out) {
    if (at + 4 > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + 4; ++i) {
        int v = HexValue(s[i]);
        if (v < 0) return false;
        out = out * 16 + static_cast<unsigned>(v);
    }
    return true;
}

// Picks one to four bytes by the size of the code point. For 0xE9 the two-byte branch gives 0xC0 |
// 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendVisible(std::string& out, unsigned cp) {
    if (cp < 0x20 && cp != '\n' && cp != '\t') return;
    if (cp == 0x7F) return;
    AppendUtf8(out, cp);
}
}  // namespace

std::string ResolveEscapes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash that ends the text has nothing to pair with and is kept as an ordinary
        // character.
        if (c != '\\' || i + 1 >= text.size()) {
            // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is
            // signed, and would be dropped as control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') continue;
            if (c == 0x7F) continue;
            out += c;
            continue;
        }
        char e = text[i + 1];
        switch (e) {
            case 'n':
                out += '\n';
                ++i;
                continue;
            case 't':
                out += '\t';
                ++i;
                continue;
            // Consumed without output, so an escaped \r\n becomes a single line feed.
            case 'r':
                ++i;
                continue;
            case '\\':
                out += '\\';
                ++i;
                continue;
            case '"':
                out += '"';
                ++i;
                continue;
            case '/':
                out += '/';
                ++i;
                continue;
            case 'u': {
                unsigned cp = 0;
                // This break leaves the switch, not the loop: the backslash is written below and
                // the next passes copy the rest unchanged.
                if (!ReadHex4(text, i + 2, cp)) break;
                size_t used = 6;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned low = 0;
                    if (i + 12 <= text.size() && text[i + 6] == '\\' && text[i + 7] == 'u' &&
                        ReadHex4(text, i + 8, low) && low >= 0xDC00 && low <= 0xDFFF) {
                        // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        used = 12;
                    } else {
                        break;
                    }
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    break;
                }
                AppendVisible(out, cp);
                // One less than the sequence's length, because the loop's own ++i adds the last
                // step.
                i += used - 1;
                continue;
            }
            default:
                break;
        }
        out += c;
    }
    return out;
}

}  // namespace Zorvan
