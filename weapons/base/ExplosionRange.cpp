/*
 * Collects what a blast can reach and sorts it for DetectMissileCollision, changing nothing
 * itself. Each object is tested for its tag first and its components afterwards, so it lands in
 * one list at most.
 */
#include "weapons/base/ExplosionRange.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/base/Missile.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"

CollisionList ExplosionRange::GetObjectInExplosionRange(Vector2 pos, float explosionRange) const {
    CollisionList list;
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return list;
    float radius = std::isfinite(explosionRange) && explosionRange > 0.f ? explosionRange : 0.f;
    // Without a Missile beside it, the query looks for enemy pieces.
    Missile* self = GetComponent<Missile>();
    const char* pieceTag = self ? self->DestructibleTargetTagName() : "EnemyDestructible";
    for (Collider2D* collider : Physics2D::OverlapCircleAll(pos, radius)) {
        GameObject* go = collider ? collider->gameObject() : nullptr;
        if (!go || !go->alive()) continue;
        if (go->CompareTag(pieceTag)) {
            // An object with the piece tag but no Destructible is dropped, not tried as a missile
            // or a plane.
            if (auto* piece = go->GetComponent<Destructible>()) list.planetList.push_back(piece);
        } else if (auto* missile = go->GetComponent<Missile>()) {
            list.missileList.push_back(missile);
        } else if (auto* enemy = go->GetComponent<Enemy>()) {
            list.enmeyList.push_back(enemy);
        }
    }
    return list;
}
