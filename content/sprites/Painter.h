#pragma once
// A small painter of flat, anti-aliased shapes into an RGBA picture: circles, ellipses, rings,
// arcs, rounded rectangles, polygons, stars and stroked lines, filled with a flat colour or a
// linear or radial gradient, or cut out of what is already painted. The interface's icons
// are drawn with it at start-up, so it needs no fonts and no files.
//
// Shapes are given in design units, x to the right and y down from the picture's top-left
// corner; SetUnits makes the picture's width that many units across (pixels by default), so
// one drawing serves any size. Angles are degrees, 0 to the right, growing anticlockwise as
// seen. Every edge is smoothed over one pixel.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/ImageData.h"
#include "engine/core/Math.h"

namespace zd {

// What a shape is filled with.
struct Brush {
    enum class Kind { flat, linear, radial };
    Kind kind = Kind::flat;
    eng::Color from{1, 1, 1, 1};
    eng::Color to{1, 1, 1, 1};
    eng::Vec2 start{0.0f};  // linear: where `from` lies; radial: the centre
    eng::Vec2 end{0.0f};    // linear: where `to` lies; radial: end.x is the radius of `to`
    // Removes what is painted under the shape, as much as the colour's alpha says.
    bool erase = false;

    static Brush Flat(eng::Color c) { return {Kind::flat, c, c}; }
    static Brush Linear(eng::Color a, eng::Vec2 at, eng::Color b, eng::Vec2 bt) {
        return {Kind::linear, a, b, at, bt};
    }
    static Brush Radial(eng::Color centre, eng::Vec2 at, eng::Color rim, float radius) {
        return {Kind::radial, centre, rim, at, {radius, 0}};
    }
    static Brush Erase(float amount = 1) {
        return {Kind::flat, {0, 0, 0, amount}, {0, 0, 0, amount}, {}, {}, true};
    }
    eng::Color At(eng::Vec2 p) const;
};

class Painter {
public:
    Painter(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The picture's width is `units` design units across; its height keeps the same scale.
    void SetUnits(float units);
    // The height in design units, for the scale in force.
    float UnitsHigh() const { return static_cast<float>(height_) / scale_; }
    // Where shapes go: their origin at `at`, `zoom` times their size, turned by `turn` degrees
    // about their origin (one drawing placed several times, smaller or tilted).
    struct Placement {
        eng::Vec2 at{0.0f};
        float zoom = 1;
        float turn = 0;
        // Where a design point of a shape lands under this placement.
        eng::Vec2 Apply(eng::Vec2 p) const;
    };
    void Place(const Placement& placement);
    void Place(eng::Vec2 at, float zoom = 1, float turnDegrees = 0) {
        Place(Placement{at, zoom, turnDegrees});
    }
    const Placement& Placing() const { return placement_; }

    void Fill(const Brush& brush);
    void Circle(eng::Vec2 centre, float radius, const Brush& brush);
    void Ellipse(eng::Vec2 centre, eng::Vec2 radii, const Brush& brush);
    // A band of `width` centred on the circle of `radius`.
    void Ring(eng::Vec2 centre, float radius, float width, const Brush& brush);
    // Part of a ring from one angle to another (anticlockwise), with round ends.
    void Arc(eng::Vec2 centre, float radius, float width, float fromDegrees, float toDegrees,
             const Brush& brush);
    // A slice of a disc from one angle to another (anticlockwise).
    void Pie(eng::Vec2 centre, float radius, float fromDegrees, float toDegrees, const Brush& brush);
    void Rect(eng::Vec2 min, eng::Vec2 max, const Brush& brush) { RoundRect(min, max, 0, brush); }
    void RoundRect(eng::Vec2 min, eng::Vec2 max, float radius, const Brush& brush);
    // A closed outline of any shape (even-odd filling); fewer than three points draw nothing.
    void Polygon(std::span<const eng::Vec2> points, const Brush& brush);
    void Polygon(std::initializer_list<eng::Vec2> points, const Brush& brush) {
        Polygon(std::span<const eng::Vec2>(points.begin(), points.size()), brush);
    }
    // A star of `points` tips, the first pointing at `turnDegrees`.
    void Star(eng::Vec2 centre, float outer, float inner, int points, float turnDegrees, const Brush& brush);
    // A stroke with round ends.
    void Line(eng::Vec2 a, eng::Vec2 b, float width, const Brush& brush);
    // Connected strokes, painted as one shape (the joints are not painted twice).
    void Polyline(std::span<const eng::Vec2> points, float width, const Brush& brush, bool closed = false);
    void Polyline(std::initializer_list<eng::Vec2> points, float width, const Brush& brush,
                  bool closed = false) {
        Polyline(std::span<const eng::Vec2>(points.begin(), points.size()), width, brush, closed);
    }

    // Keeps only what lies inside the shape (its edge smoothed), clearing the rest.
    void KeepInsideCircle(eng::Vec2 centre, float radius);
    void KeepInsideRoundRect(eng::Vec2 min, eng::Vec2 max, float radius);

    // The colour at a pixel (straight alpha, 0..1); transparent outside the picture.
    eng::Color Pixel(int x, int y) const;
    // The picture, 8-bit straight alpha. Fully clear pixels take the colour of a painted
    // neighbour, so filtering at the edges of shapes does not darken them.
    eng::ImageData Image() const;

private:
    struct Box {
        int x0, y0, x1, y1;  // pixels, x1 and y1 excluded
    };
    // Pixels that a shape with design-unit bounds [min, max] may touch.
    Box Bounds(eng::Vec2 min, eng::Vec2 max) const;
    // The design point at the centre of a pixel, and the same as a start and steps per
    // column and per row.
    eng::Vec2 Local(int x, int y) const;
    struct Frame {
        float x, y, xx, xy, yx, yy;
    };
    Frame LocalFrame() const;
    void Bleed(eng::ImageData& image) const;
    float PixelsPerUnit() const { return scale_ * placement_.zoom; }
    // Covers the pixels of `box` by the signed distance `distance(p)` (design units, below 0
    // inside) and blends the brush in.
    template <typename Distance>
    void Cover(const Box& box, const Brush& brush, Distance distance);
    template <typename Distance>
    void Mask(Distance distance);
    void Blend(size_t index, const eng::Color& c, float coverage, bool erase);
    size_t Index(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    }

    int width_;
    int height_;
    float scale_ = 1;  // pixels per design unit
    Placement placement_;
    float cos_ = 1, sin_ = 0;
    std::vector<float> pixels_;  // premultiplied RGBA
};

}  // namespace zd
