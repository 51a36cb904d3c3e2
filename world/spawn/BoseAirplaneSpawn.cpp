/*
 * When the start button is pressed outside the first-run tutorial, creates one object from a
 * template if the current stage's label matches.
 */
#include "world/spawn/BoseAirplaneSpawn.h"

#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"

void BoseAirplaneSpawn::Start() {
    if (ButtonClick_UI* buttons = ButtonClick_UI::Instance())
        Listen(buttons->OnStartButtonClickEvent, [this] {
            StageMgr* stage = StageMgr::Instance();
            if (stage && !Tutorial::IsTutorialFirst() && IsBoseStage(stage->CurrentStageNum())) Spawn();
        });
}

bool BoseAirplaneSpawn::IsBoseStage(int stageNum) {
    return StageMgr::GetStageText(stageNum) == "BOSE";
}

void BoseAirplaneSpawn::Spawn() {
    // The kept reference makes a repeated start event do nothing, and an unset template is skipped
    // silently.
    if (spawned || !bosePref.build) return;
    spawned = Instantiate(bosePref, spawnPosition, spawnRotation);
}
