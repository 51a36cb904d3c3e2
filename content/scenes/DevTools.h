// DevTools: the developer tools' scene objects, built only while the developer switch is on
// (core/dev/DevSwitch.h; the executable's --dev): without it these builders make nothing.
// - BuildFrameRateReadout(): the frame-rate read-out, made by the boot scene when none lives yet; it
//   survives every later load, so there is one per run.
// - BuildTestPanel(): in "Main", a small TEST button in the lower left corner that opens the test panel
//   (ADD GOLD, DELETE ALL DATA, CLOSE).
#pragma once

namespace Scenes {

void BuildFrameRateReadout();
void BuildTestPanel();

}  // namespace Scenes
