// Touch input through the run's touch area on a 1080 x 1920 screen, as the runner takes it:
// lane changes, jumps and rolls past the scaled thresholds, one swipe per press, a second
// finger's swipe not kept for later, and the double tap that rides the hoverboard.

#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "engine/core/Time.h"

namespace zd::test {

class TouchInput : public MainSceneFixture {
public:
    void SetUp() override {
        MainSceneFixture::SetUp();
        eng::Input::SetScreenSize(1080, 1920);
        Modules::gameGuide = "NO";
        StartRun();
        Seconds(0.5f);
    }

    // A press at the middle of the screen dragged by (dx, dy) and held there.
    void Drag(float dx, float dy) {
        Down(kMiddle);
        MoveTo(kMiddle + eng::Vec2(dx, dy));
    }
    // Waits for a lane change to finish.
    void Settle() { Seconds(0.5f); }

    static constexpr eng::Vec2 kMiddle{540, 960};
};

TEST_F(TouchInput, HorizontalThresholdScalesWithTheScreenWidth) {
    // 48 reference pixels of 480 on a 1080-wide screen: 108.
    Drag(108, 0);
    EXPECT_TRUE(page->firstSwipe);
    EXPECT_EQ(Hero()->numberLaneNew, 0);
    MoveTo(kMiddle + eng::Vec2(108.5f, 0));
    EXPECT_FALSE(page->firstSwipe);
    EXPECT_EQ(page->oldSwipe, "right");
    EXPECT_EQ(Hero()->numberLaneNew, 1);
    Up(kMiddle + eng::Vec2(108.5f, 0));
    EXPECT_EQ(page->oldSwipe, "");
}

TEST_F(TouchInput, VerticalThresholdScalesWithTheScreenHeight) {
    // 48 of 800 on a 1920-high screen: 115.2.
    Drag(0, 115.0f);
    EXPECT_TRUE(page->firstSwipe);
    MoveTo(kMiddle + eng::Vec2(0, 115.5f));
    EXPECT_EQ(page->oldSwipe, "up");
    EXPECT_TRUE(Hero()->mesStartJump || !Hero()->doneJumpHero);
    Up(kMiddle);
    Settle();
    Settle();
    Drag(0, -116);
    EXPECT_EQ(page->oldSwipe, "down");
    EXPECT_TRUE(Hero()->isDown);
}

TEST_F(TouchInput, ADiagonalDragCountsAsVertical) {
    Drag(120, 120);
    EXPECT_EQ(page->oldSwipe, "up");
    EXPECT_EQ(Hero()->numberLaneNew, 0);
    Up(kMiddle);
    Settle();
    Settle();
    Drag(-120, -119);
    EXPECT_EQ(page->oldSwipe, "left");
}

TEST_F(TouchInput, OnePressGivesOneSwipe) {
    Drag(-200, 0);
    EXPECT_EQ(Hero()->numberLaneNew, -1);
    MoveTo(kMiddle + eng::Vec2(200, 0));
    MoveTo(kMiddle + eng::Vec2(300, 0));
    Settle();
    EXPECT_EQ(Hero()->numberLaneNew, -1);
    EXPECT_EQ(Hero()->addMoreMove, 0);
    EXPECT_EQ(page->oldSwipe, "left");
}

TEST_F(TouchInput, OnlyTheFirstSwipeOfAPressCanWaitForTheMoveToEnd) {
    // A second finger while the first is down: its swipe comes with no buffering.
    Drag(-150, 0);
    ASSERT_EQ(Hero()->numberLaneNew, -1);
    ASSERT_FALSE(Hero()->doneMoveLeftRight);
    Down(kMiddle);
    MoveTo(kMiddle + eng::Vec2(150, 0));
    EXPECT_EQ(page->oldSwipe, "right");
    EXPECT_EQ(Hero()->addMoreMove, 0);
    Up(kMiddle);
    Settle();

    // After lifting the finger, a swipe during a move is kept and replayed.
    Drag(150, 0);
    ASSERT_FALSE(Hero()->doneMoveLeftRight);
    Up(kMiddle);
    Drag(150, 0);
    EXPECT_EQ(Hero()->addMoreMove, 2);
}

TEST_F(TouchInput, DoubleTapWindow) {
    // 10 reference pixels are 22.5 on this screen.
    const eng::Vec2 first = kMiddle;
    const eng::Vec2 second = first + eng::Vec2(22.5f, 0);
    Tap(first);
    EXPECT_EQ(page->oldTap, first);
    Seconds(0.2f);
    Tap(second);
    EXPECT_EQ(page->oldTap, PageMainGame::kNoTap);
    EXPECT_TRUE(Modules::useSkis);
    // A third tap opens a new window instead of riding again.
    Seconds(0.1f);
    Tap(second);
    EXPECT_EQ(page->oldTap, second);
}

}  // namespace zd::test
