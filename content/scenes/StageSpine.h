// StageSpine: the part of "Main" that runs the numbered stages: the stage and world data, the stage state
// machine with its button hub, the wallet and its HUD, the lobby's stage selector, the pause, result, fail
// and endless result panels, the result wheel, the rate-us prompt and the lobby services they call.
// BuildMain calls it after the camera, the managers and the canvas exist; it lays its UI on the scene's
// canvas. RaiseStageDialogs, called once every part has laid its UI, puts the panels over the HUD and the
// lobby furniture built after them, so they draw on top and take the taps.
#pragma once

namespace Scenes {

void BuildStageSpine();
void RaiseStageDialogs();

}  // namespace Scenes
