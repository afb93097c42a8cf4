/*
 * Paints the interface's widget pictures, each by a function of its own that builds a Painter,
 * lays shapes from back to front and returns the image. The kWidgets table ties names to these
 * functions, and Names(), Has() and Paint() all read it, so one new row makes a picture both
 * listed and paintable. Some functions work directly in pixels and others call SetUnits() first,
 * so coordinates cannot be moved between them unchanged.
 */
#include "content/sprites/WidgetIcons.h"

#include <algorithm>
#include <cmath>

#include "content/sprites/ItemIcons.h"
#include "content/sprites/PaintKit.h"
#include "content/sprites/Painter.h"
#include "game/state/Modules.h"

namespace zd {

using namespace paint;
using eng::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

// Backgrounds are near white: the widget's colour tints them.
eng::ImageData Button() {
    Painter p(256, 96);
    p.RoundRect({2, 2}, {254, 94}, 30, Flat(Rgb(0x9c9c9c)));
    // The face ends at y 87 and the grey shape behind it at 94, which leaves a lip of 7 along the
    // bottom and makes the button look raised.
    p.RoundRect({4, 3}, {252, 87}, 28, Brush::Linear(kWhite, {0, 3}, Rgb(0xd4d4d4), {0, 87}));
    p.RoundRect({14, 8}, {242, 40}, 16, Flat(Alpha(kWhite, 0.45f)));
    return p.Image();
}

// A switched-off button looks pressed in: the lip on top, the shine gone.
eng::ImageData ButtonOff() {
    Painter p(256, 96);
    p.RoundRect({2, 2}, {254, 94}, 30, Flat(Rgb(0x9c9c9c)));
    // The reverse of Button(): the face starts 7 below the grey shape's top, and the shading runs
    // from dark to light.
    p.RoundRect({4, 9}, {252, 93}, 28, Brush::Linear(Rgb(0xc8c8c8), {0, 9}, Rgb(0xf0f0f0), {0, 93}));
    p.Polyline(RoundRectPoints({12, 16}, {244, 86}, 22), 2, Flat(Alpha(Rgb(0x8a8a8a), 0.6f)), true);
    return p.Image();
}

// Dialogs stretch it to many shapes (up to twice as tall as wide), so its corners are small
// and it has no inner lines to come out uneven.
eng::ImageData Dialog() {
    Painter p(256, 256);
    p.RoundRect({1, 1}, {255, 255}, 20, Flat(Rgb(0xb0b0b0)));
    p.RoundRect({4, 4}, {252, 252}, 17, Brush::Linear(kWhite, {0, 4}, Rgb(0xd8d8d8), {0, 252}));
    return p.Image();
}

eng::ImageData Pause() {
    Painter p(128, 128);
    p.SetUnits(100);
    p.Circle({50, 52}, 48, Shadow(0.3f));
    p.Circle({50, 50}, 48, Brush::Linear(Rgb(0x2c3e6b, 0.9f), {0, 2}, Rgb(0x141c33, 0.9f), {0, 98}));
    p.Ring({50, 50}, 44.5f, 4, Flat(kWhite));
    p.RoundRect({33, 29}, {45, 71}, 3, Flat(kWhite));
    p.RoundRect({55, 29}, {67, 71}, 3, Flat(kWhite));
    return p.Image();
}

// Points left; the guide turns it for the other swipes.
eng::ImageData Arrow() {
    Painter p(256, 154);
    const Vec2 arrow[] = {{12, 77}, {104, 10}, {104, 50}, {244, 50}, {244, 104}, {104, 104}, {104, 144}};
    // The shadow is the same outline shifted by (4, 6). It reaches x 248 and y 150, still inside
    // the 256 by 154 picture. The placement is then reset so the arrow itself is not shifted.
    p.Place({4, 6});
    p.Polygon(arrow, Shadow(0.3f));
    p.Place(Painter::Placement{});
    p.Polygon(arrow, Brush::Linear(kWhite, {12, 0}, Rgb(0xffe27a), {244, 0}));
    p.Polyline(arrow, 5, Flat(Rgb(0x8a6a10, 0.7f)), true);
    return p.Image();
}

eng::ImageData Cooldown() {
    Painter p(128, 128);
    p.SetUnits(100);
    p.Circle({50, 50}, 48, Brush::Linear(kWhite, {0, 2}, Rgb(0xc8c8c8), {0, 98}));
    p.Ring({50, 50}, 41, 3, Flat(Rgb(0x7a7a7a, 0.7f)));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f * kPi / 180.0f;
        const Vec2 d{std::cos(a), std::sin(a)};
        // Ticks run inwards from radius 31. Every third one, at the quarter positions, ends at 24
        // and is 7 long; the others end at 28 and are 3 long.
        p.Line(Vec2(50, 50) + d * 31.0f, Vec2(50, 50) + d * (i % 3 == 0 ? 24.0f : 28.0f), 3,
               Flat(Rgb(0x6a6a6a, 0.8f)));
    }
    p.Line({50, 50}, {50, 22}, 4, Flat(Rgb(0x4a4a4a)));
    p.Circle({50, 50}, 5, Flat(Rgb(0x4a4a4a)));
    return p.Image();
}

eng::ImageData KeyIcon() {
    Painter p(128, 128);
    p.SetUnits(100);
    ItemIcons::DrawKey(p, {50, 50}, 1.12f, 0);
    return p.Image();
}

eng::ImageData Loading() {
    Painter p(128, 128);
    p.SetUnits(100);
    for (int i = 0; i < 8; ++i) {
        // Starts at the top and goes clockwise, because the angle falls by 45 each time and y
        // grows downwards: dot 1 is at about (75.5, 24.5). Dots shrink from 9 to 5.5 and fade from
        // 1 to 0.23, so the picture looks like a turning trail.
        const float a = (90.0f - static_cast<float>(i) * 45.0f) * kPi / 180.0f;
        const Vec2 c = Vec2(50, 50) + 36.0f * Vec2(std::cos(a), -std::sin(a));
        p.Circle(c, 9 - 0.5f * static_cast<float>(i),
                 Flat(Alpha(kWhite, 1.0f - 0.11f * static_cast<float>(i))));
    }
    return p.Image();
}

// Covers a whole in-run button: darkened, with a padlock.
eng::ImageData Lock() {
    Painter p(192, 141);
    // 192 pixels for 150 units is 1.28 pixels a unit, so the height of 141 is about 110 units and
    // the dark plate covers the whole picture.
    p.SetUnits(150);
    p.RoundRect({0, 0}, {150, 110}, 18, Flat(Rgb(0x000000, 0.55f)));
    const Vec2 shackle[] = {{59, 60}, {59, 46}};
    std::vector<Vec2> v(std::begin(shackle), std::end(shackle));
    // Continues the left leg over the top, from (59, 46) through (75, 30) to (91, 46), so the
    // shackle is a single line. Both legs end at y 60, where the padlock's body, starting at 54,
    // hides their ends.
    for (int a = 180; a >= 0; a -= 15) {
        const float r = static_cast<float>(a) * kPi / 180.0f;
        v.push_back({75 + 16 * std::cos(r), 46 - 16 * std::sin(r)});
    }
    v.push_back({91, 60});
    p.Polyline(v, 8, Flat(Rgb(0xdfe6ee)));
    p.RoundRect({50, 54}, {100, 92}, 6, Brush::Linear(Rgb(0xffe27a), {0, 54}, Rgb(0xd99a1e), {0, 92}));
    p.Circle({75, 69}, 5.5f, Flat(Rgb(0x3a2a10)));
    p.Polygon({{72, 71}, {78, 71}, {80, 84}, {70, 84}}, Flat(Rgb(0x3a2a10)));
    return p.Image();
}

// Cracks running out from a blow, with broken rings between them; clear glass elsewhere.
eng::ImageData CrackGlass() {
    constexpr float kWide = 256, kHigh = 456;
    Painter p(256, 456);
    p.Fill(Flat(Alpha(kWhite, 0.05f)));
    const Vec2 blow{176, 168};
    constexpr int kRays = 14;
    std::vector<std::vector<Vec2>> rays;
    for (int i = 0; i < kRays; ++i) {
        // The irregular look comes from sines of the index and not from random numbers, so the
        // cracks are the same each time. Rays start about 25.7 degrees apart and shift by at most
        // 9 each, so their starting directions keep their order, which the web between neighbours
        // relies on.
        float angle = static_cast<float>(i) * 360.0f / kRays + 9.0f * std::sin(static_cast<float>(i) * 2.3f);
        // Rays 1, 4, 7, 10 and 13 stop short, after 110 to 170 units; the rest aim for 600, more
        // than enough to leave the picture.
        const float reach = i % 3 == 1 ? 110.0f + 20.0f * static_cast<float>(i % 4) : 600.0f;
        std::vector<Vec2> ray{blow};
        Vec2 at = blow;
        // The reach is tested before a step is taken, so a short ray can pass it by up to one
        // step, at most 48. The bound on k allows 15 steps at most.
        for (int k = 1; k < 16 && glm::length(at - blow) < reach; ++k) {
            angle += 14.0f * std::sin(static_cast<float>(i) * 1.7f + static_cast<float>(k) * 2.1f);
            const float step = 34.0f + 14.0f * std::sin(static_cast<float>(i + 3 * k));
            const float r = angle * kPi / 180.0f;
            at += step * Vec2(std::cos(r), -std::sin(r));
            ray.push_back(at);
            // The point beyond the 20-unit margin has already been added, so the crack runs off
            // the edge instead of stopping in view.
            if (at.x < -20 || at.y < -20 || at.x > kWide + 20 || at.y > kHigh + 20) break;
        }
        rays.push_back(std::move(ray));
    }
    // The point of a ray nearest a distance from the blow.
    auto near = [&](const std::vector<Vec2>& ray, float distance) {
        Vec2 best = ray.back();
        float gap = 1e9f;
        for (const Vec2& q : ray) {
            const float g = std::abs(glm::length(q - blow) - distance);
            if (g < gap) {
                gap = g;
                best = q;
            }
        }
        // Steps are at most 48 long, so a ray that crosses the distance has a point within 24 of
        // it. A gap of 30 or more means that the ray ended too early, and the far-off point marks
        // this for the test on a.x and b.x below.
        return gap < 30 ? best : Vec2(-1e4f);
    };
    std::vector<std::pair<Vec2, Vec2>> web;
    for (float ring : {40.0f, 85.0f, 150.0f})
        for (int i = 0; i < kRays; ++i) {
            // Rings 40 and 85 both leave out i = 2, 5, 8 and 11, while ring 150 leaves out 0, 3,
            // 6, 9 and 12, so the outer gaps do not line up with the inner ones.
            if ((i + static_cast<int>(ring)) % 3 == 0) continue;  // broken
            const Vec2 a = near(rays[static_cast<size_t>(i)], ring);
            const Vec2 b = near(rays[static_cast<size_t>((i + 1) % kRays)], ring);
            if (a.x > -1e3f && b.x > -1e3f) web.emplace_back(a, b);
        }
    // All the shadows go down before any white line; drawn crack by crack, a later shadow would
    // darken the white lines it crosses.
    for (int pass = 0; pass < 2; ++pass) {
        const Brush brush = pass == 0 ? Shadow(0.35f) : Flat(Alpha(kWhite, 0.9f));
        const float width = pass == 0 ? 3.6f : 1.6f;
        for (const auto& ray : rays)
            p.Polyline(ray, width, brush);
        for (const auto& [a, b] : web)
            p.Line(a, b, width * 0.8f, brush);
    }
    p.Circle(blow, 12, Flat(Alpha(kWhite, 0.45f)));
    p.Ring(blow, 19, 2, Flat(Alpha(kWhite, 0.6f)));
    return p.Image();
}

// The bonus road's cover: opaque everywhere (the track switches behind it), light rays
// from the middle; the widget's gold tints it.
eng::ImageData BonusGlow() {
    Painter p(128, 228);
    const Vec2 centre{64, 104};
    // The farthest corner is about 140 from the centre, so the gradient's radius of 150 spans the
    // whole picture.
    p.Fill(Brush::Radial(kWhite, centre, Rgb(0xb8b8b8), 150));
    for (int i = 0; i < 18; ++i) {
        const float a = static_cast<float>(i) * 20.0f;
        // Eighteen wedges of 10 degrees, one every 20, make rays and gaps equally wide. The radius
        // of 260 carries them past every corner.
        p.Pie(centre, 260, a - 5, a + 5, Flat(Alpha(kWhite, 0.45f)));
    }
    p.Circle(centre, 40, Brush::Radial(kWhite, centre, Alpha(kWhite, 0), 40));
    return p.Image();
}

eng::ImageData AvatarNull() {
    Painter p(128, 128);
    p.SetUnits(100);
    // Uses the same circle, cut and ring sizes as the portraits in PortraitIcons.cpp, so the two
    // can stand side by side. The shoulders reach down to y 120 and rely on the cut.
    p.Circle({50, 50}, 49, Brush::Linear(Rgb(0xdfe6ee), {0, 0}, Rgb(0xb9c4d2), {0, 100}));
    p.Circle({50, 40}, 18, Flat(Rgb(0x7f8da0)));
    p.Ellipse({50, 92}, {34, 28}, Flat(Rgb(0x7f8da0)));
    p.KeepInsideCircle({50, 50}, 48);
    p.Ring({50, 50}, 46.5f, 3, Flat(kWhite));
    return p.Image();
}

// A plain function pointer, so a table row may use a lambda only if it captures nothing.
struct Entry {
    const char* name;
    eng::ImageData (*paint)();
};

// The row order is the order of Names(), and Find() takes the first match, so a repeated name
// would never reach its second row.
const Entry kWidgets[] = {
    {"button", Button},
    {"buttonOff", ButtonOff},
    {"dialog", Dialog},
    {"pause", Pause},
    {"arrow", Arrow},
    {"cooldown", Cooldown},
    {"key", KeyIcon},
    {"loading", Loading},
    {"lock", Lock},
    {"crackGlass", CrackGlass},
    {"bonusGlow", BonusGlow},
    {"iconHeadStart", [] { return ItemIcons::BuyIcon(TypeItems::headStart); }},
    {"iconScoreBooster", [] { return ItemIcons::BuyIcon(TypeItems::scoreBooster); }},
    {"iconAvatarNull", AvatarNull},
};

// Returns a pointer into the static table, valid for the whole run, or null for an unknown name,
// which Has() and Paint() both check.
const Entry* Find(std::string_view name) {
    auto it = std::find_if(std::begin(kWidgets), std::end(kWidgets),
                           [&](const Entry& e) { return name == e.name; });
    return it == std::end(kWidgets) ? nullptr : &*it;
}

}  // namespace

const std::vector<std::string>& WidgetIcons::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Entry& e : kWidgets)
            v.emplace_back(e.name);
        return v;
    }();
    return names;
}

bool WidgetIcons::Has(std::string_view name) {
    return Find(name) != nullptr;
}

eng::ImageData WidgetIcons::Paint(std::string_view name) {
    const Entry* e = Find(name);
    return e ? e->paint() : eng::ImageData{};
}

}  // namespace zd
