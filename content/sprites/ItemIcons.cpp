/*
 * Turns an item kind, reward kind or mission name into a square picture built from layered shapes.
 * The drawings use a square of 100 design units with y growing downward and paint back to front,
 * so the order of the calls decides what stays visible. Picture and Mission run a drawing on a
 * fresh Painter, while DrawItem and DrawKey paint into the caller's painter at its current
 * placement. Drawings that move the frame put it back, which lets PaintReward and BuyIcon reuse
 * the item drawings at a smaller size.
 */
#include "content/sprites/ItemIcons.h"

#include <algorithm>
#include <cmath>

#include "content/sprites/PaintKit.h"
#include "game/state/Modules.h"

namespace zd {

using namespace paint;
using eng::Vec2;

namespace {

const eng::Color kGold = Rgb(0xf5c542);
const eng::Color kGoldDark = Rgb(0xd99a1e);
const eng::Color kSteel = Rgb(0xb8c2cc);
const eng::Color kKeyBlue = Rgb(0x3fb8f0);

void Coin(Painter& p) {
    p.Circle({52, 54}, 40, Shadow());
    p.Circle({50, 50}, 40, Brush::Linear(Rgb(0xffe27a), {0, 10}, kGoldDark, {0, 90}));
    p.Circle({50, 50}, 31, Brush::Linear(Rgb(0xf2b630), {0, 20}, Rgb(0xffd54a), {0, 80}));
    p.Star({50, 51}, 19, 8, 5, 90, Flat(kGoldDark));
    p.Star({50, 50}, 17, 7, 5, 90, Flat(Rgb(0xfff1b0)));
    p.Ellipse({36, 28}, {11, 6}, Flat(Alpha(kWhite, 0.55f)));
}

// A key lying along +x from its bow at the origin, `grow` wider all round (for an outline).
void KeyShape(Painter& p, const Brush& metal, const Brush& hole, float grow) {
    // The stroke is centred on radius 15, so at `grow` 0 its inner edge lies at 15 - 11 / 2 = 9.5,
    // the radius of the hole disc below. Doubling `grow` widens it equally on both sides.
    p.Ring({0, 0}, 15, 11 + 2 * grow, metal);
    p.RoundRect({12 - grow, -5 - grow}, {62 + grow, 5 + grow}, 3 + grow, metal);
    p.Rect({46 - grow, 4}, {54 + grow, 17 + grow}, metal);
    p.Rect({57 - grow, 4}, {64 + grow, 13 + grow}, metal);
    if (grow == 0) p.Circle({0, 0}, 9.5f, hole);
}

void Key(Painter& p, float turn, float zoom, Vec2 at) {
    // Drawn in a frame of its own, turned and scaled about the key's middle.
    Painter::Placement saved = p.Placing();
    p.Place(saved.Apply(at), saved.zoom * zoom, saved.turn + turn);
    // The first Place puts the frame's origin on `at`; this one slides it back 24 units along the
    // turned and scaled x axis, so the key's x = 24, near the middle of its length, ends up on
    // `at`.
    p.Place(p.Placing().Apply({-24, 0}), p.Placing().zoom, p.Placing().turn);
    KeyShape(p, Shadow(), Shadow(), 2);
    KeyShape(p, Flat(kWhite), Flat(kWhite), 2.5f);
    KeyShape(p, Brush::Linear(Lighter(kKeyBlue, 0.45f), {0, -16}, Darker(kKeyBlue, 0.8f), {0, 16}),
             Flat(Rgb(0x16506e)), 0);
    p.Line({16, -2}, {58, -2}, 2.5f, Flat(Alpha(kWhite, 0.6f)));
    // Leaves the frame as it was found; PaintReward draws two keys in a row and relies on that.
    p.Place(saved);
}

void Sneaker(Painter& p) {
    const eng::Color green = Rgb(0x38d160);
    const Vec2 upper[] = {{12, 38}, {38, 36}, {50, 48}, {78, 56}, {90, 66}, {91, 76}, {10, 76}, {8, 54}};
    // The shift goes through the current placement, so the shadow's offset scales with the item.
    // The opposite shift below brings the frame back, since zoom and turn don't change between the
    // two.
    p.Place(p.Placing().Apply({2, 4}), p.Placing().zoom, p.Placing().turn);
    p.Polygon(upper, Shadow());
    p.RoundRect({6, 70}, {94, 84}, 6, Shadow());
    p.Place(p.Placing().Apply({-2, -4}), p.Placing().zoom, p.Placing().turn);
    p.Polygon(upper, Lit(green, 36, 76));
    p.Polygon({{8, 54}, {12, 38}, {24, 37}, {22, 60}}, Flat(Darker(green, 0.75f)));
    p.Polyline({{30, 66}, {52, 58}, {76, 66}}, 5, Flat(Rgb(0xf4f4f4)));
    for (int i = 0; i < 3; ++i) {
        const float x = 44 + 8.0f * i;
        p.Line({x, 44 + 3.0f * i}, {x + 7, 50 + 3.0f * i}, 3, Flat(kWhite));
    }
    p.RoundRect({6, 72}, {94, 84}, 6, Flat(Rgb(0xf4f4f4)));
    p.Rect({6, 80}, {94, 84}, Flat(Rgb(0xc9ced6)));
}

void Magnet(Painter& p) {
    const eng::Color red = Rgb(0xe0303a);
    // Traces the horseshoe as one open stroke: left leg down, 17 arc points from 190 to 350
    // degrees, right leg up. With y growing downward, the negative sines put the bend below y 50,
    // its lowest point at (50, 74).
    auto shape = [&](const Brush& b, float w, Vec2 shift) {
        std::vector<Vec2> v{{26 + shift.x, 27 + shift.y}, {26 + shift.x, 50 + shift.y}};
        for (int a = 190; a <= 350; a += 10) {
            const float r = static_cast<float>(a) * 3.14159265f / 180.0f;
            v.push_back(Vec2(50 + 24 * std::cos(r), 50 - 24 * std::sin(r)) + shift);
        }
        v.push_back({74 + shift.x, 50 + shift.y});
        v.push_back({74 + shift.x, 27 + shift.y});
        p.Polyline(v, w, b);
    };
    shape(Shadow(), 20, {2, 4});
    shape(Brush::Linear(Lighter(red, 0.3f), {0, 30}, Darker(red, 0.8f), {0, 80}), 19, {0, 0});
    shape(Flat(Alpha(kWhite, 0.3f)), 4, {-4, -3});
    // The tips are centred on the legs and as wide as the body's stroke, 2 * 9.5 = 19, so they
    // continue it without a step.
    for (float x : {26.0f, 74.0f}) {
        p.Rect({x - 9.5f, 8}, {x + 9.5f, 26}, Brush::Linear(kWhite, {0, 8}, kSteel, {0, 26}));
        p.Rect({x - 9.5f, 24}, {x + 9.5f, 27}, Flat(Darker(kSteel, 0.7f)));
    }
}

void Jetpack(Painter& p) {
    const eng::Color tank = Rgb(0x9aa4b1), red = Rgb(0xe0303a);
    p.RoundRect({22, 20}, {82, 76}, 12, Shadow());
    // Flame, collar, tank and cap overlap, each hiding the joint before it. The tanks span x 20 to
    // 46 and 54 to 80, so the strut after the loop, 44 to 56, overlaps both by 2.
    for (float x : {20.0f, 54.0f}) {
        p.Polygon({{x + 5, 74}, {x + 21, 74}, {x + 13, 97}},
                  Brush::Linear(Rgb(0xfff1b0), {0, 74}, Rgb(0xff7a1a, 0.9f), {0, 97}));
        p.Rect({x + 4, 64}, {x + 22, 76}, Flat(red));
        p.RoundRect({x, 16}, {x + 26, 70}, 12,
                    Brush::Linear(Lighter(tank, 0.5f), {x, 0}, Darker(tank, 0.8f), {x + 26, 0}));
        p.RoundRect({x - 1, 12}, {x + 27, 24}, 5, Flat(red));
        p.Line({x + 7, 28}, {x + 7, 60}, 3, Flat(Alpha(kWhite, 0.6f)));
    }
    p.Rect({44, 30}, {56, 58}, Flat(Rgb(0x3a3d44)));
}

void Trampoline(Painter& p) {
    const eng::Color blue = Rgb(0x2b6ee8), leg = Rgb(0x55575c);
    // The list's element type is deduced from the first pair, so that one spells it out. The legs
    // come first so that the mat covers their upper ends.
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{18, 52}, {12, 86}},
                        {{82, 52}, {88, 86}},
                        {{38, 58}, {35, 90}},
                        {{62, 58}, {65, 90}}})
        p.Line(a, b, 6, Flat(leg));
    p.Ellipse({51, 52}, {42, 16}, Shadow());
    p.Ellipse({50, 48}, {42, 16}, Flat(Darker(blue, 0.7f)));
    p.Ellipse({50, 46}, {35, 11}, Brush::Linear(Lighter(blue, 0.35f), {0, 35}, blue, {0, 57}));
    p.Ellipse({50, 46}, {13, 4.5f}, Flat(Rgb(0xffd23f)));
    for (float x : {34.0f, 50.0f, 66.0f})
        p.Line({x, 14 + std::abs(x - 50) * 0.3f}, {x, 26 + std::abs(x - 50) * 0.3f}, 4,
               Flat(Alpha(kWhite, 0.9f)));
}

// A "2" of strokes in the box from (x, y), w wide and h high.
void Two(Painter& p, Vec2 at, float w, float h, float stroke, const Brush& b) {
    // Eleven arc points from 160 down to -40 degrees, a diagonal to the lower left corner, then
    // the base. In Multiplier's box, at (48, 30) and 28 by 38, the arc is centred on (62, 40.26)
    // and the base lies at y 68.
    std::vector<Vec2> v;
    for (int a = 160; a >= -40; a -= 20) {
        const float r = static_cast<float>(a) * 3.14159265f / 180.0f;
        v.push_back({at.x + w / 2 + w / 2 * std::cos(r), at.y + h * 0.27f - h * 0.27f * std::sin(r)});
    }
    v.push_back({at.x, at.y + h});
    v.push_back({at.x + w, at.y + h});
    p.Polyline(v, stroke, b);
}

void Multiplier(Painter& p) {
    p.Circle({52, 54}, 40, Shadow());
    p.Circle({50, 50}, 40, Flat(Rgb(0xff9a1f)));
    p.Circle({50, 50}, 33, Brush::Linear(Rgb(0xffd27a), {0, 18}, Rgb(0xffa63a), {0, 82}));
    p.Line({22, 40}, {40, 62}, 7, Flat(kWhite));
    p.Line({40, 40}, {22, 62}, 7, Flat(kWhite));
    Two(p, {48, 30}, 28, 38, 7, Flat(kWhite));
}

// A board seen from above, nose to the right, in its own frame centred on the origin.
void Deck(Painter& p, float length, float width, eng::Color deck, eng::Color glow) {
    // The length includes both round ends, so the cap centres sit half a width in: 90 by 28 gives
    // r = 14 and half = 31. The length must exceed the width, as Stadium normalises the vector
    // between the two centres.
    const float r = width / 2, half = length / 2 - r;
    p.Ellipse({-half * 0.55f, r + 5}, {r * 1.1f, 4}, Flat(Alpha(glow, 0.9f)));
    p.Ellipse({half * 0.55f, r + 5}, {r * 1.1f, 4}, Flat(Alpha(glow, 0.9f)));
    const std::vector<Vec2> outline = Stadium({-half, 0}, {half, 0}, r);
    p.Polygon(outline, Flat(Darker(deck, 0.6f)));
    // The top face is 1.5 smaller in radius and 1.5 higher, so both outlines meet at the top while
    // 3 units of dark rim stay visible below.
    p.Polygon(Stadium({-half, -1.5f}, {half, -1.5f}, r - 1.5f), Lit(deck, -r, r, 0.3f));
}

void Hoverboard(Painter& p) {
    Painter::Placement saved = p.Placing();
    p.Place(saved.Apply({50, 50}), saved.zoom, saved.turn + 30);
    p.Polygon(Stadium({-36, 6}, {36, 6}, 13), Shadow());
    Deck(p, 90, 28, Rgb(0xff4fa3), Rgb(0xffe14d));
    p.Line({-28, -1}, {28, -1}, 4, Flat(Rgb(0xf4f4f4)));
    p.Place(saved);
}

void UpChevron(Painter& p, Vec2 tip, float w, float h, float stroke, const Brush& b) {
    p.Polyline({{tip.x - w / 2, tip.y + h}, tip, {tip.x + w / 2, tip.y + h}}, stroke, b);
}

void ScoreBooster(Painter& p) {
    const eng::Color teal = Rgb(0x19b394);
    // A shield.
    const Vec2 shield[] = {{50, 8}, {86, 20}, {82, 56}, {50, 94}, {18, 56}, {14, 20}};
    p.Place(p.Placing().Apply({2, 3}), p.Placing().zoom, p.Placing().turn);
    p.Polygon(shield, Shadow());
    p.Place(p.Placing().Apply({-2, -3}), p.Placing().zoom, p.Placing().turn);
    p.Polygon(shield, Flat(Darker(teal, 0.65f)));
    p.Polygon({{50, 15}, {79, 25}, {76, 54}, {50, 85}, {24, 54}, {21, 25}}, Lit(teal, 15, 85, 0.35f));
    UpChevron(p, {50, 28}, 34, 16, 8, Flat(kWhite));
    UpChevron(p, {50, 46}, 34, 16, 8, Flat(Rgb(0xfff1b0)));
}

void QuestionMark(Painter& p, Vec2 at, float size, float stroke, const Brush& b) {
    // Twelve arc points from 160 down to -60 degrees make the hook, then a short stem ends on the
    // centre line. For size 46 at (48, 62), the stem ends near y 67.5 and the dot sits near 78.6.
    std::vector<Vec2> v;
    for (int a = 160; a >= -60; a -= 20) {
        const float r = static_cast<float>(a) * 3.14159265f / 180.0f;
        v.push_back({at.x + size * 0.32f * std::cos(r), at.y - size * 0.28f - size * 0.3f * std::sin(r)});
    }
    v.push_back({at.x, at.y + size * 0.12f});
    p.Polyline(v, stroke, b);
    p.Circle({at.x, at.y + size * 0.36f}, stroke * 0.62f, b);
}

void MysteryBox(Painter& p) {
    const eng::Color purple = Rgb(0x8f4fe0), gold = Rgb(0xffd23f);
    p.Polygon({{20, 32}, {32, 18}, {96, 18}, {96, 80}, {84, 94}, {20, 94}}, Shadow());
    p.Polygon({{16, 28}, {28, 14}, {92, 14}, {80, 28}}, Flat(Lighter(purple, 0.3f)));
    p.Polygon({{80, 28}, {92, 14}, {92, 76}, {80, 90}}, Flat(Darker(purple, 0.65f)));
    p.Rect({16, 28}, {80, 90}, Lit(purple, 28, 90, 0.15f));
    p.Polyline({{16, 28}, {80, 28}, {80, 90}, {16, 90}}, 3, Flat(gold), true);
    p.Polyline({{16, 28}, {28, 14}, {92, 14}, {92, 76}, {80, 90}}, 3, Flat(gold));
    p.Line({80, 28}, {92, 14}, 3, Flat(gold));
    QuestionMark(p, {48, 62}, 46, 8, Flat(gold));
}

void Hoverbike(Painter& p) {
    const eng::Color purple = Rgb(0x7b3fe4), glow = Rgb(0xd7b3ff);
    for (float x : {28.0f, 72.0f})
        p.Ellipse({x, 82}, {15, 5}, Flat(glow));
    p.RoundRect({10, 62}, {92, 78}, 8, Shadow());
    p.Rect({2, 62}, {14, 72}, Flat(Rgb(0x5a5f68)));
    p.Line({70, 62}, {64, 24}, 7, Flat(Rgb(0x3a3d44)));
    p.Line({56, 22}, {76, 27}, 6, Flat(Rgb(0x3a3d44)));
    p.RoundRect({8, 58}, {90, 74}, 8, Lit(purple, 58, 74, 0.35f));
    p.Polygon({{60, 58}, {90, 58}, {96, 66}, {90, 74}, {72, 74}}, Flat(Lighter(purple, 0.2f)));
    p.RoundRect({24, 50}, {52, 60}, 4, Flat(Rgb(0x23232a)));
    p.Circle({92, 64}, 3.5f, Flat(Rgb(0x9fe8ff)));
}

void Balloon(Painter& p) {
    const eng::Color red = Rgb(0xe8413c);
    p.Polyline({{50, 78}, {45, 86}, {55, 92}, {50, 99}}, 3.2f, Flat(Rgb(0x3a3d44)));
    p.Ellipse({53, 43}, {29, 35}, Shadow());
    p.Polygon({{44, 80}, {56, 80}, {50, 72}}, Flat(Rgb(0xa63028)));
    p.Ellipse({50, 40}, {29, 35}, Brush::Radial(Lighter(red, 0.3f), {40, 28}, Darker(red, 0.8f), 45));
    p.Ellipse({50, 40}, {9, 35}, Brush::Radial(Rgb(0xffe27a), {48, 28}, Rgb(0xf0b020), 40));
    p.Ellipse({36, 24}, {6, 9}, Flat(Alpha(kWhite, 0.5f)));
}

void Check(Painter& p, Vec2 at, float size, const Brush& b) {
    p.Polyline({{at.x, at.y}, {at.x + size * 0.35f, at.y + size * 0.35f}, {at.x + size, at.y - size * 0.45f}},
               size * 0.28f, b);
}

void Missions(Painter& p) {
    const eng::Color board = Rgb(0x2f9bd6);
    p.RoundRect({22, 16}, {84, 96}, 7, Shadow());
    p.RoundRect({18, 12}, {80, 92}, 7, Flat(board));
    p.RoundRect({25, 22}, {73, 85}, 3, Flat(kWhite));
    p.RoundRect({36, 6}, {62, 20}, 4, Flat(Rgb(0x55575c)));
    p.RoundRect({40, 9}, {58, 16}, 2, Flat(Rgb(0x9aa4b1)));
    // Rows lie at y 38, 54 and 70. The first two get a tick and the last an empty box, so the list
    // looks partly done.
    for (int i = 0; i < 3; ++i) {
        const float y = 38 + 16.0f * i;
        if (i < 2)
            Check(p, {30, y}, 12, Flat(Rgb(0x1e9e4a)));
        else
            p.RoundRect({30, y - 5}, {40, y + 5}, 2, Flat(Rgb(0xc9ced6)));
        p.Line({47, y}, {67, y}, 4, Flat(Rgb(0x9aa4b1)));
    }
}

void LetterTile(Painter& p) {
    const eng::Color orange = Rgb(0xff9900);
    p.RoundRect({19, 19}, {89, 89}, 12, Shadow());
    p.RoundRect({14, 14}, {84, 84}, 12, Flat(Darker(orange, 0.7f)));
    p.RoundRect({16, 15}, {82, 80}, 11, Lit(orange, 15, 80, 0.3f));
    p.Polyline({{31, 70}, {49, 26}, {67, 70}}, 10, Flat(kWhite));
    p.Line({39, 56}, {59, 56}, 8, Flat(kWhite));
}

// An arch of stone over an opening, the opening filled with `inside`.
void Arch(Painter& p, const Brush& stone, const Brush& inside, float thick) {
    // Both outlines run from the left foot over the top to the right foot, with one centre and
    // radii 42 and 42 - thick, so the stone is equally wide all along. With `thick` 13, the
    // opening spans x 21 to 79 and its top is at y 21.
    std::vector<Vec2> outer{{8, 94}}, inner{{8 + thick, 94}};
    for (int a = 180; a >= 0; a -= 10) {
        const float r = static_cast<float>(a) * 3.14159265f / 180.0f;
        outer.push_back({50 + 42 * std::cos(r), 50 - 42 * std::sin(r)});
        inner.push_back({50 + (42 - thick) * std::cos(r), 50 - (42 - thick) * std::sin(r)});
    }
    outer.push_back({92, 94});
    inner.push_back({92 - thick, 94});
    p.Polygon(outer, stone);
    // No hole is cut: the opening is painted over the solid stone shape, so `inside` needs to be
    // opaque to hide it.
    p.Polygon(inner, inside);
}

void Gate(Painter& p) {
    const eng::Color stone = Rgb(0xb9b1a0);
    Arch(p, Lit(stone, 8, 94, 0.3f), Brush::Linear(Rgb(0x9fe8ff), {0, 20}, Rgb(0x2b6ee8), {0, 94}), 13);
    p.Polyline({{36, 52}, {48, 64}, {36, 76}}, 7, Flat(kWhite));
    p.Polyline({{52, 52}, {64, 64}, {52, 76}}, 7, Flat(kWhite));
    p.RoundRect({44, 4}, {56, 16}, 2, Flat(Rgb(0xffd23f)));
}

void RoadBonus(Painter& p) {
    p.Polygon({{38, 22}, {62, 22}, {96, 94}, {4, 94}},
              Brush::Linear(Rgb(0xfff1b0), {0, 22}, Rgb(0xff9a1f), {0, 94}));
    p.Polyline({{38, 22}, {4, 94}}, 4, Flat(Rgb(0xd97a10)));
    p.Polyline({{62, 22}, {96, 94}}, 4, Flat(Rgb(0xd97a10)));
    for (int i = 0; i < 4; ++i) {
        const float y = 28 + 17.0f * i, h = 6 + 2.0f * i;
        p.Rect({50 - 1.2f - 0.5f * i, y}, {50 + 1.2f + 0.5f * i, y + h}, Flat(kWhite));
    }
    p.Star({50, 12}, 11, 4.5f, 4, 90, Flat(Rgb(0xffd23f)));
    p.Star({24, 24}, 7, 3, 4, 90, Flat(Rgb(0xffe27a)));
    p.Star({78, 20}, 8, 3, 4, 90, Flat(Rgb(0xffe27a)));
}

void PrizeBox(Painter& p) {
    const eng::Color gold = Rgb(0xffb300), band = Rgb(0x7a4a12), red = Rgb(0xe0303a);
    p.RoundRect({20, 44}, {90, 96}, 4, Shadow());
    p.Rect({16, 40}, {84, 92}, Lit(gold, 40, 92, 0.15f));
    p.RoundRect({10, 28}, {90, 44}, 3, Flat(Rgb(0xffc933)));
    p.Rect({10, 40}, {90, 44}, Flat(Darker(gold, 0.8f)));
    p.Rect({43, 28}, {57, 92}, Flat(band));
    p.Ellipse({38, 20}, {13, 8}, Flat(red));
    p.Ellipse({62, 20}, {13, 8}, Flat(red));
    p.Ellipse({38, 20}, {6, 3.5f}, Flat(Darker(red, 0.6f)));
    p.Ellipse({62, 20}, {6, 3.5f}, Flat(Darker(red, 0.6f)));
    p.Circle({50, 22}, 6, Flat(Darker(red, 0.85f)));
}

// `leaving` picks both the opening and the arrow: a bright glow with an arrow pointing down for
// the way out, a dark gradient with an arrow pointing up for the way in.
void Tunnel(Painter& p, bool leaving) {
    const eng::Color stone = Rgb(0x8e877a);
    const Brush inside = leaving ? Brush::Radial(Rgb(0xfffbe0), {50, 66}, Rgb(0x1d1d21), 36)
                                 : Brush::Linear(Rgb(0x3a3d44), {0, 30}, Rgb(0x0e0e12), {0, 94});
    Arch(p, Lit(stone, 8, 94, 0.35f), inside, 14);
    if (leaving) {
        // Out towards the light.
        p.Polygon({{50, 86}, {36, 70}, {44, 70}, {44, 56}, {56, 56}, {56, 70}, {64, 70}},
                  Flat(Rgb(0x1e9e4a)));
    } else {
        // In, into the dark.
        p.Polygon({{50, 52}, {64, 68}, {56, 68}, {56, 86}, {44, 86}, {44, 68}, {36, 68}},
                  Flat(Rgb(0xffd23f)));
    }
}

void PaintReward(Painter& p, int kind) {
    // A burst of light behind the prize.
    p.Circle({50, 50}, 48, Brush::Radial(Rgb(0xfff4c0, 0.95f), {50, 50}, Rgb(0xffb300, 0.0f), 48));
    // Twelve rays sit 30 degrees apart and are 10 wide, leaving gaps of 20; the first covers -5 to
    // 5. Like the disc behind, they fade to alpha 0 at radius 48, so no hard rim shows.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f;
        p.Pie({50, 50}, 48, a - 5, a + 5,
              Brush::Radial(Rgb(0xfff1b0, 0.6f), {50, 50}, Rgb(0xfff1b0, 0.0f), 48));
    }
    const Painter::Placement base = p.Placing();
    // Places an item so that its (50, 50) lands on `centre`: for (50, 52) and zoom 0.85 the origin
    // is (7.5, 9.5), and 7.5 + 0.85 * 50 = 50. It starts from `base`, so calls don't add up. The
    // sum holds for a turn of 0, which the calls below use.
    auto at = [&](Vec2 centre, float zoom, float turn = 0) {
        p.Place(base.Apply(centre - zoom * Vec2(50, 50)), base.zoom * zoom, base.turn + turn);
    };
    switch (kind) {
        case 0:  // a pile of coins
            for (Vec2 c : {Vec2{32, 62}, Vec2{68, 62}, Vec2{50, 40}}) {
                at(c, 0.52f);
                Coin(p);
            }
            break;
        case 1:  // a pair of keys
            p.Place(base);
            Key(p, 35, 0.62f, {46, 58});
            Key(p, -20, 0.62f, {54, 44});
            break;
        case 2:
            at({50, 52}, 0.85f);
            Hoverboard(p);
            break;
        case 3:  // the head start: the hoverbike it rides
            at({50, 52}, 0.8f);
            Hoverbike(p);
            break;
        default:
            // Kind 4 and any value outside 0 to 3 end up here, so an unknown kind still gives a
            // picture.
            at({50, 52}, 0.8f);
            ScoreBooster(p);
            break;
    }
    p.Place(base);
}

// An entry's position in kMissionKinds is the index PaintMission switches on, so reordering the
// table changes which shape goes with a name. A new kind needs its own case there, as the default
// draws the clover.
struct MissionKind {
    const char* name;
    uint32_t colour;
};
// The scene's mission item kinds and their colours.
constexpr MissionKind kMissionKinds[] = {
    {"MissionStar", 0xffd91a},  {"MissionCup", 0xe6801a},  {"MissionGem", 0x33ccE6},
    {"MissionHeart", 0xf23359}, {"MissionBolt", 0x994df2}, {"MissionClover", 0x33cc4d},
};

// A closed curve sampled at 48 points; its y grows upward, hence 46 - y. `grow` changes the scale:
// 2 gives 2.7 and a half-width of 16 * 2.7 = 43.2, while -1 gives 2.25 and 36, which leaves an
// edge of about 7 at the sides.
void Heart(Painter& p, eng::Color c, float grow) {
    std::vector<Vec2> v;
    for (int i = 0; i < 48; ++i) {
        const float t = static_cast<float>(i) / 48.0f * 6.2831853f;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        v.push_back({50 + x * (2.4f + grow * 0.15f), 46 - y * (2.4f + grow * 0.15f)});
    }
    p.Polygon(v, Flat(c));
}

// Where a shape has an outline, its dark silhouette goes first and a smaller lit shape on top
// leaves the rim visible. Any index outside 0 to 4 draws the clover.
void PaintMission(Painter& p, int index, eng::Color c) {
    const eng::Color edge = Darker(c, 0.6f);
    switch (index) {
        case 0:
            p.Star({52, 55}, 46, 20, 5, 90, Shadow());
            p.Star({50, 52}, 46, 20, 5, 90, Flat(edge));
            p.Star({50, 52}, 39, 16, 5, 90, Lit(c, 10, 90, 0.4f));
            break;
        case 1:  // a cup
            p.Ring({22, 38}, 11, 6, Flat(edge));
            p.Ring({78, 38}, 11, 6, Flat(edge));
            p.Polygon({{20, 16}, {80, 16}, {74, 48}, {58, 62}, {42, 62}, {26, 48}}, Lit(c, 16, 62, 0.4f));
            p.Rect({44, 60}, {56, 76}, Flat(edge));
            p.RoundRect({28, 76}, {72, 90}, 3, Flat(c));
            p.Rect({32, 20}, {38, 46}, Flat(Alpha(kWhite, 0.45f)));
            break;
        case 2: {  // a gem
            const Vec2 gem[] = {{30, 18}, {70, 18}, {92, 40}, {50, 92}, {8, 40}};
            p.Polygon(gem, Flat(edge));
            p.Polygon({{32, 22}, {68, 22}, {86, 40}, {50, 85}, {14, 40}}, Lit(c, 20, 90, 0.45f));
            p.Polygon({{32, 22}, {68, 22}, {60, 40}, {40, 40}}, Flat(Lighter(c, 0.6f)));
            p.Polyline({{14, 40}, {86, 40}}, 2, Flat(edge));
            p.Polyline({{40, 40}, {50, 85}, {60, 40}}, 2, Flat(edge));
            break;
        }
        case 3:
            Heart(p, edge, 2);
            Heart(p, Lighter(c, 0.1f), -1);
            p.Ellipse({33, 34}, {7, 5}, Flat(Alpha(kWhite, 0.5f)));
            break;
        case 4: {  // a bolt
            const Vec2 bolt[] = {{58, 4}, {18, 56}, {46, 56}, {36, 96}, {82, 38}, {54, 38}, {66, 4}};
            p.Polygon(bolt, Flat(edge));
            p.Polygon({{58, 10}, {24, 52}, {51, 52}, {43, 86}, {76, 42}, {49, 42}, {61, 10}},
                      Lit(c, 4, 96, 0.45f));
            break;
        }
        default:  // a clover
            p.Line({50, 52}, {62, 94}, 6, Flat(edge));
            // Two passes: with edge and leaf in one loop, the dark disc of a later leaf would
            // cover part of an earlier one. Centres are 20 out and neighbours about 28 apart, so
            // the leaves overlap.
            for (Vec2 d : {Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}}) {
                p.Circle(Vec2(50, 48) + d * 20.0f, 19, Flat(edge));
            }
            for (Vec2 d : {Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}}) {
                p.Circle(Vec2(50, 48) + d * 20.0f, 15.5f, Lit(c, 10, 90, 0.35f));
            }
            p.Circle({50, 48}, 6, Flat(Lighter(c, 0.5f)));
            break;
    }
}

// Runs one drawing on a fresh painter; at 128 pixels for 100 units, a unit is 1.28 pixels. `draw`
// is a plain function pointer, so only functions and lambdas without captures fit.
eng::ImageData Picture(void (*draw)(Painter&, int), int kind) {
    Painter p(ItemIcons::kSide, ItemIcons::kSide);
    p.SetUnits(100);
    draw(p, kind);
    return p.Image();
}

}  // namespace

// Draws over what `p` already holds and leaves its frame as it was. headStart and hoverbike share
// a picture, and the two tunnel kinds differ only in the flag passed on.
void ItemIcons::DrawItem(Painter& p, int kind) {
    switch (kind) {
        case TypeItems::coin:
            return Coin(p);
        case TypeItems::key:
            return Key(p, 60, 1.0f, {50, 50});
        case TypeItems::sneaker:
            return Sneaker(p);
        case TypeItems::magnet:
            return Magnet(p);
        case TypeItems::jetpack:
            return Jetpack(p);
        case TypeItems::trampoline:
            return Trampoline(p);
        case TypeItems::xpoint:
            return Multiplier(p);
        case TypeItems::hoverboard:
            return Hoverboard(p);
        case TypeItems::scoreBooster:
            return ScoreBooster(p);
        case TypeItems::headStart:  // a head start is a ride on the hoverbike
            return Hoverbike(p);
        case TypeItems::mysteryBox:
            return MysteryBox(p);
        case TypeItems::hoverbike:
            return Hoverbike(p);
        case TypeItems::balloon:
            return Balloon(p);
        case TypeItems::missions:
            return Missions(p);
        case TypeItems::challenge:
            return LetterTile(p);
        case TypeItems::nextGate:
            return Gate(p);
        case TypeItems::roadBonus:
            return RoadBonus(p);
        case TypeItems::boxBonus:
            return PrizeBox(p);
        case TypeItems::startTunner:
            return Tunnel(p, false);
        case TypeItems::endTunner:
            return Tunnel(p, true);
        default:
            return;
    }
}

// The argument order differs from Key's, which takes the turn before the zoom. Both are floats, so
// the compiler wouldn't notice a swap.
void ItemIcons::DrawKey(Painter& p, Vec2 at, float zoom, float turnDegrees) {
    Key(p, turnDegrees, zoom, at);
}

// A kind that DrawItem doesn't know still yields a picture of full size, with nothing drawn on it.
eng::ImageData ItemIcons::Item(int kind) {
    return Picture([](Painter& p, int k) { DrawItem(p, k); }, kind);
}

eng::ImageData ItemIcons::Reward(int kind) {
    return Picture(PaintReward, kind);
}

eng::ImageData ItemIcons::BuyIcon(int kind) {
    return Picture(
        [](Painter& p, int k) {
            p.Circle({50, 52}, 48, Shadow(0.3f));
            p.Circle({50, 50}, 48, Flat(kWhite));
            p.Circle({50, 50}, 44, Brush::Radial(Rgb(0x34558f), {50, 40}, Rgb(0x141c33), 50));
            // Shrinks the frame only after the discs: 0.72 * 100 units starting at 14 reach 86,
            // which centres the item on (50, 50). An unknown kind leaves the bare disc.
            p.Place({14, 14}, 0.72f);
            DrawItem(p, k);
            p.Place(Painter::Placement{});
        },
        kind);
}

// Built on the first call and kept from then on, so the reference stays valid between calls. The
// order is that of kMissionKinds.
const std::vector<std::string>& ItemIcons::MissionNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const MissionKind& k : kMissionKinds)
            v.emplace_back(k.name);
        return v;
    }();
    return names;
}

bool ItemIcons::IsMission(std::string_view name) {
    return std::any_of(std::begin(kMissionKinds), std::end(kMissionKinds),
                       [&](const MissionKind& k) { return name == k.name; });
}

// A name that isn't in the table leaves `index` at 0 and gives the star; IsMission tells the two
// cases apart.
eng::ImageData ItemIcons::Mission(std::string_view name) {
    int index = 0;
    for (int i = 0; i < static_cast<int>(std::size(kMissionKinds)); ++i)
        if (name == kMissionKinds[i].name) index = i;
    Painter p(kSide, kSide);
    p.SetUnits(100);
    PaintMission(p, index, Rgb(kMissionKinds[index].colour));
    return p.Image();
}

}  // namespace zd
