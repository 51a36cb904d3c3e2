/*
 * Stage numbers become world indexes, indexes become world records, and a record supplies a camera
 * colour or a loadout. Lookups made here for the stage being played take its number from StageMgr,
 * or 0 without one. The tutorial's substitution sits above the index lookup, so colour and loadout
 * follow it while the unlock lookup bypasses it.
 */
#include "core/stage/WorldMgr.h"

#include <vector>

#include "core/framework/MyExtension.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace {
int CurrentStageNum() {
    StageMgr* stage = StageMgr::Instance();
    return stage ? stage->CurrentStageNum() : 0;
}
}  // namespace

void WorldMgr::Start() {
    if (Camera* camera = Camera::main())
        camera->backgroundColor = GetCurrentWorld(CurrentStageNum()).worldColor;
}

int WorldMgr::GetCurrentWorldNum(int stageNum) const {
    if (worldInterval == 0) return 0;
    int last = static_cast<int>(worlds.size()) - 1;
    // With an interval of 10 and 3 worlds, stage 9 gives 0, stage 10 gives 1, and stage 45 gives
    // 4, clamped to 2. An empty list makes last -1, so the upper bound is raised to 0 to keep the
    // range valid.
    return Mathf::Clamp(stageNum / worldInterval, 0, last < 0 ? 0 : last);
}

const StageWorld& WorldMgr::WorldAt(int index) const {
    if (worlds.empty()) {
        // Static, because the caller receives a reference that must outlive this call.
        static const StageWorld kNone;
        if (!reportedNoWorlds_) Log::Error("WorldMgr: no worlds are set; using an unnamed black world");
        reportedNoWorlds_ = true;
        return kNone;
    }
    // No range check: the index must come from GetCurrentWorldNum.
    return worlds[static_cast<size_t>(index)];
}

const StageWorld& WorldMgr::GetCurrentWorld(int stageNum) const {
    if (Tutorial::IsTutorialFirst())
        if (Tutorial* tutorial = Tutorial::Instance()) return tutorial->tutorialWorld;
    return WorldAt(GetCurrentWorldNum(stageNum));
}

const StageWorld& WorldMgr::GetUnLockWorld(int stageNum) const {
    return WorldAt(GetCurrentWorldNum(stageNum));
}

void WorldMgr::ChangeWorld(const StageWorld& world) {
    Camera* camera = Camera::main();
    if (!camera) return;
    Tween::To<Color>(
        camera, [camera] { return camera->backgroundColor; },
        [camera](Color c) { camera->backgroundColor = c; }, world.worldColor, backgroundColorChangeTime);
}

void WorldMgr::SetCurrentWorld() {
    ChangeWorld(GetCurrentWorld(CurrentStageNum()));
}

const EquipmentSetting* WorldMgr::GetEquipmentSetting() const {
    const StageWorld& world = GetCurrentWorld(CurrentStageNum());
    std::vector<float> weights;
    for (const EquipmentSetting& s : world.equipmentSettings) weights.push_back(s.weight);
    std::optional<int> index = Extension::MyExtension::GetRandomIndex(weights);
    // Weights were pushed in list order, so the index fits both lists. The pointer refers into the
    // world's own list and lasts only while that list is unchanged.
    return index ? &world.equipmentSettings[static_cast<size_t>(*index)] : nullptr;
}
