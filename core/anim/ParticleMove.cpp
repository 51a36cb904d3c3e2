/*
 * Flies a snapshot of live particles to a point fixed once after the start delay, and ends by
 * releasing the object. Activation starts one routine, which moves its own copy of the particles,
 * writes it back to the system before each wait, and leaves through the same release step whether
 * it arrives or cannot start.
 */
#include "core/anim/ParticleMove.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

void ParticleMove::Awake() {
    pSystem = GetComponent<ParticleSystem>();
}

void ParticleMove::OnEnable() {
    // With notPool set, a missing target still gets past this check; the flight then logs it and
    // deactivates the object after the delay.
    if (!notPool && !(objPool && targetTr)) return;
    if (ShooterAudioMgr* sounds = ShooterAudioMgr::Instance()) sounds->Play("DropCoin", 0.5f);
    StopAllRoutines();
    StartRoutine(Flight());
}

void ParticleMove::Finish() {
    if (!notPool && objPool) objPool->Push(gameObject());
    gameObject()->SetActive(false);
}

Routine ParticleMove::Flight() {
    if (unscaled)
        co_await WaitForSecondsRealtime(kStartDelay);
    else
        co_await WaitForSeconds(kStartDelay);
    if (!pSystem || !targetTr) {
        Log::Warning("ParticleMove on " + gameObject()->name + ": no particle system or no target");
        Finish();
        co_return;
    }
    std::vector<Particle> particles;
    int count = pSystem->GetParticles(particles);
    Vector3 worldTarget = targetTr->position();
    Vector3 target = pSystem->simulationSpace == ParticleSystem::SimulationSpace::Local
                         ? transform()->InverseTransformPoint(worldTarget)
                         : worldTarget;
    pSystem->Stop();
    for (;;) {
        // At moveSpeed 10 and a frame of 0.02 s the step is 0.2 units.
        float step = moveSpeed * (unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
        int arrived = 0;
        for (Particle& p : particles) {
            Vector2 at = Vector2::MoveTowards({p.position.x, p.position.y}, {target.x, target.y}, step);
            p.position = {at.x, at.y, 0.f};
            if (Mathf::Approximately(at.x, target.x) && Mathf::Approximately(at.y, target.y)) ++arrived;
        }
        // The tally restarts each pass, so all particles must be at the target in the same pass; a
        // count of 0 passes at once.
        if (arrived >= count) {
            Finish();
            co_return;
        }
        pSystem->SetParticles(particles, count);
        if (unscaled)
            co_await WaitForSecondsRealtime(Time::unscaledDeltaTime());
        else
            co_await WaitForEndOfFrame();
    }
}
