// World: owns every GameObject and drives the object lifecycle (activation, Start, destruction).
// Engine-internal: game code uses GameObject, Component, Instantiate and Destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class Component;
class GameObject;

class World {
  public:
    World();
    ~World();

    GameObject* CreateObject(std::string name, class Transform* parent);
    void Register(Component* c);

    // Brings the subtree's components in line with its activation (Awake/OnEnable/OnDisable).
    // Inside a build scope the work waits until the outermost scope closes.
    void Refresh(GameObject* go);
    void SyncComponent(Component* c);

    // While a build scope is open, new objects are not awoken: a template or scene is built whole first.
    struct BuildScope {
        explicit BuildScope(World& w);
        ~BuildScope();
        World& world;
    };

    void RequestDestroy(Object* target, float delay);
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Destroys everything due; returns when the queue has nothing due left.
    void ProcessDestroyQueue();
    // Destroys every object of the loaded scene (not the persistent ones), at once.
    void UnloadScene();
    void DestroyAll();

    void MakePersistent(GameObject* go);
    // Takes a component that left its object; it dies now and is freed at the next compaction.
    void Retire(std::unique_ptr<Component> c);
    Scene& activeScene() { return active_; }
    Scene& persistentScene() { return persistent_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // See GameObject::FindStamp: moves on whenever a component may have become findable, in any world.
    static uint64_t FindStamp() { return findStamp_; }
    static void MoveFindStamp() { ++findStamp_; }
    size_t componentCount() const { return components_.size(); }

  private:
    void UpdateSubtree(GameObject* go, bool parentActive);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Compact();
    template <class F>
    void ForEachLive(const std::vector<Component*>& list, F&& fn);

    struct DestroyRequest {
        std::weak_ptr<LifeToken> token;
        Object* target;
        double due;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; dead ones leave at Compact
    // The components of each frame phase, those whose type overrides its call, in the same order.
    std::vector<Component*> fixedUpdates_, updates_, lateUpdates_;
    static inline uint64_t findStamp_ = 1;
    std::vector<std::unique_ptr<Component>> graveyard_;
    std::vector<Component*> startQueue_;
    std::vector<DestroyRequest> destroyQueue_;
    int buildDepth_ = 0;
    std::vector<std::weak_ptr<LifeToken>> pendingTokens_;
    std::vector<GameObject*> pendingRefresh_;
    bool needsCompact_ = false;
    Scene active_;
    Scene persistent_;
};
