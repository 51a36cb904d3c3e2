/*
 * Runs an ice overlay from freezing to shattering and back to its pool. Init ties it to a planet,
 * OnEnable starts Life, and either the end of that wait or the planet's death leads to Break,
 * which hands over to BreakRoutine.
 */
#include "weapons/effects/IceAnim.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "weapons/effects/OverlayScale.h"
#include "world/planet/DestroyPlanet.h"

namespace {
constexpr std::array<float, 4> kIceSizes{5.f, 7.f, 10.f, 17.f};

void Show(Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void IceAnim::Init(float time, PlanetSize size, DestroyPlanet* destroyPlanet, ObjectPool* returnPool) {
    // A reused copy must stop listening to its former planet, or that planet's death would break
    // the new ice.
    dieConnection_.Disconnect();
    targetDestoryPlanet = destroyPlanet;
    if (destroyPlanet) dieConnection_ = Listen(destroyPlanet->EnemyPlanetDieEvent, [this] { Break(); });
    OverlayScale::Apply(*transform(), size, kIceSizes);
    isInit = true;
    alliveTime = time;
    pool = returnPool;
    Show(ice, true);
    Show(particle, true);
    ShowShards(false);
}

void IceAnim::OnEnable() {
    if (!isInit) return;
    breaking_ = false;
    life_ = StartRoutine(Life());
}

void IceAnim::OnDisable() {
    dieConnection_.Disconnect();
    targetDestoryPlanet = nullptr;
}

void IceAnim::Ice() {
    ShooterAudioMgr::Instance()->Play(kFreezeSound, 1.f);
    Show(ice, true);
    Show(particle, true);
}

Routine IceAnim::Life() {
    Ice();
    co_await WaitForSeconds(alliveTime);
    Break();
}

void IceAnim::Break() {
    // The planet's death and the end of the wait can both arrive, and breaking_ lets the first one
    // through. The planet may also die between Init and activation, when the object is still
    // inactive.
    if (breaking_ || !isInit || !gameObject()->activeInHierarchy()) return;
    breaking_ = true;
    StopRoutine(life_);
    StartRoutine(BreakRoutine());
}

Routine IceAnim::BreakRoutine() {
    ShooterAudioMgr::Instance()->Play(kBreakSound, 1.f);
    Show(particle, false);
    Show(ice, false);
    ShowShards(true);
    co_await WaitForSeconds(kBreakTime);
    // Cleared before the copy goes back, so its next activation stays inert until a new Init.
    isInit = false;
    ObjectPool* back = pool.get();
    gameObject()->SetActive(false);
    if (back) back->Push(gameObject());
}

void IceAnim::ShowShards(bool shown) {
    for (auto& shard : breakParticleList) Show(shard, shown);
}
