// StageDataLoader: reads the designer data of the numbered stages, the worlds and the tutorial from the
// text resources under data/Stages, and checks it.
//
// - LoadStages("Stages/Stages"): the stage list. Each call builds fresh records, so every scene plays on
//   its own copy (the waves' counters and slots change during play).
// - LoadWorlds("Stages/Worlds"): worldInterval, backgroundColorChangeTime and the worlds.
// - LoadTutorial("Stages/Tutorial"): the tutorial's world and stage.
// The Parse* functions take the text itself (tests); `resource` only names it in log lines.
//
// Checks: a stage needs at least one wave, a wave at least one planet, every relay size a slot that can
// hold it, every slot a cell inside the grid (gridColumns x gridRows, at most 11 rows: the spawner numbers
// its cells y + 11 x) and no two slots of a wave the same cell; a world needs a name, a colour "#RRGGBB", a
// planet template and a loadout with a positive weight, no weight may be negative. A faulty stage or world
// is left out with one error line naming the resource, the entry and the member; a file that cannot be
// read or parsed gives an empty list (and, for the settings, the defaults) with one error line. An empty
// world list is reported as such. Nothing throws. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/stage/PlanetStageGroup.h"
#include "core/stage/StageWorld.h"

struct WorldData {
    int worldInterval = 10;
    float backgroundColorChangeTime = 0.5f;
    std::vector<StageWorld> worlds;
};

struct TutorialData {
    StageWorld world;
    std::shared_ptr<PlanetStageGroup> stage;  // null when the file is faulty
};

class StageDataLoader {
  public:
    static std::vector<std::shared_ptr<PlanetStageGroup>> LoadStages(
        std::string_view resource = "Stages/Stages");
    static WorldData LoadWorlds(std::string_view resource = "Stages/Worlds");
    static TutorialData LoadTutorial(std::string_view resource = "Stages/Tutorial");

    static std::vector<std::shared_ptr<PlanetStageGroup>> ParseStages(std::string_view text,
                                                                      std::string_view resource);
    static WorldData ParseWorlds(std::string_view text, std::string_view resource);
    static TutorialData ParseTutorial(std::string_view text, std::string_view resource);
};
