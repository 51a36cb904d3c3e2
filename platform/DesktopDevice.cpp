/*
 * Performs vibration and page opening with what the desktop offers. Each opened page is a child
 * process whose id stays in openers_ until waitpid collects it; OpenURL collects the finished ones
 * before it starts another, so they do not pile up as zombies.
 */
#include "platform/DesktopDevice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "platform/GamepadRumble.h"
#include "platform/StoredId.h"
#include "platform/UrlPolicy.h"

extern char** environ;

DesktopDevice::DesktopDevice(DesktopDeviceSettings settings) : settings_(std::move(settings)) {}

DesktopDevice::~DesktopDevice() {
    // Does not block: an opener that is still running is left to finish by itself.
    ReapOpeners(false);
}

void DesktopDevice::Vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        Log::Warning("Vibrate: ignoring a duration of " + std::to_string(milliseconds) + " ms");
        return;
    }
    // Only the upper bound is left to enforce: 8000 becomes 5000. The count and the last duration
    // change even when nothing rumbles.
    const int ms = std::min(milliseconds, kMaxVibrationMs);
    ++vibrationCount_;
    lastVibrationMs_ = ms;
    Log::Info("Vibrate " + std::to_string(ms) + " ms");
    if (!settings_.rumble) return;
    if (!rumble_) rumble_ = std::make_unique<GamepadRumble>();
    rumble_->Rumble(ms);
}

std::string DesktopDevice::DeviceUniqueIdentifier() {
    return StoredId::Get(kDeviceIdKey, StoredId::Kind::Hex32);
}

bool DesktopDevice::OpenURL(const std::string& url) {
    ReapOpeners(false);
    std::string reason;
    if (!UrlPolicy::IsAllowed(url, &reason)) {
        Log::Warning("OpenURL refused: " + reason);
        return false;
    }
    if (!settings_.launchUrls) {
        Log::Info("OpenURL " + url + " (not opened: no desktop to open it on)");
        return true;
    }
    // Straight to the opener, the address as one argument: nothing parses it as a command line.
    std::string program = settings_.urlOpener, argument = url;
    // The argument array needs writable strings and a closing null, hence the local copies made
    // above.
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener gets an empty standard input instead of sharing the game's.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted. Success means that
    // the opener started, not that the page appeared.
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("OpenURL: cannot run " + program + ": " + std::strerror(error));
        return false;
    }
    openers_.push_back(pid);
    Log::Info("OpenURL " + url);
    return true;
}

void DesktopDevice::ReapOpeners(bool wait) {
    std::erase_if(openers_, [wait](pid_t pid) {
        int status = 0;
        pid_t r;
        do {
            r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        // Without waiting, 0 means still running, so the id is kept. The child's id means it has
        // ended, and -1 that there is nothing to wait for; both drop the entry.
        return r != 0;  // ended (or not ours any more)
    });
}

void DesktopDevice::WaitForOpeners() {
    ReapOpeners(true);
}
