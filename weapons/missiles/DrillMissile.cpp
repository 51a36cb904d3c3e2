/*
 * Adds launch, finish and side behaviour to the shared drill contact rules. The plain drill
 * manages its sound loop, the rain drill runs a timed coroutine that releases children, and the
 * installation drill turns towards a planet centre from its first piece on. Activation calls the
 * base first and then StartDrilling, which resets the flags for the new flight; finishing goes
 * through FinishDrill.
 */
#include "weapons/missiles/DrillMissile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/installations/InstallationKit.h"

// --- DrillMissile ----------------------------------------------------------------------------------------

void DrillMissile::OnEnable() {
    DrillRules<Missile>::OnEnable();
    if (!missilePool) return;
    StartDrilling();
    ShooterAudioMgr::Instance()->PlayLoop(kLoop, kLoopGap, true, 1.f);
    looping_ = true;
}

void DrillMissile::OnDisable() {
    DrillRules<Missile>::OnDisable();
    // Only a drill that started the loop stops it: pool copies made while a drill flies stay quiet.
    if (looping_) ShooterAudioMgr::Instance()->StopLoop(kLoop);
    looping_ = false;
}

void DrillMissile::InitMissile() {
    FinishDrill(true);
}

// --- RainDrillMissile ------------------------------------------------------------------------------------

void RainDrillMissile::OnEnable() {
    DrillRules<MultiPoolMissile>::OnEnable();
    if (!missilePool) return;
    StartDrilling();
    StartRoutine(Rain());
}

Routine RainDrillMissile::Rain() {
    const int drops = MaxDrops();
    for (int k = 0; k < drops; ++k) {
        co_await WaitForSeconds(rainIntervalTime);
        Missile* child = InstallationKit::PopChild(*this, childMissilePool.get());
        // A failed pop still uses up its turn, so an empty pool means fewer drops, not later ones.
        if (!child) continue;
        child->transform()->SetPosition(transform()->position());
        // A pooled child may still carry the speed of its last flight.
        if (child->rigidbody2D) child->rigidbody2D->velocity = Vector2::zero();
        child->gameObject()->SetActive(true);
        child->transform()->SetPosition(transform()->position());
    }
}

void RainDrillMissile::InitMissile() {
    FinishDrill(false);
}

// --- InstallationDrill -----------------------------------------------------------------------------------

void InstallationDrill::MissileCollision(Destructible* piece) {
    if (piece && IsFlying()) {
        if (piece->center) targetTr = piece->center;
        // Started before the drill step, because that step may finish the flight, and InitMissile
        // then clears the target and the flag.
        StartRoutine(HomingRoutine());
    }
    DrillMissile::MissileCollision(piece);
}

Routine InstallationDrill::HomingRoutine() {
    // The flag keeps later contacts from adding a second loop. Without a target it stays false, so
    // a later piece can still start the homing.
    if (isHoming || !targetTr) co_return;
    isHoming = true;
    for (;;) {
        co_await WaitForFixedUpdate();
        Homing();
    }
}

void InstallationDrill::Homing() {
    if (!targetTr || !rigidbody2D) return;
    Vector3 t = targetTr->position();
    Vector2 d = (Vector2{t.x, t.y} - rigidbody2D->position()).normalized();
    Vector2 u = transform()->up();
    // The cross product is the sine of the angle between heading and target, so the turn fades as
    // they line up. Heading (0, 1) with the target at (1, 0) gives 1, hence -rotateSpeed, a
    // clockwise turn.
    rigidbody2D->angularVelocity = -(d.x * u.y - d.y * u.x) * rotateSpeed;
    rigidbody2D->velocity = u * rigidbody2D->velocity.magnitude();
}

void InstallationDrill::InitMissile() {
    DrillMissile::InitMissile();
    targetTr.Reset();
    isHoming = false;
}

void InstallationDrill::OnDisable() {
    DrillMissile::OnDisable();
    // However the flight ended (off the screen too), the next one homes again.
    targetTr.Reset();
    isHoming = false;
}
