/*
 * Turns scene loads and stage events into one result that can be reported at any time. Follow
 * subscribes to the scene's StageMgr and buttons, a numbered start points run_ at that stage, and
 * the end event copies its figures into last_. Current prefers the live stage and uses the copy
 * when run_ is not set.
 */
#include "core/stage/PlayOutcome.h"

#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Scene.h"

void PlayOutcome::OnEnable() {
    loaded_ = Listen(SceneManager::sceneLoaded(), [this](const Scene&) { Follow(); });
    // Covers a StageMgr that already exists at this point; the subscription handles later scenes.
    Follow();
}

void PlayOutcome::OnDisable() {
    loaded_.Disconnect();
}

// Hooks onto the current scene's stage flow, once per StageMgr.
void PlayOutcome::Follow() {
    StageMgr* stage = StageMgr::Instance();
    if (!stage || followed_ == stage) return;
    followed_ = stage;
    Ref<StageMgr> ref(stage);
    end_ = Listen(stage->StageClearEvent, [this, ref] {
        // Tutorial and endless starts reset run_, so their end events fail this test and last_
        // keeps the previous numbered run.
        if (ref && run_ == ref.get()) last_ = Of(*ref);
    });
    ButtonClick_UI* buttons = ButtonClick_UI::Instance();
    if (!buttons) return;
    start_ = Listen(buttons->OnStartButtonClickEvent, [this, ref] {
        if (Tutorial::IsTutorialFirst())
            run_.Reset();
        else
            run_ = ref;
    });
    endlessStart_ = Listen(buttons->OnInfinityModeStartButtonClickEvent, [this] { run_.Reset(); });
}

PlayOutcome::Outcome PlayOutcome::Current() const {
    return run_ ? Of(*run_) : last_;
}

PlayOutcome::Outcome PlayOutcome::Of(const StageMgr& stage) {
    Outcome o;
    // stageResult counts only once endStage is set; before that the run is in play whatever it
    // holds.
    o.state = !stage.endStage ? State::InPlay : stage.stageResult ? State::Cleared : State::Failed;
    o.stage = stage.CurrentStageNum() + 1;
    o.planets = stage.totalKiilNum;
    o.gold = stage.totalPlanetDestroyGold;
    return o;
}

std::string PlayOutcome::Describe(const Outcome& o) {
    const char* how = "";
    switch (o.state) {
        case State::NonePlayed:
            return "no stage played";
        case State::InPlay:
            how = "unfinished";
            break;
        case State::Cleared:
            how = "cleared";
            break;
        case State::Failed:
            how = "failed";
            break;
    }
    return "stage " + std::to_string(o.stage) + " " + how + ", " + std::to_string(o.planets) +
           (o.planets == 1 ? " planet, " : " planets, ") + std::to_string(o.gold) + " gold";
}
