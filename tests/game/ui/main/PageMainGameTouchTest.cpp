// The main page's touch input on its own: a page without a runner, fed pointer states as the
// touch area reports them. What the commands do to the runner is tested with the whole scene
// (tests/content/scene).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "game/state/Modules.h"
#include "game/ui/main/PageMainGame.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::test {

class PageTouch : public ::testing::Test {
public:
    void SetUp() override {
        eng::Input::Reset();
        world = std::make_unique<eng::World>();
        page = world->CreateObject("MainCamera")->AddComponent<PageMainGame>();
        Frame();
    }
    void TearDown() override {
        world.reset();
        eng::Input::Reset();
    }

    void Frame() { world->RunFrame(1.0f / 60.0f); }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            Frame();
    }
    void Down(eng::Vec2 p) {
        eng::Input::Apply({eng::Input::PointerEvent::Kind::down, p});
        page->InputButtonDown();
    }
    void Held(eng::Vec2 p) {
        eng::Input::Apply({eng::Input::PointerEvent::Kind::move, p});
        page->InputButtonStay();
    }
    void Up(eng::Vec2 p) {
        eng::Input::Apply({eng::Input::PointerEvent::Kind::up, p});
        page->InputButtonUp();
    }
    // The swipe a drag by (dx, dy) from the middle of the screen gives ("" none).
    std::string SwipeOf(float dx, float dy) {
        const eng::Vec2 start{540, 960};
        Down(start);
        Held(start + eng::Vec2(dx, dy));
        std::string swipe = page->firstSwipe ? "" : page->oldSwipe;
        Up(start + eng::Vec2(dx, dy));
        Seconds(0.3f);  // past the double-tap window
        return swipe;
    }

    std::unique_ptr<eng::World> world;
    PageMainGame* page = nullptr;
    GameStateGuard guard;
};

TEST_F(PageTouch, SensitivitySetsBothThresholdsOfThePage) {
    struct Case {
        int sensitivity;
        float threshold;
    };
    // d = (50 - s) / 10 * 2 to the nearest whole number.
    const Case cases[] = {{60, 48}, {100, 40}, {0, 60}, {50, 50}, {57, 49}, {58, 48}, {43, 51}, {42, 52}};
    for (const Case& c : cases) {
        Modules::valueSensitivity = c.sensitivity;
        Modules::UpdateValueSensitivity();
        EXPECT_FLOAT_EQ(page->minSwipeDistX, c.threshold) << c.sensitivity;
        EXPECT_FLOAT_EQ(page->minSwipeDistY, c.threshold) << c.sensitivity;
    }
    EXPECT_FLOAT_EQ(page->originSwipeDistX, 50);
    EXPECT_FLOAT_EQ(page->originSwipeDistY, 50);
}

TEST_F(PageTouch, ThePageTakesTheSensitivityWhenItIsMade) {
    Modules::valueSensitivity = 100;
    auto* other = world->CreateObject("Other")->AddComponent<PageMainGame>();
    EXPECT_FLOAT_EQ(other->minSwipeDistX, 40);
    EXPECT_FLOAT_EQ(other->minSwipeDistY, 40);
}

TEST_F(PageTouch, ThresholdsScaleToA1080By1920Screen) {
    eng::Input::SetScreenSize(1080, 1920);
    // The default sensitivity, 60: 48 reference pixels, 108 across and 115.2 up and down.
    struct Case {
        float dx, dy;
        const char* swipe;
    };
    const Case cases[] = {
        {108, 0, ""},         {108.5f, 0, "right"}, {-108.5f, 0, "left"}, {0, 115.1f, ""}, {0, 115.3f, "up"},
        {0, -115.3f, "down"}, {120, 120, "up"},     {-120, -119, "left"}, {60, 40, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwipeOf(c.dx, c.dy), c.swipe) << c.dx << ", " << c.dy;
}

TEST_F(PageTouch, ThresholdsAreReferencePixelsOnTheReferenceScreen) {
    EXPECT_EQ(SwipeOf(48, 0), "");
    EXPECT_EQ(SwipeOf(48.5f, 0), "right");
    EXPECT_EQ(SwipeOf(0, -48.5f), "down");
}

TEST_F(PageTouch, APressGivesOneSwipeAndOnlyTheFirstSinceLiftingMayWait) {
    const eng::Vec2 start{540, 960};
    Down(start);
    Held(start + eng::Vec2(-200, 0));
    EXPECT_EQ(page->oldSwipe, "left");
    EXPECT_FALSE(page->firstSwipe);
    Held(start + eng::Vec2(200, 0));  // back the other way: ignored
    EXPECT_EQ(page->oldSwipe, "left");
    // A second finger starts a new swipe; its swipe is not the first since lifting.
    Down(start);
    EXPECT_TRUE(page->firstSwipe);
    EXPECT_EQ(page->oldSwipe, "left");
    Up(start);
    EXPECT_EQ(page->oldSwipe, "");
    EXPECT_FALSE(page->firstSwipe);
}

TEST_F(PageTouch, DoubleTapWindow) {
    eng::Input::SetScreenSize(1080, 1920);  // 10 reference pixels are 22.5
    const eng::Vec2 a{300, 300}, b = a + eng::Vec2(22.5f, 0), far = a + eng::Vec2(23, 0);
    Down(a);
    Up(a);
    EXPECT_EQ(page->oldTap, a);
    Seconds(0.2f);
    Down(b);  // the second tap: the runner's hoverboard, and the window closes
    Up(b);
    EXPECT_EQ(page->oldTap, PageMainGame::kNoTap);
    Seconds(0.1f);
    Down(b);  // a third tap opens a new window
    Up(b);
    EXPECT_EQ(page->oldTap, b);
    Seconds(0.26f);
    EXPECT_EQ(page->oldTap, PageMainGame::kNoTap);
    Down(a);
    Up(a);
    Down(far);  // too far for a double tap
    Up(far);
    EXPECT_EQ(page->oldTap, far);
}

TEST_F(PageTouch, AnEarlierWindowsResetMayCloseALaterWindowEarly) {
    const eng::Vec2 a{100, 100}, b{400, 400};
    Down(a);
    Up(a);
    Seconds(0.15f);
    Down(b);
    Up(b);
    Seconds(0.12f);  // 0.27 s after the first tap, 0.12 s after the second
    EXPECT_EQ(page->oldTap, PageMainGame::kNoTap);
}

TEST_F(PageTouch, APauseEndsThePressUnderWay) {
    const eng::Vec2 start{240, 400};
    Down(start);
    Held(start + eng::Vec2(-20, 0));
    ASSERT_TRUE(page->firstSwipe);
    eng::Time::SetScale(0);
    Frame();
    EXPECT_FALSE(page->firstSwipe);
    EXPECT_EQ(page->oldSwipe, "");
    eng::Time::SetScale(1);
    Held(start + eng::Vec2(-200, 0));
    EXPECT_EQ(page->oldSwipe, "");
}

}  // namespace zd::test
