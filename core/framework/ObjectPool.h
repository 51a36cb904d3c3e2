// ObjectPool: the free copies of one template, on its own pool object (made by PoolMgr::CreatePool).
//
// - Init prewarms the pool with initNum copies. Each copy is instantiated active, deactivated (so its
//   Awake/OnEnable/OnDisable run as on a phone) and parented under `parent` with its world pose kept.
// - Pop() hands out the most recently pushed free copy, or a fresh one when none is free: it never returns
//   null. LimitedPop() never grows the pool and returns null when none is free. Popped objects come back as
//   they were pushed: the caller places and activates them.
// - Push(obj) takes an object back unless it is already free here; it neither deactivates nor re-parents it
//   (that is the caller's). A copy destroyed by someone else is never handed out again.
// - allPoolCnt counts copies ever made; UsingPoolCnt() = allPoolCnt - RemainPoolCnt(), the copies out.
// - Recall() takes back every live copy that is out: deactivated, put back under `parent` (world pose
//   kept) and free again; how many it took. For a pool about to be destroyed while copies are in flight.
//
// Owned by its pool object; copies live under it and go with it. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class ObjectPool : public Component {
  public:
    Template pref;
    int initNum = 0;
    Ref<Transform> parent;
    int allPoolCnt = 0;

    void Init(const Template& pref, int initNum, Transform* parent);
    GameObject* Create(const Template& pref);
    GameObject* Pop();
    GameObject* LimitedPop();
    void Push(GameObject* obj);

    int Recall();

    int RemainPoolCnt() const;
    int UsingPoolCnt() const { return allPoolCnt - RemainPoolCnt(); }

  private:
    // Top of the stack first out; entries whose copy was destroyed elsewhere are skipped.
    GameObject* TakeTop();
    std::vector<Ref<GameObject>> pool_;
    std::vector<Ref<GameObject>> made_;
};
