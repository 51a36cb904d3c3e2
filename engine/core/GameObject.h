// GameObject: a named node of the scene with a Transform and components. Created with GameObject::Create
// or Instantiate, owned by the engine's world, destroyed with Destroy (deferred to the end of the frame).
//
// Activation is hierarchical: activeInHierarchy is activeSelf of the object and all its parents.
// Deactivating calls OnDisable on every enabled component of the subtree that was active and stops their
// routines; reactivating calls OnEnable again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

class Component;
class Transform;
class Scene;

// True when T inherits Component's empty `Member` (a T that hides it in any other way counts as overriding).
#define PK_INHERITS_EMPTY(T, Member) std::is_same_v<decltype(&T::Member), void (Component::*)()>
template <class T>
concept InheritsFixedUpdate = PK_INHERITS_EMPTY(T, FixedUpdate);
template <class T>
concept InheritsUpdate = PK_INHERITS_EMPTY(T, Update);
template <class T>
concept InheritsLateUpdate = PK_INHERITS_EMPTY(T, LateUpdate);
#undef PK_INHERITS_EMPTY

class GameObject : public Object {
  public:
    // A new active object in the loaded scene, under `parent` when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string name;
    std::string LogName() const override { return name; }
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    bool destroyRequested() const { return destroyRequested_; }

    // Adds a component; a component deriving from Transform replaces the object's transform.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        SetPhases(raw, static_cast<unsigned char>((InheritsFixedUpdate<T> ? 0 : ComponentPhase::FixedUpdate) |
                                                  (InheritsUpdate<T> ? 0 : ComponentPhase::Update) |
                                                  (InheritsLateUpdate<T> ? 0 : ComponentPhase::LateUpdate)));
        if constexpr (std::is_base_of_v<Transform, T>)
            AttachTransform(std::move(c));
        else
            Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !CompDestroyRequested(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !CompDestroyRequested(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& g) {
            found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with this name (or "Parent/Child" path), or null.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Every live component of type T in the loaded scenes, in creation order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The first of FindObjectsOfType, found without building the list.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    // Changes whenever a component may have become findable (added, activated, enabled) or a scene or
    // engine changed: a lookup that found nothing stays valid while it holds.
    static uint64_t FindStamp();

    ~GameObject() override;

  private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    void AttachTransform(std::unique_ptr<Component> c);
    static void SetPhases(Component* c, unsigned char phases);
    static const std::vector<std::unique_ptr<GameObject>>* LiveObjects();
    static bool CompDestroyRequested(const Component* c);
    // Visits this object and its descendants depth first while `fn` returns true.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& fn) const;
    static std::vector<GameObject*> AllObjects();
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    GameObject* ParentObject() const;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    Scene* scene_ = nullptr;  // the scene of a root object
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class F>
bool GameObject::VisitSubtree(bool includeInactive, F&& fn) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!fn(*this)) return false;
    for (int i = 0; i < ChildCount(); ++i)
        if (!ChildAt(i)->VisitSubtree(includeInactive, fn)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject())
        if (T* c = g->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* g : AllObjects()) {
        if (!includeInactive && !g->activeInHierarchy_) continue;
        for (T* t : g->GetComponents<T>())
            if (includeInactive || t->enabled()) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    const auto* all = LiveObjects();
    if (!all) return nullptr;
    for (const auto& o : *all) {
        GameObject* g = o.get();
        if (!g || !g->alive() || (!includeInactive && !g->activeInHierarchy_)) continue;
        for (auto& c : g->components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !CompDestroyRequested(c.get()))
                if (includeInactive || t->enabled()) return t;
    }
    return nullptr;
}

#include "engine/core/Transform.h"
