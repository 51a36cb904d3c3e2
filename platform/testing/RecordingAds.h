// RecordingAds: an ads service for tests (Platform::Use<RecordingAds>()). It records every call, answers
// IsLoaded from `loadedUnits` (Show removes the unit, as a shown ad is used up), and raises nothing by
// itself: the test raises the events, e.g. ads.rewardedVideo.loaded.Raise("unit").
#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/IAdsSdk.h"
#include "platform/testing/CallLog.h"

class RecordingAds : public IAdsSdk, public CallLog {
  public:
    std::set<std::pair<AdUnitType, std::string>> loadedUnits;
    bool isInitialized = false;
    AdRequest lastRequest;

    void Init(const std::string& appKey, bool locationEnabled) override {
        Record("Init", {appKey, locationEnabled ? "true" : "false"});
    }
    void SetLocationEnabled(bool enabled) override {
        Record("SetLocationEnabled", {enabled ? "true" : "false"});
    }
    void LoadAdapters(AdUnitType type, const std::vector<std::string>& unitIds) override {
        std::vector<std::string> args{AdUnitTypeName(type)};
        args.insert(args.end(), unitIds.begin(), unitIds.end());
        Record("LoadAdapters", std::move(args));
    }
    void Load(AdUnitType type, const std::string& unitId, const AdRequest& request = {}) override {
        Record("Load", {AdUnitTypeName(type), unitId});
        lastRequest = request;
    }
    bool IsLoaded(AdUnitType type, const std::string& unitId) const override {
        return loadedUnits.count({type, unitId}) > 0;
    }
    void Show(AdUnitType type, const std::string& unitId) override {
        Record("Show", {AdUnitTypeName(type), unitId});
        loadedUnits.erase({type, unitId});
    }
    bool initialized() const override { return isInitialized; }

    void SetLoaded(AdUnitType type, const std::string& unitId, bool loaded = true) {
        if (loaded)
            loadedUnits.insert({type, unitId});
        else
            loadedUnits.erase({type, unitId});
    }
};
