// AdRevive: the fail panel's video revive button ("WATCH AD", AdReviveButton_UI) and the services that
// live for the process beside the ads wrapper (the attribution companion, Startup). BuildStageSpine calls
// them once the fail panel and the managers exist.
#pragma once

class Transform;

namespace Scenes {

void BuildAdReviveButton(Transform* failPanel);
void BuildProcessServices();

}  // namespace Scenes
