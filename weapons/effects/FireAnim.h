// FireAnim: the fire burst laid over a burning planet, on a pooled template with a sprite renderer. It does
// not follow the planet: it burns where it was placed.
//
// Init(seconds, size, pool) prepares a copy popped from `pool` before the caller places and activates it:
// the local scale becomes (a, a, 5) with a = 5, 7, 12, 20 for Small, Middle, Big, Biggest (any other size
// logs "Not found eqaul size" and keeps the scale), and the burn time and pool are kept. The activation
// after an Init shows the sprite white at half opacity, fades it to clear over the second half of the time
// and, `seconds` of scaled time after the activation, calls Destroy(): back into its pool (when it has one)
// and deactivated. An activation without a fresh Init (pool prewarming) does nothing. Main thread only.
#pragma once

#include "core/catalogue/PlanetSize.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class FireAnim : public Component {
  public:
    static constexpr float kStartAlpha = 0.5f;

    Ref<ObjectPool> pool;
    float time = 0.f;
    bool isInit = false;

    void Init(float seconds, PlanetSize pSize, ObjectPool* returnPool);
    void OnEnable() override;
    void OnDisable() override;
    void Destroy();

  private:
    Routine Burn();
};
