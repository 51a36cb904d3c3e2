// IDevice: the phone's own facilities: vibration, a unique identifier, the locale's country and currency,
// opening an address with the system. Reached through Platform::Device(); the desktop stand-in is
// DesktopDevice, tests use RecordingDevice.
// Main thread only.
#pragma once

#include <string>

class IDevice {
  public:
    static constexpr int kDefaultVibrationMs = 400;

    virtual ~IDevice() = default;

    // One vibration of `milliseconds`.
    virtual void Vibrate(int milliseconds = kDefaultVibrationMs) = 0;
    // Stable for the install.
    virtual std::string DeviceUniqueIdentifier() = 0;
    // Two upper-case letters, "US".
    virtual std::string CountryCode() const = 0;
    // ISO 4217, "USD".
    virtual std::string CurrencyCode() const = 0;
    // Hands `url` to the system (a browser, the store); false (logged) when it is refused or cannot be
    // handed over.
    virtual bool OpenURL(const std::string& url) = 0;
};
