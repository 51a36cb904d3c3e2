/*
 * Two lists carry the pool: pool_ is the stack of free copies, made_ the record of copies created
 * here, free or out. Create enters a copy in made_ only, so it becomes free only through Push;
 * Init pairs the two calls to prewarm, while Pop hands a fresh copy straight out. Recall finds the
 * copies in use as those in made_ that are not in pool_.
 */
#include "core/framework/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ObjectPool::Init(const Template& tpl, int count, Transform* where) {
    pref = tpl;
    initNum = count;
    parent = where;
    pool_.clear();
    for (int i = 0; i < count; ++i) Push(Create(pref));
}

GameObject* ObjectPool::Create(const Template& tpl) {
    ++allPoolCnt;
    GameObject* copy = Instantiate(tpl);
    // An inactive template still wakes once, so its components are set up before first use.
    if (!copy->activeSelf()) copy->SetActive(true);
    copy->SetActive(false);
    copy->transform()->SetParent(parent.get(), true);
    // Drops the entries of destroyed copies, so the record does not keep growing as copies die and
    // are replaced.
    std::erase_if(made_, [](const Ref<GameObject>& r) { return !r; });
    made_.push_back(copy);
    return copy;
}

GameObject* ObjectPool::TakeTop() {
    // With a stack of A, dead, dead, the loop discards both dead entries and returns A, leaving
    // the stack empty.
    while (!pool_.empty()) {
        GameObject* top = pool_.back().get();
        pool_.pop_back();
        if (top) return top;
    }
    return nullptr;
}

GameObject* ObjectPool::Pop() {
    if (GameObject* top = TakeTop()) return top;
    return Create(pref);
}

GameObject* ObjectPool::LimitedPop() {
    return TakeTop();
}

void ObjectPool::Push(GameObject* obj) {
    if (!obj) {
        Log::Warning("ObjectPool " + name() + ": push of a null object ignored");
        return;
    }
    // A second entry for the same object would let two callers pop it at once.
    if (std::any_of(pool_.begin(), pool_.end(), [obj](const Ref<GameObject>& r) { return r.get() == obj; }))
        return;
    pool_.push_back(obj);
}

int ObjectPool::Recall() {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& copy : made_) {
        GameObject* go = copy.get();
        if (!go || go->destroyRequested()) continue;
        if (std::none_of(pool_.begin(), pool_.end(),
                         [go](const Ref<GameObject>& r) { return r.get() == go; }))
            out.push_back(go);
    }
    // Collected first and changed here, because deactivation runs component callbacks that may
    // push to or pop from this pool and so alter the lists being walked.
    for (GameObject* go : out) {
        go->SetActive(false);
        // Checked again, since those callbacks may have requested the copy's destruction.
        if (parent && !go->destroyRequested()) go->transform()->SetParent(parent.get(), true);
        Push(go);
    }
    return static_cast<int>(out.size());
}

int ObjectPool::RemainPoolCnt() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(),
                                          [](const Ref<GameObject>& r) { return r.get() != nullptr; }));
}
