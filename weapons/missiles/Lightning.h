// Lightning: the pooled bolt of a chain-lightning hit, a line through the chain's objects. On activation it
// shows white and fades to clear over 0.4 s of scaled time, then goes back to `objectPool` (Init).
// SetLightning(objects): one point per object, in order; a single object gives a zero-length line of two
// points at it; an empty list draws nothing. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class LineRenderer;
class ObjectPool;

class Lightning : public Component {
  public:
    static constexpr float kFadeTime = 0.4f;

    Ref<LineRenderer> lineRenderer;
    Ref<ObjectPool> objectPool;

    void SetLightning(const std::vector<Ref<GameObject>>& objects);
    void Init();

    void Awake() override;
    void OnEnable() override;

  private:
    Routine Fade();
};
