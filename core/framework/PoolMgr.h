// PoolMgr: the scene's registry of named object pools (one per scene, found through Singleton<PoolMgr>).
//
// - CreatePool(name, template, count[, parent]) makes an empty object called `name` under the PoolMgr's own
//   transform (or under `parent`), puts an ObjectPool prewarmed with `count` copies on it, registers it and
//   returns it. A name that is already registered to a live pool returns that pool unchanged: the first
//   creator's template and count win, so users that share a pool by name may simply call CreatePool.
// - DestroyPool(name) forgets the name and destroys the objects called `name` directly under the PoolMgr's
//   transform, copies included (deferred to the end of the frame, like every Destroy). A pool made under
//   another parent is only forgotten.
// - PoolDic() is the registry. Keep a pool across frames as Ref<ObjectPool> (it reads null once the pool is
//   destroyed) or look it up again; the raw pointer CreatePool returns is good for the current frame.
//
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "core/framework/ObjectPool.h"
#include "core/framework/Singleton.h"

class PoolMgr : public Singleton<PoolMgr> {
  public:
    Ref<Transform> poolsParent;

    void Awake() override;

    ObjectPool* CreatePool(const std::string& poolName, const Template& pref, int initNum);
    ObjectPool* CreatePool(const std::string& poolName, const Template& pref, int initNum, Transform* parent);
    void DestroyPool(const std::string& poolName);

    const std::map<std::string, Ref<ObjectPool>>& PoolDic() const { return poolDic_; }

  private:
    Transform* OwnParent() const;
    std::map<std::string, Ref<ObjectPool>> poolDic_;
};
