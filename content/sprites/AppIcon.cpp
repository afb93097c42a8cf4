/*
 * Paints three layers back to front in a square of 100 units mapped onto the requested side, so
 * the coordinates hold at any pixel size. A last step trims the layers to the tile's rounded
 * shape.
 */
#include "content/sprites/AppIcon.h"

#include "content/sprites/PaintKit.h"
#include "content/sprites/Painter.h"

namespace zd {

namespace {

using namespace paint;

constexpr float kUnits = 100;

void PaintTile(Painter& p) {
    p.RoundRect({4, 4}, {96, 96}, 20, Brush::Linear(Rgb(0x2b3a8c), {50, 4}, Rgb(0xf08a3c), {50, 96}));
}

// The road narrows toward a horizon at 45 % of the tile, its rails converging on one point.
void PaintRoad(Painter& p) {
    const eng::Vec2 vanish{50, 44};
    p.Polygon({{14, 96}, {86, 96}, {54, 44}, {46, 44}},
              Brush::Linear(Rgb(0x3a3f4a), {50, 44}, Rgb(0x23262d), {50, 96}));
    for (float x : {26.0f, 50.0f, 74.0f}) {
        const eng::Vec2 base{x, 96};
        // Each rail stops 8 % short of the vanishing point: the one from (26, 96) ends near (48.1,
        // 48.2).
        p.Line(base, vanish + (base - vanish) * 0.08f, 2.2f, Flat(0xc9ced8, 0.85f));
    }
    p.Rect({4, 93}, {96, 96}, Flat(0x1b1d22));
}

void PaintCoin(Painter& p) {
    const eng::Vec2 c{50, 30};
    p.Circle(c + eng::Vec2{1.5f, 2.0f}, 17, Shadow(0.3f));
    p.Circle(c, 17, Brush::Radial(Rgb(0xffe27a), c - eng::Vec2{5, 6}, Rgb(0xe0a21c), 19));
    p.Ring(c, 13, 2.2f, Flat(0xfff3b8, 0.9f));
    // A bold Z across the coin's face.
    p.Polyline({{42, 22}, {58, 22}, {42, 38}, {58, 38}}, 4.2f, Flat(0x9a5a0c));
}

}  // namespace

eng::ImageData AppIcon::Paint(int side) {
    Painter p(side, side);
    p.SetUnits(kUnits);
    PaintTile(p);
    PaintRoad(p);
    PaintCoin(p);
    // Same rectangle and radius as in PaintTile. The road and the bottom strip reach past its
    // rounded corners, so this has to follow them.
    p.KeepInsideRoundRect({4, 4}, {96, 96}, 20);
    return p.Image();
}

}  // namespace zd
