// StageExitInterstitial: where "Main" asks for its paced interstitial: when the player leaves a finished
// stage's result panel for the lobby or the title (the exits handed to Watch). The clear panel's NEXT is not
// an exit: it starts play at once, and play would go on under the ad. Never in the first-run tutorial: not
// in a scene that began in it (leaving its result ends the tutorial before the exit is heard), nor while it
// runs. AdMgr does the rest: nothing with ads bought off or before the pacing allows, and only an
// interstitial that was shown is reported. Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Button;
}

class StageExitInterstitial : public Component {
  public:
    void Awake() override;
    void Watch(UI::Button* exit);
    void OnExit();

  private:
    bool tutorialScene_ = false;
};
