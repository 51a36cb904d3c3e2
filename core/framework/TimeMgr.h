// TimeMgr: the pause stack over the global time scale (one per scene, found through Singleton<TimeMgr>).
//
// Each pause reason is a PauseKey. Pause(key) records the key once and sets the time scale to 0;
// Play(key) removes it and sets the scale to 1 only when the key was held and no other key is left (so a
// release of a key nobody requested changes nothing). ForcePlay() drops every key and sets 1; the scene
// changes call it first, because the time scale itself survives a scene load while the keys do not.
// SetTimeScale bypasses the keys. Waits that must run while paused use real time.
//
// Main thread only.
#pragma once

#include <vector>

#include "core/framework/Singleton.h"

enum class PauseKey { PausePanelOpen = 0, MyTurn = 1, SelectAbility = 2, EndStage = 3, GemBox = 4 };

// The enumerator's name ("MyTurn"), or "?" for a value outside the enumeration.
const char* PauseKeyName(PauseKey key);

class TimeMgr : public Singleton<TimeMgr> {
  public:
    std::vector<PauseKey> pauseRequest;  // oldest first

    void Pause(PauseKey key);
    void Play(PauseKey key);
    void ForcePlay();
    bool IsPause() const { return !pauseRequest.empty(); }
    bool IsKeyInRequestList(PauseKey key) const;
    void SetTimeScale(float scale);
    // One log line per held key, its name, oldest first.
    void PauseStackDebug() const;
};
