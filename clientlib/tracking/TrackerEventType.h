/*
 * Selects the sender and, for ads, the letter it reports.
 */
#pragma once

namespace Zorvan::Event {

enum class TrackerEventType { IN_APP_PURCHASE = 0, SEE_ADS_INTERSTITIAL = 1, SEE_ADS_REWARD = 2 };

}  // namespace Zorvan::Event
