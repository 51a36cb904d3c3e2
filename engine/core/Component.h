// Component: a behaviour attached to a GameObject. Owned by its object; never delete one yourself, use
// Destroy(component).
//
// Lifecycle, in this order:
//   Awake      once, when the object is first active in the hierarchy (inside Instantiate or AddComponent
//              for an active object; a template's components are all built before any Awake runs)
//   OnEnable   every time the component becomes active and enabled
//   Start      once, before the component's first FixedUpdate or Update (at the start of the next physics
//              or update phase after its first OnEnable)
//   FixedUpdate per physics step, Update and LateUpdate every frame, while active and enabled
//   OnDisable  every time it stops being active and enabled, and before destruction
//   OnDestroy  once, at the deferred destruction point, if Awake ran
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class GameObject;
class Transform;
class Collider2D;

// Base classes the engine's own walks look for in every frame, marked by their constructors so that a walk
// tests a bit instead of a dynamic_cast.
namespace ComponentKind {
constexpr unsigned Graphic = 1u << 0;
constexpr unsigned CanvasGroup = 1u << 1;
constexpr unsigned LayoutGroup = 1u << 2;
constexpr unsigned ContentSizeFitter = 1u << 3;
}  // namespace ComponentKind

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    std::string LogName() const override { return name(); }
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Behaviour switch; the object's own activation is separate (GameObject::SetActive).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enableCalled_; }
    bool destroyRequested() const { return destroyRequested_; }
    bool HasKind(unsigned kind) const { return (kinds_ & kind) != 0; }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics contacts, dispatched after each physics step to every component of both objects.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Routines (see Routine.h). A named routine is started from a factory so that it can be stopped by
    // name; several may run under one name, and StopRoutine(name) stops them all.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(const std::string& name, const std::function<Routine()>& factory);
    void StopRoutine(const std::string& name);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;
    bool IsRoutineRunning(const std::string& name) const;

    // Delayed calls in scaled time, keyed by name. Unlike routines they keep going while the object is
    // inactive; they end when the component is destroyed or cancelled.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Subscribes for the lifetime of this component (the handler is never called once it is destroyed).
    template <class... Args, class F>
    Connection Listen(Event<Args...>& event, F&& fn) {
        return event.Add(std::function<void(Args...)>(std::forward<F>(fn)), this);
    }

  protected:
    void AddKind(unsigned kind) { kinds_ |= kind; }

  private:
    friend class GameObject;
    friend class World;
    bool CanStartRoutine(const std::string& name) const;
    GameObject* gameObject_ = nullptr;
    unsigned kinds_ = 0;
    unsigned char phases_ = ComponentPhase::All;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
};

// Free functions of the object model.
class Object;
// Destroys at the end of the frame (or once `delay` seconds of scaled time have passed). Safe to call twice.
void Destroy(Object* target, float delay = 0.f);
void DontDestroyOnLoad(GameObject* object);

#include "engine/core/GameObject.h"

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
