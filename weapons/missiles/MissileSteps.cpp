/*
 * Gives missile kinds shared steps for piercing planet layers, showing damage and homing.
 * PlanetStep counts a layer, sets off the blast and calls ArmDeathNova. NearestTarget picks a
 * target once, and Steer then works on the caller's reference to it, clearing it when the target
 * goes inactive. The functions keep no state of their own: it lives in the missile, the target
 * reference and the planet's core piece.
 */
#include "weapons/missiles/MissileSteps.h"

#include <algorithm>
#include <vector>

#include "core/hud/DamageIndicatorMgr_UI.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/Destructible.h"
#include "world/planet/HitEffect.h"
#include "world/planet/Planet.h"

namespace MissileSteps {

void ArmDeathNova(Missile& missile, Destructible& piece) {
    Planet* planet = piece.hitEffect ? piece.hitEffect->planet.get() : nullptr;
    // A gap anywhere in the chain from piece to hit effect, planet and first core piece leaves the
    // core's earlier callback as it was.
    if (!planet || planet->centerPlanet.empty() || !planet->centerPlanet.front()) return;
    Destructible* core = planet->centerPlanet.front().get();
    Ref<Transform> target = core->transform();
    Ref<Shooter> by = missile.shooter;
    // The callback holds the target and the shooter, not the missile, because the missile may have
    // ended by the time it runs. The target is tested at that moment. A later hit on the same
    // planet replaces the callback.
    core->DeathNova = [target, by] {
        if (target) Missile::SpawnDeathNovaMissile_Ability(target.get(), by.get());
    };
}

bool PlanetStep(Missile& missile, Destructible& piece) {
    ++missile.currentPenetrateNum;
    --missile.penetrateNum;
    // The blast is called on its own line so that it runs for each layer, not just the last. With
    // penetrateNum 2, the first call blasts, leaves 1 and returns false; the second blasts, leaves
    // 0 and returns what the blast reported.
    bool exploded = missile.detectMissileCollision && missile.detectMissileCollision->Explosion();
    ArmDeathNova(missile, piece);
    return missile.penetrateNum <= 0 && exploded;
}

void PopDamage(Missile& missile) {
    DamageIndicatorMgr_UI* numbers = DamageIndicatorMgr_UI::Instance();
    if (!numbers) return;
    Vector3 p = missile.transform()->position();
    numbers->PopDamageIndicator(p.x, p.y, missile.GetSolidity(),
                                missile.isCritical || missile.getPowerUpItem);
}

GameObject* NearestTarget(const Missile& missile, float range) {
    if (!missile.shootPoint) return nullptr;
    Vector3 o = missile.shootPoint->position();
    Vector2 origin{o.x, o.y};
    struct Candidate {
        Collider2D* collider;
        float distance;
    };
    std::vector<Candidate> found;
    for (Collider2D* c : Physics2D::OverlapCircleAll(origin, range)) {
        if (!c) continue;
        if (!c->CompareTag(missile.TargetTagName()) && !c->CompareTag(missile.DestructibleTargetTagName()))
            continue;
        Vector3 p = c->transform()->position();
        found.push_back({c, Vector2::Distance(origin, {p.x, p.y})});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    if (found.empty()) return nullptr;
    // With candidates at distances 1, 2 and 5, a right-hand mount takes the one at 1 and the
    // others the one at 2. A lone candidate is taken by every mount.
    size_t pick = missile.location != Location::Right && found.size() >= 2 ? 1 : 0;
    Collider2D* chosen = found[pick].collider;
    // A piece without a centre gives null; the next candidate is not tried.
    if (auto* piece = chosen->GetComponent<Destructible>())
        return piece->center ? piece->center->gameObject() : nullptr;
    if (chosen->GetComponent<Enemy>() || chosen->GetComponent<MyPlane>()) return chosen->gameObject();
    return nullptr;
}

void Steer(Missile& missile, Ref<GameObject>& target, float speed) {
    if (!target) return;
    if (!target->activeInHierarchy()) {
        // This clears the caller's own reference, so later calls return at the first test and a
        // target that is activated again is not chased. The missile keeps its last velocity.
        target = nullptr;
        return;
    }
    if (!missile.rigidbody2D) return;
    Vector2 from = missile.rigidbody2D->position();
    Vector3 to = target->transform()->position();
    Vector2 dir = Vector2{to.x - from.x, to.y - from.y}.normalized();
    missile.rigidbody2D->velocity = dir * speed;
}

}  // namespace MissileSteps
