// IceAnim: the ice overlay laid over a frozen enemy planet (pooled; it stays where it was placed). Init
// sizes it by the planet (5, 7, 10, 17 for Small to Biggest; another size logs "Not found eqaul size" and
// keeps the scale) and holds the planet's death logic by Ref. The activation after an Init plays "Freeze",
// shows the ice and frost for `alliveTime` seconds of scaled time, then breaks: "IceBreak", the shards for
// 1 s, back to its pool. The planet's death breaks it at once; a break runs once per activation (a planet
// dying during the break does not restart it) and stops the pending life routine. Activation without an
// Init (prewarming) does nothing. Main thread only.
#pragma once

#include <vector>

#include "core/catalogue/PlanetSize.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class DestroyPlanet;

class IceAnim : public Component {
  public:
    static constexpr const char* kFreezeSound = "Freeze";
    static constexpr const char* kBreakSound = "IceBreak";
    static constexpr float kBreakTime = 1.f;

    Ref<ObjectPool> pool;
    Ref<GameObject> ice;
    Ref<GameObject> particle;
    std::vector<Ref<GameObject>> breakParticleList;
    float alliveTime = 0.f;
    bool isInit = false;
    Ref<DestroyPlanet> targetDestoryPlanet;

    void Init(float time, PlanetSize size, DestroyPlanet* destroyPlanet, ObjectPool* returnPool);
    void OnEnable() override;
    void OnDisable() override;
    void Break();
    void Ice();
    bool IsBreaking() const { return breaking_; }

  private:
    Routine Life();
    Routine BreakRoutine();
    void ShowShards(bool shown);

    ScopedConnection dieConnection_;
    RoutineHandle life_;
    bool breaking_ = false;
};
