// AbilitySpawn_Infinity: the endless mode's source of abilities and its ability registry (reached as
// SpawnMgr_Infinity.abilitySpawn). The endless mode has no card panel: each endless boss that goes down
// drops one ability pickup (AbilityItem_Infinity) instead, and the ability is held from the pickup's arrival
// to the end of the run.
//
// When it starts with the scene (the catalogue is built by then) it keeps the catalogue's abilities that
// carry the endless flag and are unlocked, in catalogue order; that list is made once. SpawnAbility drops a
// uniformly random one of them that has not dropped in this run yet, or answers false (creating nothing)
// when every one has, so that the caller drops an ordinary item instead. ApplyAbility, called by an arriving
// pickup, adds a slot to the HUD row and records the ability; GetAbilityInfo answers from those records, so
// a dropped ability is not held until its pickup arrives. While the endless mode is on, the in-run registry
// (AbilitySelect_UI.GetAbilityInfo) forwards every query here.
//
// Without a HUD row or a catalogue of its own it takes those of the in-run ability panel. The lists are
// never cleared: every run reloads the scene. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "weapons/abilities/AbilityFileName.h"

class AbilityStateWindow_UI;
class MissileInventory;

class AbilitySpawn_Infinity : public Component {
  public:
    using List = std::vector<std::shared_ptr<AbilityInfo>>;

    Ref<AbilityStateWindow_UI> abilityWindow;
    Template pref;
    Ref<MissileInventory> missileInventory;
    List abilityInfoes;
    List selectedAbilityInfoes;
    List appliedAbilityInfoes;

    void Start() override;
    // One pickup of a not yet dropped ability at `position`; false (and nothing made) when none is left or
    // there is no pickup template (logged once).
    bool SpawnAbility(Vector2 position);
    void ApplyAbility(const std::shared_ptr<AbilityInfo>& info);
    std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName name) const;
    // The abilities of `catalogue` that can drop in the endless mode, in its order.
    static List Droppable(const List& catalogue);

  private:
    void Prepare();
    bool prepared_ = false;
    bool warned_ = false;
};
