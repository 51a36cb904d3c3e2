/*
 * Answers that no ability is held and grants no spare life.
 */
#include "weapons/AbilitySelect_UI.h"

std::shared_ptr<AbilityInfo> AbilitySelect_UI::GetAbilityInfo(AbilityFileName) {
    return nullptr;
}

void AbilitySelect_UI::ExtraLife() {}
