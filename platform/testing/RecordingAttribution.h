// RecordingAttribution: an attribution service for tests (Platform::Use<RecordingAttribution>()). It
// records every call (the developer key too, in memory only, so a test can check which key was given)
// and raises nothing: the test raises the conversion events.
#pragma once

#include "platform/IAttributionSdk.h"
#include "platform/testing/CallLog.h"

class RecordingAttribution : public IAttributionSdk, public CallLog {
  public:
    void Start(const std::string& appId, const std::string& devKey) override {
        Record("Start", {appId, devKey});
        started_ = true;
    }
    bool started() const override { return started_; }
    void SetCurrencyCode(const std::string& currencyCode) override {
        Record("SetCurrencyCode", {currencyCode});
    }
    void SetCustomerUserId(const std::string& customerUserId) override {
        Record("SetCustomerUserId", {customerUserId});
    }

  private:
    bool started_ = false;
};
