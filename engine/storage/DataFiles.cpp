/*
 * Turns a caller's path into an absolute one and then reads, writes, deletes or renames on disk
 * through POSIX calls and std::filesystem. The operations go through Resolve first and stop when
 * it returns "". Both kinds of write meet in Place, which finishes and syncs a temporary file
 * before the real name ever points at it. Details of a failure go to the log, while callers get a
 * bool, an empty string or nullopt, plus an errno from one form of ReadBytes.
 */
#include "engine/storage/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {
void Fail(std::string_view what, const std::string& path, std::string_view reason) {
    Log::Error(std::string(what) + " " + path + " failed: " + std::string(reason));
}
std::string ErrnoText() {
    return std::strerror(errno);
}

// One write may take only part of the data, so the loop moves on by what was accepted: if 4096 of
// 10000 bytes go through, the next call starts at byte 4096 with 5904 left. A call interrupted by
// a signal before writing anything is simply repeated.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A rename is durable only once the folder holding the new name is synced.
bool SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The process id keeps two processes apart and the counter keeps two writes of one process apart.
// The name stays in the target's folder because rename and link do not work across file systems.
std::string TempNameBeside(const std::string& path) {
    static unsigned counter = 0;
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}
}  // namespace

std::string DataFiles::Resolve(std::string_view path) {
    if (path.empty()) {
        Log::Error("Refused an empty data file path");
        return "";
    }
    fs::path p{std::string(path)};
    // Whole components are compared, so "a..b" passes, while "saves/../x" is refused even though
    // it would stay inside the folder.
    for (const fs::path& part : p) {
        if (part == "..") {
            Log::Error("Refused the data file path " + std::string(path) + ": it climbs out with \"..\"");
            return "";
        }
    }
    if (p.is_absolute()) return p.string();
    return (fs::path(Application::persistentDataPath()) / p).string();
}

bool DataFiles::CreateDirectory(std::string_view path) {
    std::string abs = Resolve(path);
    if (abs.empty()) return false;
    std::error_code ec;
    fs::create_directories(abs, ec);
    // What is there now decides, not `ec`, which only supplies the reason for the log.
    if (fs::is_directory(abs)) return true;
    Fail("Creating the folder", abs, ec ? ec.message() : "a file is in the way");
    return false;
}

bool DataFiles::Exists(std::string_view path) {
    std::string abs = Resolve(path);
    std::error_code ec;
    return !abs.empty() && fs::exists(abs, ec);
}

std::optional<std::vector<uint8_t>> DataFiles::ReadBytes(std::string_view path) {
    int error = 0;
    return ReadBytes(path, error);
}

std::optional<std::vector<uint8_t>> DataFiles::ReadBytes(std::string_view path, int& error) {
    // A refused path reaches no system call, so it reports EINVAL; the other exits overwrite this.
    error = EINVAL;
    std::string abs = Resolve(path);
    if (abs.empty()) return std::nullopt;
    int fd = ::open(abs.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        // A missing file is an ordinary answer, told to the caller through `error` as ENOENT.
        if (errno != ENOENT) Fail("Reading", abs, ErrnoText());
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    uint8_t buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            Fail("Reading", abs, ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        // Zero bytes read means end of file; an empty file therefore gives an empty vector, not
        // nullopt.
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    error = 0;
    return out;
}

std::optional<std::string> DataFiles::ReadText(std::string_view path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

namespace {
enum class Placing { Replace, OnlyIfAbsent };
// Writes a synced temporary file beside `abs`, then puts it in place: renamed over the old file, or
// hard-linked to a name that must not exist yet (`taken` tells when it did).
bool Place(const std::string& abs, std::span<const uint8_t> bytes, FileAccess access, Placing placing,
           bool* taken) {
    fs::path dir = fs::path(abs).parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);

    std::string temp = TempNameBeside(abs);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses a name that already exists, so a file left by another run is never written
    // into.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        Fail("Writing", abs, ErrnoText());
        return false;
    }
    // The umask can alter the mode given to open, so fchmod sets exactly 0600, and does so before
    // the first byte is written. The chain stops at the first failure, which leaves that step's
    // errno for the reason below.
    bool ok = (access != FileAccess::OwnerOnly || ::fchmod(fd, 0600) == 0) &&
              WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Taken now because close may change errno.
    std::string reason = ok ? "" : ErrnoText();
    // Some file systems report a failed write only at close, so this counts as a failure too,
    // unless an earlier one is already recorded.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = ErrnoText();
    }
    if (ok && placing == Placing::Replace && ::rename(temp.c_str(), abs.c_str()) != 0) {
        ok = false;
        reason = ErrnoText();
    }
    if (ok && placing == Placing::OnlyIfAbsent) {
        // Unlike rename, link fails with EEXIST when the name is in use, which makes the check and
        // the creation one step.
        if (::link(temp.c_str(), abs.c_str()) != 0) {
            ok = false;
            reason = ErrnoText();
            if (errno == EEXIST && taken) *taken = true;
        }
        ::unlink(temp.c_str());
    }
    if (!ok) {
        ::unlink(temp.c_str());
        if (!(taken && *taken)) Fail("Writing", abs, reason);
        return false;
    }
    // The file is already in place under its name here, so a failed folder sync is only a warning
    // and the call still succeeds.
    if (!SyncDirectory(dir)) Log::Warning("Syncing the folder " + dir.string() + " failed: " + ErrnoText());
    return true;
}
}  // namespace

bool DataFiles::WriteBytes(std::string_view path, std::span<const uint8_t> bytes, FileAccess access) {
    std::string abs = Resolve(path);
    return !abs.empty() && Place(abs, bytes, access, Placing::Replace, nullptr);
}

bool DataFiles::CreateNew(std::string_view path, std::span<const uint8_t> bytes, FileAccess access,
                          bool& taken) {
    taken = false;
    std::string abs = Resolve(path);
    return !abs.empty() && Place(abs, bytes, access, Placing::OnlyIfAbsent, &taken);
}

bool DataFiles::WriteText(std::string_view path, std::string_view text, FileAccess access) {
    return WriteBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, access);
}

bool DataFiles::DeleteRecursive(std::string_view path) {
    std::string abs = Resolve(path);
    if (abs.empty()) return false;
    std::error_code ec;
    // A path that does not exist sets no error, which is why deleting it counts as success.
    fs::remove_all(abs, ec);
    if (!ec) return true;
    Fail("Deleting", abs, ec.message());
    return false;
}

std::string DataFiles::KeepAside(std::string_view path) {
    std::string abs = Resolve(path);
    if (abs.empty()) return "";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = abs + ".damaged-" + stamp;
    std::error_code ec;
    // The first try is the bare stamp, then "-2" up to "-999" for files set aside in the same
    // second.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        if (::rename(abs.c_str(), aside.c_str()) == 0) return aside;
        Fail("Keeping aside", abs, ErrnoText());
        return "";
    }
    Fail("Keeping aside", abs, "every name is taken");
    return "";
}
