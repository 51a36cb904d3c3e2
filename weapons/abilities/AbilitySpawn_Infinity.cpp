/*
 * Hands out each endless-mode ability at most once per run, in two stages. SpawnAbility draws from
 * the filtered catalogue and records the winner in selectedAbilityInfoes as it drops; the pickup
 * gets the record through Init, and ApplyAbility later puts it in appliedAbilityInfoes, the one
 * list GetAbilityInfo reads. Prepare has to fill the source list before a draw, so both Start and
 * SpawnAbility call it.
 */
#include "weapons/abilities/AbilitySpawn_Infinity.h"

#include <algorithm>

#include "core/catalogue/ItemDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileInventory.h"
#include "weapons/abilities/AbilityItem_Infinity.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/abilities/AbilityStateWindow_UI.h"

namespace {
bool Holds(const AbilitySpawn_Infinity::List& list, const AbilityInfo& info) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& e) { return e && e->fileName == info.fileName; });
}
}  // namespace

AbilitySpawn_Infinity::List AbilitySpawn_Infinity::Droppable(const List& catalogue) {
    List out;
    for (const auto& info : catalogue)
        if (info && info->infinityMode && !info->isLock) out.push_back(info);
    return out;
}

void AbilitySpawn_Infinity::Start() {
    Prepare();
}

void AbilitySpawn_Infinity::Prepare() {
    if (prepared_) return;
    // Set before the lookups, so a first call that finds no panel or catalogue is not repeated and
    // the list stays as it was.
    prepared_ = true;
    AbilitySelect_UI* panel = EquipmentMgr::GetAbilitySelect();
    if (!abilityWindow && panel) abilityWindow = panel->abilityStateWindow;
    if (!missileInventory && panel) missileInventory = panel->missileInventory;
    if (missileInventory && missileInventory->itemDatabase)
        abilityInfoes = Droppable(missileInventory->itemDatabase->abilityList);
}

bool AbilitySpawn_Infinity::SpawnAbility(Vector2 position) {
    Prepare();
    if (!pref.build) {
        if (!warned_) Log::Warning("AbilitySpawn_Infinity: no pickup template, no ability drops");
        warned_ = true;
        return false;
    }
    // File names decide what is left: with A, B and C in the list and B already dropped, the draw
    // is over A and C, and Range(0, 2) gives index 0 or 1.
    List candidates;
    for (const auto& info : abilityInfoes)
        if (info && !Holds(selectedAbilityInfoes, *info)) candidates.push_back(info);
    if (candidates.empty()) return false;
    const auto& winner =
        candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    // Recorded at the drop, not at the arrival, so two pickups in flight can't carry the same
    // ability.
    selectedAbilityInfoes.push_back(winner);
    GameObject* go = Instantiate(pref, {position.x, position.y, 0.f}, 0.f);
    if (auto* item = go->GetComponent<AbilityItem_Infinity>()) item->Init(winner);
    return true;
}

void AbilitySpawn_Infinity::ApplyAbility(const std::shared_ptr<AbilityInfo>& info) {
    if (!info) return;
    if (abilityWindow) abilityWindow->SetAbility(*info);
    appliedAbilityInfoes.push_back(info);
}

std::shared_ptr<AbilityInfo> AbilitySpawn_Infinity::GetAbilityInfo(AbilityFileName name) const {
    const std::string_view text = AbilityFileNameText(name);
    for (const auto& info : appliedAbilityInfoes)
        if (info && info->fileName == text) return info;
    return nullptr;
}
