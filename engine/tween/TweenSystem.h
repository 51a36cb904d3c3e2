// TweenSystem: owns every running tween and advances them in the frame's tween phase (phase 5), in the order
// they were started. An EngineSystem: created on first use through TweenSystem::Current() and destroyed with
// the engine, after every object, without calling any callback. Game code uses Tween.h; this is the engine
// side.
//
// A killed tween leaves the list at the end of the frame, so a pointer returned by a factory stays valid for
// the rest of the frame in which it was obtained.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

class Object;
class Tween;

class TweenSystem final : public EngineSystem {
  public:
    TweenSystem() = default;
    ~TweenSystem() override;

    // The current engine's tween system.
    static TweenSystem& Current();

    void OnTweens() override;
    void OnFrameEnd() override;

    // Takes a new top-level tween; it updates after every tween added before it.
    Tween* Add(std::unique_ptr<Tween> tween);
    // Hands a top-level tween over to a sequence (null when it is not a top-level tween of this system).
    std::unique_ptr<Tween> Release(Tween* tween);
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    // Top-level tweens and sequences not killed.
    int activeCount() const;

  private:
    std::vector<std::unique_ptr<Tween>> tweens_;  // start order; released slots are null until the frame end
    uint64_t passFrame_ = 0;                      // the frame of the last pass
};
