// StagePanel_UI: the stage-title panel shown when a stage starts: each activation writes the stage label
// (StageMgr.SetStageText) and hides the panel again 2 s of scaled time later (so not during a pause).
// ClearPanelStageNumber_UI: the same label on the clear panel, written at every activation.
// Main thread only.
#pragma once

#include "engine/core/Component.h"

namespace UI {
class Text;
}

class StagePanel_UI : public Component {
  public:
    static constexpr float kShowTime = 2.f;

    Ref<UI::Text> stageText;

    void OnEnable() override;

  private:
    Routine HideLater();
};

class ClearPanelStageNumber_UI : public Component {
  public:
    Ref<UI::Text> text;

    void OnEnable() override;
};
