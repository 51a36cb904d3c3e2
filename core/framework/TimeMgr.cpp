/*
 * pauseRequest works as a set of held keys, and the global time scale changes along with it: Pause
 * stops time, and the Play that empties the list restarts it.
 */
#include "core/framework/TimeMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

const char* PauseKeyName(PauseKey key) {
    switch (key) {
        case PauseKey::PausePanelOpen:
            return "PausePanelOpen";
        case PauseKey::MyTurn:
            return "MyTurn";
        case PauseKey::SelectAbility:
            return "SelectAbility";
        case PauseKey::EndStage:
            return "EndStage";
        case PauseKey::GemBox:
            return "GemBox";
    }
    return "?";
}

bool TimeMgr::IsKeyInRequestList(PauseKey key) const {
    return std::find(pauseRequest.begin(), pauseRequest.end(), key) != pauseRequest.end();
}

void TimeMgr::Pause(PauseKey key) {
    if (IsKeyInRequestList(key)) return;
    pauseRequest.push_back(key);
    Time::SetTimeScale(0.f);
}

void TimeMgr::Play(PauseKey key) {
    auto it = std::find(pauseRequest.begin(), pauseRequest.end(), key);
    // Without this return, releasing an unheld key while the list is empty would overwrite a scale
    // set through SetTimeScale.
    if (it == pauseRequest.end()) return;
    pauseRequest.erase(it);
    // With MyTurn and GemBox held, Play(MyTurn) leaves the scale at 0 and Play(GemBox) then sets
    // it to 1.
    if (pauseRequest.empty()) Time::SetTimeScale(1.f);
}

void TimeMgr::ForcePlay() {
    pauseRequest.clear();
    Time::SetTimeScale(1.f);
}

void TimeMgr::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}

void TimeMgr::PauseStackDebug() const {
    for (PauseKey key : pauseRequest) Log::Info(PauseKeyName(key));
}
