#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Current() {
    return Engine::Current().System<TweenSystem>();
}

void TweenSystem::OnTweens() {
    passFrame_ = Engine::Current().clock().frameCount;
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    // Tweens started by callbacks during this pass wait for the next frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (!t) continue;
        float dt = t->unscaled_ ? unscaled : scaled;
        if (std::exchange(t->fresh_, false)) dt = 0.f;
        t->Advance(dt);
    }
}

void TweenSystem::OnFrameEnd() {
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
}

Tween* TweenSystem::Add(std::unique_ptr<Tween> tween) {
    // Made before this frame's pass (also by a system updated ahead of it in the tween phase): it shows its
    // start in that pass.
    Engine& e = Engine::Current();
    bool passDone = passFrame_ == e.clock().frameCount;
    tween->fresh_ =
        e.inFrame() && (e.phase() < FramePhase::Tweens || (e.phase() == FramePhase::Tweens && !passDone));
    tweens_.push_back(std::move(tween));
    return tweens_.back().get();
}

std::unique_ptr<Tween> TweenSystem::Release(Tween* tween) {
    for (auto& t : tweens_)
        if (t.get() == tween) return std::move(t);
    return nullptr;
}

int TweenSystem::Kill(const Object* target, bool complete) {
    int killed = 0;
    // Completing may start new tweens: walk by index over the tweens that were there.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_ || !t->hasTarget_ || t->targetKey_ != target) continue;
        if (t->TargetDead()) {  // an earlier object at the same address
            t->Silence();
            continue;
        }
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const std::unique_ptr<Tween>& t) { return t && !t->killed_; }));
}
