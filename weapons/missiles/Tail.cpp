/*
 * Carries a trail segment from its activation to its return to the pool. The dropper calls SetTail
 * before activating the object, so OnEnable finds tailPool set and can start the timer or
 * animation that ends in InitTail. tailPool doubles as the in-use mark: InitTail clears it, and
 * activations and contacts without it are ignored.
 */
#include "weapons/missiles/Tail.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/base/Shooter.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/PlayContext.h"

void Tail::SetTail(ObjectPool* pool, Vector3 position, Shooter* by, float life) {
    tailPool = pool;
    shooter = by;
    isEnemy = by && by->isEnemy;
    alliveTime = life;
    transform()->SetPosition(position);
}

void Tail::OnEnable() {
    if (!tailPool) return;
    StartRoutine(Destroy());
}

void Tail::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !tailPool) return;
    if (isEnemy) {
        if (auto* ally = other->GetComponent<MyPlane>()) ally->Hit();
        return;
    }
    auto* enemy = other->GetComponent<Enemy>();
    if (!enemy) return;
    // Taken before Hit and tested after it, so the nova step relies on this Ref and not on an
    // enemy pointer that the hit may have left stale.
    Ref<Transform> at = enemy->transform();
    enemy->Hit();
    if (!at || !shooter || !PlayContext::HeldAbility(AbilityFileName::DeathNovaMissile)) return;
    if (AbilitySelect_UI* registry = EquipmentMgr::GetAbilitySelect())
        registry->DeathNova(at.get(), shooter.get());
}

void Tail::InitTail() {
    StopAllRoutines();
    // The pool is copied first because the field is cleared before the push. Deactivation also
    // precedes the push, so the next SetActive(true) runs OnEnable again.
    ObjectPool* pool = tailPool.get();
    tailPool = nullptr;
    gameObject()->SetActive(false);
    if (pool) pool->Push(gameObject());
}

Routine Tail::Destroy() {
    co_await WaitForSeconds(alliveTime);
    InitTail();
}

void TailFire::Awake() {
    originScale = transform()->localScale();
}

void TailFire::OnEnable() {
    if (!tailPool) return;
    // A reused segment still has the third size and clear colour its last burn ended with.
    transform()->SetLocalScale(originScale);
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = Color::white();
    ShooterAudioMgr::Instance()->Play(kSound, 1.f);
    StartRoutine(Destroy());
}

void TailFire::InitTail() {
    Tail::InitTail();
}

Routine TailFire::Destroy() {
    co_await WaitForSeconds(kBurnTime);
    for (float t = 0.f; t < kFadeTime; t += Time::deltaTime()) {
        float k = t / kFadeTime;
        // Halfway, at t = 1, k is 0.5: the scale is 1 - 1/3 = 2/3 of the original and alpha is
        // 0.5.
        transform()->SetLocalScale(originScale * (1.f - k * 2.f / 3.f));
        if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = Color{1.f, 1.f, 1.f, 1.f - k};
        co_await NextFrame();
    }
    // The loop exits without drawing k = 1, so the end values are set outright.
    transform()->SetLocalScale(originScale / 3.f);
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = Color::clear();
    co_await WaitForSeconds(kEndWait);
    InitTail();
}

void TailIce::Awake() {
    if (!anim) anim = GetComponent<SpriteChangeAnim>();
}

void TailIce::OnEnable() {
    if (!tailPool) return;
    // Without both groups the chain below cannot run, so the base timer returns the segment after
    // alliveTime.
    if (!anim || anim->spriteGroups.size() < 2) {
        StartRoutine(Destroy());
        return;
    }
    anim->Play(0, [this] { anim->Play(1, [this] { InitTail(); }); });
}

void TailIce::InitTail() {
    Tail::InitTail();
}
