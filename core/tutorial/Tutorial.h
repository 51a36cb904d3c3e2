// Tutorial: the first-run tutorial of "Main" (one per scene, found through Singleton<Tutorial>).
//
// IsTutorialFirst() is the stored flag "IsTutorialFirst" (default true on a fresh install) and is read
// across the game, with or without a Tutorial in the scene; ClearTutorial() stores it false and saves.
// While it is true every stage is played in `tutorialWorld`, and the tutorial's own stage
// `planetStageGroup` is the one the start plays.
//
// Only what the stage flow reads is here so far; the guided run itself (hints, fingers, the relay and
// passive steps) joins this class later.
#pragma once

#include <memory>

#include "core/framework/Singleton.h"
#include "core/stage/PlanetStageGroup.h"
#include "core/stage/StageWorld.h"

class Tutorial : public Singleton<Tutorial> {
  public:
    StageWorld tutorialWorld;
    std::shared_ptr<PlanetStageGroup> planetStageGroup;

    static bool IsTutorialFirst();
    static void ClearTutorial();
};
