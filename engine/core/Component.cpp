/*
 * Forwards a component's requests to the current Engine: enabling and destruction go to its World,
 * routines and delayed calls to its RoutineScheduler, with the component passed along as their
 * owner. Checks that need only the component's own state are made here first. Calls that reach the
 * scheduler or the world need a running Engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // The return type is a reference, so a component without an object needs a string that
    // outlives the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}
const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_ && gameObject_->tag == t;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only enabling can make a component findable, so disabling leaves the stamp alone and cached
    // failed lookups stay valid.
    if (enabled) World::MoveFindStamp();
    Engine::Current().world().SyncComponent(this);
}

bool Component::CanStartRoutine(const std::string& name) const {
    // The component's own enabled flag is not tested: a disabled component on an active object may
    // still start routines.
    if (gameObject_ && gameObject_->activeInHierarchy() && !destroyRequested_) return true;
    Log::Warning("Routine \"" + name + "\" not started: " + (gameObject_ ? gameObject_->name : "?") +
                 " is inactive");
    return false;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!CanStartRoutine("")) return {};
    return Engine::Current().routines().Start(this, "", std::move(routine));
}

namespace {
// An empty function would abort the game when called; it is refused where it comes in.
bool Refused(bool empty, const std::string& what, const std::string& name, const Component& owner) {
    if (empty) Log::Error(what + " \"" + name + "\" of " + owner.name() + " has no function; nothing runs");
    return empty;
}
}  // namespace

RoutineHandle Component::StartRoutine(const std::string& name, const std::function<Routine()>& factory) {
    // The factory runs only after both checks pass, so a refused start creates no routine and
    // returns a default handle.
    if (Refused(!factory, "Routine", name, *this) || !CanStartRoutine(name)) return {};
    return Engine::Current().routines().Start(this, name, factory());
}

void Component::StopRoutine(const std::string& name) {
    Engine::Current().routines().StopNamed(this, name);
}
void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().routines().Stop(handle);
}
void Component::StopAllRoutines() {
    Engine::Current().routines().StopOwner(this);
}
bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return Engine::Current().routines().IsRunning(handle);
}
bool Component::IsRoutineRunning(const std::string& name) const {
    return Engine::Current().routines().IsRunning(this, name);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // Unlike StartRoutine, there is no activity check: a delayed call is accepted while the object
    // is inactive.
    if (Refused(!fn, "Invoke", name, *this)) return;
    Engine::Current().routines().Invoke(this, name, delay, -1.0, std::move(fn));
}
void Component::InvokeRepeating(const std::string& name, float delay, float period,
                                std::function<void()> fn) {
    if (Refused(!fn, "Invoke", name, *this)) return;
    Engine::Current().routines().Invoke(this, name, delay, period, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) {
    // The name goes by pointer because the overload without a name passes null in its place.
    Engine::Current().routines().CancelInvoke(this, &name);
}
void Component::CancelInvoke() {
    Engine::Current().routines().CancelInvoke(this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
    return Engine::Current().routines().IsInvoking(this, name);
}

void Destroy(Object* target, float delay) {
    // Null is ignored before the engine is looked up, so Destroy(nullptr) works even when no
    // Engine is running.
    if (!target) return;
    Engine::Current().world().RequestDestroy(target, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().world().MakePersistent(object);
}
