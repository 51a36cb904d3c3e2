// AbilitySelect_UI: the in-run ability panel shown between waves, and the registry of the abilities picked
// in this run, reached as EquipmentMgr.abilityEquipment.abilitySelect.
//
// The stage flow activates the panel's object after each cleared wave but the last; the panel pauses play
// (PauseKey::SelectAbility) while it is open. GetAbilityInfo answers the picked ability's catalogue record,
// or null when it is not held. ExtraLife gives the player's planet its spare life.
//
// SpawnSideMissile(at, missile) launches the SideMissile ability's two side missiles at a finishing
// missile; DeathNova(target, shooter) the DeathNovaMissile ability's eight missiles at a removed planet's
// core. `heart` is the HUD's extra-life icon, hidden when the player's planet spends that life.
//
// Only these calls are declared so far (nothing is held, ExtraLife, SpawnSideMissile, DeathNova and SpawnPet
// do nothing, and so do the fourth card's ActiveBonusButton and DisableBonusButton); the card deal, the picks
// and their effects join this class later. They are virtual so that tests can stand in for the panel.
#pragma once

#include <memory>

#include "core/catalogue/AbilityInfo.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "weapons/abilities/AbilityFileName.h"

class Missile;
class Shooter;

class AbilitySelect_UI : public Component {
  public:
    Ref<GameObject> heart;
    // The ally planes a hit enemy plane leaves while the MyPlane ability is held.
    Ref<ObjectPool> myPlanePool;
    // A pet joins each hit enemy plane once the pet ability is picked.
    bool isStartSpawnPet = false;
    // Raised when IncreaseRecovery is picked.
    Event<> RecoveryAbilityStartEvent;

    virtual std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName ability);
    virtual void ExtraLife();
    virtual void SpawnSideMissile(Transform* at, Missile* missile);
    virtual void DeathNova(Transform* target, Shooter* shooter);
    virtual void SpawnPet(Transform* at);
    // Show / hide the panel's fourth card (list index 3).
    virtual void ActiveBonusButton();
    virtual void DisableBonusButton();
};
