/*
 * Checks how UiRect turns anchors, pivot, offset and size into a rectangle, and how Canvas
 * converts between window pixels and its own reference units. Each test builds a small tree under
 * a canvas in a fresh world and reads the rectangles or the scale back. Rectangles are in
 * reference units, with x and y at the lower left corner and y growing upwards. The canvas scale
 * depends on the window size held by Input, which is shared static state, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    // The reset is done on both sides of a test because Input outlives the world: a window size
    // set in one test would otherwise scale the canvas of the next.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    World world;
};

void ExpectRect(const UiRect::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.w, w);
    EXPECT_FLOAT_EQ(r.h, h);
}

// Anchors are fractions of the parent, and the size is added to the span between them. The pivot
// is the fraction of the rectangle that sits on the anchor point plus the position. For the
// stretched inset the width is 480 - 20 = 460 and x is 240 - 0.5 * 460 = 10; the height is 800 -
// 40 = 760 and y is 400 - 0.5 * 760 = 20.
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect::Rect expected;
};

TEST_F(LayoutTest, AnchorsPivotPositionAndSizeOnTheReferenceScreen) {
    const AnchorCase cases[] = {
        {"centred default",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {190, 350, 100, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}, {435, 765, 40, 30}},
        {"stretched over the screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 480, 800}},
        {"stretched with an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 460, 760}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 50}, {0, 10, 480, 50}},
        {"pivot off centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {0, 0},
         {40, 40},
         {230, 370, 40, 40}},
    };
    // The cases share one canvas, which is sound because siblings do not affect each other's
    // rectangles.
    SceneObject* canvas = MakeCanvas(world);
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* o = world.CreateObject(c.what, canvas);
        UiRect* r = o->AddConfigured<UiRect>([&](UiRect& u) {
            u.anchorMin = c.anchorMin;
            u.anchorMax = c.anchorMax;
            u.pivot = c.pivot;
            u.anchoredPosition = c.position;
            u.sizeDelta = c.size;
        });
        ExpectRect(r->ScreenRect(), c.expected.x, c.expected.y, c.expected.w, c.expected.h);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentRectThroughObjectsWithoutOne) {
    SceneObject* canvas = MakeCanvas(world);
    SceneObject* panel = MakeBox(world, canvas, "Panel", {200, 300}, {200, 100});  // (100, 250)-(300, 350)
    SceneObject* group = world.CreateObject("Group", panel);  // no UiRect: passes through
    group->SetLocalPosition({1000, 1000, 0});                 // and adds nothing
    SceneObject* icon = world.CreateObject("Icon", group);
    UiRect* r = icon->AddConfigured<UiRect>([](UiRect& u) {
        u.anchorMin = u.anchorMax = u.pivot = Vec2{1, 1};  // the panel's top-right corner
        u.sizeDelta = {20, 10};
    });
    // The panel's top-right corner is (300, 350), so x is 300 - 20 and y is 350 - 10. Neither the
    // group nor its offset of 1000 enters the sum.
    ExpectRect(r->ScreenRect(), 280, 340, 20, 10);
    EXPECT_TRUE(r->Contains({290, 345}));
    EXPECT_FALSE(r->Contains({279, 345}));
}

TEST_F(LayoutTest, LocalPositionMovesAndLocalScaleScalesAboutThePivot) {
    SceneObject* canvas = MakeCanvas(world);
    SceneObject* panel = MakeBox(world, canvas, "Panel", {240, 400}, {100, 60});
    UiRect* r = panel->GetComponent<UiRect>();
    panel->SetLocalPosition({-30, 60, 0});  // what code and dropping bodies move
    // Unmoved, the box starts at (240 - 50, 400 - 30) = (190, 370); the local position is simply
    // added to that.
    ExpectRect(r->ScreenRect(), 160, 430, 100, 60);

    panel->SetLocalPosition({0, 0, 0});
    panel->SetLocalScale({2, 0.5f, 1});
    // The size becomes 100 * 2 by 60 * 0.5 while the pivot stays at (240, 400), so the corner
    // moves to (240 - 100, 400 - 15).
    ExpectRect(r->ScreenRect(), 140, 385, 200, 30);
    // A child lives in the scaled frame: its size and offset scale too.
    SceneObject* child = MakeBox(world, panel, "Child", {10, 10}, {20, 20});  // from the panel's corner
    ExpectRect(child->GetComponent<UiRect>()->ScreenRect(), 140, 385, 40, 10);
}

// A match of 0 takes the scale from the width and 1 from the height; the expected size is the
// window divided by the scale.
struct ScaleCase {
    const char* what;
    int w, h;
    float match;
    float scale;
    Vec2 size;
};

// The halfway case is the geometric mean of both ratios: the square root of 2.25 * 2.4 is 2.32379.
// The plain average, 2.325, would fail the tolerance.
TEST_F(LayoutTest, CanvasScaleMatchesWidthHeightOrBetween) {
    const ScaleCase cases[] = {
        {"reference screen", 480, 800, 0, 1, {480, 800}},
        {"tall phone, width", 1080, 1920, 0, 2.25f, {480, 853.3333f}},
        {"tall phone, height", 1080, 1920, 1, 2.4f, {450, 800}},
        {"tall phone, halfway", 1080, 1920, 0.5f, 2.3237900f, {464.7580f, 826.2363f}},
        {"landscape window, width", 1280, 720, 0, 2.6666667f, {480, 270}},
    };
    // One canvas serves all cases, so the scale has to follow the current window size and match
    // value and may not be kept from an earlier call.
    Canvas* canvas = MakeCanvas(world)->GetComponent<Canvas>();
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        Input::SetScreenSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->Size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(canvas->Size().y, c.size.y, 1e-3f);
        Vec2 back = canvas->ReferenceToScreen(canvas->ScreenToReference({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);
    }
}

// The scale is the smaller of the width and height ratios, after a window wider than maxAspect has
// been cut to a column. At 1280 x 720 the column is 720 * 0.75 = 540 pixels wide, which leaves
// (1280 - 540) / 2 = 370 on its left. The scale is 720 / 1920 = 0.375, and the canvas is 540 /
// 0.375 = 1440 units wide.
struct FitCase {
    const char* what;
    int w, h;
    float scale;
    Vec2 size;
    float areaX;  // screen pixels left of the canvas
};

// A 1080 x 1920 portrait layout in expand mode with a 3:4 column: it fits whole in every window
// and, in a landscape one, stands centred at full height.
TEST_F(LayoutTest, ExpandedCanvasFitsEveryWindowShape) {
    const FitCase cases[] = {
        {"9:16 phone", 540, 960, 0.5f, {1080, 1920}, 0},
        {"3:4 tablet, width grows", 768, 1024, 1024 / 1920.0f, {1440, 1920}, 0},
        {"taller than 9:16, height grows", 540, 1200, 0.5f, {1080, 2400}, 0},
        {"landscape, a centred column", 1280, 720, 0.375f, {1440, 1920}, 370},
        {"full HD landscape", 1920, 1080, 0.5625f, {1440, 1920}, 555},
        {"square", 1000, 1000, 1000 / 1920.0f, {1440, 1920}, 125},
    };
    Canvas* canvas = MakeCanvas(world)->GetComponent<Canvas>();
    canvas->referenceSize = {1080, 1920};
    canvas->scaleMode = CanvasScaleMode::expand;
    canvas->maxAspect = 0.75f;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Input::SetScreenSize(c.w, c.h);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.5f);
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.5f);
        EXPECT_FLOAT_EQ(canvas->ScreenArea().x, c.areaX);
        // The reference rectangle's corners land inside the window.
        Vec2 top = canvas->ReferenceToScreen(canvas->Size());
        // Half a pixel is allowed for rounding in the scale and size.
        EXPECT_LE(top.x, static_cast<float>(c.w) + 0.5f);
        EXPECT_LE(top.y, static_cast<float>(c.h) + 0.5f);
        EXPECT_GE(canvas->ReferenceToScreen({0, 0}).x, 0);
        Vec2 back = canvas->ScreenToReference(canvas->ReferenceToScreen({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);
    }
}

TEST_F(LayoutTest, TopAnchoredElementsStayAtTheTopOfATallerScreen) {
    Input::SetScreenSize(1080, 1920);  // width match: the canvas is 853.33 reference pixels tall
    SceneObject* canvas = MakeCanvas(world);
    SceneObject* pause = world.CreateObject("Pause", canvas);
    UiRect* r = pause->AddConfigured<UiRect>([](UiRect& u) {
        u.anchorMin = u.anchorMax = u.pivot = Vec2{1, 1};
        u.sizeDelta = {60, 60};
    });
    // The top edge follows the real canvas height; an element laid out against the reference size
    // would end at 800.
    EXPECT_NEAR(r->ScreenRect().y + r->ScreenRect().h, 853.3333f, 1e-3f);
}

TEST_F(LayoutTest, ZeroScreenSizeKeepsTheLastRealOne) {
    Input::SetScreenSize(720, 1280);
    // Scales are ratios of the window size, so taking over a zero would leave the canvas with a
    // scale that cannot be divided by.
    Input::SetScreenSize(0, 0);  // a minimised window
    EXPECT_EQ(Input::ScreenWidth(), 720);
    EXPECT_EQ(Input::ScreenHeight(), 1280);
}

}  // namespace
