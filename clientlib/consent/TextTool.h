// TextTool: the cached texts of the library (the last privacy-policy text), each in the file
// CachePath() + "/" + name + ".text". Names are the library's own; one with a path separator is refused.
#pragma once

#include <string>

namespace Zorvan {

class TextTool {
  public:
    static constexpr const char* SLASH = "/";
    static constexpr const char* EX_PRIVACY_POLICY = ".text";

    // Creates the cache folder when it is missing.
    TextTool();

    // The application's persistent data folder followed by "/cache".
    static std::string CachePath();
    bool isCacheExist(const std::string& resourceId) const;
    bool saveText(const std::string& resourceId, const std::string& text);
    std::string loadTextFromCache(const std::string& resourceId) const;
    bool deleteAllCache();

  private:
    static std::string PathOf(const std::string& resourceId);
};

// Whether `name` can name a file of the cache folder: not empty, no path separator, not "." or "..".
bool IsPlainFileName(const std::string& name);

// Resolves the escape sequences the policy text carries (\n \t \r \\ \" \/ and \uXXXX, surrogate pairs
// included); a broken sequence stays as written. Control characters other than line breaks and tabs
// are dropped.
std::string ResolveEscapes(const std::string& text);

}  // namespace Zorvan
