// ContactGrid: the boxes the physics step searches for contacts, laid out on a grid of unit cells once per
// step. Asking it which boxes overlap a small box costs a few cells' lists; walking Box2D's tree from the
// root for every moving piece cost far more once hundreds of long, overlapping boxes of flying pieces were
// filed. It answers exactly the boxes that overlap (each once), in no particular order. Boxes too wide for
// a few cells, or too far out for the cell numbers, are kept aside and tested on every search.
#pragma once

#include <box2d/b2_collision.h>

#include <cstdint>
#include <vector>

class ContactGrid {
  public:
    struct Item {
        b2AABB box;
        void* data;
        int kind;
    };

    void Clear();
    void Add(const b2AABB& box, void* data, int kind);
    // Lays the added boxes out; call once after the last Add and before searching.
    void Build();

    // Calls fn(const Item&) for every added box that overlaps `box`.
    template <class F>
    void Query(const b2AABB& box, F&& fn);

  private:
    struct Cells {
        int x0, y0, x1, y1;
    };
    static constexpr float kCell = 1.f;
    static constexpr int kMaxSide = 6;  // cells across, beyond which a box is kept aside
    static bool CellsOf(const b2AABB& box, Cells& out);
    // Cells share buckets by a hash; the buckets grow with the cells filled, so a small scene lays out
    // little.
    uint32_t Bucket(int x, int y) const {
        return (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u) & mask_;
    }

    std::vector<Item> items_;
    std::vector<uint64_t> seen_;   // the search that last reported each item
    std::vector<uint32_t> start_;  // per bucket, into entries_
    std::vector<uint32_t> entries_;
    std::vector<uint32_t> aside_;
    // Build's scratch, kept from step to step.
    std::vector<Cells> cells_;
    std::vector<char> wide_;
    std::vector<uint32_t> fill_;
    uint32_t mask_ = 0;
    uint64_t search_ = 0;
};

template <class F>
void ContactGrid::Query(const b2AABB& box, F&& fn) {
    if (items_.empty()) return;
    ++search_;
    auto visit = [&](uint32_t i) {
        if (seen_[i] == search_) return;
        seen_[i] = search_;
        if (b2TestOverlap(items_[i].box, box)) fn(items_[i]);
    };
    Cells c;
    if (!CellsOf(box, c)) {
        for (uint32_t i = 0; i < items_.size(); ++i) visit(i);
        return;
    }
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x) {
            const uint32_t b = Bucket(x, y);
            for (uint32_t k = start_[b]; k < start_[b + 1]; ++k) visit(entries_[k]);
        }
    for (uint32_t i : aside_) visit(i);
}
