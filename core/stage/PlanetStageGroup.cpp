/*
 * Counts the planets of waves and stages and finds the wave under the cursor. The underscored
 * counts keep what was authored, and the public ones are a working copy that play uses up. Totals
 * read the authored set, so they can be asked for at any moment. The constructor leaves the
 * working copy at 0, so Init has to run before a wave is played.
 */
#include "core/stage/PlanetStageGroup.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

PlanetStage::PlanetStage(int small, int middle, int big, int biggest, float increaseSolidity,
                         std::vector<StagePlanet> initPlanets_, std::vector<StagePlanet> spawnPoints_)
    : increaseSolidityValue(increaseSolidity),
      initPlanets(std::move(initPlanets_)),
      spawnPoints(std::move(spawnPoints_)),
      _smallPlanetNum(small),
      _middlePlanetNum(middle),
      _bigPlanetNum(big),
      _biggestPlanetNum(biggest) {}

// Refills the relay counts only; the free flags of the slots keep their state.
void PlanetStage::Init() {
    smallPlanetNum = _smallPlanetNum;
    middlePlanetNum = _middlePlanetNum;
    bigPlanetNum = _bigPlanetNum;
    biggestPlanetNum = _biggestPlanetNum;
}

int PlanetStage::AllPlanetNum() const {
    // Spawn points are places, not planets, so they are left out: relay counts of 3, 2, 1 and 0
    // with 4 initial planets make 10.
    return _smallPlanetNum + _middlePlanetNum + _bigPlanetNum + _biggestPlanetNum +
           static_cast<int>(initPlanets.size());
}

int PlanetStage::AuthoredPlanetNum(PlanetSize size) const {
    switch (size) {
        case PlanetSize::Small:
            return _smallPlanetNum;
        case PlanetSize::Middle:
            return _middlePlanetNum;
        case PlanetSize::Big:
            return _bigPlanetNum;
        case PlanetSize::Biggest:
            return _biggestPlanetNum;
    }
    return 0;
}

void PlanetStageGroup::Init() {
    if (stageGroup.empty()) return;
    for (PlanetStage& wave : stageGroup) wave.Init();
    currentWaveNum = 0;
}

PlanetStage* PlanetStageGroup::GetCurrentPlanetStageWave() {
    // ClearWave moves the cursor on without a limit, so it can stand past the last wave.
    if (currentWaveNum < 0 || currentWaveNum >= GetTotalWaveNum()) return nullptr;
    // Points into stageGroup, so adding or removing waves can leave the pointer dangling.
    return &stageGroup[static_cast<size_t>(currentWaveNum)];
}

int PlanetStageGroup::SelectedStagePlanetNum() const {
    if (currentWaveNum < 0 || currentWaveNum >= GetTotalWaveNum()) return 0;
    return stageGroup[static_cast<size_t>(currentWaveNum)].AllPlanetNum();
}

int PlanetStageGroup::AllPlanetNum() const {
    int n = 0;
    for (const PlanetStage& wave : stageGroup) n += wave.AllPlanetNum();
    return n;
}

int PlanetStageGroup::AllBosePlanetNum() const {
    int n = 0;
    for (const PlanetStage& wave : stageGroup)
        for (const StagePlanet& slot : wave.initPlanets) n += slot.isBose ? 1 : 0;
    Log::Info("Bose Planet Number : " + std::to_string(n));
    return n;
}
