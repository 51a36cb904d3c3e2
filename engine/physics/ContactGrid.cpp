/*
 * Files boxes of moderate size under each unit cell they cover, so that Query reads only the
 * buckets its own cells hash to. The order is Clear, Add, Build, then Query, because Build sizes
 * the arrays by the item count. A bucket can repeat an item or hold boxes from other cells, which
 * Query sorts out with seen_ and an overlap test.
 */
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
    // Negated so that NaN bounds fail too and never reach the casts to int.
    if (!(lo.x >= -kFarthest && lo.y >= -kFarthest && hi.x <= kFarthest && hi.y <= kFarthest)) return false;
    out = {static_cast<int>(std::floor(lo.x / kCell)), static_cast<int>(std::floor(lo.y / kCell)),
           static_cast<int>(std::floor(hi.x / kCell)), static_cast<int>(std::floor(hi.y / kCell))};
    // Bounds from 0.5 to 6.2 cover cells 0 to 6, a difference of 6, so that box is kept aside.
    return out.x1 - out.x0 < kMaxSide && out.y1 - out.y0 < kMaxSide;
}

void ContactGrid::Build() {
    seen_.assign(items_.size(), 0);
    aside_.clear();
    cells_.resize(items_.size());
    wide_.resize(items_.size());
    size_t filled = 0;
    for (uint32_t i = 0; i < items_.size(); ++i) {
        wide_[i] = !CellsOf(items_[i].box, cells_[i]);
        if (wide_[i]) {
            aside_.push_back(i);
            continue;
        }
        filled += static_cast<size_t>(cells_[i].x1 - cells_[i].x0 + 1) * (cells_[i].y1 - cells_[i].y0 + 1);
    }
    // Stays a power of two so that mask_ can pick a bucket: 20 filled cells ask for 40 and get 64.
    uint32_t buckets = 16;
    while (buckets < 2 * filled && buckets < (1u << 20)) buckets *= 2;
    mask_ = buckets - 1;
    // Count per bucket, then place: each item once per cell it covers.
    start_.assign(buckets + 1, 0);
    for (uint32_t i = 0; i < items_.size(); ++i) {
        if (wide_[i]) continue;
        // Counted one slot later, so that the running sum makes start_[b] the beginning of bucket
        // b: counts 2, 0, 3 give 0, 2, 2, 5.
        for (int y = cells_[i].y0; y <= cells_[i].y1; ++y)
            for (int x = cells_[i].x0; x <= cells_[i].x1; ++x) ++start_[Bucket(x, y) + 1];
    }
    for (uint32_t b = 0; b < buckets; ++b) start_[b + 1] += start_[b];
    entries_.resize(start_[buckets]);
    // A moving copy of the starts, because Query still needs start_ itself.
    fill_.assign(start_.begin(), start_.end() - 1);
    for (uint32_t i = 0; i < items_.size(); ++i) {
        if (wide_[i]) continue;
        for (int y = cells_[i].y0; y <= cells_[i].y1; ++y)
            for (int x = cells_[i].x0; x <= cells_[i].x1; ++x) entries_[fill_[Bucket(x, y)]++] = i;
    }
}
