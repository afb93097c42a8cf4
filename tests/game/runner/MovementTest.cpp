#include <gtest/gtest.h>

#include "RunnerFixture.h"

namespace zd::test {
namespace {

using Movement = RunnerFixture;

TEST_F(Movement, StandsOnTheFloorAfterRestart) {
    EXPECT_NEAR(Pos().y, 0.0f, 0.05f);
    EXPECT_EQ(Pos().x, 0.0f);
    EXPECT_EQ(runner->statusHero, StatusHero::run);
    EXPECT_TRUE(runner->doneMoveLeftRight);
}

TEST_F(Movement, LaneChangeArrivesAtTheNextLane) {
    runner->MoveRight(true);
    EXPECT_TRUE(runner->mesStartMove);
    ASSERT_TRUE(RunUntil([&] { return runner->doneMoveLeftRight; }, 1.0f));
    EXPECT_EQ(Pos().x, LaneX(1));
    EXPECT_EQ(runner->numberLaneOld, 1);
    EXPECT_EQ(runner->oldPointBefore.x, LaneX(1));
}

}  // namespace
}  // namespace zd::test
