/*
 * Both panels fetch their label from StageMgr at each activation, leaving the text unchanged if
 * either is missing; the title panel also starts its own hiding.
 */
#include "core/stage/StagePanel_UI.h"

#include "core/stage/StageMgr.h"

namespace {
void WriteLabel(const Ref<UI::Text>& text) {
    if (StageMgr* stage = StageMgr::Instance(); stage && text) stage->SetStageText(text.get());
}
}  // namespace

void StagePanel_UI::OnEnable() {
    WriteLabel(stageText);
    StartRoutine(HideLater());
}

Routine StagePanel_UI::HideLater() {
    co_await WaitForSeconds(kShowTime);
    gameObject()->SetActive(false);
}

void ClearPanelStageNumber_UI::OnEnable() {
    WriteLabel(text);
}
