/*
 * Turns the first contact of a flight into a list of linked objects, draws one bolt through them
 * and then applies the hits. Plane and missile contacts go through ChainFrom, while a planet
 * contact leaves its piece in landingPiece_ and lets the base step decide whether InitMissile is
 * reached. The chained_ latch is shared by both routes and holds a flight to one chain. OnEnable
 * clears the list, the counter and the latch, so a pooled missile can chain again.
 */
#include "weapons/missiles/ChainLightningMissile.h"

#include <algorithm>

#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/missiles/Lightning.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/Destructible.h"

void ChainLightningMissile::OnEnable() {
    Missile::OnEnable();
    chainedGobjList.clear();
    currentChainNum = chainNum;
    chained_ = false;
    landingPiece_ = nullptr;
}

void ChainLightningMissile::MissileCollision(Destructible* destructible) {
    // The base planet step finishes the missile through InitMissile once no pierce is left: the chain
    // starts there, from this piece.
    landingPiece_ = destructible;
    Missile::MissileCollision(destructible);
    // A piece that was merely pierced must not stay recorded, or a later finish elsewhere would
    // start a chain from it.
    landingPiece_ = nullptr;
}

void ChainLightningMissile::InitMissile() {
    // The chain has to run before the base finish, while the missile still counts as flying. For
    // plane and missile contacts landingPiece_ is null, so the call from ChainFrom goes straight
    // to the base.
    if (landingPiece_ && IsFlying() && !chained_) {
        GameObject* piece = landingPiece_->gameObject();
        landingPiece_ = nullptr;
        StartChainLightning(piece, piece);
    }
    Missile::InitMissile();
}

void ChainLightningMissile::MissileCollision(Enemy* enemy) {
    if (!enemy || !enemy->CompareTag(TargetTagName()) || !isCrashable) return;
    if (chained_) {
        Missile::MissileCollision(enemy);
        return;
    }
    ChainFrom(enemy->gameObject());
}

void ChainLightningMissile::MissileCollision(MyPlane* myPlane) {
    if (!myPlane || !myPlane->CompareTag(TargetTagName()) || !isCrashable) return;
    if (chained_) {
        Missile::MissileCollision(myPlane);
        return;
    }
    ChainFrom(myPlane->gameObject());
}

void ChainLightningMissile::MissileCollision(Missile* missile) {
    if (!missile || missile->isEnemy == isEnemy) return;
    if (chained_) {
        Missile::MissileCollision(missile);
        return;
    }
    ChainFrom(missile->gameObject());
}

void ChainLightningMissile::ChainFrom(GameObject* touched) {
    StartChainLightning(touched, touched);
    if (isMissileCollision) InitMissile();
}

void ChainLightningMissile::StartChainLightning(GameObject*, GameObject* target) {
    if (chained_) return;
    // Set before any hit is dealt, so that a call coming back here while the chain is being
    // applied returns at once.
    chained_ = true;
    for (;;) {
        // The starting object uses up a link too. With chainNum 3 the counter goes 2, 1, 0 and
        // three objects are listed, then -1 stops the loop; after a planet hit that means the
        // piece and two targets at most.
        --currentChainNum;
        if (currentChainNum < 0 || !target) break;
        chainedGobjList.emplace_back(target);
        target = FindNearestObj(target);
    }
    CreateLightning();
}

// Accepts active objects of the target side by tag alone. Missiles need the further test, because
// one that has finished, or belongs to this side, must not take up a link.
bool ChainLightningMissile::Qualifies(Collider2D& c) const {
    GameObject* go = c.gameObject();
    if (!go->activeInHierarchy()) return false;
    if (go->tag == TargetTagName()) return true;
    if (go->tag != "Missile") return false;
    auto* other = go->GetComponent<Missile>();
    return other && other->IsFlying() && other->isEnemy != isEnemy;
}

// Searches around the current link, not the missile, so a chain can travel: with range 2.5,
// objects at x = 0, 2 and 4 can all be linked. Objects already listed are passed over, which keeps
// the bolt from jumping back. On equal distances the first one returned by the query stays.
GameObject* ChainLightningMissile::FindNearestObj(GameObject* start) const {
    if (!start) return nullptr;
    Vector3 s3 = start->transform()->position();
    Vector2 s{s3.x, s3.y};
    GameObject* nearest = nullptr;
    float best = 0.f;
    for (Collider2D* c : Physics2D::OverlapCircleAll(s, chainRange)) {
        GameObject* go = c->gameObject();
        if (go == start || !Qualifies(*c)) continue;
        if (std::any_of(chainedGobjList.begin(), chainedGobjList.end(),
                        [go](const Ref<GameObject>& g) { return g.get() == go; }))
            continue;
        Vector3 p = go->transform()->position();
        float d = (Vector2{p.x, p.y} - s).magnitude();
        if (!nearest || d < best) {
            nearest = go;
            best = d;
        }
    }
    return nearest;
}

void ChainLightningMissile::CreateLightning() {
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(kSound, 1.f);
    // A missing pool or an empty pop costs only the drawing; the hits below are still dealt.
    if (childMissilePool) {
        if (GameObject* go = childMissilePool->Pop()) {
            // The bolt gets its home pool before activation, so the field is already in place when
            // its enabling code runs.
            if (auto* bolt = go->GetComponent<Lightning>()) bolt->objectPool = childMissilePool;
            go->SetActive(true);
            if (auto* bolt = go->GetComponent<Lightning>()) bolt->SetLightning(chainedGobjList);
        }
    }
    // A copy of the list: hits may end objects on it.
    std::vector<Ref<GameObject>> chain = chainedGobjList;
    for (const Ref<GameObject>& link : chain) {
        // An earlier hit in this loop may have ended a later link, so the reference is tested when
        // its turn comes.
        if (!link) continue;
        if (auto* plane = link->GetComponent<Enemy>()) {
            if (link->tag != TargetTagName()) continue;
            SpawnDeathNovaMissile_Ability(plane->transform(), shooter.get());
            plane->Hit();
        } else if (auto* ally = link->GetComponent<MyPlane>()) {
            if (link->tag == TargetTagName()) ally->Hit();
        } else if (auto* missile = link->GetComponent<Missile>()) {
            if (missile != this) missile->InitMissile();
        }
    }
}
