#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : world_(std::make_unique<World>()),
      routines_(std::make_unique<RoutineScheduler>()),
      previous_(g_current) {
    g_current = this;
}

Engine::~Engine() {
    // Objects go first (their OnDisable may still talk to systems), then routines, then the systems.
    world_->DestroyAll();
    routines_->StopEverything();
    world_.reset();
    routines_.reset();
    while (!systems_.empty()) systems_.pop_back();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) Log::Fatal("No engine is running: objects, scenes and time need an Engine first");
    return *g_current;
}
Engine* Engine::TryCurrent() {
    return g_current;
}

void Engine::Advance(float seconds, float dt) {
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::Step(float dt) {
    Clock& c = clock_;
    ++c.frameCount;
    float raw = std::max(0.f, dt);
    c.unscaledDeltaTime = std::min(raw, c.maximumDeltaTime);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.unscaledTime += c.unscaledDeltaTime;
    c.realtime += raw;
    c.fixedAccumulator += c.deltaTime;

    // 1. Input.
    phase_ = FramePhase::Input;
    // By index: a hook may create a system.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnInput();

    // 2. Physics steps on accumulated scaled time; the scheduled time advances with each step.
    phase_ = FramePhase::Physics;
    double frameEnd = c.time + c.deltaTime;
    if (c.timeScale > 0.f) {
        while (c.fixedAccumulator + 1e-7 >= c.fixedDeltaTime) {
            c.fixedAccumulator -= c.fixedDeltaTime;
            c.inFixedStep = true;
            c.time = std::min(c.time + c.fixedDeltaTime, frameEnd);
            world_->RunPendingStarts();
            world_->RunFixedUpdate();
            // By index: a hook may create a system.
            for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnPhysicsStep(c.fixedDeltaTime);
            ++c.physicsSteps;
            c.inFixedStep = false;
            routines_->ResumeAfterFixedStep();
        }
    }
    c.time = frameEnd;

    // 3. Update.
    phase_ = FramePhase::Update;
    world_->RunPendingStarts();
    world_->RunUpdate();

    // 4. Routines and delayed calls.
    phase_ = FramePhase::Routines;
    routines_->ResumeAfterUpdate();
    routines_->RunInvokes();

    // 5. Tweens and UI animation.
    phase_ = FramePhase::Tweens;
    // By index: a hook may create a system.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnTweens();

    // 6. LateUpdate.
    phase_ = FramePhase::LateUpdate;
    world_->RunLateUpdate();

    // 7. Rendering.
    phase_ = FramePhase::Render;
    // By index: a hook may create a system.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnRender();

    // 8. End-of-frame routines.
    phase_ = FramePhase::EndOfFrame;
    routines_->ResumeEndOfFrame();

    // 9. Deferred destruction, then scene loads.
    phase_ = FramePhase::Destroy;
    world_->ProcessDestroyQueue();
    AdvanceLoads();
    // By index: a hook may create a system.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->OnFrameEnd();
    phase_ = FramePhase::Idle;
}

void Engine::FlushLoads() {
    if (inFrame()) return;
    // A scene that loads another while it is built queues it behind: bounded, so two scenes that load
    // each other cannot hang the caller.
    for (int n = 0; n < 64; ++n) {
        auto it = std::find_if(pendingLoads_.begin(), pendingLoads_.end(), [](auto& l) { return !l.op; });
        if (it == pendingLoads_.end()) return;
        std::string name = it->name;
        pendingLoads_.erase(it);
        PerformLoad(name);
    }
    Log::Error("Scene loads keep requesting more loads; the rest wait for the next frame");
}

void Engine::AdvanceLoads() {
    // Asynchronous loads take a few frames to reach 0.9, then wait for activation.
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    std::vector<PendingLoad> keep;
    bool loaded = false;
    for (auto& l : loads) {
        if (loaded) {
            keep.push_back(l);
            continue;
        }
        if (!l.op) {
            PerformLoad(l.name);
            loaded = true;
            continue;
        }
        if (l.op->progress < 0.9f) {
            l.op->progress = std::min(0.9f, l.op->progress + 0.3f);
            keep.push_back(l);
            continue;
        }
        if (!l.op->allowSceneActivation) {
            keep.push_back(l);
            continue;
        }
        PerformLoad(l.name);
        loaded = true;
        l.op->progress = 1.f;
        l.op->isDone = true;
        l.op->completed.Raise(*l.op);
    }
    // Loads requested during this one's callbacks queue behind the survivors.
    for (auto& l : pendingLoads_) keep.push_back(l);
    pendingLoads_ = std::move(keep);
}
