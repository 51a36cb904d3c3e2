#include "weapons/abilities/AbilitySelect_UI.h"

std::shared_ptr<AbilityInfo> AbilitySelect_UI::GetAbilityInfo(AbilityFileName) {
    return nullptr;
}

void AbilitySelect_UI::ExtraLife() {}

void AbilitySelect_UI::SpawnSideMissile(Transform*, Missile*) {}

void AbilitySelect_UI::DeathNova(Transform*, Shooter*) {}

void AbilitySelect_UI::SpawnPet(Transform*) {}

void AbilitySelect_UI::ActiveBonusButton() {}

void AbilitySelect_UI::DisableBonusButton() {}
