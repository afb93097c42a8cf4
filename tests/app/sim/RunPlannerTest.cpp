// The planner on small tracks: what it does about each kind of obstacle, when, and what it
// refuses (a jump into a walkway, a lane change through a wall).

#include "app/sim/RunPlanner.h"

#include <algorithm>

#include "tests/app/sim/TrackBoxes.h"

namespace app::sim {
namespace {

using Move = RunPlanner::Move;

class RunPlannerTest : public test::TrackBoxes {
protected:
    RunPlanner::Plan Plan(int lane = 0, float floor = 0, int goalLane = RunPlanner::kNoGoal,
                          int goalFrame = 0) {
        RunPlanner::Runner start;
        start.lane = lane;
        start.floor = floor;
        RunPlanner::Abilities abilities;
        abilities.gameSpeed = 1.0f;
        abilities.latency = 1;
        abilities.goalLane = goalLane;
        abilities.goalFrame = goalFrame;
        return planner.Find(Map(), start, abilities);
    }

    RunPlanner planner;
};

TEST_F(RunPlannerTest, AnEmptyRoadNeedsNothing) {
    Road();
    const RunPlanner::Plan p = Plan();
    EXPECT_TRUE(p.way);
    EXPECT_EQ(p.first, Move::none);
    EXPECT_EQ(p.moves, 0);
}

TEST_F(RunPlannerTest, LowBarriersAcrossTheRoadAreJumpedAsLateAsTheMarginAllows) {
    Road();
    for (int lane = -1; lane <= 1; ++lane)  // no lane to change to
        LowBarrier(lane, 30);
    const RunPlanner::Plan far = Plan();
    ASSERT_TRUE(far.way);
    EXPECT_EQ(far.first, Move::up);
    // 60 frames away: the jump waits until the rise clears it with the margin, not earlier.
    EXPECT_GT(far.firstFrame, 40);
    EXPECT_LT(far.firstFrame, TrackBoxes::FrameAt(30));
}

TEST_F(RunPlannerTest, HighBarriersAcrossTheRoadAreRolledUnder) {
    Road();
    for (int lane = -1; lane <= 1; ++lane)
        HighBarrier(lane, 30);
    const RunPlanner::Plan p = Plan();
    ASSERT_TRUE(p.way);
    EXPECT_EQ(p.first, Move::down);
    EXPECT_GT(p.firstFrame, 1);
}

TEST_F(RunPlannerTest, ATrainInTheLaneIsLeftAtOnceRatherThanJumpedOnto) {
    Road();
    Train(0, 40, 60);
    const RunPlanner::Plan p = Plan();
    ASSERT_TRUE(p.way);
    EXPECT_TRUE(p.first == Move::left || p.first == Move::right);
    EXPECT_EQ(p.firstFrame, 1);
    // With both sides shut, up onto its roof it is.
    Pillar(-1, 0, 90);
    Pillar(1, 0, 90);
    EXPECT_EQ(Plan().first, Move::up);
}

TEST_F(RunPlannerTest, AnItemToPickUpPullsTheWayIntoItsLaneWhenItIsSafe) {
    Road();
    struct Case {
        int lane, goalLane, goalFrame;
        Move first;
    };
    const Case cases[] = {
        {0, 1, 80, Move::right},  {0, -1, 80, Move::left},
        {1, -1, 120, Move::left}, {-1, -1, 80, Move::none},  // already there
        {0, 1, 5, Move::none},                               // too near to reach
    };
    for (const Case& c : cases) {
        const RunPlanner::Plan p = Plan(c.lane, 0, c.goalLane, c.goalFrame);
        EXPECT_TRUE(p.way);
        EXPECT_EQ(p.first, c.first) << "from " << c.lane << " to " << c.goalLane << " at " << c.goalFrame;
    }
    // Not through a wall: the item is left where it is.
    Wall(2.5f, 0, 200);
    EXPECT_EQ(Plan(0, 0, 1, 80).first, Move::none);
}

TEST_F(RunPlannerTest, AWallBetweenLanesTurnsTheChangeTheOtherWay) {
    Road();
    Train(0, 40, 60);
    Wall(-2.5f, 0, 60);
    EXPECT_EQ(Plan().first, Move::right);
    boxes.clear();
    Road();
    Train(0, 40, 60);
    Wall(2.5f, 0, 60);
    EXPECT_EQ(Plan().first, Move::left);
}

TEST_F(RunPlannerTest, AJumpUnderABridgeWouldHitIt) {
    Road();
    Pillar(-1, 0, 90);
    Pillar(1, 0, 90);
    LowBarrier(0, 40);
    ASSERT_EQ(Plan().first, Move::up);
    Bridge(0, 25, 55);  // 3 of headroom over the barrier
    const RunPlanner::Plan p = Plan();
    EXPECT_FALSE(p.way);
    EXPECT_LT(p.reach, TrackBoxes::FrameAt(40));
}

TEST_F(RunPlannerTest, TheOuterLanesEndWithAMoveOut) {
    Road();
    Pillar(-1, 40, 60);
    Wall(-2.5f, 0, 90);  // and no way into the middle
    const RunPlanner::Plan p = Plan(-1);
    EXPECT_FALSE(p.way);
    boxes.pop_back();
    const RunPlanner::Plan q = Plan(-1);
    EXPECT_TRUE(q.way);
    EXPECT_EQ(q.first, Move::right);
}

TEST_F(RunPlannerTest, RampsAreRunUpOntoTrainsAndTrainsRunOff) {
    Road();
    Train(-1, 0, 120);
    Train(1, 0, 120);
    Ramp(0, 15);
    Train(0, 27, 60);
    const RunPlanner::Plan up = Plan();
    EXPECT_TRUE(up.way);
    EXPECT_EQ(up.first, Move::none);

    boxes.clear();
    Road();
    Train(0, -20, 10);
    const RunPlanner::Plan off = Plan(0, 4.0f);
    EXPECT_TRUE(off.way);
    EXPECT_EQ(off.first, Move::none);
}

TEST_F(RunPlannerTest, AnOncomingTrainIsLeftInTimeForItsOwnSpeed) {
    Road();
    Train(-1, 0, 200);
    // 60 units away it would take 2 s at track speed alone; at 50 units/s it comes in 1.2 s.
    OncomingTrain(0, 70, -0.4f);
    const RunPlanner::Plan p = Plan();
    ASSERT_TRUE(p.way);
    EXPECT_EQ(p.first, Move::right);
}

TEST_F(RunPlannerTest, NoWayGivesThePlanThatGetsFurthest) {
    Road();
    for (int lane = -1; lane <= 1; ++lane)
        Pillar(lane, 40, 60);
    const RunPlanner::Plan p = Plan();
    EXPECT_FALSE(p.way);
    EXPECT_GT(p.reach, 0);
    EXPECT_LT(p.reach, TrackBoxes::FrameAt(60));
}

TEST(RunPlannerCurve, JumpsOfThePlainKindAndWithSneakers) {
    std::array<float, RunPlanner::kMaxCurve> y{};
    int descent = 0;
    const int plain = RunPlanner::JumpCurve(false, 0.78f, y, &descent);
    const float top = *std::max_element(y.begin(), y.begin() + plain);
    EXPECT_FLOAT_EQ(top, 5.0f);
    EXPECT_EQ(std::count(y.begin(), y.begin() + plain, 5.0f), 12 + 1);  // 0.2 s held, after the last rise
    EXPECT_FLOAT_EQ(y[static_cast<size_t>(plain - 1)], 0.0f);
    EXPECT_NEAR(static_cast<float>(plain) / 60.0f, 0.77f, 0.05f);  // as the runner jumps at the start
    EXPECT_GT(descent, 10);

    const int power = RunPlanner::JumpCurve(true, 0.78f, y);
    EXPECT_FLOAT_EQ(*std::max_element(y.begin(), y.begin() + power), 7.0f);
    EXPECT_GT(power, plain + 20);
    // A faster game pushes the fall harder.
    EXPECT_LT(RunPlanner::JumpCurve(false, 1.5f, y), plain);
    EXPECT_EQ(RunPlanner::LaneFrames(), 12);
}

}  // namespace
}  // namespace app::sim
