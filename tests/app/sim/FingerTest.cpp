// The finger's gestures as the input queue receives them, frame by frame: where they start,
// how far they go on the screen in use, and that a cancelled gesture lifts the finger.

#include "app/sim/Finger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Input.h"

namespace app::sim {
namespace {

using Kind = eng::Input::PointerEvent::Kind;

class FingerTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Input::Reset(); }
    void TearDown() override { eng::Input::Reset(); }

    // The events of each frame until the finger is done.
    std::vector<std::vector<eng::Input::PointerEvent>> Frames() {
        std::vector<std::vector<eng::Input::PointerEvent>> frames;
        while (finger.Busy() && frames.size() < 100) {
            finger.Feed();
            frames.push_back(eng::Input::TakeQueued());
        }
        return frames;
    }

    Finger finger;
};

TEST_F(FingerTest, ASwipeIsSpreadOverItsFramesAndScaledToTheScreen) {
    eng::Input::SetScreenSize(1080, 1920);
    finger.Swipe(Finger::Direction::left, 120, 6);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 8u);  // down, six moves, up
    for (const auto& f : frames)
        ASSERT_EQ(f.size(), 1u);
    // Without a touch area (no scene) the finger goes down in the screen's middle.
    EXPECT_EQ(frames[0][0].kind, Kind::down);
    EXPECT_EQ(frames[0][0].position, eng::Vec2(540, 960));
    for (size_t i = 1; i <= 6; ++i) {
        EXPECT_EQ(frames[i][0].kind, Kind::move);
        // 120 reference pixels of a 480-wide screen are 270 pixels of a 1080-wide one.
        EXPECT_NEAR(frames[i][0].position.x, 540.0f - 45.0f * static_cast<float>(i), 1e-3f);
        EXPECT_FLOAT_EQ(frames[i][0].position.y, 960.0f);
    }
    EXPECT_EQ(frames[7][0].kind, Kind::up);
    EXPECT_FALSE(finger.Busy());
}

TEST_F(FingerTest, UpIsTowardTheTopOfTheScreen) {
    finger.Swipe(Finger::Direction::up, 120, 2);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_FLOAT_EQ(frames[2][0].position.y, 400.0f + 120.0f);  // origin at the bottom-left
    finger.Swipe(Finger::Direction::down, 120, 2);
    EXPECT_FLOAT_EQ(Frames()[2][0].position.y, 400.0f - 120.0f);
}

TEST_F(FingerTest, ADoubleTapIsTwoTapsAtOnePoint) {
    finger.DoubleTap(2);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 5u);
    const Kind expected[] = {Kind::down, Kind::up, Kind::down, Kind::up};
    std::vector<Kind> seen;
    for (const auto& f : frames)
        for (const auto& e : f) {
            seen.push_back(e.kind);
            EXPECT_EQ(e.position, eng::Vec2(240, 400));
        }
    EXPECT_EQ(seen, std::vector<Kind>(std::begin(expected), std::end(expected)));
    EXPECT_TRUE(frames[3].empty() || frames[2].empty());  // a gap between the taps

    finger.DoubleTap(0);  // the second press in the frame after the first
    const auto quick = Frames();
    ASSERT_EQ(quick.size(), 3u);
    EXPECT_EQ(quick[1].size(), 2u);
}

TEST_F(FingerTest, ACancelledOrReplacedGestureLiftsTheFinger) {
    finger.Swipe(Finger::Direction::right, 120, 6);
    finger.Feed();
    finger.Feed();
    eng::Input::TakeQueued();
    finger.Cancel();
    auto left = eng::Input::TakeQueued();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].kind, Kind::up);
    EXPECT_FALSE(finger.Busy());

    finger.Swipe(Finger::Direction::right, 120, 6);
    finger.Feed();
    finger.DoubleTap(2);  // a new gesture while the finger is down
    const auto queued = eng::Input::TakeQueued();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[1].kind, Kind::up);
}

}  // namespace
}  // namespace app::sim
