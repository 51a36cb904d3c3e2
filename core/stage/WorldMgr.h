// WorldMgr: which world a stage belongs to, and the main camera's background colour that goes with it
// (one per "Main" scene, found through Singleton<WorldMgr>).
//
// Stages come in worlds of `worldInterval` stages: GetCurrentWorldNum(stage) = stage / worldInterval
// (0 when worldInterval is 0), clamped to [0, last world]. While the first-run tutorial runs, every stage
// is in the tutorial's own world (GetCurrentWorld). `worlds` is filled by the scene builder from
// data/Stages/Worlds.json, which never yields an empty list; a WorldMgr left without worlds answers with
// an unnamed black world and logs that once.
//
// The main camera takes the current world's colour at once when the scene starts; SetCurrentWorld (the
// lobby's stage arrows) tweens it over backgroundColorChangeTime seconds. Main thread only.
#pragma once

#include <vector>

#include "core/framework/Singleton.h"
#include "core/stage/StageWorld.h"

class WorldMgr : public Singleton<WorldMgr> {
  public:
    int worldInterval = 10;
    std::vector<StageWorld> worlds;
    float backgroundColorChangeTime = 0.5f;

    void Start() override;

    int GetCurrentWorldNum(int stageNum) const;
    const StageWorld& GetCurrentWorld(int stageNum) const;
    // The world of a stage without the tutorial's substitution (the hangar's unlock notes).
    const StageWorld& GetUnLockWorld(int stageNum) const;
    void ChangeWorld(const StageWorld& world);
    // ChangeWorld to the world of StageMgr's CurrentStageNum.
    void SetCurrentWorld();
    // A weighted pick among the loadouts of the current stage's world; null when none has a weight.
    const EquipmentSetting* GetEquipmentSetting() const;

  private:
    const StageWorld& WorldAt(int index) const;
    mutable bool reportedNoWorlds_ = false;
};
