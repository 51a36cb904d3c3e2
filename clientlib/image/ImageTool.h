// ImageTool: the file cache of downloaded promotion and badge images, one PNG per address in the library's
// cache folder (which also holds the cached texts). A file is named after a hash of the whole address, so
// two addresses never share a file and a name is always a plain file name.
#pragma once

#include <optional>
#include <string>

class Image;

namespace Zorvan {

class ImageTool {
  public:
    static constexpr const char* SLASH = "/";
    static constexpr const char* EX_PNG = ".png";

    // Creates the cache folder when it is missing.
    ImageTool();

    static std::string CachePath();
    // The cache name of an image address: 32 lowercase hex digits.
    static std::string nameOf(const std::string& imageUrl);

    // The file of the cache name `fileName`; empty for a name that is not a plain file name.
    static std::string resolvePath(const std::string& fileName);
    bool isFileExist(const std::string& path) const;
    bool isCacheExist(const std::string& resourceId) const;
    bool saveTexture(const std::string& resourceId, const Image& texture);
    std::optional<Image> loadTextureFromCache(const std::string& resourceId) const;
    std::optional<Image> loadPNG(const std::string& filePath) const;
    bool deleteAllCache();
};

}  // namespace Zorvan
