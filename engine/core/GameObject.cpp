/*
 * Connects an object to its components, its place in the hierarchy and the World that owns it.
 * AddComponent sets the phase mask and then calls Attach or AttachTransform, which link the
 * component to the object before the world registers and syncs it. The searches walk the world's
 * object list and find nothing when no Engine exists.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().world().CreateObject(std::move(name), parent);
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Current().world().Refresh(this);
}

Scene* GameObject::scene() const {
    // Only a root's scene_ counts, so a child finds its scene by climbing to the topmost parent.
    const GameObject* g = this;
    while (g->ParentObject()) g = g->ParentObject();
    return g->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer and the list entry must exist before SyncComponent, since Awake may run
    // inside it and ask for the object or its components.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    World& w = Engine::Current().world();
    w.Register(raw);
    w.SyncComponent(raw);
}

void GameObject::AttachTransform(std::unique_ptr<Component> c) {
    auto* fresh = static_cast<Transform*>(c.get());
    fresh->gameObject_ = this;
    if (Transform* old = transform_) {
        fresh->parent_ = old->parent_;
        fresh->children_ = old->children_;
        fresh->localPosition_ = old->localPosition_;
        fresh->localRotation_ = old->localRotation_;
        fresh->localScale_ = old->localScale_;
        // The pointer is overwritten in place, so the object keeps its position among its
        // siblings.
        if (fresh->parent_)
            for (auto& ch : fresh->parent_->children_)
                if (ch == old) ch = fresh;
        for (Transform* ch : fresh->children_) ch->parent_ = fresh;
        old->parent_ = nullptr;
        old->children_.clear();
        // The old transform stays first in the list until the end of frame; swap so the new one leads.
        for (auto& slot : components_)
            if (slot.get() == old) {
                // The old transform is moved out before its slot is reused; assigning straight
                // over it would delete it at once. Retire takes ownership last, after the new
                // transform is registered and synced.
                std::unique_ptr<Component> keep = std::move(slot);
                slot = std::move(c);
                transform_ = fresh;
                Engine::Current().world().Register(fresh);
                Engine::Current().world().SyncComponent(fresh);
                Engine::Current().world().Retire(std::move(keep));
                return;
            }
    }
    transform_ = fresh;
    components_.insert(components_.begin(), std::move(c));
    Engine::Current().world().Register(fresh);
    Engine::Current().world().SyncComponent(fresh);
}

// The mask holds only the phases a type overrides: a component that defines just Update gets
// ComponentPhase::Update alone.
void GameObject::SetPhases(Component* c, unsigned char phases) {
    c->phases_ = phases;
}

const std::vector<std::unique_ptr<GameObject>>* GameObject::LiveObjects() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->world().objects() : nullptr;
}

uint64_t GameObject::FindStamp() {
    return World::FindStamp();
}

// Lets the header's templates read the flag where Component is only forward declared.
bool GameObject::CompDestroyRequested(const Component* c) {
    return c->destroyRequested_;
}

int GameObject::ChildCount() const {
    return transform_->childCount();
}
GameObject* GameObject::ChildAt(int index) const {
    return transform_->GetChild(index)->gameObject();
}
GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::AllObjects() {
    std::vector<GameObject*> out;
    Engine* e = Engine::TryCurrent();
    if (!e) return out;
    // Collects plain pointers, so the result owns nothing and does not follow later changes to the
    // world's list.
    for (auto& o : e->world().objects())
        if (o && o->alive()) out.push_back(o.get());
    return out;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    // For "Ship/Engine/Flame" the slash is at 4: first is "Ship", and "Engine/Flame" is looked up
    // below it. Without a slash, first is the whole name.
    std::string_view first = nameOrPath.substr(0, slash);
    for (GameObject* g : AllObjects()) {
        if (!g->activeInHierarchy_ || g->name != first) continue;
        if (slash == std::string_view::npos) return g;
        // A leading slash leaves an empty first name, and such a path matches nothing.
        if (slash == 0) continue;
        Transform* t = g->transform_->Find(nameOrPath.substr(slash + 1));
        // If the rest of the path is missing or inactive here, the search goes on to the next
        // object named first.
        if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    for (GameObject* g : AllObjects())
        if (g->activeInHierarchy_ && g->tag == t) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    for (GameObject* g : AllObjects())
        if (g->activeInHierarchy_ && g->tag == t) out.push_back(g);
    return out;
}
