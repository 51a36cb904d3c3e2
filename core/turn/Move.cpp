#include "core/turn/Move.h"

#include "core/stage/StageMgr.h"

void Move::Awake() {
    if (StageMgr* stage = StageMgr::Instance())
        Listen(stage->StageContinuEvent, [this] {
            StopAllRoutines();
            ShowPanel(false);
            slow = false;
        });
}

void Move::SlowTurnTime(float time) {
    StopAllRoutines();
    StartRoutine(_SlowTurnTime(time));
}

Routine Move::_SlowTurnTime(float time) {
    ShowPanel(true);
    slow = true;
    // Scaled time, so the player's turn (time stopped) does not use the slow period up.
    co_await WaitForSeconds(time);
    ShowPanel(false);
    slow = false;
}

void Move::ShowPanel(bool shown) {
    if (iceTurnPanel) iceTurnPanel->SetActive(shown);
}
