// Engine: the frame loop. One Engine exists at a time (the window app, the headless demo, each test);
// the static facades (Time, SceneManager, GameObject::Find, ...) talk to it.
//
// One frame, in order (Step):
//   1. input is sampled (systems' OnInput)
//   2. physics: zero or more fixed steps of 0.02 s of accumulated scaled time (none at time scale 0); each
//      runs pending Starts, FixedUpdate, the physics step with its buffered contact callbacks, then the
//      routines waiting for the physics step
//   3. pending Starts, then Update
//   4. routines: next-frame waits, elapsed scaled and real-time waits, WaitUntil/WaitWhile; delayed calls
//   5. tweens and UI animation (systems' OnTweens)
//   6. LateUpdate
//   7. rendering (systems' OnRender; headless renders only when a screenshot is due)
//   8. routines waiting for the end of the frame (these run at time scale 0 too)
//   9. deferred destruction, then a requested scene load
// Objects created during a phase join the loop at the next Start point.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

enum class FramePhase {
    Idle = 0,
    Input,
    Physics,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Render,
    EndOfFrame,
    Destroy
};

// A back end hooked into the frame (physics, render, input, tweens, audio). Systems are owned by the
// engine and destroyed after every object.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    virtual void OnPhysicsStep(float /*dt*/) {}
    virtual void OnTweens() {}
    virtual void OnRender() {}
    // After the frame's destruction and scene load.
    virtual void OnFrameEnd() {}
};

struct Clock {
    double time = 0, unscaledTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    uint64_t physicsSteps = 0;
    bool inFixedStep = false;
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one whole frame of `dt` seconds of real time.
    void Step(float dt);
    // Steps `seconds` in frames of `dt`.
    void Advance(float seconds, float dt = 1.f / 60.f);

    FramePhase phase() const { return phase_; }
    bool inFrame() const { return phase_ != FramePhase::Idle; }
    Clock& clock() { return clock_; }
    World& world() { return *world_; }
    RoutineScheduler& routines() { return *routines_; }

    // The system of type T, created on first use.
    template <class T>
    T& System() {
        for (auto& s : systems_)
            if (s.type == typeid(T)) return static_cast<T&>(*s.system);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        systems_.push_back({typeid(T), std::move(sys)});
        return ref;
    }
    template <class T>
    T* FindSystem() {
        for (auto& s : systems_)
            if (s.type == typeid(T)) return static_cast<T*>(s.system.get());
        return nullptr;
    }

    // Scene load requested by SceneManager; performed at the end of the frame.
    struct PendingLoad {
        std::string name;
        std::shared_ptr<class AsyncOperation> op;
    };
    std::vector<PendingLoad>& pendingLoads() { return pendingLoads_; }
    void PerformLoad(const std::string& name);
    // See SceneManager::FlushLoads.
    void FlushLoads();

  private:
    void AdvanceLoads();
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    Clock clock_;
    FramePhase phase_ = FramePhase::Idle;
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<SystemSlot> systems_;
    std::vector<PendingLoad> pendingLoads_;
    Engine* previous_ = nullptr;
};
