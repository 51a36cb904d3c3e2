/*
 * Runs an item's timed life as one routine started from Start(), while trigger callbacks act on
 * whatever enters it. The two sides share isDestroy: Life() sets it when the time is up, and from
 * then on contacts are ignored. Obstacles are killed through their root object, since the collider
 * touched may belong to a child.
 */
#include "world/endless/Bomb_Infinity.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "weapons/base/Missile.h"
#include "world/endless/Obstacle.h"
#include "world/endless/Pickups_Infinity.h"
#include "world/planes/Enemy.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

void Bomb_Infinity::Start() {
    EndlessRun::GoAtTheEnd(*this);
    StartRoutine(Life());
}

Routine Bomb_Infinity::Life() {
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(kSound, 1.f);
    Ref<SpriteChangeAnim> flipBook = anim;
    // The ending is the highest group index used, so at least three groups are needed; with only
    // two, nothing is played and the object is removed without an ending.
    const bool animated = flipBook && flipBook->spriteGroups.size() > static_cast<size_t>(kEnding);
    if (animated)
        flipBook->Play(kStart, [flipBook] {
            if (flipBook) flipBook->Play(kRunning);
        });
    co_await WaitForSeconds(time);
    // Set before the ending plays, so that a body entering during that animation is no longer
    // affected.
    isDestroy = true;
    Ref<GameObject> self = gameObject();
    if (!animated || !flipBook) {
        ::Destroy(self.get());
        co_return;
    }
    // Removal waits for the ending to finish; the callback holds a Ref and tests it because the
    // object may already be gone by then.
    flipBook->Play(kEnding, [self] {
        if (self) ::Destroy(self.get());
    });
}

void Bomb_Infinity::OnTriggerEnter2D(Collider2D* other) {
    if (isDestroy || !other) return;
    if (other->CompareTag("Missile")) {
        auto* missile = other->GetComponent<Missile>();
        if (missile && missile->isEnemy) missile->InitMissile();
    } else if (other->CompareTag("Enemy")) {
        if (auto* plane = other->GetComponent<Enemy>()) plane->Hit();
    } else if (other->CompareTag("Obstacle")) {
        DestroyObstacle(other);
    }
}

void Bomb_Infinity::DestroyObstacle(Collider2D* other) {
    Transform* root = other->transform()->root();
    // An obstacle knows its own core; a bare obstacle planet falls back to its first core piece.
    if (auto* obstacle = root->GetComponent<Obstacle>(); obstacle && obstacle->destroyPlanet) {
        obstacle->Destroy();
        return;
    }
    auto* death = root->GetComponent<DestroyPlanet>();
    auto* planet = root->GetComponent<Planet>();
    if (!death || !planet) return;
    // Picks the piece the death starts from: the first entry of centerPlanet if it is set,
    // otherwise the last of destructibles. With neither, null is passed on.
    Destructible* core = !planet->centerPlanet.empty() && planet->centerPlanet.front()
                             ? planet->centerPlanet.front().get()
                         : !planet->destructibles.empty() ? planet->destructibles.back().get()
                                                          : nullptr;
    death->PlanetDestroy(core);
}
