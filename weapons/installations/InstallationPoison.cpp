/*
 * Activation starts two routines that share `isDestroy`: Strikes hits planes at intervals, and End
 * waits out the duration and then raises the flag, which stops Strikes when it next wakes. Init is
 * the last step, reached directly or as the callback of the closing animation, and hands the
 * object back to its pool.
 */
#include "weapons/installations/InstallationPoison.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"

void InstallationPoison::Awake() {
    if (!anim) anim = GetComponent<SpriteChangeAnim>();
}

void InstallationPoison::OnEnable() {
    if (!pool) return;
    isDestroy = false;
    StartRoutine(Strikes());
    StartRoutine(End());
    if (anim && !anim->spriteGroups.empty()) anim->Play(0);
    ShooterAudioMgr::Instance()->PlayLoop(kLoopSound, kLoopInterval, true, 1.f);
}

void InstallationPoison::OnDisable() {
    // A copy that never started the loop must not stop the one another cloud is playing.
    if (!pool) return;
    ShooterAudioMgr::Instance()->StopLoop(kLoopSound);
}

int InstallationPoison::Strike() {
    Vector3 p = transform()->position();
    int n = 0;
    for (Collider2D* c : Physics2D::OverlapCircleAll({p.x, p.y}, radius)) {
        if (!c) continue;
        if (isEnemy) {
            auto* ally = c->CompareTag("Ally") ? c->GetComponent<MyPlane>() : nullptr;
            if (!ally) continue;
            ally->Hit();
        } else {
            auto* enemy = c->CompareTag("Enemy") ? c->GetComponent<Enemy>() : nullptr;
            if (!enemy) continue;
            enemy->Hit();
        }
        ++n;
    }
    return n;
}

Routine InstallationPoison::Strikes() {
    co_await NextFrame();
    // The flag is tested after each wait, so no strike lands during the closing animation. With a
    // duration of 3 and an interval of 0.5 there are about six strikes.
    while (!isDestroy) {
        Strike();
        co_await WaitForSeconds(damageInterval);
    }
}

Routine InstallationPoison::End() {
    co_await WaitForSeconds(duration);
    isDestroy = true;
    // Without a second group there is no animation to call back, so the cloud returns at once.
    if (anim && anim->spriteGroups.size() > 1)
        anim->Play(1, [this] { Init(); });
    else
        Init();
}

void InstallationPoison::Init() {
    ObjectPool* back = pool.get();
    isDestroy = false;
    if (anim) anim->SetCurrentAnimNumber(0);
    gameObject()->SetActive(false);
    if (back) back->Push(gameObject());
}
