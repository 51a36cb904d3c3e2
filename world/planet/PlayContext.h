// PlayContext: the questions about the current run that planet pieces, planets and weapons all ask, each
// answered from the scene's managers and neutral when a manager is missing (tests, tools, the lobby).
//
// - IsPreview(): the hangar try-out is running (PreviewMgr::isPreview).
// - AbilityValue(info): an in-run ability's effect value, (defaultValue + upgradeValue × level) / 100.
// - HeldAbilityValue(ability): that value for a picked ability, or none when it is not held.
// - PlantBonus(stat, fits): the sum of a base-plant stat / 100 over every set base mount whose plant has
//   the stat (not -1) and passes `fits` (its PlantType); 0 without plants.
// - PlantFitsCategory(type, category): whether a plant's missile bonuses serve a shooter of that mount
//   category: All serves every shooter; 0 main → First, 1 side → Second, 2 side-bottom → Forth,
//   3 bottom → Third.
// - PassivePowerUp(), PassiveBoosterCoolTime(), SkinFastSecondShooter(i), SkinFastThirdAndForthShooter(i),
//   TutorialCriticalShot(): the factors and flags of the passive items, the skin effects and the tutorial
//   (its deadly enemy shot; false without a tutorial in the scene).
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/catalogue/AbilityInfo.h"
#include "core/catalogue/PlantInfo.h"
#include "core/catalogue/ShooterInfo.h"
#include "weapons/abilities/AbilityFileName.h"

namespace PlayContext {

bool IsPreview();
float AbilityValue(const AbilityInfo& info);
std::optional<float> HeldAbilityValue(AbilityFileName ability);
std::shared_ptr<AbilityInfo> HeldAbility(AbilityFileName ability);

float PlantBonus(float PlantStat::*stat, const std::function<bool(PlantType)>& fits);
bool PlantFitsCategory(PlantType type, int categoryNumber);

// The power-up passive's damage factor (3 while its turns remain, else 1) and the booster passive's
// reload factor (1.5 while its turns remain, else 1).
float PassivePowerUp();
float PassiveBoosterCoolTime();
// The skin effects' reload factors for a shooter item (1.3 each while the effect serves its mount
// category, else 1; 1 without an item).
float SkinFastSecondShooter(const ShooterInfo* info);
float SkinFastThirdAndForthShooter(const ShooterInfo* info);
// During the first-run tutorial: whether the enemy's next missile is the deadly critical shot.
bool TutorialCriticalShot();

}  // namespace PlayContext
