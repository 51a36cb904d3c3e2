/*
 * Stores images as PNG files and reads them back. An address goes through nameOf to a name and
 * through resolvePath to a path; saving, looking up and loading by name share that path, so
 * callers pass the hashed name and not the address. Failures come back as false or an empty
 * optional.
 */
#include "clientlib/image/ImageTool.h"

#include <sodium.h>

#include <array>

#include "clientlib/consent/TextTool.h"
#include "clientlib/http/Logger.h"
#include "engine/image/Image.h"
#include "engine/storage/DataFiles.h"

namespace Zorvan {

// Runs for each tool created, so the folder is requested before that tool's first save.
ImageTool::ImageTool() {
    DataFiles::CreateDirectory(CachePath());
}

std::string ImageTool::CachePath() {
    return TextTool::CachePath();
}

std::string ImageTool::nameOf(const std::string& imageUrl) {
    // A function-local static, so libsodium is initialised once, on the first call and before the
    // first hash, even with several threads.
    [[maybe_unused]] static const bool ready = sodium_init() >= 0;
    std::array<unsigned char, 16> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(imageUrl.data()),
                       imageUrl.size(), nullptr, 0);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    for (unsigned char b : digest) {
        // High half first: the byte 0x3f adds "3" and then "f", so 16 bytes become 32 digits.
        name += kHex[b >> 4];
        name += kHex[b & 15];
    }
    return name;
}

std::string ImageTool::resolvePath(const std::string& fileName) {
    // The empty path is the refusal signal: isFileExist reports it as absent and saveTexture fails
    // on it.
    if (!IsPlainFileName(fileName)) return "";
    return CachePath() + SLASH + fileName + EX_PNG;
}

bool ImageTool::isFileExist(const std::string& path) const {
    return !path.empty() && DataFiles::Exists(path);
}

bool ImageTool::isCacheExist(const std::string& resourceId) const {
    return isFileExist(resolvePath(resourceId));
}

bool ImageTool::saveTexture(const std::string& resourceId, const Image& texture) {
    std::string path = resolvePath(resourceId);
    // The order matters: a refused name or an empty image stops the test before anything is
    // encoded or written.
    if (path.empty() || texture.empty() || !DataFiles::WriteBytes(path, texture.EncodePng())) {
        Logger::error("Save cache image FAIL.");
        return false;
    }
    return true;
}

std::optional<Image> ImageTool::loadTextureFromCache(const std::string& resourceId) const {
    if (!isCacheExist(resourceId)) {
        Logger::error("There is no cached file.");
        return std::nullopt;
    }
    return loadPNG(resolvePath(resourceId));
}

std::optional<Image> ImageTool::loadPNG(const std::string& filePath) const {
    if (!isFileExist(filePath)) return std::nullopt;
    auto bytes = DataFiles::ReadBytes(filePath);
    std::optional<Image> image;
    // `image` stays unset when the read fails, so the test below covers an unreadable file,
    // undecodable bytes and an empty picture alike.
    if (bytes) image = Image::Decode(*bytes);
    if (!image || image->empty()) {
        Logger::error("Cached file load FAIL");
        return std::nullopt;
    }
    return image;
}

// Takes TextTool's cached texts along with the images, since both use this folder.
bool ImageTool::deleteAllCache() {
    return DataFiles::DeleteRecursive(CachePath());
}

}  // namespace Zorvan
