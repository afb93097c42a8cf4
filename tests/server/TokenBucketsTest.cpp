/*
 * Checks TokenBuckets with made-up times passed to Take, which returns 0 for a pass or the whole
 * seconds to wait.
 */
#include "server/TokenBuckets.h"

#include <gtest/gtest.h>

namespace {

using zds::TokenBuckets;
using namespace std::chrono_literals;

TEST(TokenBuckets, RefillAtTheirRateAndSayHowLongToWait) {
    const auto t0 = TokenBuckets::Clock::time_point{} + 1000s;
    TokenBuckets devices(0.5, 1);  // one post per 2 s
    EXPECT_EQ(devices.Take("a", t0), 0);
    // Only 0.05 of a token is back, so 0.95 / 0.5 = 1.9 s remain, rounded up to 2.
    EXPECT_EQ(devices.Take("a", t0 + 100ms), 2);
    EXPECT_EQ(devices.Take("b", t0 + 100ms), 0);  // keys are apart
    EXPECT_EQ(devices.Take("a", t0 + 1500ms), 1);
    EXPECT_EQ(devices.Take("a", t0 + 2100ms), 0);

    TokenBuckets addresses(20, 20);
    int passed = 0;
    for (int i = 0; i < 30; ++i)
        passed += addresses.Take("ip", t0) == 0;
    EXPECT_EQ(passed, 20);  // the burst, then nothing until it refills
    EXPECT_EQ(addresses.Take("ip", t0 + 50ms), 0);

    // A rate of 0 turns the limit off, whatever the burst.
    TokenBuckets off(0, 1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(off.Take("x", t0), 0);
}

}  // namespace
