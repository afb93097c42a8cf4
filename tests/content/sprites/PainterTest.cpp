// The painter puts shapes where they are asked for, with smoothed edges, gradients that run
// the right way, cut-outs and placements, and hands out straight-alpha pixels.

#include "content/sprites/Painter.h"

#include <gtest/gtest.h>

namespace zd::test {

namespace {

const eng::Color kRed{1, 0, 0, 1};
const eng::Color kBlue{0, 0, 1, 1};

float AlphaAt(const Painter& p, int x, int y) {
    return p.Pixel(x, y).a;
}

}  // namespace

TEST(Painter, ShapesCoverTheirInsideAndLeaveTheirOutsideClear) {
    struct Case {
        const char* shape;
        void (*paint)(Painter&);
        int insideX, insideY, outsideX, outsideY;
    };
    const Case cases[] = {
        {"circle",
         [](Painter& p) {
             p.Circle({32, 32}, 10, Brush::Flat(kRed));
         },
         32, 32, 32, 45},
        {"ellipse",
         [](Painter& p) {
             p.Ellipse({32, 32}, {20, 5}, Brush::Flat(kRed));
         },
         50, 32, 32, 40},
        {"ring hole",
         [](Painter& p) {
             p.Ring({32, 32}, 20, 4, Brush::Flat(kRed));
         },
         52, 32, 32, 32},
        // Its corners are cut by the radius; its middle edge is not.
        {"round rect",
         [](Painter& p) {
             p.RoundRect({10, 10}, {54, 54}, 12, Brush::Flat(kRed));
         },
         11, 32, 11, 11},
        // Below the diagonal from (10, 10) to (54, 54) only.
        {"triangle",
         [](Painter& p) {
             p.Polygon({{10, 10}, {54, 54}, {10, 54}}, Brush::Flat(kRed));
         },
         15, 50, 50, 15},
        // A ring drawn as one outline inside another: the inner square is a hole (even-odd).
        {"polygon hole",
         [](Painter& p) {
             p.Polygon({{4, 4},
                        {60, 4},
                        {60, 60},
                        {4, 60},
                        {4, 4},
                        {20, 20},
                        {20, 44},
                        {44, 44},
                        {44, 20},
                        {20, 20}},
                       Brush::Flat(kRed));
         },
         10, 32, 32, 32},
        {"line",
         [](Painter& p) {
             p.Line({8, 8}, {56, 56}, 4, Brush::Flat(kRed));
         },
         40, 40, 40, 30},
        {"pie",
         [](Painter& p) {
             p.Pie({32, 32}, 20, 0, 90, Brush::Flat(kRed));
         },
         40, 24, 24, 40},
        {"star",
         [](Painter& p) {
             p.Star({32, 32}, 24, 8, 5, 90, Brush::Flat(kRed));
         },
         32, 16, 32, 54},
        {"open polyline",
         [](Painter& p) {
             p.Polyline({{8, 8}, {56, 8}, {56, 56}}, 4, Brush::Flat(kRed));
         },
         56, 30, 8, 56},
    };
    for (const Case& c : cases) {
        Painter p(64, 64);
        c.paint(p);
        EXPECT_NEAR(AlphaAt(p, c.insideX, c.insideY), 1, 1e-4) << c.shape;
        EXPECT_EQ(p.Pixel(c.insideX, c.insideY).r, 1) << c.shape;
        EXPECT_EQ(AlphaAt(p, c.outsideX, c.outsideY), 0) << c.shape;
    }
}

TEST(Painter, EdgesAreSmoothedOverAboutOnePixel) {
    Painter p(64, 64);
    p.Rect({10, 10}, {30.5f, 30}, Brush::Flat(kRed));
    EXPECT_NEAR(AlphaAt(p, 29, 20), 1, 1e-4);
    EXPECT_NEAR(AlphaAt(p, 30, 20), 0.5f, 0.02f);  // the edge runs through this pixel's middle
    EXPECT_EQ(AlphaAt(p, 31, 20), 0);
    // Overlapping strokes of one polyline are covered once, not twice.
    Painter q(64, 64);
    q.Polyline({{10, 32}, {54, 32}, {10, 33}}, 6, Brush::Flat({1, 0, 0, 0.5f}));
    EXPECT_NEAR(AlphaAt(q, 30, 32), 0.5f, 0.01f);
}

TEST(Painter, GradientsRunFromTheirStartToTheirEnd) {
    Painter p(100, 20);
    p.Fill(Brush::Linear(kRed, {0, 0}, kBlue, {100, 0}));
    EXPECT_GT(p.Pixel(2, 10).r, 0.95f);
    EXPECT_LT(p.Pixel(97, 10).r, 0.05f);
    EXPECT_NEAR(p.Pixel(50, 10).b, 0.505f, 0.01f);
    Painter r(100, 100);
    r.Fill(Brush::Radial(kRed, {50, 50}, kBlue, 50));
    EXPECT_GT(r.Pixel(50, 50).r, 0.95f);
    EXPECT_GT(r.Pixel(0, 50).b, 0.95f);  // beyond the radius it stays the rim colour
    EXPECT_GT(r.Pixel(0, 0).b, 0.95f);
}

TEST(Painter, BlendsOverWhatIsPaintedAndCutsOut) {
    Painter p(32, 32);
    p.Fill(Brush::Flat(kBlue));
    p.Circle({16, 16}, 8, Brush::Flat({1, 0, 0, 0.5f}));
    const eng::Color mixed = p.Pixel(16, 16);
    EXPECT_NEAR(mixed.r, 0.5f, 1e-3);
    EXPECT_NEAR(mixed.b, 0.5f, 1e-3);
    EXPECT_NEAR(mixed.a, 1, 1e-4);
    p.Circle({16, 16}, 4, Brush::Erase());
    EXPECT_EQ(p.Pixel(16, 16).a, 0);
    EXPECT_NEAR(p.Pixel(16, 22).a, 1, 1e-4);  // the cut is only as wide as its shape
    p.KeepInsideCircle({16, 16}, 12);
    EXPECT_EQ(p.Pixel(1, 1).a, 0);
    EXPECT_NEAR(p.Pixel(16, 26).a, 1, 1e-4);
}

TEST(Painter, PlacementsAndUnitsMoveScaleAndTurnShapes) {
    Painter p(200, 100);
    p.SetUnits(100);  // two pixels a unit
    EXPECT_FLOAT_EQ(p.UnitsHigh(), 50);
    p.Circle({10, 10}, 5, Brush::Flat(kRed));
    EXPECT_NEAR(p.Pixel(20, 20).a, 1, 1e-4);
    EXPECT_EQ(p.Pixel(20, 33).a, 0);
    // Drawn at (50, 25), half size, turned a quarter anticlockwise: a bar along +x becomes
    // a bar going up from there.
    p.Place({50, 25}, 0.5f, 90);
    p.Rect({0, -2}, {40, 2}, Brush::Flat(kBlue));
    p.Place(Painter::Placement{});
    EXPECT_GT(p.Pixel(100, 20).b, 0.95f);  // (50, 10) in units: above the placed origin
    EXPECT_EQ(p.Pixel(130, 50).a, 0);      // not along x any more
    EXPECT_EQ(p.Pixel(100, 60).a, 0);      // nor below
    const Painter::Placement turned{{50, 25}, 0.5f, 90};
    const eng::Vec2 tip = turned.Apply({40, 0});
    EXPECT_NEAR(tip.x, 50, 1e-4);
    EXPECT_NEAR(tip.y, 5, 1e-4);
}

TEST(Painter, ImagesHaveStraightAlphaAndNoDarkFringes) {
    Painter p(8, 8);
    p.Rect({0, 0}, {4, 8}, Brush::Flat({1, 0, 0, 0.5f}));
    const eng::ImageData image = p.Image();
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 8);
    ASSERT_EQ(image.rgba.size(), 8u * 8u * 4u);
    auto at = [&](int x, int y, int k) { return image.rgba[(static_cast<size_t>(y) * 8 + x) * 4 + k]; };
    EXPECT_EQ(at(1, 3, 0), 255);
    EXPECT_EQ(at(1, 3, 1), 0);
    EXPECT_EQ(at(1, 3, 3), 128);
    // The clear pixels beside the red take its colour, with no alpha.
    EXPECT_EQ(at(4, 3, 3), 0);
    EXPECT_EQ(at(4, 3, 0), 255);
    EXPECT_EQ(at(5, 3, 0), 0);  // too far to bleed into
}

}  // namespace zd::test
