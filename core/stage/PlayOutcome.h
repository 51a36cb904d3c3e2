// PlayOutcome: how the last numbered stage of this process went, for the headless demo's closing line.
// It sits on the persistent root and follows each loaded "Main": a numbered start (not the tutorial, not
// an endless run) marks that scene's StageMgr as the run to report; the end event and, at report time,
// the run itself (still in play, or ended less than the end event's delay ago) give its figures. Planets
// are the kills the run counted, gold what those kills paid.
// Main thread only.
#pragma once

#include <string>

#include "core/framework/Singleton.h"

class StageMgr;

class PlayOutcome : public Singleton<PlayOutcome> {
  public:
    enum class State { NonePlayed, InPlay, Cleared, Failed };
    struct Outcome {
        State state = State::NonePlayed;
        int stage = 0;  // 1-based, as the player counts them
        int planets = 0;
        int gold = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    Outcome Current() const;
    // "stage 1 cleared, 4 planets, 120 gold", "... failed, ...", "... unfinished, ...", "no stage played".
    static std::string Describe(const Outcome& outcome);

  private:
    void Follow();
    static Outcome Of(const StageMgr& stage);

    Ref<StageMgr> followed_;
    Ref<StageMgr> run_;
    Outcome last_;
    ScopedConnection loaded_, start_, endlessStart_, end_;
};
