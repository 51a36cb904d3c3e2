/*
 * Spawns pooled particles, either at a given position or at the particle point on counted calls.
 * Awake fetches the pools, OnEnable restarts both counts, and every spawn goes through Spawn,
 * which warns and does nothing without a pool.
 */
#include "core/anim/ParticleCreater.h"

#include "core/anim/ParticleCtrl.h"
#include "core/framework/PoolMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// Pools are shared by template name: a second creator with the same name gets the existing pool,
// and its own template is not used.
ObjectPool* ParticleCreater::PoolFor(const Template& pref) {
    PoolMgr* pools = PoolMgr::Instance();
    if (!pools) {
        Log::Warning("ParticleCreater: no PoolMgr in the scene for the particles \"" + pref.name + "\"");
        return nullptr;
    }
    auto it = pools->PoolDic().find(pref.name);
    if (it != pools->PoolDic().end() && it->second) return it->second.get();
    return pools->CreatePool(pref.name, pref, kPoolSize);
}

void ParticleCreater::Awake() {
    if (!particlePointTr) particlePointTr = transform();
    particlePool = PoolFor(particlePref);
    // Without a second template the pool stays unset, and StartParticle2 spawns nothing.
    if (particlePref2.build) particlePool2 = PoolFor(particlePref2);
}

void ParticleCreater::OnEnable() {
    isFirst = isFirst2 = true;
    cnt = particleCnt;
    cnt2 = particleCnt2;
}

void ParticleCreater::StartParticleOneTime(Vector3 position) {
    Spawn(particlePool, position);
}

void ParticleCreater::StartParticle() {
    Counted(cnt, isFirst, particleCnt, particlePool);
}

void ParticleCreater::StartParticle2() {
    Counted(cnt2, isFirst2, particleCnt2, particlePool2);
}

// Spawns on the first call after enabling and whenever the counter reaches a multiple of `period`.
// The counter starts at the period, so with 3 the calls 1, 3 and 6 spawn.
void ParticleCreater::Counted(int& counter, bool& first, int period, ObjectPool* pool) {
    ++counter;
    Vector3 at = particlePointTr ? particlePointTr->position() : transform()->position();
    if (first) {
        first = false;
        Spawn(pool, at);
    }
    // A period of 0 never comes round (and must not be divided by).
    if (period != 0 && counter % period == 0) Spawn(pool, at);
}

void ParticleCreater::Spawn(ObjectPool* pool, Vector3 position) {
    if (!pool) {
        Log::Warning("ParticleCreater on " + gameObject()->name + ": no particle pool, nothing spawned");
        return;
    }
    GameObject* particle = pool->Pop();
    // Set before activation, so that code run by activation already finds its pool.
    if (auto* ctrl = particle->GetComponent<ParticleCtrl>()) ctrl->particlePool = pool;
    particle->SetActive(true);
    particle->transform()->SetPosition(position);
}
