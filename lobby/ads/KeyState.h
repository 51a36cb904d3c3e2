// KeyState: one ad unit: its id (`key`) and whether an ad is ready for it (`isLoaded`, false at creation;
// true from the ads service's loaded event until the ad is shown, fails, expires or fails to play).
// AdRewardCallback: what runs once a rewarded video has been watched to the end.
#pragma once

#include <functional>
#include <string>

struct KeyState {
    std::string key;
    bool isLoaded = false;
};

using AdRewardCallback = std::function<void()>;
