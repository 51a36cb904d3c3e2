/*
 * Keeps ability progress in SecurePrefs and makes the weighted draws that raise it. LoadProgress
 * copies the stored values onto the records; Eligible filters them, Draw picks an index and
 * Upgrade writes the outcome to both the store and the record. Eligibility reads the stored level,
 * while weights use the pick count held on the record, so LoadProgress has to run before drawing.
 */
#include "lobby/shop/AbilityUpgrade.h"

#include "core/framework/MyExtension.h"
#include "engine/storage/SecurePrefs.h"

namespace AbilityUpgrade {

std::string LevelKey(const AbilityInfo& info) {
    return info.fileName + "Upgrade";
}

std::string LockKey(const AbilityInfo& info) {
    return info.fileName + "IsLock";
}

std::string SelectNumKey(const AbilityInfo& info) {
    return info.fileName + "IsSelectNum";
}

void LoadProgress(const AbilityList& abilities) {
    SecurePrefs& prefs = SecurePrefs::Default();
    for (const std::shared_ptr<AbilityInfo>& info : abilities) {
        if (!info) continue;
        // The level is overwritten even with nothing stored, whereas the lock and the pick count
        // then keep the record's own values.
        info->level = prefs.GetInt(LevelKey(*info), 0);
        if (prefs.HasKey(LockKey(*info))) info->isLock = prefs.GetBool(LockKey(*info), info->isLock);
        if (prefs.HasKey(SelectNumKey(*info))) info->upgradeSelectNum = prefs.GetInt(SelectNumKey(*info), 0);
    }
}

int StoredLevel(const AbilityInfo& info) {
    return SecurePrefs::Default().GetInt(LevelKey(info), 0);
}

bool IsEligible(const AbilityInfo& info) {
    return info.isLock || info.maxUpgradeNum != StoredLevel(info);
}

float Weight(const AbilityInfo& info) {
    // An upgradeProbability of 10 falls to 4 after three picks and to 0 after five.
    return info.upgradeProbability - static_cast<float>(2 * info.upgradeSelectNum);
}

AbilityList Eligible(const AbilityList& abilities) {
    AbilityList out;
    for (const std::shared_ptr<AbilityInfo>& info : abilities)
        if (info && IsEligible(*info)) out.push_back(info);
    return out;
}

std::optional<int> Draw(const AbilityList& candidates) {
    std::vector<float> weights;
    weights.reserve(candidates.size());
    // A null entry still takes a slot, so the drawn index matches its place in candidates.
    for (const std::shared_ptr<AbilityInfo>& info : candidates) weights.push_back(info ? Weight(*info) : 0.f);
    return Extension::MyExtension::GetRandomIndex(weights);
}

bool CanDraw(const AbilityList& abilities) {
    for (const std::shared_ptr<AbilityInfo>& info : Eligible(abilities))
        if (Weight(*info) > 0.f) return true;
    return false;
}

void Upgrade(AbilityInfo& info) {
    SecurePrefs& prefs = SecurePrefs::Default();
    info.upgradeSelectNum += 1;
    prefs.SetInt(SelectNumKey(info), info.upgradeSelectNum);
    if (info.isLock) {
        info.isLock = false;
        prefs.SetBool(LockKey(info), false);
    } else {
        // With 2 stored and 3 lent the record holds 5; afterwards 3 is stored and the record holds
        // 6.
        prefs.SetInt(LevelKey(info), StoredLevel(info) + 1);
        info.level += 1;
    }
    prefs.Save();
}

}  // namespace AbilityUpgrade
