/*
 * Slows opposing planes while they are inside a trigger area and remembers them in two lists, one
 * for enemy planes and one for ally planes. Entry adds and slows a plane, exit removes it and
 * gives its speed back, and deactivation does the same for those still held. The life timer and
 * the stage-clear event both end the field through InitMissile. objectPool must be set before
 * activation, since the trigger and lifetime code does nothing without it.
 */
#include "weapons/effects/Slow.h"

#include <algorithm>

#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "weapons/base/Missile.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"

void Slow::OnEnable() {
    if (!objectPool) return;
    if (StageMgr* stage = StageMgr::Instance())
        clearConnection_ = Listen(stage->StageClearEvent, [this] { InitMissile(); });
    StartRoutine(Life());
    StartRoutine(Sound());
}

Routine Slow::Life() {
    co_await WaitForSeconds(alliveTime);
    InitMissile();
}

Routine Slow::Sound() {
    // The value is read once and the gap of 0.7 s is added to it, so a reading of 1.3 repeats the
    // sound every 2 s.
    float d = ShooterAudioMgr::Instance()->GetTime(kSound);
    for (;;) {
        ShooterAudioMgr::Instance()->Play(kSound, 1.f);
        co_await WaitForSeconds(d + kSoundGap);
    }
}

void Slow::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !objectPool) return;
    GameObject* go = other->gameObject();
    if (!go->CompareTag(TargetTagName()) && !go->CompareTag("Missile")) return;
    if (auto* enemy = go->GetComponent<Enemy>(); enemy && !isEnemy) {
        // A plane already listed is not slowed again, so a repeated entry cannot stack the
        // slowdown.
        if (std::find(slowEnemies.begin(), slowEnemies.end(), Ref<Enemy>(enemy)) == slowEnemies.end()) {
            slowEnemies.emplace_back(enemy);
            enemy->SlowSpeed(slowRatio);
        }
    }
    if (auto* ally = go->GetComponent<MyPlane>(); ally && isEnemy) {
        if (std::find(slowMyPlanes.begin(), slowMyPlanes.end(), Ref<MyPlane>(ally)) == slowMyPlanes.end()) {
            slowMyPlanes.emplace_back(ally);
            ally->SlowSpeed(slowRatio);
        }
    }
    // A ratio of 2 passes 0.5 to SetSpeed; a ratio of zero or less is skipped, which also avoids
    // dividing by zero. The missile is not recorded, so neither exit nor deactivation restores it.
    if (auto* missile = go->GetComponent<Missile>();
        missile && missile->isEnemy != isEnemy && slowRatio > 0.f)
        missile->SetSpeed(1.f / slowRatio);
}

void Slow::OnTriggerExit2D(Collider2D* other) {
    if (!other || !objectPool) return;
    GameObject* go = other->gameObject();
    if (auto* enemy = go->GetComponent<Enemy>(); enemy && !isEnemy) {
        std::erase(slowEnemies, Ref<Enemy>(enemy));
        enemy->RecoverSpeed();
    }
    if (auto* ally = go->GetComponent<MyPlane>(); ally && isEnemy) {
        std::erase(slowMyPlanes, Ref<MyPlane>(ally));
        ally->RecoverSpeed();
    }
}

void Slow::OnDisable() {
    if (!objectPool) return;
    // The loop walks a copy, so a change to the list during RecoverSpeed cannot invalidate the
    // iteration.
    for (const Ref<Enemy>& enemy : std::vector<Ref<Enemy>>(slowEnemies))
        if (enemy) enemy->RecoverSpeed();
    slowEnemies.clear();
    for (const Ref<MyPlane>& ally : std::vector<Ref<MyPlane>>(slowMyPlanes))
        if (ally) ally->RecoverSpeed();
    slowMyPlanes.clear();
    clearConnection_.Disconnect();
}

void Slow::InitMissile() {
    // The life timer and the stage-clear event can both arrive here; the second finds the object
    // inactive and does not push it again.
    if (!gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    if (objectPool) objectPool->Push(gameObject());
}
