// RewardButtons: the lobby's timed free rewards (AdsRewardButton_UI): free gold and free diamonds, each on
// its own cool-down. They are the lobby's: play takes them away, they step aside while the shop or the
// hangar sheet lies over them, and the first-run tutorial, which goes straight into play, never shows them. BuildMain calls it once the lobby furniture exists and before the
// hangar and shop screens are raised above it.
#pragma once

namespace Scenes {

void BuildRewardButtons();

}  // namespace Scenes
