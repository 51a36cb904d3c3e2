/*
 * Maps layer names to draw orders in one process-wide registry, which is built on first use and
 * replaced whole by a reset.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace {
struct Registry {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> orders{{"Default", 0}};
    std::set<std::string, std::less<>> reported;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

void SortingLayers::Add(const std::string& name, int order) {
    R().orders[name] = order;
}

bool SortingLayers::Exists(std::string_view name) {
    return R().orders.find(name) != R().orders.end();
}

int SortingLayers::Order(std::string_view name) {
    auto& r = R();
    if (auto it = r.orders.find(name); it != r.orders.end()) return it->second;
    // insert reports true only for a new name, which limits the warning to once per name until
    // Reset.
    if (r.reported.insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawn as Default");
    // Looked up rather than taken as 0, because Add can move "Default" too.
    return r.orders.find("Default")->second;
}

std::vector<std::string> SortingLayers::Names() {
    std::vector<std::pair<int, std::string>> all;
    for (auto& [n, o] : R().orders) all.emplace_back(o, n);
    // The map yields names alphabetically and the sort is stable, so layers of equal order stay
    // alphabetical.
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& [o, n] : all) out.push_back(n);
    return out;
}

void SortingLayers::Reset() {
    R() = Registry{};
}
