/*
 * Gives ad unit types readable names; anything other than RewardedVideo reads as "Interstitial".
 */
#include "platform/IAdsSdk.h"

const char* AdUnitTypeName(AdUnitType type) {
    return type == AdUnitType::RewardedVideo ? "RewardedVideo" : "Interstitial";
}
