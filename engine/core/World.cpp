/*
 * Carries objects through their life: built inside a scope, awoken when the outermost scope
 * closes, started from a queue, updated through per-phase lists and destroyed in steps.
 * SyncComponent compares a component's flags with the state of its object and makes the callbacks
 * that are due, so a repeated refresh repeats no callback. Destruction runs callbacks and marks
 * things dead, and Compact frees them once the raw-pointer lists have dropped them. Callbacks can
 * call back into the world, so flags are set before calls, and loops use indexes, snapshots or
 * swapped-out lists.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

World::World() {
    active_.name = "Untitled";
    active_.isLoaded = true;
    persistent_.name = "DontDestroyOnLoad";
    persistent_.isLoaded = true;
    MoveFindStamp();
}

World::~World() {
    DestroyAll();
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    go->scene_ = &active_;
    objects_.push_back(std::move(owned));
    {
        BuildScope scope(*this);  // the transform must exist before anything is awoken
        go->AddComponent<Transform>();
        if (parent) go->transform_->SetParent(parent, false);
        Refresh(go);
    }
    return go;
}

void World::Register(Component* c) {
    components_.push_back(c);
    if (c->phases_ & ComponentPhase::FixedUpdate) fixedUpdates_.push_back(c);
    if (c->phases_ & ComponentPhase::Update) updates_.push_back(c);
    if (c->phases_ & ComponentPhase::LateUpdate) lateUpdates_.push_back(c);
    MoveFindStamp();
}

World::BuildScope::BuildScope(World& w) : world(w) {
    ++world.buildDepth_;
}

World::BuildScope::~BuildScope() {
    if (--world.buildDepth_ > 0) return;
    // Awaken what was built, oldest first. The list is taken out first: a scope opened by an Awake below
    // collects and wakes only what it builds itself.
    std::vector<GameObject*> built = std::exchange(world.pendingRefresh_, {});
    // The two lists run in parallel: the token tells whether the raw pointer at the same index may
    // still be used. An object can be queued more than once; the later refresh finds its flags
    // already set.
    std::vector<std::weak_ptr<LifeToken>> tokens = std::exchange(world.pendingTokens_, {});
    for (size_t i = 0; i < built.size(); ++i) {
        auto token = tokens[i].lock();
        if (token && token->alive) world.Refresh(built[i]);
    }
}

void World::Refresh(GameObject* go) {
    if (!go) return;
    if (buildDepth_ > 0) {
        pendingRefresh_.push_back(go);
        pendingTokens_.push_back(go->token());
        return;
    }
    GameObject* parent = go->ParentObject();
    UpdateSubtree(go, parent ? parent->activeInHierarchy_ : true);
}

// destroyRequested_ counts as inactive, which is how DestroyNow gets OnDisable out of this walk
// even under an active parent.
void World::UpdateSubtree(GameObject* go, bool parentActive) {
    bool was = go->activeInHierarchy_;
    bool now = parentActive && go->activeSelf_ && !go->destroyRequested_;
    go->activeInHierarchy_ = now;
    if (now && !was) MoveFindStamp();
    if (was && !now) Engine::Current().routines().StopObject(go);
    for (size_t i = 0; i < go->components_.size(); ++i) SyncComponent(go->components_[i].get());
    // Children may be re-parented by the callbacks above: walk a snapshot and skip strays.
    std::vector<Transform*> kids = go->transform_->children_;
    for (Transform* t : kids) {
        if (t->parent_ != go->transform_) continue;
        // Passes the field, not the local now, since a callback above may have switched the object
        // in the meantime.
        UpdateSubtree(t->gameObject(), go->activeInHierarchy_);
    }
}

// Each flag is set before its callback, so a nested call made from inside Awake or OnEnable does
// not repeat it. During a build nothing is called; the object is queued through Refresh instead.
void World::SyncComponent(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go || buildDepth_ > 0) {
        if (go && buildDepth_ > 0) Refresh(go);
        return;
    }
    if (go->activeInHierarchy_ && !c->destroyRequested_) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Checked afresh because Awake may have deactivated the object or disabled the component.
        if (go->activeInHierarchy_ && c->enabled_ && !c->enableCalled_ && !c->destroyRequested_) {
            c->enableCalled_ = true;
            c->OnEnable();
            if (!c->started_ && !c->startQueued_) {
                c->startQueued_ = true;
                startQueue_.push_back(c);
            }
        } else if (c->enableCalled_ && !c->enabled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    } else if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void World::RunPendingStarts() {
    // Start may create objects whose Start must also run before they update: loop until none are left.
    while (!startQueue_.empty()) {
        std::vector<Component*> batch;
        batch.swap(startQueue_);
        for (Component* c : batch) {
            if (!c->alive()) continue;
            c->startQueued_ = false;
            // A component disabled before its turn loses its place; startQueued_ is already
            // cleared, so its next OnEnable queues it again.
            if (c->started_ || !c->enableCalled_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

// The size is taken once and items are read by index, because a callback that registers a
// component may reallocate the list.
template <class F>
void World::ForEachLive(const std::vector<Component*>& list, F&& fn) {
    // Components added during the pass wait for their Start; destroyed ones are still in memory until the
    // end of the frame, and are skipped by the enable check.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enableCalled_) fn(c);
    }
}

void World::RunFixedUpdate() {
    ForEachLive(fixedUpdates_, [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
    ForEachLive(updates_, [](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
    ForEachLive(lateUpdates_, [](Component* c) { c->LateUpdate(); });
}

// Keeps one entry per live target, with the earliest due time: at time 10 a delay of 5 gives 15, a
// second request with delay 2 lowers it to 12, and one with delay 8 changes nothing. A negative
// delay counts as 0.
void World::RequestDestroy(Object* target, float delay) {
    if (!target->alive()) return;
    double due = Engine::Current().clock().time + std::max(0.f, delay);
    for (auto& r : destroyQueue_)
        if (r.target == target && !r.token.expired()) {
            r.due = std::min(r.due, due);
            return;
        }
    destroyQueue_.push_back({target->token(), target, due});
}

void World::ProcessDestroyQueue() {
    double now = Engine::Current().clock().time;
    // Destruction callbacks may ask for more; a bounded number of passes keeps a runaway loop finite.
    for (int pass = 0; pass < 64; ++pass) {
        std::vector<DestroyRequest> due;
        std::vector<DestroyRequest> later;
        for (auto& r : destroyQueue_) {
            auto t = r.token.lock();
            if (!t || !t->alive) continue;
            (r.due <= now + 1e-9 ? due : later).push_back(r);
        }
        // The queue is replaced before any callback runs, so requests made by callbacks land in it
        // and are seen by the next pass. What is still there after 64 passes waits for the next
        // call.
        destroyQueue_ = std::move(later);
        if (due.empty()) break;
        for (auto& r : due) {
            auto t = r.token.lock();
            // An earlier entry of this batch may have destroyed this one, as when a parent and its
            // child fall due together.
            if (!t || !t->alive) continue;
            if (auto* go = dynamic_cast<GameObject*>(r.target))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(r.target))
                DestroyComponentNow(c);
        }
    }
    if (needsCompact_) Compact();
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go || c == go->transform_) {
        if (go) Log::Warning("A Transform cannot be destroyed on its own: " + go->name);
        return;
    }
    // Set before the callbacks so that SyncComponent cannot enable the component again while it is
    // going.
    c->destroyRequested_ = true;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    Engine::Current().routines().StopOwner(c);
    if (c->awoken_) c->OnDestroy();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        Retire(std::move(*it));  // freed at Compact, after the update list forgets it
        list.erase(it);
    }
}

void World::DestroyNow(GameObject* go) {
    // Gather the subtree first: callbacks below may re-parent or create objects.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
    }
    // The whole subtree is marked before any callback, so UpdateSubtree cannot switch a part of it
    // back on.
    for (GameObject* g : subtree) g->destroyRequested_ = true;
    GameObject* parent = go->ParentObject();
    UpdateSubtree(go, parent ? parent->activeInHierarchy_ : true);  // OnDisable, routines stopped
    for (GameObject* g : subtree) {
        // UpdateSubtree stops routines only on objects that go from active to inactive; this also
        // reaches those that were inactive already.
        Engine::Current().routines().StopObject(g);
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->destroyRequested_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    }
    if (Transform* p = go->transform_->parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), go->transform_), sib.end());
        go->transform_->parent_ = nullptr;
    }
    // Marked dead only after the OnDestroy calls, so handlers can still reach the other objects of
    // the subtree as live ones.
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) c->MarkDead();
        g->MarkDead();
    }
    needsCompact_ = true;
}

// Dead components must leave the raw lists before their memory goes, because the alive() test
// reads the component itself.
void World::Compact() {
    needsCompact_ = false;
    const auto gone = [](Component* c) { return !c->alive(); };
    std::erase_if(components_, gone);
    std::erase_if(fixedUpdates_, gone);
    std::erase_if(updates_, gone);
    std::erase_if(lateUpdates_, gone);
    std::erase_if(startQueue_, [](Component* c) { return !c->alive(); });
    // Free dead objects: components first (they may look at their object in destructors), then the objects.
    std::vector<std::unique_ptr<GameObject>> dead;
    for (auto& o : objects_)
        if (!o->alive()) dead.push_back(std::move(o));
    std::erase(objects_, nullptr);
    for (auto& d : dead) d->components_.clear();
    dead.clear();
    graveyard_.clear();
}

void World::Retire(std::unique_ptr<Component> c) {
    c->MarkDead();
    graveyard_.push_back(std::move(c));
    needsCompact_ = true;
}

// Only the root is marked. UnloadScene tests roots alone, so the children live on with it whatever
// their own scene_ says.
void World::MakePersistent(GameObject* go) {
    if (go->ParentObject()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + go->name);
        return;
    }
    go->scene_ = &persistent_;
    go->persistent_ = true;
}

void World::UnloadScene() {
    MoveFindStamp();
    // Nothing is freed until the loop is over, so indexes stay valid; objects made by OnDestroy
    // are appended and reached too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* g = objects_[i].get();
        if (g->alive() && !g->ParentObject() && g->scene_ != &persistent_) DestroyNow(g);
    }
    Compact();
}

void World::DestroyAll() {
    // Index loop: objects made by OnDestroy handlers at shutdown go too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* g = objects_[i].get();
        if (g->alive() && !g->ParentObject()) DestroyNow(g);
    }
    Compact();
}
