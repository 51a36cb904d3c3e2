// RecordingAndroid: an Android bridge for tests (Platform::Use<RecordingAndroid>()). It records every call,
// answers StartIntent with `intentResult`, and keeps the advertising-id and referrer requests waiting
// until AnswerAdvertisingId / AnswerReferrer.
#pragma once

#include "platform/IAndroidBridge.h"
#include "platform/testing/CallLog.h"

class RecordingAndroid : public IAndroidBridge, public CallLog {
  public:
    bool hasActivity = true;
    bool intentResult = true;
    AdvertisingIdInfo advertisingId{"3f2504e0-4f89-41d3-9a0c-0305e82c3301", true};

    bool HasCurrentActivity() const override { return hasActivity; }
    bool StartIntent(const std::string& action, const std::string& data = {}) override {
        Record("StartIntent", {action, data});
        return intentResult;
    }
    void RequestAdvertisingId(AdvertisingIdCallback done, const Object* owner = nullptr) override {
        Record("RequestAdvertisingId");
        adIds_.Add(std::move(done), owner);
    }
    void RequestInstallReferrer(ReferrerCallback done, const Object* owner = nullptr) override {
        Record("RequestInstallReferrer");
        referrers_.Add(std::move(done), owner);
    }

    // Answers every waiting request with `advertisingId`.
    void AnswerAdvertisingId() { adIds_.AnswerAll(advertisingId); }
    void AnswerReferrer(const std::string& referrer) { referrers_.AnswerAll(referrer); }
    size_t pendingRequests() const { return adIds_.size() + referrers_.size(); }

  private:
    PendingAnswers<const AdvertisingIdInfo&> adIds_;
    PendingAnswers<const std::string&> referrers_;
};
