/*
 * Turns shapes into smoothed pixels in a float buffer of premultiplied RGBA, then converts that
 * buffer to an 8-bit picture. Design points pass through the current placement and scale to reach
 * pixels, and Local takes pixels back the other way. Simple shapes hand a signed distance function
 * to Cover, while Polygon and Polyline run their own loops; all of them end in Blend. Scale and
 * placement are state that affects later calls, so SetUnits and Place must come before the shapes
 * they are meant for. Painting order matters too, since erasing brushes and the KeepInside calls
 * act on what is already in the buffer.
 */
#include "content/sprites/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

// The loops over pixels use plain floats rather than vector types: they run for every pixel
// of every shape, also in unoptimised builds, where each small vector call costs.

namespace zd {

namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Distance from (px, py) to the segment a-b.
float SegmentDistance(float px, float py, eng::Vec2 a, eng::Vec2 b) {
    // The point is projected onto the line through a and b, and t is held to 0..1 so that beyond
    // an end the distance is to that end, which gives strokes their round ends. A segment of no
    // length keeps t at 0 and measures to a, so it paints as a dot.
    const float abx = b.x - a.x, aby = b.y - a.y, apx = px - a.x, apy = py - a.y;
    const float len2 = abx * abx + aby * aby;
    const float t = len2 > 0 ? Clamp01((apx * abx + apy * aby) / len2) : 0.0f;
    const float dx = apx - abx * t, dy = apy - aby * t;
    return std::sqrt(dx * dx + dy * dy);
}

// Signed distance to a rounded rectangle, below 0 inside. The rectangle is first shrunk by r on
// each side, then r is taken off the distance. With half (10, 5) and r 2, a point 10 right of the
// centre has qx 2 and qy -3, so the result is 2 - 2 = 0, on the edge. Callers keep r between 0 and
// the smaller half.
float RoundRectDistance(float px, float py, eng::Vec2 centre, eng::Vec2 half, float r) {
    const float qx = std::abs(px - centre.x) - half.x + r, qy = std::abs(py - centre.y) - half.y + r;
    if (qx <= 0 && qy <= 0) return (qx > qy ? qx : qy) - r;
    const float ox = qx > 0 ? qx : 0, oy = qy > 0 ? qy : 0;
    const float in = qx > qy ? qx : qy;
    return std::sqrt(ox * ox + oy * oy) + (in < 0 ? in : 0) - r;
}

// A point at an angle on a circle, anticlockwise as seen with y down.
eng::Vec2 OnCircle(eng::Vec2 centre, float radius, float degrees) {
    // The sine is negated because y grows downwards: 90 degrees gives a point straight above the
    // centre.
    const float a = degrees * kPi / 180.0f;
    return centre + radius * eng::Vec2(std::cos(a), -std::sin(a));
}

// Points along an arc, both ends included, at most 6 degrees apart: 90 degrees gives 15 steps and
// 16 points. At that spacing a chord strays from the circle by about 0.14% of the radius. When
// `to` is below `from` the points run clockwise.
std::vector<eng::Vec2> ArcPoints(eng::Vec2 centre, float radius, float from, float to) {
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(to - from) / 6.0f)));
    std::vector<eng::Vec2> points;
    points.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i)
        points.push_back(OnCircle(centre, radius, from + (to - from) * static_cast<float>(i) / steps));
    return points;
}

// A brush worked out for painting: the gradient's parameter as a plain function of the point.
class Shader {
public:
    // The set-up work is done once here so that At stays cheap for each pixel. The channel
    // differences may be negative, so delta_ is not a real colour.
    explicit Shader(const Brush& b) : kind_(b.kind), from_(b.from) {
        delta_ = {b.to.r - b.from.r, b.to.g - b.from.g, b.to.b - b.from.b, b.to.a - b.from.a};
        // Projecting onto start-end reduces to t = x * kx_ + y * ky_ + k0_. From (0, 0) to (0,
        // 10), ky_ is 0.1 and a point at y 5 gets t 0.5. If both ends coincide the factors are 0
        // and `from` is used throughout.
        if (kind_ == Brush::Kind::linear) {
            const float dx = b.end.x - b.start.x, dy = b.end.y - b.start.y, len2 = dx * dx + dy * dy;
            kx_ = len2 > 0 ? dx / len2 : 0;
            ky_ = len2 > 0 ? dy / len2 : 0;
            k0_ = -(b.start.x * kx_ + b.start.y * ky_);
        } else if (kind_ == Brush::Kind::radial) {
            cx_ = b.start.x;
            cy_ = b.start.y;
            // A radius of 0 or less leaves t at 0, so the whole shape gets the centre colour
            // instead of a division by zero.
            inv_ = b.end.x > 0 ? 1 / b.end.x : 0;
        }
    }
    // Lets the pixel loops use the brush's colour directly and skip the work in At.
    bool Flat() const { return kind_ == Brush::Kind::flat; }
    eng::Color At(float x, float y) const {
        float t = 0;
        if (kind_ == Brush::Kind::linear) {
            t = x * kx_ + y * ky_ + k0_;
        } else if (kind_ == Brush::Kind::radial) {
            const float dx = x - cx_, dy = y - cy_;
            t = std::sqrt(dx * dx + dy * dy) * inv_;
        } else {
            return from_;
        }
        // Beyond either end of the gradient its end colour carries on unchanged.
        t = Clamp01(t);
        return {from_.r + delta_.r * t, from_.g + delta_.g * t, from_.b + delta_.b * t,
                from_.a + delta_.a * t};
    }

private:
    Brush::Kind kind_;
    eng::Color from_, delta_;
    float kx_ = 0, ky_ = 0, k0_ = 0, cx_ = 0, cy_ = 0, inv_ = 0;
};

}  // namespace

// Builds a Shader for each call, which suits single lookups; the painting loops build one and
// reuse it for all their pixels.
eng::Color Brush::At(eng::Vec2 p) const {
    return Shader(*this).At(p.x, p.y);
}

// Sizes below 1 become 1, so the buffer is never empty and the clamps against width and height
// have a valid range. The picture starts fully clear.
Painter::Painter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {
}

// The scale comes from the width alone: 128 pixels at 100 units gives 1.28 pixels per unit in both
// directions. What is already painted stays as it is.
void Painter::SetUnits(float units) {
    ZD_ASSERT(units > 0, "a picture is some units across");
    scale_ = static_cast<float>(width_) / units;
}

// Turns about the shape's own origin, then zooms, then shifts. A turn of 90 takes (1, 0) to (0,
// -1), which is up on the picture. Local undoes these steps in reverse, so the two must change
// together.
eng::Vec2 Painter::Placement::Apply(eng::Vec2 p) const {
    const float a = turn * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
    return at + zoom * eng::Vec2(c * p.x + s * p.y, -s * p.x + c * p.y);
}

// Replaces the earlier placement rather than adding to it. Zoom must be above 0 because Local
// divides by it, and the sine and cosine are kept because Local needs them for the inverse turn.
void Painter::Place(const Placement& placement) {
    ZD_ASSERT(placement.zoom > 0, "a placed drawing has a size");
    placement_ = placement;
    const float a = placement.turn * kPi / 180.0f;
    cos_ = std::cos(a);
    sin_ = std::sin(a);
}

Painter::Box Painter::Bounds(eng::Vec2 min, eng::Vec2 max) const {
    // The placed corners, then one pixel more on each side for the smoothed edge.
    eng::Vec2 lo{1e30f}, hi{-1e30f};
    // All four corners are placed, since after a turn any of them can be the outermost.
    for (const eng::Vec2 corner : {min, max, eng::Vec2(min.x, max.y), eng::Vec2(max.x, min.y)}) {
        const eng::Vec2 base = placement_.Apply(corner) * scale_;
        lo = glm::min(lo, base);
        hi = glm::max(hi, base);
    }
    // Clamping before the cast keeps huge values within what an int can hold. A shape wholly off
    // the picture ends up with equal limits and so an empty box.
    auto clampX = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(width_))); };
    auto clampY = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(height_))); };
    // The far sides get 2 rather than 1 because they are excluded: a right edge at 10.3 gives x1 =
    // 13, so column 12 is the last one visited.
    return {clampX(std::floor(lo.x) - 1), clampY(std::floor(lo.y) - 1), clampX(std::ceil(hi.x) + 2),
            clampY(std::ceil(hi.y) + 2)};
}

Painter::Frame Painter::LocalFrame() const {
    // Local(x, y) is affine in the pixel's column and row.
    const eng::Vec2 o = Local(0, 0);
    // One step right and one step down are measured as differences, so the pixel loops can move by
    // additions instead of calling Local each time.
    const eng::Vec2 ex = Local(1, 0) - o, ey = Local(0, 1) - o;
    return {o.x, o.y, ex.x, ex.y, ey.x, ey.y};
}

// The inverse of Apply followed by the scale, taken at the pixel's centre (hence the 0.5): back to
// units, minus the shift, divided by the zoom, then turned the opposite way.
eng::Vec2 Painter::Local(int x, int y) const {
    const float qx = ((static_cast<float>(x) + 0.5f) / scale_ - placement_.at.x) / placement_.zoom;
    const float qy = ((static_cast<float>(y) + 0.5f) / scale_ - placement_.at.y) / placement_.zoom;
    return {cos_ * qx - sin_ * qy, sin_ * qx + cos_ * qy};
}

// Mixes one pixel as source over destination; `i` is the index of its red value, as Index gives
// it. Colour is multiplied by its alpha here, because the buffer holds premultiplied values.
void Painter::Blend(size_t i, const eng::Color& c, float coverage, bool erase) {
    const float a = c.a * coverage;
    if (a <= 0) return;
    float* px = &pixels_[i];
    // Erasing scales all four channels alike, which keeps them premultiplied. The brush's colour
    // plays no part, only its alpha: at 0.5 half of the pixel remains.
    if (erase) {
        for (int k = 0; k < 4; ++k)
            px[k] *= 1 - a;
        return;
    }
    const float keep = 1 - a;
    px[0] = c.r * a + px[0] * keep;
    px[1] = c.g * a + px[1] * keep;
    px[2] = c.b * a + px[2] * keep;
    px[3] = a + px[3] * keep;
}

// The box must lie within the picture, as Bounds ensures, because Index does not check. Distances
// come back in design units and are turned into pixels by ppu, which works because the zoom is the
// same in both directions.
template <typename Distance>
void Painter::Cover(const Box& box, const Brush& brush, Distance distance) {
    const float ppu = PixelsPerUnit();
    const Shader shader(brush);
    const bool flat = shader.Flat();
    const Frame f = LocalFrame();
    for (int y = box.y0; y < box.y1; ++y) {
        // Each row starts afresh from the frame, so rounding errors from stepping along one row do
        // not carry into the next.
        float px = f.x + f.xx * static_cast<float>(box.x0) + f.yx * static_cast<float>(y);
        float py = f.y + f.xy * static_cast<float>(box.x0) + f.yy * static_cast<float>(y);
        for (int x = box.x0; x < box.x1; ++x, px += f.xx, py += f.xy) {
            // Signed distance in pixels; the edge is smoothed over one pixel.
            const float coverage = Clamp01(0.5f - distance(px, py) * ppu);
            if (coverage <= 0) continue;
            Blend(Index(x, y), flat ? brush.from : shader.At(px, py), coverage, brush.erase);
        }
    }
}

// Walks the whole picture rather than a box, because pixels far from the shape are the ones to
// clear. An edge at distance 0 leaves half of a pixel; all four channels shrink together to stay
// premultiplied.
template <typename Distance>
void Painter::Mask(Distance distance) {
    const float ppu = PixelsPerUnit();
    const Frame f = LocalFrame();
    for (int y = 0; y < height_; ++y) {
        float px = f.x + f.yx * static_cast<float>(y), py = f.y + f.yy * static_cast<float>(y);
        for (int x = 0; x < width_; ++x, px += f.xx, py += f.xy) {
            const float coverage = Clamp01(0.5f - distance(px, py) * ppu);
            if (coverage >= 1) continue;
            float* p = &pixels_[Index(x, y)];
            for (int k = 0; k < 4; ++k)
                p[k] *= coverage;
        }
    }
}

// A constant distance deep inside gives full coverage everywhere, whatever the placement. A
// gradient brush is still read in placed design coordinates.
void Painter::Fill(const Brush& brush) {
    Cover({0, 0, width_, height_}, brush, [](float, float) { return -1e9f; });
}

// A point more than a pixel inside has full coverage anyway, so a large negative value stands in
// for its distance. For circles under a pixel in radius `inner` is 0 and the root is always taken.
void Painter::Circle(eng::Vec2 c, float r, const Brush& brush) {
    // Well inside, the root is not needed.
    const float inner = std::max(0.0f, r - 1 / PixelsPerUnit()), inner2 = inner * inner;
    Cover(Bounds(c - r, c + r), brush, [&](float x, float y) {
        const float dx = x - c.x, dy = y - c.y, d2 = dx * dx + dy * dy;
        return d2 < inner2 ? -1e9f : std::sqrt(d2) - r;
    });
}

void Painter::Ellipse(eng::Vec2 c, eng::Vec2 radii, const Brush& brush) {
    // Must come before the divisions by the radii below.
    if (radii.x <= 0 || radii.y <= 0) return;
    const float ix = 1 / radii.x, iy = 1 / radii.y, smaller = std::min(radii.x, radii.y);
    Cover(Bounds(c - radii, c + radii), brush, [&](float x, float y) {
        // A close estimate of the distance to an ellipse (exact on its axes).
        const float ux = (x - c.x) * ix, uy = (y - c.y) * iy;
        // With radii (10, 5) and a point 12 to the right, k0 is 1.2 and k1 is 0.12, so the result
        // is 1.2 * 0.2 / 0.12 = 2, the true distance. At the very centre k1 is 0, and the smaller
        // radius is the depth.
        const float k0 = std::sqrt(ux * ux + uy * uy);
        const float vx = ux * ix, vy = uy * iy;
        const float k1 = std::sqrt(vx * vx + vy * vy);
        return k1 > 0 ? k0 * (k0 - 1) / k1 : -smaller;
    });
}

void Painter::Ring(eng::Vec2 c, float r, float w, const Brush& brush) {
    const float outer = r + w / 2;
    Cover(Bounds(c - outer, c + outer), brush, [&](float x, float y) {
        const float dx = x - c.x, dy = y - c.y;
        // Distance from the middle line of the band, less half its width. For r 10 and w 4, a
        // point 9 from the centre gives 1 - 2 = -1, inside; one at 13 gives 1, outside.
        return std::abs(std::sqrt(dx * dx + dy * dy) - r) - w / 2;
    });
}

// Painted as one polyline so that a translucent brush does not show the joints between chords. The
// round ends reach half the width past the given angles.
void Painter::Arc(eng::Vec2 c, float r, float w, float from, float to, const Brush& brush) {
    const std::vector<eng::Vec2> points = ArcPoints(c, r, from, to);
    Polyline(points, w, brush);
}

// The centre goes first; Polygon joins the last arc point back to it, which makes the second
// straight side.
void Painter::Pie(eng::Vec2 c, float r, float from, float to, const Brush& brush) {
    std::vector<eng::Vec2> points = ArcPoints(c, r, from, to);
    points.insert(points.begin(), c);
    Polygon(points, brush);
}

void Painter::RoundRect(eng::Vec2 min, eng::Vec2 max, float radius, const Brush& brush) {
    const eng::Vec2 centre = 0.5f * (min + max), half = 0.5f * (max - min);
    if (half.x <= 0 || half.y <= 0) return;
    // Held to the smaller half side, as RoundRectDistance needs; a larger radius therefore gives a
    // bar with fully round ends.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    Cover(Bounds(min, max), brush,
          [&](float x, float y) { return RoundRectDistance(x, y, centre, half, r); });
}

void Painter::Polygon(std::span<const eng::Vec2> v, const Brush& brush) {
    if (v.size() < 3) return;
    // Worked out in pixels: a row only needs the edges that come within a pixel of it, both
    // for the distance (farther edges cannot change a smoothed edge) and for the crossings.
    struct Edge {
        float x, y, dx, dy, inv, yLow, yHigh;
    };
    std::vector<eng::Vec2> px(v.size());
    eng::Vec2 lo{1e30f}, hi{-1e30f};
    for (size_t i = 0; i < v.size(); ++i) {
        px[i] = placement_.Apply(v[i]) * scale_;
        lo = glm::min(lo, px[i]);
        hi = glm::max(hi, px[i]);
    }
    std::vector<Edge> edges;
    edges.reserve(v.size());
    // `j` starts at the last point, so the first edge closes the outline. Repeated points give an
    // edge with `inv` 0, which is measured as a single point and never counts as a crossing.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const float dx = px[j].x - px[i].x, dy = px[j].y - px[i].y, len2 = dx * dx + dy * dy;
        edges.push_back({px[i].x, px[i].y, dx, dy, len2 > 0 ? 1 / len2 : 0.0f, std::min(px[i].y, px[j].y) - 1,
                         std::max(px[i].y, px[j].y) + 1});
    }
    auto clampX = [&](float f) { return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(width_))); };
    auto clampY = [&](float f) { return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(height_))); };
    const int x0 = clampX(std::floor(lo.x) - 1), x1 = clampX(std::ceil(hi.x) + 2);
    const int y0 = clampY(std::floor(lo.y) - 1), y1 = clampY(std::ceil(hi.y) + 2);
    const Shader shader(brush);
    const bool flat = shader.Flat();
    // The loop works in pixels but gradients are given in design units, so the pixel is taken back
    // through Local.
    auto Shade = [&](const Shader& sh, int x, int y) {
        const eng::Vec2 p = Local(x, y);
        return sh.At(p.x, p.y);
    };
    // Kept outside the row loop so its storage is reused from row to row.
    std::vector<const Edge*> near;
    near.reserve(edges.size());
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        near.clear();
        // Left and right of every near edge's stretch of this row, a pixel is outside.
        float from = 1e30f, to = -1e30f;
        for (const Edge& e : edges) {
            if (py < e.yLow || py > e.yHigh) continue;
            near.push_back(&e);
            // ta and tb mark where the edge enters and leaves the band from one pixel above to one
            // below this row. A nearly level edge keeps its whole length, which also avoids
            // dividing by a tiny dy.
            float ta = 0, tb = 1;
            if (std::abs(e.dy) > 1e-6f) {
                ta = Clamp01((py - 1 - e.y) / e.dy);
                tb = Clamp01((py + 1 - e.y) / e.dy);
            }
            const float xa = e.x + e.dx * ta, xb = e.x + e.dx * tb;
            from = std::min(from, std::min(xa, xb));
            to = std::max(to, std::max(xa, xb));
        }
        if (near.empty()) continue;
        const int rowFrom = std::max(x0, static_cast<int>(std::floor(from)) - 1);
        const int rowTo = std::min(x1, static_cast<int>(std::ceil(to)) + 2);
        for (int x = rowFrom; x < rowTo; ++x) {
            const float pxc = static_cast<float>(x) + 0.5f;
            float d2 = 1.0f;  // a pixel or more from every edge
            bool inside = false;
            // One pass finds both the nearest edge and the side. The crossing test asks whether
            // exactly one end lies below the row centre, so a corner shared by two edges is not
            // counted twice and a level edge is skipped before its dy would divide. Where an
            // outline overlaps itself an even number of times, the fill leaves a hole.
            for (const Edge* e : near) {
                const float wx = pxc - e->x, wy = py - e->y;
                const float t = Clamp01((wx * e->dx + wy * e->dy) * e->inv);
                const float bx = wx - e->dx * t, by = wy - e->dy * t;
                d2 = std::min(d2, bx * bx + by * by);
                // Crossings of a ray to the right, for even-odd inside.
                if ((e->y > py) != (e->y + e->dy > py) && pxc < e->x + e->dx * (py - e->y) / e->dy)
                    inside = !inside;
            }
            const float d = std::sqrt(d2);
            // The distance is already in pixels, so no ppu here. The starting value of 1 gives
            // full cover inside and none outside, which is why farther edges can be ignored.
            const float coverage = Clamp01(0.5f + (inside ? d : -d));
            if (coverage <= 0) continue;
            Blend(Index(x, y), flat ? brush.from : Shade(shader, x, y), coverage, brush.erase);
        }
    }
}

void Painter::Star(eng::Vec2 c, float outer, float inner, int points, float turn, const Brush& brush) {
    if (points < 2) return;
    std::vector<eng::Vec2> v;
    v.reserve(static_cast<size_t>(points) * 2);
    // Half the angle between tips, as outer and inner points alternate: five tips give steps of 36
    // degrees and a tip every 72.
    const float step = 180.0f / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i)
        v.push_back(OnCircle(c, i % 2 == 0 ? outer : inner, turn + step * static_cast<float>(i)));
    Polygon(v, brush);
}

void Painter::Line(eng::Vec2 a, eng::Vec2 b, float width, const Brush& brush) {
    const eng::Vec2 points[] = {a, b};
    Polyline(points, width, brush);
}

// Works in two passes: strokes first record their coverage, then each pixel is blended once.
// Blending stroke by stroke would show at the joints, where an alpha of 0.5 laid twice becomes
// 0.75.
void Painter::Polyline(std::span<const eng::Vec2> v, float width, const Brush& brush, bool closed) {
    if (v.empty()) return;
    const float h = width / 2;
    eng::Vec2 lo = v[0], hi = v[0];
    for (const eng::Vec2& p : v) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Box all = Bounds(lo - h, hi + h);
    const int w = all.x1 - all.x0;
    if (w <= 0 || all.y1 <= all.y0) return;
    // Each stroke covers only the pixels near it; the strongest cover of a pixel counts once.
    const int rows = all.y1 - all.y0;
    std::vector<float> cover(static_cast<size_t>(w) * static_cast<size_t>(rows), 0.0f);
    // The stretch of each row that strokes reached.
    std::vector<int> rowFrom(static_cast<size_t>(rows), all.x1), rowTo(static_cast<size_t>(rows), all.x0);
    const float ppu = PixelsPerUnit();
    const Frame f = LocalFrame();
    auto stroke = [&](eng::Vec2 a, eng::Vec2 b) {
        // This box lies within `all`, because both come from Bounds under one placement and `all`
        // surrounds every point. The offsets into `cover` and the row limits rely on that.
        const Box box = Bounds(glm::min(a, b) - h, glm::max(a, b) + h);
        for (int y = box.y0; y < box.y1; ++y) {
            float px = f.x + f.xx * static_cast<float>(box.x0) + f.yx * static_cast<float>(y);
            float py = f.y + f.xy * static_cast<float>(box.x0) + f.yy * static_cast<float>(y);
            float* row = &cover[static_cast<size_t>(y - all.y0) * static_cast<size_t>(w)];
            rowFrom[static_cast<size_t>(y - all.y0)] =
                std::min(rowFrom[static_cast<size_t>(y - all.y0)], box.x0);
            rowTo[static_cast<size_t>(y - all.y0)] = std::max(rowTo[static_cast<size_t>(y - all.y0)], box.x1);
            for (int x = box.x0; x < box.x1; ++x, px += f.xx, py += f.xy) {
                const float c = Clamp01(0.5f - (SegmentDistance(px, py, a, b) - h) * ppu);
                float& slot = row[x - all.x0];
                if (c > slot) slot = c;
            }
        }
    };
    // A lone point has no segment for the loop below, so it is stroked onto itself and shows as a
    // dot.
    if (v.size() == 1) stroke(v[0], v[0]);
    for (size_t i = 0; i + 1 < v.size(); ++i)
        stroke(v[i], v[i + 1]);
    // With two points the closing stroke would only retrace the first one.
    if (closed && v.size() > 2) stroke(v.back(), v.front());
    const Shader shader(brush);
    const bool flat = shader.Flat();
    auto Shade = [&](const Shader& sh, int x, int y) {
        const eng::Vec2 p = Local(x, y);
        return sh.At(p.x, p.y);
    };
    for (int y = all.y0; y < all.y1; ++y) {
        const float* row = &cover[static_cast<size_t>(y - all.y0) * static_cast<size_t>(w)];
        const size_t r = static_cast<size_t>(y - all.y0);
        for (int x = rowFrom[r]; x < rowTo[r]; ++x) {
            const float c = row[x - all.x0];
            if (c > 0) Blend(Index(x, y), flat ? brush.from : Shade(shader, x, y), c, brush.erase);
        }
    }
}

// Uses the current placement, like the shapes. Repeated calls narrow the picture further, since
// each multiplies what the previous ones left.
void Painter::KeepInsideCircle(eng::Vec2 c, float r) {
    Mask([&](float x, float y) {
        const float dx = x - c.x, dy = y - c.y;
        return std::sqrt(dx * dx + dy * dy) - r;
    });
}

void Painter::KeepInsideRoundRect(eng::Vec2 min, eng::Vec2 max, float radius) {
    const eng::Vec2 centre = 0.5f * (min + max), half = 0.5f * (max - min);
    // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow.
    // Unlike RoundRect, an empty rectangle is not skipped here, as it still has to clear the
    // picture.
    const float r = std::clamp(radius, 0.0f, std::max(0.0f, std::min(half.x, half.y)));
    Mask([&](float x, float y) { return RoundRectDistance(x, y, centre, half, r); });
}

eng::Color Painter::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const float* px = &pixels_[Index(x, y)];
    if (px[3] <= 0) return {0, 0, 0, 0};
    // Divides the alpha back out: a stored red of 0.25 with alpha 0.5 reads as 0.5.
    return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

// The buffer is left untouched, so painting can go on afterwards and Image can be called again.
eng::ImageData Painter::Image() const {
    eng::ImageData image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(pixels_.size());
    uint8_t* out = image.rgba.data();
    const float* in = pixels_.data();
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = in[i + 3];
        if (a <= 0) {
            out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
            continue;
        }
        // Undoes the premultiplying and scales to bytes in one factor. Red 0.25 at alpha 0.5 gives
        // k 510 and 127.5, stored as 128. Limiting to 255 before adding 0.5 keeps the cast within
        // a byte.
        const float k = 255.0f / a;
        for (size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, in[i + c] * k)) + 0.5f);
        // An alpha below 1/510 rounds to 0 here, and Bleed then treats that pixel as clear.
        out[i + 3] = static_cast<uint8_t>(std::min(255.0f, a * 255.0f) + 0.5f);
    }
    Bleed(image);
    return image;
}

void Painter::Bleed(eng::ImageData& image) const {
    // Clear pixels beside painted ones take their colour (staying clear), first from the
    // left and right, then from above and below: filtering then blends a shape's edge with
    // its own colour, not with black.
    const int w = width_, h = height_;
    uint8_t* px = image.rgba.data();
    // Taken from the 8-bit alpha before any colour is spread, so that colours come from painted
    // pixels alone and do not creep onwards from one filled pixel to the next.
    std::vector<uint8_t> painted(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < painted.size(); ++i)
        painted[i] = px[i * 4 + 3] != 0;
    // Averages the two neighbours or copies the one there is: 200 and 100 give 150. The flags must
    // guard each read, because at the picture's border the indices passed in can point outside it.
    // Alpha is never written.
    auto take = [&](size_t to, size_t a, size_t b, bool hasA, bool hasB) {
        if (!hasA && !hasB) return false;
        for (size_t k = 0; k < 3; ++k) {
            const int sum = (hasA ? px[a * 4 + k] : 0) + (hasB ? px[b * 4 + k] : 0);
            px[to * 4 + k] = static_cast<uint8_t>(hasA && hasB ? sum / 2 : sum);
        }
        return true;
    };
    // Tracks what the first pass filled, so the second does not overwrite it. The second still
    // takes its colours by `painted`, not by this list.
    std::vector<uint8_t> coloured(painted);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (painted[i]) continue;
            if (take(i, i - 1, i + 1, x > 0 && painted[i - 1], x + 1 < w && painted[i + 1])) coloured[i] = 1;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (coloured[i]) continue;
            take(i, i - w, i + w, y > 0 && painted[i - w], y + 1 < h && painted[i + w]);
        }
}

}  // namespace zd
