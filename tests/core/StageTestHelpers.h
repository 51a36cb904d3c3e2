// Small scenes for the stage flow's unit tests: a stage manager over hand-made stages, the worlds, and a
// stand-in for the in-run ability registry that holds whatever abilities a test gives it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/StageMgr.h"
#include "core/WorldMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/EquipmentMgr.h"
#include "weapons/AbilityEquipment.h"
#include "weapons/AbilitySelect_UI.h"

class HeldAbilities : public AbilitySelect_UI {
  public:
    std::map<AbilityFileName, std::shared_ptr<AbilityInfo>> held;
    std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName a) override {
        auto it = held.find(a);
        return it == held.end() ? nullptr : it->second;
    }
    // An ability of value defaultValue + upgradeValue x level.
    void Hold(AbilityFileName a, float defaultValue, float upgradeValue, int level) {
        auto info = std::make_shared<AbilityInfo>(std::string(AbilityFileNameText(a)), "", "", 10, 0, false,
                                                  false, defaultValue, upgradeValue, 0.f, 1.f, Price());
        info->level = level;
        held[a] = info;
    }
};

// A stage of `planets` small initial planets in one wave.
inline std::shared_ptr<PlanetStageGroup> OneWaveStage(int planets) {
    auto g = std::make_shared<PlanetStageGroup>();
    std::vector<StagePlanet> slots;
    for (int i = 0; i < planets; ++i) slots.push_back(StagePlanet{.coordinate = {i % 6, i / 6}});
    g->stageGroup.push_back(PlanetStage(0, 0, 0, 0, 1.f, slots));
    return g;
}

inline StageWorld NamedWorld(const std::string& name, Color color = Color::black()) {
    StageWorld w;
    w.worldName = name;
    w.worldColor = color;
    w.equipmentSettings.push_back(EquipmentSetting{.weight = 1.f, .coolTime = 5.f});
    w.worldPlanetList.push_back("Prefabs/EnemyPlanets/Small_Default");
    return w;
}

// Worlds "W0", "W1", ... of `interval` stages, and a stage manager with `stages` one-wave stages; the
// tutorial is marked done. Components are made inactive-first so that their tuning is in place before
// they wake, as a scene builder does.
struct StageScene {
    WorldMgr* worlds = nullptr;
    StageMgr* stage = nullptr;
    HeldAbilities* abilities = nullptr;

    static StageScene Make(int stages, int worldCount = 2, int interval = 10, int planetsPerStage = 7) {
        SecurePrefs::Default().SetBool("IsTutorialFirst", false);
        StageScene s;
        s.worlds = GameObject::Create("WorldMgr")->AddComponent<WorldMgr>();
        s.worlds->worldInterval = interval;
        for (int i = 0; i < worldCount; ++i) s.worlds->worlds.push_back(NamedWorld("W" + std::to_string(i)));

        GameObject* panel = GameObject::Create("Abilities");
        s.abilities = panel->AddComponent<HeldAbilities>();
        auto* hub = GameObject::Create("EquipmentMgr")->AddComponent<EquipmentMgr>();
        hub->abilityEquipment = GameObject::Create("AbilityEquipment")->AddComponent<AbilityEquipment>();
        hub->abilityEquipment->abilitySelect = s.abilities;

        GameObject* go = GameObject::Create("StageMgr");
        go->SetActive(false);
        s.stage = go->AddComponent<StageMgr>();
        for (int i = 0; i < stages; ++i) s.stage->stagePlanet.push_back(OneWaveStage(planetsPerStage));
        go->SetActive(true);
        // A test may make several scenes in one engine: the newest is the one asked for.
        WorldMgr::SetInstance(s.worlds);
        EquipmentMgr::SetInstance(hub);
        StageMgr::SetInstance(s.stage);
        return s;
    }
};
