// The stage data: PlanetStageGroup (one numbered stage), PlanetStage (one wave of it) and StagePlanet
// (one planet slot on the spawner's grid).
//
// Authored values come from data/Stages (see StageDataLoader.h); the only run-time state is the wave
// cursor, the remaining relay counts of each wave and the free flags of the slots. That state changes
// during play and is kept until the scene is loaded again, so every scene gets its own copy of the data.
// Records are shared through shared_ptr, like the catalogue's.
//
// Planet counts: a wave's AllPlanetNum is its authored relay counts plus its initial planets; it does not
// change while the wave is played. Main thread only.
#pragma once

#include <vector>

#include "core/catalogue/PlanetSize.h"
#include "core/turn/CameraMode.h"

// A cell of the spawner's grid: column x, row y.
struct Vector2Int {
    int x = 0;
    int y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct StagePlanet {
    bool isBose = false;
    PlanetSize planetSize = PlanetSize::Small;
    PlanetProperty planetProperty = PlanetProperty::Default;
    Vector2Int coordinate;
    bool isEmpty = true;

    bool IsEmpty() const { return isEmpty; }
    void Filled() { isEmpty = false; }
    void Empty() { isEmpty = true; }
};

class PlanetStage {
  public:
    float increaseSolidityValue = 1.f;
    // Still to appear during the wave; counted down by the spawner, restored by Init.
    int smallPlanetNum = 0;
    int middlePlanetNum = 0;
    int bigPlanetNum = 0;
    int biggestPlanetNum = 0;
    std::vector<StagePlanet> initPlanets;
    std::vector<StagePlanet> spawnPoints;

    PlanetStage() = default;
    // The authored relay counts of each size, in the order of PlanetSize.
    PlanetStage(int small, int middle, int big, int biggest, float increaseSolidity = 1.f,
                std::vector<StagePlanet> initPlanets = {}, std::vector<StagePlanet> spawnPoints = {});

    void Init();
    int AllPlanetNum() const;
    int AuthoredPlanetNum(PlanetSize size) const;

  private:
    int _smallPlanetNum = 0;
    int _middlePlanetNum = 0;
    int _bigPlanetNum = 0;
    int _biggestPlanetNum = 0;
};

class PlanetStageGroup {
  public:
    float planetSpawnIntervalTime = 0.f;         // seconds between relay planets
    float planetDestroySpawnIntervalTime = 0.f;  // seconds from a death to the next relay planet
    CameraMode cameraMode = CameraMode::Default;
    std::vector<PlanetStage> stageGroup;  // the waves, in playing order

    // Restores every wave's relay counts and puts the cursor on the first wave. A stage without waves is
    // left as it was.
    void Init();
    int GetTotalWaveNum() const { return static_cast<int>(stageGroup.size()); }
    int GetCurrentWaveNum() const { return currentWaveNum; }
    // The wave being played; null once the cursor has passed the last wave.
    PlanetStage* GetCurrentPlanetStageWave();
    void ClearWave() { ++currentWaveNum; }
    // The current wave's AllPlanetNum; 0 past the last wave.
    int SelectedStagePlanetNum() const;
    // Over all waves.
    int AllPlanetNum() const;
    // Boss slots among the initial planets of all waves; logs "Bose Planet Number : " and the count.
    int AllBosePlanetNum() const;

  private:
    int currentWaveNum = 0;
};
