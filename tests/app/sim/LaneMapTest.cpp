// The track as a timeline of the runner's column: when boxes reach z = 0, in which columns,
// at which heights, with their margin; oncoming trains sooner; slopes as rising floors.

#include "app/sim/LaneMap.h"
#include "app/sim/RunPlanner.h"

#include "tests/app/sim/TrackBoxes.h"

namespace app::sim {
namespace {

class LaneMapTest : public test::TrackBoxes {};

constexpr int kLeft = 0, kLeftStrip = 1, kMiddle = 2, kRightStrip = 3, kRight = 4;

TEST_F(LaneMapTest, ABoxReachesTheRunnerAtItsDepthOverTheTrackSpeedWithItsMargin) {
    LowBarrier(0, 30);
    const LaneMap& m = Map(1.0f);
    // Front face 29.75, less the runner's half depth and the margin: 28.25 units, 56.5 frames.
    EXPECT_TRUE(m.Free(kMiddle, 55, 0, 2));
    EXPECT_FALSE(m.Free(kMiddle, 57, 0, 2));
    EXPECT_FALSE(m.Free(kMiddle, 63, 0, 2));
    EXPECT_TRUE(m.Free(kMiddle, 65, 0, 2));
    // Only its height is solid: a body above it passes.
    EXPECT_TRUE(m.Free(kMiddle, 60, 1.5f, 3.5f));
    EXPECT_FALSE(m.Free(kMiddle, 60, 1.4f, 3.4f));
    // A wider margin reaches further.
    EXPECT_FALSE(Map(2.0f).Free(kMiddle, 55, 0, 2));
}

TEST_F(LaneMapTest, ColumnsAreTheLanesAndTheStripsBetweenThem) {
    LowBarrier(0, 30);  // 4 wide: x -2 .. 2
    Wall(-2.5f, 40, 60);
    Train(1, 60, 70);
    const LaneMap& m = Map();
    EXPECT_FALSE(m.Free(kMiddle, FrameAt(30), 0, 2));
    for (int c : {kLeft, kLeftStrip, kRightStrip, kRight})
        EXPECT_TRUE(m.Free(c, FrameAt(30), 0, 2)) << "column " << c;
    EXPECT_FALSE(m.Free(kLeftStrip, FrameAt(50), 0, 2));
    for (int c : {kLeft, kMiddle, kRightStrip, kRight})
        EXPECT_TRUE(m.Free(c, FrameAt(50), 0, 2)) << "column " << c;
    EXPECT_FALSE(m.Free(kRight, FrameAt(65), 0, 2));
    EXPECT_TRUE(m.Free(kRightStrip, FrameAt(65), 0, 2));
    EXPECT_EQ(LaneMap::LaneColumn(-1), kLeft);
    EXPECT_EQ(LaneMap::LaneColumn(1), kRight);
}

TEST_F(LaneMapTest, BehindTheRunnerAndPastTheHorizon) {
    Train(0, -30, -2);             // already passed
    LowBarrier(1, kSpeed * 3.5f);  // 3.5 s away: beyond the 2.5 s ahead
    const LaneMap& m = Map();
    for (int f = 0; f < LaneMap::kFrames; f += 10) {
        EXPECT_TRUE(m.Free(kMiddle, f, 0, 2)) << f;
        EXPECT_TRUE(m.Free(kRight, f, 0, 2)) << f;
    }
    EXPECT_TRUE(m.Free(kMiddle, LaneMap::kFrames + 5, 0, 2));
}

TEST_F(LaneMapTest, FloorsAndCeilings) {
    Road();
    Train(0, 20, 40);
    Deck(1, 20, 40);
    const LaneMap& m = Map();
    const int f = FrameAt(30);
    EXPECT_FLOAT_EQ(m.FloorAtOrBelow(kMiddle, f, 10), 4.0f);              // the train's top
    EXPECT_FLOAT_EQ(m.FloorAtOrBelow(kMiddle, f, 1), LaneMap::kNoFloor);  // road and train are one span
    EXPECT_FLOAT_EQ(m.FloorAtOrBelow(kRight, f, 1), 0.0f);                // the road under the walkway
    EXPECT_FLOAT_EQ(m.CeilingAbove(kRight, f, 2), 3.0f);
    EXPECT_GT(m.CeilingAbove(kLeft, f, 2), 1e8f);
    EXPECT_FLOAT_EQ(m.TopBetween(kRight, f, 3.5f, 4.5f), 4.0f);  // coming down onto the deck
    EXPECT_FLOAT_EQ(m.TopBetween(kRight, f, 4.5f, 6.0f), LaneMap::kNoFloor);
}

TEST_F(LaneMapTest, AnOncomingTrainStandsUntilInRangeThenClosesFaster) {
    // Near end at 110: it stands for 10 / 30 s, then closes at 30 + 0.4 / 0.02 = 50 units/s.
    OncomingTrain(0, 120, -0.4f);
    const LaneMap& m = Map(1.0f);
    const float standing = 10.0f / kSpeed;
    const float arrives = standing + (110.0f - 1.5f - 10.0f) / 50.0f;  // less half depth and margin
    const int frame = static_cast<int>(arrives * LaneMap::kFramesPerSecond);
    EXPECT_TRUE(m.Free(kMiddle, frame - 1, 0, 2));
    EXPECT_FALSE(m.Free(kMiddle, frame + 1, 0, 2));
    // Standing still it would have come only after 217 frames, past the horizon.
    ASSERT_LT(frame + 1, LaneMap::kFrames);
}

TEST_F(LaneMapTest, ARampIsAFloorRisingFrameByFrame) {
    Road();
    Ramp(0, 15);
    Train(0, 27, 47);
    const LaneMap& m = Map();
    float last = m.FloorAtOrBelow(kMiddle, FrameAt(14), 10);
    EXPECT_NEAR(last, 0.0f, 0.05f);
    int rises = 0;
    for (int f = FrameAt(15); f <= FrameAt(26.5f); ++f) {
        const float floor = m.FloorAtOrBelow(kMiddle, f, last + 0.6f);
        ASSERT_NE(floor, LaneMap::kNoFloor) << "frame " << f;
        EXPECT_GE(floor, last - 0.01f) << "frame " << f;
        // A walk, not a step: every rise is one the planner walks up (the train, met a margin
        // early, takes the last one).
        EXPECT_LE(floor - last, RunPlanner::kStepUp) << "frame " << f << " from " << last;
        rises += floor > last + 0.01f;
        last = floor;
    }
    EXPECT_GT(rises, 10);
    EXPECT_NEAR(last, 4.0f, 0.3f);
    EXPECT_FLOAT_EQ(m.FloorAtOrBelow(kMiddle, FrameAt(35), last + 0.6f), 4.0f);
}

}  // namespace
}  // namespace app::sim
