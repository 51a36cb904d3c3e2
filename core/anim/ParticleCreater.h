// ParticleCreater: spawns pooled particle objects of one template (and optionally a second) at a point:
// once at a given position, or counted so that only every n-th call spawns.
//
// - Awake: particlePointTr defaults to the own transform; each template's pool is the PoolMgr's pool named
//   after the template, made with 100 copies when there is none yet (every creator of a template shares
//   one pool). Without a PoolMgr in the scene the pools stay unset: spawns are then logged and skipped.
// - OnEnable: the next StartParticle / StartParticle2 spawns unconditionally (isFirst, isFirst2), and the
//   counters restart at the periods.
// - StartParticle(): cnt + 1; spawns when isFirst (clearing it), and again when cnt is a multiple of
//   particleCnt: with a period N >= 2 calls 1, N, 2N ... spawn; with 1 (or -1) the first call spawns two
//   and every later call one; with 0 only the first call after each activation spawns.
// - StartParticleOneTime(position): always one particle of the first template there.
// A spawn pops from the pool, hands the pool to the particle's ParticleCtrl, activates the particle and
// then places it. Main thread only.
#pragma once

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class ParticleCreater : public Component {
  public:
    static constexpr int kPoolSize = 100;

    Ref<Transform> particlePointTr;
    int cnt = 0, cnt2 = 0;
    int particleCnt = 0, particleCnt2 = 0;
    Ref<ObjectPool> particlePool, particlePool2;
    Template particlePref;
    Template particlePref2;  // optional: unset while it has no builder
    bool isFirst = true, isFirst2 = true;

    void StartParticleOneTime(Vector3 position);
    void StartParticle();
    void StartParticle2();

    void Awake() override;
    void OnEnable() override;

  private:
    static ObjectPool* PoolFor(const Template& pref);
    void Counted(int& counter, bool& first, int period, ObjectPool* pool);
    void Spawn(ObjectPool* pool, Vector3 position);
};
