/*
 * Drives an enemy planet's fight as a chain of awaited routines: AutoShooter picks a turret set,
 * AutoShoot waits for AutoAim to finish turning the ring, fires, then waits out the pause before
 * the loop goes round again. The target is looked up afresh at each use, so a volley follows
 * whatever piece is current. Freezes run as separate routines beside the loop and reach it only
 * through shared state, which is tested before a turn and again before firing. Stage and death
 * events stop or restart the whole chain.
 */
#include "world/enemies/EnemyAutoAim.h"

#include <cmath>

#include "core/framework/MyExtension.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "world/enemies/EnemyEquipment.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

void EnemyAutoAim::OnEnable() {
    if (!enemyPlanet) enemyPlanet = GetComponent<EnemyPlanet>();
    DestroyPlanet* death = enemyPlanet ? enemyPlanet->destroyPlanet.get() : nullptr;
    if (!death) death = GetComponent<DestroyPlanet>();
    if (death) {
        // The death is recorded as well as acted on, because a later continue event would
        // otherwise start a destroyed planet firing again.
        dieConnection_ = Listen(death->EnemyPlanetDieEvent, [this] {
            dead_ = true;
            StopFight();
        });
    }
    if (StageMgr* stage = StageMgr::Instance()) {
        clearConnection_ = Listen(stage->StageClearEvent, [this] { StopFight(); });
        continueConnection_ = Listen(stage->StageContinuEvent, [this] { Continue(); });
    }
}

// OnEnable subscribes afresh each time, so the handlers are dropped here and do not act while the
// object is inactive.
void EnemyAutoAim::OnDisable() {
    dieConnection_.Disconnect();
    clearConnection_.Disconnect();
    continueConnection_.Disconnect();
}

void EnemyAutoAim::Start() {
    if (!centerTr && enemyPlanet) centerTr = enemyPlanet->centerTr;
    StartShoot();
}

bool EnemyAutoAim::IsPlanetFrozen(const Component& part) {
    // The nearest aim up the hierarchy is the planet's, also for a planet placed under a group.
    for (Transform* t = part.transform(); t; t = t->parent())
        if (EnemyAutoAim* aim = t->GetComponent<EnemyAutoAim>()) return aim->IsFrozen();
    return false;
}

void EnemyAutoAim::StopFight() {
    StopAllRoutines();
}

void EnemyAutoAim::Continue() {
    // The end of play stopped the freezes before they could count down: without this a planet frozen at
    // that moment would never move or fire again.
    StopRoutine(kFreezeRoutine);
    // The count is cleared together with the flag; a leftover count would keep IsFrozen true and
    // stop the next freeze from clearing isFreeze.
    dontMoveCnt = 0;
    isFreeze = false;
    if (!dead_) StartShoot();
}

void EnemyAutoAim::DontMove(float seconds) {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(kFreezeRoutine, [this, seconds] { return _DontMove(seconds); });
}

Routine EnemyAutoAim::_DontMove(float seconds) {
    ++dontMoveCnt;
    isFreeze = true;
    co_await WaitForSeconds(seconds);
    // Only the last freeze to end clears the flag. With 2 s begun at 0 and 3 s begun at 1, the
    // first ends at 2 with the count at 2 and leaves the flag set; the second ends at 4 with the
    // count at 1 and clears it.
    if (dontMoveCnt == 1) isFreeze = false;
    --dontMoveCnt;
}

void EnemyAutoAim::StartShoot() {
    if (!gameObject()->activeInHierarchy()) return;
    // The old loop is stopped first, otherwise two loops would turn the same ring and fire in
    // parallel.
    StopRoutine(kVolleyRoutine);
    StartRoutine(kVolleyRoutine, [this] { return AutoShooter(); });
}

// The fallbacks give the aim a pivot even while centerTr is unset.
Transform* EnemyAutoAim::Center() const {
    if (centerTr) return centerTr.get();
    if (enemyPlanet && enemyPlanet->centerTr) return enemyPlanet->centerTr.get();
    return transform();
}

Transform* EnemyAutoAim::ActiveTarget() const {
    EnemyMgr* mgr = EnemyMgr::Instance();
    Destructible* target = mgr ? mgr->targetDestructible.get() : nullptr;
    if (!target || !target->gameObject()->activeInHierarchy()) return nullptr;
    return target->transform();
}

Routine EnemyAutoAim::AutoShooter() {
    co_await WaitForSeconds(kFirstVolleyWait);
    // Once the target is gone or inactive the loop ends for good; a target that appears later is
    // not fired at until StartShoot runs again.
    while (gameObject()->activeInHierarchy() && ActiveTarget()) {
        EnemyEquipment* equipment = SelectEquipmentInfo();
        if (!equipment) {
            Log::Warning("EnemyAutoAim: " + gameObject()->name + " has no turret set and does not fire");
            co_return;
        }
        co_await AutoShoot(equipment);
    }
}

EnemyEquipment* EnemyAutoAim::SelectEquipmentInfo() {
    if (!enemyPlanet) return nullptr;
    std::vector<EnemyEquipment*> live;
    for (const Ref<EnemyEquipment>& e : enemyPlanet->equipments)
        if (e) live.push_back(e.get());
    if (live.empty()) return nullptr;
    return live[Random::Range(0, static_cast<int>(live.size()))];
}

Routine EnemyAutoAim::AutoShoot(EnemyEquipment* equipment) {
    // Held as a handle and tested after the aim, since the set may be destroyed while the ring is
    // turning.
    Ref<EnemyEquipment> set = equipment;
    Shooter* aimer = nullptr;
    if (ShooterEquipment* main = equipment ? equipment->mainEquipment.get() : nullptr) {
        // Without a registered shooter, the mount's first child is tried. If that fails too, the
        // aim has no shoot point and only the random error turns the ring.
        aimer = main->shooter.get();
        if (!aimer && main->transform()->childCount() > 0)
            aimer = main->transform()->GetChild(0)->GetComponent<Shooter>();
    }
    co_await AutoAim(aimer);
    if (set) Shoot(set->shooters);
    co_await WaitForSeconds(enemyPlanet ? enemyPlanet->shootSpeed : 0.f);
}

Routine EnemyAutoAim::AutoAim(Shooter* shooter) {
    if (Tutorial::IsTutorialFirst()) randomValue = 0.f;
    if (isFreeze) co_return;
    Transform* shootPoint = nullptr;
    if (shooter) shootPoint = shooter->shootPoint ? shooter->shootPoint.get() : shooter->transform();
    float a = GetInitAimAngle(shootPoint);
    // A beam flies straight: laser turrets skip the elevation.
    std::optional<float> elevation =
        shooter && shooter->FiresStraight() ? std::optional<float>(0.f) : PreciseAim(shootPoint);
    a += Random::Range(-randomValue, randomValue);
    if (!elevation) co_return;
    a += *elevation;
    const float step = a > 0.f ? 1.f : -1.f;
    // Counting from 0 through |a| gives 4 steps for a = 3.4, and one step even for a = 0, which
    // goes clockwise.
    for (int k = 0; static_cast<float>(k) <= std::fabs(a); ++k) {
        co_await WaitForSeconds(kTurnStepWait);
        if (enemyPlanet && enemyPlanet->round) enemyPlanet->round->Rotate(step);
    }
}

float EnemyAutoAim::GetInitAimAngle(Transform* shootPoint) {
    Transform* target = ActiveTarget();
    if (!shootPoint || !target) return 0.f;
    Vector2 center = Center()->position();
    // Bearings grow clockwise while positive turns go counter-clockwise, so shoot point minus
    // target is already the turn needed: 90 minus 0 gives a counter-clockwise quarter turn.
    float a = Extension::MyExtension::GetAngle(center, shootPoint->position()) -
              Extension::MyExtension::GetAngle(center, target->position());
    // Takes the shorter way round: a difference of 340 becomes -20, and -200 becomes 160.
    if (std::fabs(a) > 180.f) a += a < 0.f ? 360.f : -360.f;
    return a;
}

float EnemyAutoAim::GetPreciseAimAngle(Transform* shootPoint) {
    return PreciseAim(shootPoint).value_or(NAN);
}

std::optional<float> EnemyAutoAim::PreciseAim(Transform* shootPoint) const {
    Transform* target = ActiveTarget();
    if (!shootPoint || !target) return 0.f;
    Vector3 center = Center()->position();
    const float v = force * 0.01f;
    float dT = Vector3::Distance(center, target->position());
    float dS = Vector3::Distance(center, shootPoint->position());
    // At the default force v is 18, so s passes 1 once the target lies about 66 units farther from
    // the centre than the shoot point. The negated test below also catches the NaN of 0 / 0, when
    // v is 0 and both distances are equal.
    float s = (dT - dS) * gravity / (2.f * v * v);
    // Out of reach (or a launch speed of 0): no elevation reaches the target.
    if (!(std::fabs(s) <= 1.f)) return std::nullopt;
    float e = std::asin(s);
    return shootPoint->position().x > target->position().x ? 100.f * (-0.5f * e) : 100.f * (0.5f * e);
}

void EnemyAutoAim::Shoot(const std::vector<Ref<Shooter>>& shooters) {
    // Tested again here because a freeze may have begun during the turn, after AutoAim made its
    // own check.
    if (isFreeze) return;
    // Copied first: a shooter may change the set's list while it fires.
    std::vector<Ref<Shooter>> volley = shooters;
    for (const Ref<Shooter>& s : volley)
        if (s) s->Shoot(kShootStrength);
}
