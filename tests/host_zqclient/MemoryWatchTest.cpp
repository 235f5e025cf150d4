/*
 * Feeds made-up memory figures to the watch pass by pass and checks the baseline, the growth and
 * the report texts.
 */
#include "host/scenario/MemoryWatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using zqhost::MemoryWatch;

namespace {

constexpr int64_t kMegabyte = 1024 * 1024;

}  // namespace

TEST(MemoryWatchTest, TheEndIsComparedWithTheMemoryAfterTheWarmUp) {
    MemoryWatch watch(20);
    EXPECT_EQ(watch.getWarmUpPasses(), 2);
    // This pass lies inside the warm-up, so its 150 MB must not become the baseline. Growth counts
    // from pass 2: (109 - 100) / 100 is 9 percent.
    watch.notePass(1, 60, 150 * kMegabyte);
    EXPECT_FALSE(watch.hasFigures());
    EXPECT_EQ(watch.summary(), "resident memory: not measured");
    EXPECT_EQ(watch.notePass(2, 120, 100 * kMegabyte),
              "pass 2 of 20 ended at 120 s: resident memory 100.0 MB (warm-up done)");
    for (long pass = 3; pass <= 20; ++pass) watch.notePass(pass, 60.0 * pass, 109 * kMegabyte);
    EXPECT_NEAR(watch.getGrowthPercent(), 9.0, 1e-9);
    EXPECT_EQ(watch.summary(),
              "resident memory: 100.0 MB after the warm-up (2 of 20 passes), 109.0 MB at the end (+9.0 %)");
}

TEST(MemoryWatchTest, AShortRunWarmsUpInItsFirstPassAndReadsThisProcess) {
    MemoryWatch watch(3);
    EXPECT_EQ(watch.getWarmUpPasses(), 1);
    // With no figure given, the watch measures this process itself.
    watch.notePass(1, 60);
    watch.notePass(2, 120);
    EXPECT_TRUE(watch.hasFigures());
    EXPECT_GT(watch.getAfterWarmUp(), kMegabyte);
    EXPECT_GT(MemoryWatch::residentBytes(), 0);
}
