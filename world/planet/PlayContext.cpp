/*
 * Answers questions about the current run by looking up the scene's managers on each call; nothing
 * is cached here, so an answer follows the managers' present state. A missing manager gives the
 * value that changes nothing: 0 for a sum, 1 for a factor, false for a flag.
 */
#include "world/planet/PlayContext.h"

#include "core/tutorial/Tutorial.h"
#include "lobby/hangar/BaseEquipmentMgr.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/PreviewMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/skins/SkinEffect.h"

namespace PlayContext {

bool IsPreview() {
    PreviewMgr* preview = PreviewMgr::Instance();
    return preview && preview->isPreview;
}

float AbilityValue(const AbilityInfo& info) {
    // The stored numbers are percentages: a default of 10 with an upgrade of 5 at level 2 gives
    // (10 + 5 × 2) / 100 = 0.2.
    return (info.defaultValue + info.upgradeValue * static_cast<float>(info.level)) / 100.f;
}

std::shared_ptr<AbilityInfo> HeldAbility(AbilityFileName ability) {
    return EquipmentMgr::HeldAbility(ability);
}

std::optional<float> HeldAbilityValue(AbilityFileName ability) {
    std::shared_ptr<AbilityInfo> info = HeldAbility(ability);
    if (!info) return std::nullopt;
    return AbilityValue(*info);
}

// The caller picks the stat by member pointer and the plants by predicate. With fitting plants at
// 10, 25 and -1 the result is 0.1 + 0.25 = 0.35, since -1 means the plant lacks the stat and must
// not be subtracted.
float PlantBonus(float PlantStat::*stat, const std::function<bool(PlantType)>& fits) {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    BaseEquipmentMgr* plants = hub ? hub->baseEquipmentMgr.get() : nullptr;
    if (!plants) return 0.f;
    float sum = 0.f;
    for (const Ref<BaseEquipment>& mount : plants->baseEquipments) {
        if (!mount || !mount->isSet || !mount->currentInfo) continue;
        const PlantInfo& plant = *mount->currentInfo;
        float v = plant.stat.*stat;
        if (v != -1.f && fits(plant.type)) sum += v / 100.f;
    }
    return sum;
}

// The last two categories cross over: 2 goes with Forth and 3 with Third. All is tested first, so
// it passes even for a category outside 0 to 3, where other types fail.
bool PlantFitsCategory(PlantType type, int categoryNumber) {
    if (type == PlantType::All) return true;
    switch (categoryNumber) {
        case 0:
            return type == PlantType::First;
        case 1:
            return type == PlantType::Second;
        case 2:
            return type == PlantType::Forth;
        case 3:
            return type == PlantType::Third;
        default:
            return false;
    }
}

static PassiveEquipment* Passives() {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    return hub ? hub->passiveEquipment.get() : nullptr;
}

float PassivePowerUp() {
    PassiveEquipment* passives = Passives();
    return passives ? passives->GetPowerUp() : 1.f;
}

float PassiveBoosterCoolTime() {
    PassiveEquipment* passives = Passives();
    return passives ? passives->GetBoosterCoolTime() : 1.f;
}

float SkinFastSecondShooter(const ShooterInfo* info) {
    SkinEffect* skin = SkinEffect::Instance();
    // GetFastSecondShooter takes the item by reference, so a null info has to be caught before the
    // call.
    return skin && info ? skin->GetFastSecondShooter(*info) : 1.f;
}

float SkinFastThirdAndForthShooter(const ShooterInfo* info) {
    SkinEffect* skin = SkinEffect::Instance();
    return skin && info ? skin->GetFastThirdAndForthShooter(*info) : 1.f;
}

bool TutorialCriticalShot() {
    Tutorial* tutorial = Tutorial::Instance();
    return tutorial && tutorial->EnemyCrticalShot();
}

}  // namespace PlayContext
