// AbilitySelect_UI: the in-run ability panel shown between waves, and the registry of the abilities picked
// in this run, reached as EquipmentMgr.abilityEquipment.abilitySelect.
//
// The stage flow activates the panel's object after each cleared wave but the last; the panel pauses play
// (PauseKey::SelectAbility) while it is open. GetAbilityInfo answers the picked ability's catalogue record,
// or null when it is not held. ExtraLife gives the player's planet its spare life.
//
// Only the registry's two answers are declared so far (nothing is held, and ExtraLife does nothing); the
// card deal, the picks and their effects join this class later. Both are virtual so that tests can stand
// in for the panel.
#pragma once

#include <memory>

#include "core/AbilityInfo.h"
#include "engine/core/Component.h"
#include "weapons/AbilityFileName.h"

class AbilitySelect_UI : public Component {
  public:
    virtual std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName ability);
    virtual void ExtraLife();
};
