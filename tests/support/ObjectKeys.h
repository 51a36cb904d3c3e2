// ObjectKey: identifies an Object over time. The allocator hands a destroyed object's address to the next
// one, so tests that remember objects across frames key them by life token instead: a held key keeps its
// token's control block, so no later object can share it.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/core/Object.h"

using ObjectKey = std::weak_ptr<LifeToken>;

inline ObjectKey KeyOf(const Object& o) {
    return o.token();
}

using ObjectSet = std::set<ObjectKey, std::owner_less<ObjectKey>>;
template <class V>
using ObjectMap = std::map<ObjectKey, V, std::owner_less<ObjectKey>>;
