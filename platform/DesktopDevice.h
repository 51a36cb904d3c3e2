// DesktopDevice: the desktop stand-in for the device facilities (see IDevice.h).
// - Vibrate writes a log line and counts; in a window it also rumbles the first game controller, if any.
//   Durations are clamped to 1..kMaxVibrationMs; a duration of 0 or less is ignored (logged).
// - The unique identifier is 32 random hexadecimal digits made once per install, kept in the plain
//   settings store (kDeviceIdKey).
// - Country and currency come from the locale (Locale.h), read when the device is made.
// - OpenURL accepts only what UrlPolicy allows. In a window it runs the opener (xdg-open) with the
//   address as its single argument, straight through posix_spawn: no shell ever sees the address.
//   Headless it only logs. Started openers are reaped on later calls and when the device goes.
// Owned by Platform. Main thread only.
#pragma once

#include <sys/types.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "platform/IDevice.h"
#include "platform/Locale.h"

class GamepadRumble;

struct DesktopDeviceSettings {
    bool launchUrls = !Application::isHeadless();  // run the opener; else only log
    bool rumble = !Application::isHeadless();      // use a game controller
    std::string urlOpener = "xdg-open";            // a program on PATH, or a path
    LocaleInfo locale = Locale::FromEnvironment();
};

class DesktopDevice : public IDevice {
  public:
    static constexpr const char* kDeviceIdKey = "Platform.DeviceUniqueIdentifier";
    static constexpr int kMaxVibrationMs = 5000;

    explicit DesktopDevice(DesktopDeviceSettings settings = {});
    ~DesktopDevice() override;

    void Vibrate(int milliseconds = kDefaultVibrationMs) override;
    std::string DeviceUniqueIdentifier() override;
    std::string CountryCode() const override { return settings_.locale.country; }
    std::string CurrencyCode() const override { return settings_.locale.currency; }
    bool OpenURL(const std::string& url) override;

    int vibrationCount() const { return vibrationCount_; }
    int lastVibrationMs() const { return lastVibrationMs_; }
    // Openers started and not yet reaped.
    size_t runningOpeners() const { return openers_.size(); }
    // Waits for every started opener to end (tests).
    void WaitForOpeners();

  private:
    void ReapOpeners(bool wait);

    DesktopDeviceSettings settings_;
    int vibrationCount_ = 0;
    int lastVibrationMs_ = 0;
    std::vector<pid_t> openers_;
    std::unique_ptr<GamepadRumble> rumble_;
};
