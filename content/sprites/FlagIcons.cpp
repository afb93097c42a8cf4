/*
 * Paints small flag pictures, looked up by a short language code. A table pairs each code with a
 * paint function, and both the test for a code and the drawing go through the same search, so they
 * agree on what exists. Drawing sets the units first, because the paint functions work in a 120 by
 * 90 frame with y growing downward, then runs the function found, and trims and outlines the
 * result last.
 */
#include "content/sprites/FlagIcons.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "content/sprites/PaintKit.h"
#include "content/sprites/Painter.h"

namespace zd {

using namespace paint;
using eng::Vec2;

namespace {

constexpr float kW = FlagIcons::kWidth;
constexpr float kH = FlagIcons::kHeight;

// Splits the field into equal stripes, left to right or top to bottom. The count is held as a
// float so that i / n keeps its fraction: three vertical bands end at 40, 80 and 120. An empty
// list paints nothing.
void Bands(Painter& p, std::initializer_list<uint32_t> colours, bool vertical) {
    const float n = static_cast<float>(colours.size());
    float i = 0;
    for (uint32_t c : colours) {
        if (vertical)
            p.Rect({kW * i / n, 0}, {kW * (i + 1) / n, kH}, Flat(c));
        else
            p.Rect({0, kH * i / n}, {kW, kH * (i + 1) / n}, Flat(c));
        ++i;
    }
}

void English(Painter& p) {
    const eng::Color red = Rgb(0xc8102e);
    p.Fill(Flat(0x012169));
    // The second diagonal's white cuts across the first one's red. That patch reaches 9 / 0.6 = 15
    // units to either side of the centre, just the half width of the white upright painted later,
    // so it never shows.
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{0, 0}, {kW, kH}}, {{kW, 0}, {0, kH}}}) {
        p.Line(a, b, 18, Flat(kWhite));
        p.Line(a, b, 6, Flat(red));
    }
    p.Rect({0, kH / 2 - 15}, {kW, kH / 2 + 15}, Flat(kWhite));
    p.Rect({kW / 2 - 15, 0}, {kW / 2 + 15, kH}, Flat(kWhite));
    p.Rect({0, kH / 2 - 9}, {kW, kH / 2 + 9}, Flat(red));
    p.Rect({kW / 2 - 9, 0}, {kW / 2 + 9, kH}, Flat(red));
}

void Spanish(Painter& p) {
    p.Fill(Flat(0xaa151b));
    p.Rect({0, kH / 4}, {kW, kH * 3 / 4}, Flat(0xf1bf00));
    // A plain shield for the arms, crowned.
    p.RoundRect({27, 34}, {45, 58}, 6, Flat(0xaa151b));
    // Two opposite quarters of 9 by 12 go over the red shield, which leaves the other two red.
    p.Rect({36, 34}, {45, 46}, Flat(0xf1bf00, 0.9f));
    p.Rect({27, 46}, {36, 58}, Flat(0xf1bf00, 0.9f));
    p.RoundRect({26, 28}, {46, 33}, 2, Flat(0xc8a200));
    p.Line({22, 34}, {22, 58}, 3, Flat(0xc8c8c8));
    p.Line({50, 34}, {50, 58}, 3, Flat(0xc8c8c8));
}

void Portuguese(Painter& p) {
    p.Fill(Flat(0xff0000));
    p.Rect({0, 0}, {kW * 0.4f, kH}, Flat(0x006600));
    const Vec2 c{kW * 0.4f, kH / 2};
    p.Ring(c, 17, 5, Flat(0xffcc00));
    p.RoundRect(c - Vec2(9, 11), c + Vec2(9, 9), 7, Flat(kWhite));
    p.RoundRect(c - Vec2(6, 8), c + Vec2(6, 6), 5, Flat(0xff0000));
    p.RoundRect(c - Vec2(3, 4), c + Vec2(3, 3), 2, Flat(0x002d72));
}

void Arabic(Painter& p) {
    p.Fill(Flat(0x006c35));
    // A flowing line stands for the writing, a sabre below it.
    std::vector<Vec2> line;
    for (int i = 0; i <= 24; ++i) {
        // The float factor keeps the division from truncating; x runs from 26 to 94 over 25
        // points.
        const float x = 26 + 68.0f * i / 24;
        line.push_back({x, 36 + 6 * std::sin(static_cast<float>(i) * 0.9f)});
    }
    p.Polyline(line, 4, Flat(kWhite));
    for (float x : {36.0f, 52.0f, 70.0f, 84.0f})
        p.Line({x, 22}, {x, 34}, 3.5f, Flat(kWhite));
    p.Polygon({{28, 60}, {92, 60}, {98, 56}, {92, 64}, {28, 64}}, Flat(kWhite));
    p.Rect({20, 56}, {28, 68}, Flat(kWhite));
}

void Korean(Painter& p) {
    p.Fill(Flat(0xffffff));
    const Vec2 c{kW / 2, kH / 2};
    const float r = 22;
    const eng::Color red = Rgb(0xcd2e3a), blue = Rgb(0x0047a0);
    // The circle of red over blue, turned as on the flag, with its two smaller halves.
    const float turn = -36.87f;  // along the flag's diagonal
    p.Pie(c, r, turn, turn + 180, Flat(red));
    p.Pie(c, r, turn + 180, turn + 360, Flat(blue));
    const float a = turn * 3.14159265f / 180.0f;
    // Sine is negated because y grows downward. Here d is about (8.8, 6.6), half a radius along
    // the dividing line, so each small circle touches both the centre and the rim. They must
    // follow the two halves they overlap.
    const Vec2 d{std::cos(a) * r / 2, -std::sin(a) * r / 2};
    p.Circle(c + d, r / 2, Flat(blue));
    p.Circle(c - d, r / 2, Flat(red));
    // The four trigrams: three bars each, some broken.
    struct Trigram {
        Vec2 at;
        float turn;
        int broken;  // a bit per bar
    };
    // Bit i belongs to bar i, counted along `across`. These four patterns read the same from
    // either end, so the direction of counting doesn't show; a lopsided pattern would depend on
    // it.
    const Trigram trigrams[] = {{{24, 18}, -36.87f, 0b000},
                                {{96, 72}, -36.87f, 0b111},
                                {{96, 18}, 36.87f, 0b101},
                                {{24, 72}, 36.87f, 0b010}};
    for (const Trigram& t : trigrams) {
        const float ta = t.turn * 3.14159265f / 180.0f;
        const Vec2 across{std::cos(ta), -std::sin(ta)}, along{std::sin(ta), std::cos(ta)};
        for (int i = 0; i < 3; ++i) {
            const Vec2 mid = t.at + across * (static_cast<float>(i - 1) * 5.5f);
            if ((t.broken >> i) & 1) {
                // Two pieces of 9 centred 5.5 either side of the middle cover 1 to 10 each way: a
                // gap of 2 and the same total length of 20 as a whole bar.
                p.Polygon(TurnedRect(mid + along * 5.5f, {3.6f, 9}, t.turn), Flat(kInk));
                p.Polygon(TurnedRect(mid - along * 5.5f, {3.6f, 9}, t.turn), Flat(kInk));
            } else {
                p.Polygon(TurnedRect(mid, {3.6f, 20}, t.turn), Flat(kInk));
            }
        }
    }
}

void Chinese(Painter& p) {
    p.Fill(Flat(0xde2910));
    const eng::Color yellow = Rgb(0xffde00);
    p.Star({20, 22}, 13, 5, 5, 90, Flat(yellow));
    const Vec2 small[] = {{40, 9}, {48, 17}, {48, 29}, {40, 37}};
    for (Vec2 s : small) {
        // Each small star points at the large one.
        const Vec2 d = Vec2(20, 22) - s;
        // For the star at (40, 9), d is (-20, 13) and the turn about -147 degrees, down and to the
        // left.
        const float turn = std::atan2(-d.y, d.x) * 180.0f / 3.14159265f;
        p.Star(s, 4.5f, 1.8f, 5, turn, Flat(yellow));
    }
}

struct Entry {
    const char* code;
    void (*paint)(Painter&);
};

const Entry kFlags[] = {
    {"EN", English},
    {"RU",
     [](Painter& p) {
         Bands(p, {0xffffff, 0x0039a6, 0xd52b1e}, false);
     }},
    {"FR",
     [](Painter& p) {
         Bands(p, {0x0055a4, 0xffffff, 0xef4135}, true);
     }},
    {"DE",
     [](Painter& p) {
         Bands(p, {0x000000, 0xdd0000, 0xffce00}, false);
     }},
    {"ES", Spanish},
    {"PT", Portuguese},
    {"SA", Arabic},
    {"JP",
     [](Painter& p) {
         p.Fill(Flat(0xffffff));
         p.Circle({kW / 2, kH / 2}, kH * 0.3f, Flat(0xbc002d));
     }},
    {"KR", Korean},
    {"CN", Chinese},
    {"VN",
     [](Painter& p) {
         p.Fill(Flat(0xda251d));
         p.Star({kW / 2, kH / 2 + 2}, 28, 11, 5, 90, Flat(0xffff00));
     }},
};

const Entry* Find(std::string_view code) {
    auto it =
        std::find_if(std::begin(kFlags), std::end(kFlags), [&](const Entry& e) { return code == e.code; });
    return it == std::end(kFlags) ? nullptr : &*it;
}

}  // namespace

bool FlagIcons::Has(std::string_view code) {
    return Find(code) != nullptr;
}

eng::ImageData FlagIcons::Flag(std::string_view code) {
    const Entry* entry = Find(code);
    if (!entry) return {};
    Painter p(kWidth, kHeight);
    p.SetUnits(kW);
    entry->paint(p);
    // Slightly rounded corners and a fine edge, so white fields keep their outline.
    p.KeepInsideRoundRect({1, 1}, {kW - 1, kH - 1}, 5);
    p.Polyline(RoundRectPoints({1.5f, 1.5f}, {kW - 1.5f, kH - 1.5f}, 4.5f), 1.5f, Shadow(0.3f), true);
    return p.Image();
}

}  // namespace zd
