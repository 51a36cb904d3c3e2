/*
 * Maps names to callbacks and runs them when game code sets a parameter. Triggers fire straight
 * from SetTrigger, while bools pass through PlayBool, which compares the stored value with the one
 * last played; OnEnable uses the same path to catch up.
 */
#include "engine/render/Animator.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Animator::Bind(const std::string& name, std::function<void()> onTrigger) {
    Parameter& p = parameters_[name];
    if (!p.isTrigger) p = Parameter{.isTrigger = true};
    p.onTrigger = std::move(onTrigger);
}

void Animator::Bind(const std::string& name, std::function<void(bool)> onChange) {
    Parameter& p = parameters_[name];
    // A bool bound again keeps its value; a trigger turned bool starts false.
    if (p.isTrigger) p = Parameter{};
    p.onChange = std::move(onChange);
}

const Animator::Parameter* Animator::Find(const std::string& name, bool trigger) const {
    auto it = parameters_.find(name);
    if (it != parameters_.end() && it->second.isTrigger == trigger) return &it->second;
    // The set is keyed by name alone, so a name looked up as both kinds still warns once.
    if (reported_.insert(name).second)
        Log::Warning("Animator on " + (gameObject() ? gameObject()->name : std::string("?")) + ": no " +
                     (trigger ? "trigger" : "bool") + " parameter \"" + name + "\"");
    return nullptr;
}

Animator::Parameter* Animator::Find(const std::string& name, bool trigger) {
    return const_cast<Parameter*>(std::as_const(*this).Find(name, trigger));
}

void Animator::SetTrigger(const std::string& name) {
    Parameter* p = Find(name, true);
    if (!p || !isActiveAndEnabled() || !p->onTrigger) return;
    // A copy: the callback may bind this name again.
    auto fn = p->onTrigger;
    fn();
}

void Animator::SetBool(const std::string& name, bool value) {
    Parameter* p = Find(name, false);
    if (!p) return;
    p->value = value;
    if (isActiveAndEnabled()) PlayBool(*p);
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = Find(name, false);
    return p && p->value;
}

// A callback may bind new names during this loop, since inserting into a std::map keeps its
// iterators valid.
void Animator::OnEnable() {
    for (auto& [name, p] : parameters_)
        if (!p.isTrigger) PlayBool(p);
}

void Animator::PlayBool(Parameter& p) {
    // A bool set to true and back to false while disabled plays nothing on enable.
    if (p.value == p.shown) return;
    // Recorded before the callback runs, so a callback setting the same value again stops at the
    // check above instead of recursing.
    p.shown = p.value;
    if (!p.onChange) return;
    auto fn = p.onChange;
    fn(p.value);
}
