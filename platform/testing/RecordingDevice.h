// RecordingDevice: device facilities for tests (Platform::Use<RecordingDevice>()): it keeps every vibration
// and every address asked to open (opening nothing), and answers the identifier and locale from its fields.
#pragma once

#include <string>
#include <vector>

#include "platform/IDevice.h"
#include "platform/testing/CallLog.h"

class RecordingDevice : public IDevice, public CallLog {
  public:
    std::vector<int> vibrations;  // milliseconds, in order
    std::vector<std::string> openedUrls;
    std::string deviceId = "0123456789abcdef0123456789abcdef";
    std::string country = "US";
    std::string currency = "USD";
    bool openResult = true;

    void Vibrate(int milliseconds = kDefaultVibrationMs) override {
        Record("Vibrate", {std::to_string(milliseconds)});
        vibrations.push_back(milliseconds);
    }
    std::string DeviceUniqueIdentifier() override { return deviceId; }
    std::string CountryCode() const override { return country; }
    std::string CurrencyCode() const override { return currency; }
    bool OpenURL(const std::string& url) override {
        Record("OpenURL", {url});
        openedUrls.push_back(url);
        return openResult;
    }
};
