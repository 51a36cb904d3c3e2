/*
 * Drives the missiles that drop a trail and their effect on the planet they hit. OnEnable runs the
 * base setup and then starts the shared dropping routine, which takes segments from
 * childMissilePool. A planet contact must pass MissileSteps::PlanetStep before InitEvent is raised
 * and the missile finishes. The plain and fire missiles erode the planet before InitMissile, while
 * the ice missile ends first and freezes afterwards.
 */
#include "weapons/missiles/TailMissiles.h"

#include "weapons/effects/FireAnim.h"
#include "weapons/effects/Freeze.h"
#include "weapons/missiles/MissileSteps.h"
#include "weapons/missiles/Tail.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

namespace {

// The dropping routine of a trail missile `m` (one of the three kinds).
template <class M>
Routine CreateTail(M* m) {
    co_await NextFrame();
    while (m->gameObject()->activeInHierarchy()) {
        co_await WaitForSeconds(m->createintervalTime);
        // An unset pool skips just this drop; the loop tries again after another interval.
        if (!m->childMissilePool) continue;
        GameObject* go = m->childMissilePool->Pop();
        auto* tail = go ? go->template GetComponent<Tail>() : nullptr;
        if (!tail) continue;
        Transform* spot = m->createSpot ? m->createSpot.get() : m->transform();
        // Must come before SetActive: a segment enabled without its pool returns from OnEnable at
        // once and would never start the timer or animation that ends it.
        tail->SetTail(m->childMissilePool.get(), spot->position(), m->shooter.get(), m->tailAlliveTime);
        go->SetActive(true);
    }
}

// Erodes up to `count` layers from the first pieces of `planet` that still have pixels to lose; a core
// piece ends the walk (using up what is left of the count).
void Erode(Planet& planet, int count) {
    // The index stays on a piece as long as it loses layers. With count 3 and a non-core first
    // piece that has two layers left, two calls succeed, the third returns false and moves on, and
    // the last layer comes from the next piece.
    int done = 0;
    size_t index = 0;
    while (done < count && index < planet.destructibles.size()) {
        Destructible* piece = planet.destructibles[index].get();
        if (!piece) {
            ++index;
            continue;
        }
        bool cleared = piece->Cutting();
        if (cleared || piece->isCenter) {
            ++done;
            if (!cleared) return;  // a core with nothing left to lose: the rest of the count is spent
        } else {
            ++index;
        }
    }
}

}  // namespace

// --- TailMissile -------------------------------------------------------------------------------------------

void TailMissile::OnEnable() {
    if (!missilePool) return;
    Missile::OnEnable();
    StartRoutine(CreateTail(this));
}

void TailMissile::MissileCollision(Destructible* destructible) {
    if (!destructible || !IsFlying()) return;
    // A false result leaves the missile flying: no event, no erosion, no ending.
    if (!MissileSteps::PlanetStep(*this, *destructible)) return;
    InitEvent.Raise();
    Cutting(destructible->transform()->root()->GetComponent<EnemyPlanet>());
    InitMissile();
}

void TailMissile::Cutting(EnemyPlanet* planet) {
    if (!planet) return;
    for (auto& piece : planet->destructibles) {
        if (!piece) continue;
        // Cutting stands left of the ||, so a core is cut as well before it ends the walk.
        // Exhausted pieces return false and pass the walk on, which limits the loss to one layer.
        if (piece->Cutting() || piece->isCenter) return;
    }
}

// --- TailFireMissile ---------------------------------------------------------------------------------------

void TailFireMissile::OnEnable() {
    if (!missilePool) return;
    Missile::OnEnable();
    StartRoutine(CreateTail(this));
}

int TailFireMissile::CuttingNum(float solidity, float pieceSolidity) {
    // Keeps the division below away from zero; a piece without solidity takes the full 3 layers.
    // Otherwise damage 15 against 10 gives 1.5 and so 2 layers.
    if (pieceSolidity <= 0.f) return 3;
    float ratio = solidity / pieceSolidity;
    return ratio >= 1.7f ? 3 : ratio >= 1.3f ? 2 : 1;
}

void TailFireMissile::MissileCollision(Destructible* destructible) {
    if (!destructible || !IsFlying()) return;
    // Worked out before PlanetStep, so the ratio reflects the values at contact whatever the step
    // does to missile or piece.
    int cuttingNum = CuttingNum(GetSolidity(), destructible->Solidity());
    if (!MissileSteps::PlanetStep(*this, *destructible)) return;
    InitEvent.Raise();
    GameObject* root = destructible->transform()->root()->gameObject();
    // For a player's missile a root without EnemyPlanet gives null, and Cutting then returns
    // before laying the overlay.
    Planet* planet = isEnemy ? root->GetComponent<Planet>() : root->GetComponent<EnemyPlanet>();
    Cutting(planet, cuttingNum);
    MissileSteps::PopDamage(*this);
    InitMissile();
}

void TailFireMissile::Cutting(Planet* planet, int cuttingNum) {
    if (!planet) return;
    // The overlay gets its duration, size, pool and position before activation. Having no pool or
    // no overlay does not hold back the erosion below.
    if (childMissilePool2) {
        GameObject* go = childMissilePool2->Pop();
        if (auto* fire = go ? go->GetComponent<FireAnim>() : nullptr) {
            fire->Init(kFireTime, planet->planetSize, childMissilePool2.get());
            go->transform()->SetPosition(planet->transform()->position());
            go->SetActive(true);
        }
    }
    if (cuttingNum > 0) Erode(*planet, cuttingNum);
}

// --- TailIceMissile ----------------------------------------------------------------------------------------

void TailIceMissile::OnEnable() {
    if (!missilePool) return;
    Missile::OnEnable();
    StartRoutine(CreateTail(this));
}

void TailIceMissile::MissileCollision(Destructible* destructible) {
    if (!destructible || !IsFlying()) return;
    // The extra active test drops the event, the damage number and the freeze if the missile went
    // inactive during PlanetStep.
    if (!MissileSteps::PlanetStep(*this, *destructible) || !gameObject()->activeInHierarchy()) return;
    InitEvent.Raise();
    MissileSteps::PopDamage(*this);
    InitMissile();
    // Reads slowTime and childMissilePool2 after InitMissile, so the ending must leave both fields
    // intact.
    Freeze::OnLastLayer(*destructible, slowTime, childMissilePool2.get());
}
