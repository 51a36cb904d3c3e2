// AbilityUpgrade: the permanent progress of the in-run abilities, one rule for the lobby's ability roulette
// and for the stage's gem boxes.
//
// Stored (SecurePrefs, saved at every write): fileName + "Upgrade" (int, the level, default 0),
// fileName + "IsLock" (bool; absent: the catalogue's flag) and fileName + "IsSelectNum" (int, how often the
// ability was picked, default 0). LoadProgress puts them on freshly parsed records.
//
// - StoredLevel(info): the level the player owns. During a stage a skin may lend every record a few levels
//   (SkinEffect); what is stored is never that.
// - IsEligible(info): a pick can still give something: the maximum differs from the stored level (-1, no
//   maximum, always does) or the ability is locked (even at its maximum).
// - Weight(info): upgradeProbability - 2 x upgradeSelectNum; a draw counts a weight at or below 0 as 0.
// - Eligible(list): the eligible records, in list order. Draw(list): a weighted pick among `list`
//   (MyExtension::GetRandomIndex), none for an empty list or one without a positive weight.
//   CanDraw(list): whether Draw over Eligible(list) yields one, without drawing.
// - Upgrade(info): one pick: the pick count + 1; a locked ability is unlocked and keeps its level,
//   otherwise the stored level + 1 (no maximum applies). The record moves by the same step, so a level a
//   skin lends it stays lent. Saved at once.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/AbilityInfo.h"

namespace AbilityUpgrade {

using AbilityList = std::vector<std::shared_ptr<AbilityInfo>>;

std::string LevelKey(const AbilityInfo& info);
std::string LockKey(const AbilityInfo& info);
std::string SelectNumKey(const AbilityInfo& info);

void LoadProgress(const AbilityList& abilities);

int StoredLevel(const AbilityInfo& info);
bool IsEligible(const AbilityInfo& info);
float Weight(const AbilityInfo& info);

AbilityList Eligible(const AbilityList& abilities);
std::optional<int> Draw(const AbilityList& candidates);
bool CanDraw(const AbilityList& abilities);

void Upgrade(AbilityInfo& info);

}  // namespace AbilityUpgrade
