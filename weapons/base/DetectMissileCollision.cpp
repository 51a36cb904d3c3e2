/*
 * Passes trigger contacts to the missile and applies its blast to the surroundings. A first solid
 * contact goes through TestFirstContact() to MissileCollisionEnter(), later ones straight to
 * MissileCollision(), and the missile then calls back into Explosion() here. `isFind` separates
 * the two stages, and `detectedPlanet` carries the piece from the contact to the blast.
 */
#include "weapons/base/DetectMissileCollision.h"

#include <algorithm>
#include <cmath>

#include "core/tutorial/Tutorial.h"
#include "engine/physics/CircleCollider2D.h"
#include "weapons/base/ExplosionRange.h"
#include "weapons/base/Missile.h"
#include "weapons/base/SolidityRatio.h"
#include "weapons/installations/MineMissile.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/Destructible.h"
#include "world/planet/PlayContext.h"

void DetectMissileCollision::Awake() {
    explosionRange = GetComponent<ExplosionRange>();
    missile = GetComponent<Missile>();
    c2d = GetComponent<CircleCollider2D>();
}

void DetectMissileCollision::OnEnable() {
    // Pooled missiles are activated again and again, so the contact state of the last flight is
    // dropped here.
    isFind = false;
    detectedPlanet.Reset();
}

bool DetectMissileCollision::InFlight() const {
    return missile && missile->IsFlying();
}

Vector2 DetectMissileCollision::ColliderCenter() const {
    if (c2d) {
        Bounds b = c2d->bounds();
        return {b.center.x, b.center.y};
    }
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void DetectMissileCollision::TestFirstContact(Destructible* piece) {
    std::array<Vector2, 3> points = missile->GetMissileLeftCenterRight();
    if (piece->IsNotDestroyPoints(points)) {
        // Both flags are set before the report, because the report can end the missile, and
        // Finish() clears `isCollision`; setting it afterwards would leave it true on a pooled
        // missile.
        isFind = true;
        missile->isCollision = true;
        missile->MissileCollisionEnter(piece);
    } else {
        missile->isCollision = false;
    }
}

void DetectMissileCollision::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !InFlight()) return;
    // Cleared for other tags too, so after touching a plane the missile tests its piece as a first
    // contact again and its layer count is worked out anew.
    isFind = false;
    GameObject* go = other->gameObject();
    if (go->CompareTag(missile->DestructibleTargetTagName())) {
        detectedPlanet = go->GetComponent<Destructible>();
        if (detectedPlanet) TestFirstContact(detectedPlanet.get());
    } else if (go->CompareTag(missile->TargetTagName())) {
        missile->MissileCollision(go->GetComponent<Enemy>());
    } else if (go->CompareTag("Missile")) {
        missile->MissileCollision(go->GetComponent<Missile>());
    }
}

void DetectMissileCollision::OnTriggerStay2D(Collider2D* other) {
    if (!other || !InFlight() || missile->isInstallation) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag(missile->DestructibleTargetTagName())) {
        detectedPlanet = go->GetComponent<Destructible>();
        Destructible* piece = detectedPlanet.get();
        if (!piece) return;
        if (!isFind) {
            TestFirstContact(piece);
            return;
        }
        bool solid = false;
        if (c2d) {
            Bounds b = c2d->bounds();
            // With a half width of 0.5 and a range of 0.3, only the pixels within 0.3 of the
            // centre count, so pixels out of the blast's reach do not keep the missile hitting.
            // Otherwise the whole collider is tested.
            solid = b.size().x * 0.5f > missile->GetExplosionRange()
                        ? piece->IsNotDestroyArea(b.center, missile->GetExplosionRange())
                        : piece->IsNotDestroyArea(c2d.get());
        }
        missile->isCollision = solid;
        if (solid) missile->MissileCollision(piece);
    } else if (go->CompareTag(missile->TargetTagName())) {
        // An enemy missile's target tag is "Ally", and this is the place where the MyPlane
        // overload is called.
        if (go->CompareTag("Ally"))
            missile->MissileCollision(go->GetComponent<MyPlane>());
        else
            missile->MissileCollision(go->GetComponent<Enemy>());
    } else if (go->CompareTag("Missile")) {
        missile->MissileCollision(go->GetComponent<Missile>());
    }
}

void DetectMissileCollision::OnTriggerExit2D(Collider2D* other) {
    // Flight is not required here, so the flags also clear for a missile that is ending.
    if (!other || !missile) return;
    if (other->gameObject()->CompareTag(missile->DestructibleTargetTagName())) {
        missile->isCollision = false;
        isFind = false;
    }
}

bool DetectMissileCollision::Explosion() {
    if (!missile || !explosionRange) return false;
    Destructible* piece = detectedPlanet.get();
    // Returning true without a blast lets a missile that is not crashable still end in
    // MissileCollision() once its layers are used up.
    if (piece && !missile->isCrashable) return true;
    // This centre only chooses what is in range; ExplosionPlanet() works out a separate centre for
    // each piece it holes.
    Vector2 centre = piece ? GetMissilePos(missile.get(), piece) : ColliderCenter();
    CollisionList list = explosionRange->GetObjectInExplosionRange(centre, missile->GetExplosionRange());
    ExplosionEnemy(list.enmeyList);
    ExplosionMissile(std::move(list.missileList));
    ExplosionPlanet(list.planetList);
    return piece != nullptr;
}

Vector2 DetectMissileCollision::GetMissilePos(Missile* m, Destructible* destructible) const {
    Vector2 c = ColliderCenter();
    if (!m || !destructible) return c;
    Vector3 planetCentre =
        destructible->center ? destructible->center->position() : destructible->transform()->position();
    Vector2 away = (c - Vector2{planetCentre.x, planetCentre.y}).normalized();
    float cap = Tutorial::IsTutorialFirst() ? kTutorialCraterCap : kCraterCap;
    float k = std::clamp(SolidityRatio(destructible->Solidity(), m->GetSolidity(), cap), 0.f, cap);
    // The harder the piece, the further out the hole and the shallower the crater. Piece solidity
    // 1 against missile solidity 4 gives k = 0.25, so a range of 2 pushes the centre out by 1; at
    // the 0.6 cap it would be 2.4.
    float push = m->GetExplosionRange() * 2.f * k;
    if (!std::isfinite(push)) return c;
    return c + away * push;
}

void DetectMissileCollision::ExplosionEnemy(const std::vector<Enemy*>& enemyList) {
    if (missile->isEnemy) return;
    for (Enemy* enemy : enemyList) enemy->Hit();
}

void DetectMissileCollision::ExplosionMissile(std::vector<Missile*> missileList) {
    // The query also returns the exploding missile. Left in the list, an installed mine would
    // match the branch for its own side and end itself in the middle of its blast.
    std::erase(missileList, missile.get());
    for (Missile* other : missileList) {
        if (other->isEnemy != missile->isEnemy) {
            // Missiles with the penetrating ability have this flag off and survive opposing
            // blasts.
            if (other->isMissileCollision) other->InitMissile();
        } else if (auto* mine = dynamic_cast<MineMissile*>(other); mine && mine->isInstallation) {
            mine->InitMissile();
        }
    }
}

void DetectMissileCollision::ExplosionPlanet(const std::vector<Destructible*>& planetList) {
    if (missile->isEnemy && PlayContext::IsPreview()) return;
    float range = missile->GetExplosionRange();
    for (Destructible* piece : planetList) piece->MakeAHole(GetMissilePos(missile.get(), piece), range);
}
