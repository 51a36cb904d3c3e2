// BoseAirplaneSpawn: sends the neutral boss plane into the numbered boss stages. At the start of a stage
// whose label is "BOSE" (every world's last stage) one boss plane of `bosePref` appears at `spawnPosition`,
// nose `spawnRotation`; other stages and the endless mode get none. Each run reloads the scene, so a stage
// sees at most one. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

class BoseAirplaneSpawn : public Component {
  public:
    Template bosePref;
    Vector3 spawnPosition{0.f, 2.5f, 0.f};
    float spawnRotation = 0.f;
    Ref<GameObject> spawned;

    void Start() override;
    // Whether stage `stageNum` (the stage being played) is a boss stage.
    static bool IsBoseStage(int stageNum);
    void Spawn();
};
