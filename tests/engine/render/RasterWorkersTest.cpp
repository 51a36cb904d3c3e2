#include "engine/render/RasterWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

// Every job runs exactly once per Run, round after round, with or without helpers: a helper that wakes late
// must never run a finished round's job again.
TEST(RasterWorkersTest, EveryJobRunsOnceEachRound) {
    for (int extra : {0, 1, 4}) {
        RasterWorkers workers(extra);
        EXPECT_EQ(workers.threads(), extra + 1);
        for (int round = 0; round < 300; ++round) {
            const int jobs = 1 + round % 37;
            std::vector<std::atomic<int>> hits(static_cast<size_t>(jobs));
            workers.Run(jobs, [&](int i) { hits[static_cast<size_t>(i)].fetch_add(1); });
            for (int i = 0; i < jobs; ++i)
                ASSERT_EQ(hits[static_cast<size_t>(i)].load(), 1) << extra << " " << round;
        }
        workers.Run(0, [](int) { FAIL(); });
    }
}
