#include "engine/physics/ContactGrid.h"

#include <cmath>

namespace {
// Cell numbers stay far inside int; boxes beyond are kept aside.
constexpr float kFarthest = 1e6f;
}  // namespace

void ContactGrid::Clear() {
    items_.clear();
}

void ContactGrid::Add(const b2AABB& box, void* data, int kind) {
    items_.push_back({box, data, kind});
}

bool ContactGrid::CellsOf(const b2AABB& box, Cells& out) {
    const b2Vec2 lo = box.lowerBound, hi = box.upperBound;
    if (!(lo.x >= -kFarthest && lo.y >= -kFarthest && hi.x <= kFarthest && hi.y <= kFarthest)) return false;
    out = {static_cast<int>(std::floor(lo.x / kCell)), static_cast<int>(std::floor(lo.y / kCell)),
           static_cast<int>(std::floor(hi.x / kCell)), static_cast<int>(std::floor(hi.y / kCell))};
    return out.x1 - out.x0 < kMaxSide && out.y1 - out.y0 < kMaxSide;
}

void ContactGrid::Build() {
    seen_.assign(items_.size(), 0);
    start_.assign(kBuckets + 1, 0);
    aside_.clear();
    std::vector<Cells>& cells = cells_;
    std::vector<char>& wide = wide_;
    cells.resize(items_.size());
    wide.resize(items_.size());
    // Count per bucket, then place: each item once per cell it covers.
    for (uint32_t i = 0; i < items_.size(); ++i) {
        wide[i] = !CellsOf(items_[i].box, cells[i]);
        if (wide[i]) {
            aside_.push_back(i);
            continue;
        }
        for (int y = cells[i].y0; y <= cells[i].y1; ++y)
            for (int x = cells[i].x0; x <= cells[i].x1; ++x) ++start_[Bucket(x, y) + 1];
    }
    for (uint32_t b = 0; b < kBuckets; ++b) start_[b + 1] += start_[b];
    entries_.resize(start_[kBuckets]);
    std::vector<uint32_t>& fill = fill_;
    fill.assign(start_.begin(), start_.end() - 1);
    for (uint32_t i = 0; i < items_.size(); ++i) {
        if (wide[i]) continue;
        for (int y = cells[i].y0; y <= cells[i].y1; ++y)
            for (int x = cells[i].x0; x <= cells[i].x1; ++x) entries_[fill[Bucket(x, y)]++] = i;
    }
}
