/*
 * One routine per flight drives the growth: it writes the scale and `solidityIncreaseValue`, and
 * the damage, the blast radius and the contact checks read that factor. Enemy shots and the
 * preview have growth times of their own. A finish spawns its side missiles and particle first and
 * deactivates last, because OnDisable resets the size state that the choice of particle animation
 * depends on.
 */
#include "weapons/missiles/IncreaseMissile.h"

#include <cmath>

#include "core/anim/ParticleCreater.h"
#include "core/anim/ParticleCtrl.h"
#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Log.h"
#include "world/planet/PlayContext.h"

float IncreaseMissile::MaxSizeTimes() const {
    if (PlayContext::IsPreview()) return previewMaxSizeTimes;
    if (ShooterIsEnemy()) return kEnemyGrowTime;
    return maxSizeTimes;
}

void IncreaseMissile::Awake() {
    Missile::Awake();
    // The authored scale is taken once, before any growth: each growth step multiplies it and
    // Reset returns to it.
    originSize = transform()->localScale();
    if (!anim) anim = GetComponent<SpriteChangeAnim>();
}

void IncreaseMissile::OnEnable() {
    if (!missilePool) return;
    Missile::OnEnable();
    if (shooter) StartRoutine(Increase());
}

void IncreaseMissile::OnDisable() {
    Missile::OnDisable();
    Reset();
}

void IncreaseMissile::Reset() {
    isMaxSize = false;
    solidityIncreaseValue = 1.f;
    if (anim) anim->SetCurrentAnimNumber(0);
    transform()->SetLocalScale(originSize);
}

float IncreaseMissile::SizeAbilityFactor() const {
    if (ShooterIsEnemy()) return 1.f;
    std::optional<float> v = PlayContext::HeldAbilityValue(AbilityFileName::IncreaseMissileSize);
    // A held value of 0.2 gives a factor of 1.2; without the ability it is 1.
    return v ? 1.f + *v : 1.f;
}

Routine IncreaseMissile::Increase() {
    co_await NextFrame();
    const float k = SizeAbilityFactor();
    Log::Info("IncreaseMissile size factor " + std::to_string(k));
    const float total = MaxSizeTimes();
    if (total > 0.f && timeInterval > 0.f) {
        // With 1 s and 0.1 s there are 10 steps and the last has t = 0.9, so the loop ends at 2.7
        // times the original size (maxSize 3, k 1) and a factor of 1.35. A remainder counts as a
        // whole step: 0.25 s gives 3.
        const int steps = static_cast<int>(std::ceil(total / timeInterval));
        for (int i = 0; i < steps; ++i) {
            const float t = timeInterval * static_cast<float>(i) / total;
            transform()->SetLocalScale(originSize * (maxSize * t * k));
            solidityIncreaseValue = kFullFactor * t;
            co_await WaitForSeconds(timeInterval);
        }
    } else {
        transform()->SetLocalScale(originSize * (maxSize * k));
        solidityIncreaseValue = kFullFactor;
    }
    if (anim && anim->spriteGroups.size() > 1) anim->Play(1);
    isMaxSize = true;
}

float IncreaseMissile::GetSolidity() {
    float s;
    if (isEnemy) {
        StageMgr* stage = StageMgr::Instance();
        // Enemy damage starts from the stage's initial value, not from the base class; it is a
        // flat 1 in the preview and 0 when there is no stage.
        s = PlayContext::IsPreview() ? 1.f
            : stage                  ? stage->IncreaseEnemyMissileSolidity(stage->initEnemyMissileSolidity)
                                     : 0.f;
    } else {
        s = Missile::GetSolidity();
    }
    return s * solidityIncreaseValue;
}

float IncreaseMissile::GetExplosionRange() {
    // The size ability widens the blast but not the damage: a growth factor of 0.75 and an ability
    // factor of 1.2 give 0.9 of `explosionRange`.
    return explosionRange * solidityIncreaseValue * SizeAbilityFactor();
}

void IncreaseMissile::MissileCollisionEnter(Destructible* destructible) {
    if (HasSize()) Missile::MissileCollisionEnter(destructible);
}

void IncreaseMissile::MissileCollision(Destructible* destructible) {
    if (HasSize()) Missile::MissileCollision(destructible);
}

void IncreaseMissile::MissileCollision(Enemy* enemy) {
    if (HasSize()) Missile::MissileCollision(enemy);
}

void IncreaseMissile::MissileCollision(Missile* missile) {
    if (HasSize()) Missile::MissileCollision(missile);
}

void IncreaseMissile::InitMissile() {
    if (!IsFlying()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    SpwanSideMissile_Ability();
    CreateParticle();
    OutOfScreenInit();  // back to its pool; the deactivation puts size and factor back
}

void IncreaseMissile::CreateParticle() {
    if (!particleCreater || !particleCreater->particlePool) return;
    GameObject* go = particleCreater->particlePool->Pop();
    if (!go) return;
    go->transform()->SetPosition(transform()->position());
    go->transform()->SetRotation(0.f);
    // The pool and the place are set before activation, so that whatever runs on activation
    // already finds them.
    if (auto* ctrl = go->GetComponent<ParticleCtrl>()) ctrl->particlePool = particleCreater->particlePool;
    go->SetActive(true);
    if (auto* flash = go->GetComponent<SpriteChangeAnim>(); flash && flash->spriteGroups.size() > 1)
        flash->Play(isMaxSize ? 1 : 0);
}
