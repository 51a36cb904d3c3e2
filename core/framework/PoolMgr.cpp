/*
 * Each pool is an ObjectPool on a holder object of its own, with its copies under that holder, so
 * destroying the holder takes the copies along. poolDic_ maps names to these pools by Ref, and
 * CreatePool consults it before building anything.
 */
#include "core/framework/PoolMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void PoolMgr::Awake() {
    poolsParent = transform();
}

Transform* PoolMgr::OwnParent() const {
    // Falls back to the own transform when poolsParent is not set, as before Awake has run.
    return poolsParent ? poolsParent.get() : transform();
}

ObjectPool* PoolMgr::CreatePool(const std::string& poolName, const Template& pref, int initNum) {
    return CreatePool(poolName, pref, initNum, OwnParent());
}

ObjectPool* PoolMgr::CreatePool(const std::string& poolName, const Template& pref, int initNum,
                                Transform* parent) {
    auto it = poolDic_.find(poolName);
    // Destruction is deferred, so a pool can still be reachable through its Ref while its object
    // is already on the way out; such a pool is replaced, not returned.
    if (it != poolDic_.end() && it->second && !it->second->gameObject()->destroyRequested())
        return it->second.get();
    GameObject* holder = GameObject::Create(poolName);
    holder->transform()->SetParent(parent ? parent : OwnParent(), true);
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->Init(pref, initNum, holder->transform());
    poolDic_[poolName] = pool;
    return pool;
}

void PoolMgr::DestroyPool(const std::string& poolName) {
    poolDic_.erase(poolName);
    // Every match, so that a pool re-made under the same name this frame goes too.
    for (Transform* child : OwnParent()->children())
        if (child->gameObject()->name == poolName) Destroy(child->gameObject());
}
