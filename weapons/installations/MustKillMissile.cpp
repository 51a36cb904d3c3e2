/*
 * Adds a timed stop to the base missile: Hold waits, anchors the body and ends it through the
 * inherited InitMissile.
 */
#include "weapons/installations/MustKillMissile.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/tween/TransformTweens.h"
#include "weapons/installations/InstallationKit.h"

void MustKillMissile::OnEnable() {
    if (!missilePool) {
        Missile::OnEnable();
        return;
    }
    ShooterAudioMgr::Instance()->PlayLoop(kFireLoop, 0.f, true, 1.f);
    Missile::OnEnable();
    StartRoutine(Hold());
}

void MustKillMissile::OnDisable() {
    Missile::OnDisable();
    if (missilePool) ShooterAudioMgr::Instance()->StopLoop(kFireLoop);
}

Routine MustKillMissile::Hold() {
    co_await WaitForSeconds(installationTime);
    InstallationKit::Anchor(*this);
    InstallationKit::TurnUpright(*transform(), kTurnUprightTime);
    // The turn runs inside this wait, so the defaults give 0.6 + 2 = 2.6 s in all.
    co_await WaitForSeconds(alliveTime);
    InitMissile();
}
