// RoutineScheduler: keeps the running routines and delayed calls of every component and resumes them at
// their points of the frame. Engine-internal: components use StartRoutine / Invoke.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Component;
class GameObject;

class RoutineScheduler {
  public:
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, std::string name, Routine routine);
    void Stop(RoutineHandle handle);
    void StopNamed(const Component* owner, const std::string& name);
    void StopOwner(const Component* owner);
    void StopObject(const GameObject* go);
    bool IsRunning(RoutineHandle handle) const;
    bool IsRunning(const Component* owner, const std::string& name) const;
    void StopEverything();

    // Resumes every routine whose wait is over at this point of the frame.
    void ResumeAfterUpdate();
    void ResumeAfterFixedStep();
    void ResumeEndOfFrame();

    void Invoke(Component* owner, const std::string& name, double delay, double period,
                std::function<void()> fn);
    void CancelInvoke(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    void RunInvokes();

    size_t runningCount() const;

  private:
    struct Entry {
        uint64_t id;
        const Component* owner;
        std::weak_ptr<LifeToken> ownerToken;
        std::string name;
        Routine::Handle root;
        bool running = false;
        bool stopped = false;
    };
    struct InvokeEntry {
        const Component* owner;
        std::weak_ptr<LifeToken> ownerToken;
        std::string name;
        double due;
        double period;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    // Runs the entry until it waits again (or ends); false when it is finished.
    bool Drive(Entry& e);
    bool Ready(const WaitSpec& w, int phase) const;
    void Resume(int phase);
    void Kill(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};
