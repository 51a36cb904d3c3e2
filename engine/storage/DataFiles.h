// DataFiles: file helpers for the application's persistent data folder (Application::persistentDataPath()).
//
// Paths: a relative path is taken below the data folder; an absolute path is used as given (code that builds
// it from persistentDataPath() keeps working). A path with a ".." component is refused either way (logged,
// the call fails), so a name that came from outside cannot climb out of the folder it was joined to.
//
// Writing replaces a file atomically: the bytes go to a temporary file beside it, which is synced and renamed
// over the old one, then the folder is synced. A reader sees the old file or the new one, never a mix, even
// when the process dies in between. Missing parent folders are created.
//
// Failures are logged (Log::Error) and reported by the return value; a missing file read is not logged.
// Static functions, main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Who may read a written file: the umask's usual choice, or the owner only (mode 0600, for secrets).
enum class FileAccess { Default, OwnerOnly };

class DataFiles {
  public:
    // The absolute path `path` names, or "" when it is refused (empty, or with a ".." component).
    static std::string Resolve(std::string_view path);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(std::string_view path);
    static bool Exists(std::string_view path);

    // The whole file; nullopt when it is missing, unreadable or refused.
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path);
    // As above; `error` is 0 on success, else the errno of the failure (ENOENT: the file is missing).
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path, int& error);
    static std::optional<std::string> ReadText(std::string_view path);

    // Replaces the file atomically (see above).
    static bool WriteBytes(std::string_view path, std::span<const uint8_t> bytes,
                           FileAccess access = FileAccess::Default);
    static bool WriteText(std::string_view path, std::string_view text,
                          FileAccess access = FileAccess::Default);
    // Creates the file only if nothing is at the path yet (written and synced beside it, then linked to
    // its name), so of two processes creating it at once exactly one wins. False when it was not
    // created; `taken` then tells whether another file was already there (not logged).
    static bool CreateNew(std::string_view path, std::span<const uint8_t> bytes, FileAccess access,
                          bool& taken);

    // Deletes a file, or a folder with everything below it; true when nothing is left at the path
    // (a path that was already missing counts).
    static bool DeleteRecursive(std::string_view path);

    // Renames a damaged file out of the way as "<path>.damaged-<YYYYMMDD-HHMMSS>" (with "-2", "-3"... when
    // that name is taken) so it can be inspected later. Returns the new path, or "" when it failed.
    static std::string KeepAside(std::string_view path);
};
