#include "engine/physics/ContactGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {
b2AABB Box(float x0, float y0, float x1, float y1) {
    return b2AABB{b2Vec2(x0, y0), b2Vec2(x1, y1)};
}

// The grid answers exactly the boxes a test of every box would, each once: small boxes on the cells,
// boxes wider than a few cells, boxes far out, boxes on cell edges and searches of every size.
TEST(ContactGridTest, AnswersEveryOverlappingBoxOnce) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-30.f, 30.f), size(0.f, 2.5f), wide(5.f, 40.f);
    std::vector<b2AABB> boxes = {Box(1, 1, 2, 2), Box(-1, -1, 0, 0), Box(-2e6f, 0, -2e6f + 1, 1),
                                 Box(0, 0, 3e6f, 1), Box(-50, -50, 50, 50)};
    for (int i = 0; i < 400; ++i) {
        float x = pos(rng), y = pos(rng);
        bool big = i % 25 == 0;
        boxes.push_back(Box(x, y, x + (big ? wide(rng) : size(rng)), y + (big ? wide(rng) : size(rng))));
    }
    ContactGrid grid;
    for (int round = 0; round < 2; ++round) {  // a second build reuses the first one's storage
        grid.Clear();
        for (size_t i = 0; i < boxes.size(); ++i) grid.Add(boxes[i], &boxes[i], round);
        grid.Build();
        std::vector<b2AABB> searches = {Box(1, 1, 1, 1), Box(2, 2, 2, 2), Box(-1e7f, -1e7f, 1e7f, 1e7f),
                                        Box(-2e6f, 0.5f, -2e6f, 0.5f)};
        for (int i = 0; i < 300; ++i) {
            float x = pos(rng), y = pos(rng);
            float w = i % 10 == 0 ? wide(rng) : size(rng);
            searches.push_back(Box(x, y, x + w, y + w));
        }
        for (const b2AABB& s : searches) {
            std::vector<const b2AABB*> want, got;
            for (const b2AABB& b : boxes)
                if (b2TestOverlap(b, s)) want.push_back(&b);
            grid.Query(s, [&](const ContactGrid::Item& item) {
                EXPECT_EQ(item.kind, round);
                got.push_back(static_cast<const b2AABB*>(item.data));
            });
            std::sort(want.begin(), want.end());
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, want) << "search at " << s.lowerBound.x << ", " << s.lowerBound.y;
        }
    }
}

TEST(ContactGridTest, AnEmptyGridAnswersNothing) {
    ContactGrid grid;
    grid.Build();
    int calls = 0;
    grid.Query(Box(0, 0, 1, 1), [&](const ContactGrid::Item&) { ++calls; });
    EXPECT_EQ(calls, 0);
}
}  // namespace
