/*
 * Launches a prepared group of meteors instead of a single missile, so the drag power is ignored.
 * The right mount fills in the shower and its meteors before activating it. Either mount then runs
 * the same closing steps, which keeps the reload of a pair in step.
 */
#include "weapons/shooters/SkillShooter.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "weapons/missiles/MeteorMissile.h"
#include "weapons/missiles/MeteorSkill.h"
#include "world/planet/PlayContext.h"

void SkillShooter::Shoot(float) {
    if (reloading && !PlayContext::IsPreview()) return;
    if (location == Location::Right) {
        ShootSound();
        GameObject* go = missilePool ? missilePool->Pop() : nullptr;
        MeteorSkill* skill = go ? go->GetComponent<MeteorSkill>() : nullptr;
        if (skill) {
            skill->skillPool = missilePool;
            for (const Ref<MeteorMissile>& meteor : skill->missileList) {
                // Empty slots in the list are skipped; the remaining meteors are still set up.
                if (!meteor) continue;
                meteor->shooter = this;
                meteor->isEnemy = isEnemy;
                // Each meteor takes its own copy of the flag, so clearing the shooter's flag below
                // does not affect this shower.
                meteor->getPowerUpItem = getPowerUpItem;
            }
            std::shared_ptr<AbilityInfo> bonus = isEnemy ? nullptr : GetBonusAbilityInfo();
            skill->isBonusMissile = bonus != nullptr;
            // Written on every launch, null included, so a reused shower does not keep the ability
            // of an earlier bonus shot.
            skill->info = bonus;
            go->SetActive(true);
        } else {
            Log::Warning("SkillShooter " + name() + ": no shower to launch (no pool or no MeteorSkill)");
        }
    }
    SetPowerUpItem(false);
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    Reload();
}
