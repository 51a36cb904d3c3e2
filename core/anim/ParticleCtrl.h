// ParticleCtrl: carried by every pooled particle object. Each activation starts its lifetime: `time`
// seconds of scaled time later the object is destroyed (isDestroy) or pushed back into particlePool and
// deactivated. A particle that has no pool to go back to is only deactivated (and logged).
// particlePool is set by whoever pops the object, before activating it. Main thread only.
#pragma once

#include "core/framework/ObjectPool.h"
#include "engine/core/Component.h"

class ParticleCtrl : public Component {
  public:
    bool isDestroy = false;
    float time = 1.f;
    Ref<ObjectPool> particlePool;

    void OnEnable() override;

  private:
    Routine Lifetime();
};
