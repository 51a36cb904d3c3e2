/*
 * Runs one timed routine per activation, which ends by destroying the object or by pushing it into
 * its pool and then deactivating it.
 */
#include "core/anim/ParticleCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ParticleCtrl::OnEnable() {
    StartRoutine(Lifetime());
}

Routine ParticleCtrl::Lifetime() {
    co_await WaitForSeconds(time);
    if (isDestroy) {
        Destroy(gameObject());
        co_return;
    }
    if (particlePool)
        particlePool->Push(gameObject());
    else
        Log::Warning("ParticleCtrl on " + gameObject()->name + ": no pool to return to");
    gameObject()->SetActive(false);
}
