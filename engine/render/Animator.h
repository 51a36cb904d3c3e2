// Animator: named parameters that drive an object's authored motion. It owns no clips: content binds a
// callback per parameter (usually starting tweens) and game code only sets the parameters.
//
//   anim->Bind("Noti", [t] { DOScale(t, {1, 1, 1}, 0.3f); });          // a trigger
//   anim->Bind("Active", [img](bool on) { img->color.a = on ? 1 : 0.5f; });  // a bool
//   anim->SetTrigger("Noti");  anim->SetBool("Active", true);
//
// - A trigger's callback runs inside SetTrigger while the animator is active and enabled; a trigger set
//   while it is not is dropped (nothing is playing it).
// - A bool starts false. SetBool stores the value; its callback runs inside the call when the value
//   changed and the animator is live. A value changed while it was not live is played on the next
//   OnEnable, so the motion always ends up showing the parameter.
// - SetTrigger, SetBool and GetBool with a name that was never bound (or bound as the other kind) do
//   nothing (GetBool answers false) and log one warning per name and animator.
// - Binding a name again replaces its callback. Callbacks may set parameters themselves.
// Owned by its object like any component. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/Component.h"

class Animator : public Component {
  public:
    void Bind(const std::string& name, std::function<void()> onTrigger);
    void Bind(const std::string& name, std::function<void(bool)> onChange);

    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    void OnEnable() override;

  private:
    struct Parameter {
        bool isTrigger = false;
        bool value = false;  // bools: the parameter
        bool shown = false;  // bools: the value the callback last played
        std::function<void()> onTrigger;
        std::function<void(bool)> onChange;
    };
    // The bound parameter of that kind, or null after logging the name once.
    const Parameter* Find(const std::string& name, bool trigger) const;
    Parameter* Find(const std::string& name, bool trigger);
    // Plays a bool whose value differs from what its callback last played.
    static void PlayBool(Parameter& p);

    std::map<std::string, Parameter, std::less<>> parameters_;
    mutable std::set<std::string, std::less<>> reported_;
};
