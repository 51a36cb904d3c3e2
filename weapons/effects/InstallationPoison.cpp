/*
 * Runs a poison cloud on two routines started together at activation: one strikes at intervals,
 * the other waits out the lifetime. They meet in isDestroy, which the lifetime routine raises so
 * that the strike loop stops before the disappearance plays. `pool` must be set before activation,
 * or neither routine starts.
 */
#include "weapons/effects/InstallationPoison.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/installations/InstallationKit.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"

void InstallationPoison::OnEnable() {
    if (!pool) return;
    isDestroy = false;
    StartRoutine(Strikes());
    StartRoutine(End());
    ShooterAudioMgr::Instance()->PlayLoop(kLoop, kLoopGap, true, 1.f);
}

void InstallationPoison::OnDisable() {
    if (pool) ShooterAudioMgr::Instance()->StopLoop(kLoop);
}

Routine InstallationPoison::Strikes() {
    co_await NextFrame();
    // With the defaults of 3 s and 0.5 s this gives about six strikes, the first one frame in and
    // the last near 2.5 s.
    while (!isDestroy) {
        Strike();
        co_await WaitForSeconds(damageInterval);
    }
}

void InstallationPoison::Strike() {
    if (InstallationKit::PlayEnded()) return;
    Vector3 p = transform()->position();
    const char* tag = isEnemy ? "Ally" : "Enemy";
    for (Collider2D* c : Physics2D::OverlapCircleAll({p.x, p.y}, radius)) {
        GameObject* go = c->gameObject();
        if (!go->activeInHierarchy() || !go->CompareTag(tag)) continue;
        if (auto* enemy = go->GetComponent<Enemy>(); enemy && !isEnemy) enemy->Hit();
        if (auto* ally = go->GetComponent<MyPlane>(); ally && isEnemy) ally->Hit();
    }
}

Routine InstallationPoison::End() {
    co_await WaitForSeconds(duration);
    isDestroy = true;
    // Playing index 1 needs two groups. Init is handed over as the callback, so the cloud stays
    // out of the pool until the animation is done; without that group it goes back at once.
    if (anim && anim->spriteGroups.size() >= 2)
        anim->Play(1, [this] { Init(); });
    else
        Init();
}

void InstallationPoison::Init() {
    if (pool) pool->Push(gameObject());
    isDestroy = false;
    if (anim) anim->SetCurrentAnimNumber(0);
    gameObject()->SetActive(false);
}
