/*
 * Paints the round character portraits and hoverboard pictures out of flat and shaded shapes, on a
 * square of kSide pixels measured as 100 units. Hero() and Board() look a code up in a static
 * style table, hand the matching row to a painter class, and return the finished image; a code
 * with no row gives a default-made image instead. Both painters work from back to front, so the
 * order of the calls decides what hides what, and both end by cutting the picture to a circle and
 * ringing it. For boards the row's position also chooses the drawing, so the table's order matters
 * as much as its colours.
 */
#include "content/sprites/PortraitIcons.h"

#include <algorithm>
#include <cmath>

#include "content/sprites/PaintKit.h"
#include "content/sprites/Painter.h"

namespace zd {

using namespace paint;
using eng::Vec2;

namespace {

using Hair = PortraitIcons::Hair;
using Hat = PortraitIcons::Hat;
using HeroStyle = PortraitIcons::HeroStyle;
using BoardStyle = PortraitIcons::BoardStyle;

const eng::Color kEye = Rgb(0x1a1a22);
const eng::Color kBlack = Rgb(0x1d1d21);
const eng::Color kGold = Rgb(0xf2c230);

constexpr float kPi = 3.14159265f;

// The part of an ellipse above its centre line (a cap of hair, a hat's dome).
std::vector<Vec2> Dome(Vec2 centre, Vec2 radii, float lift = 0) {
    // The points run from the right end over the top to the left end in steps of 10 degrees; y is
    // subtracted because it grows downwards. With centre {50, 38} and radii {20.5, 16} they go
    // from (70.5, 38) through (50, 22) to (29.5, 38).
    std::vector<Vec2> v;
    for (int a = 0; a <= 180; a += 10) {
        const float r = static_cast<float>(a) * kPi / 180.0f;
        v.push_back({centre.x + radii.x * std::cos(r), centre.y - radii.y * std::sin(r)});
    }
    // A positive lift extends the shape straight down below the centre line. The left point goes
    // first because the arc has just ended on the left; swapped, the outline would cross itself.
    if (lift > 0) {
        v.push_back({centre.x - radii.x, centre.y + lift});
        v.push_back({centre.x + radii.x, centre.y + lift});
    }
    return v;
}

// Keeps references to the painter and the style row, so both must outlive it. Hero() uses it as a
// temporary on a row of the static table.
class HeroPainter {
public:
    HeroPainter(Painter& p, const HeroStyle& s) : p_(p), s_(s) {}

    // Each step covers part of the ones before it: the torso hides the lower end of long hair, the
    // face hides the top of the neck, and a hat hides the hair under it.
    void Paint() {
        Background();
        BehindHead();
        Body();
        Head();
        HairOnTop();
        HatOnTop();
        Extras();
        // The cut waits until everything is drawn because the shoulders run down to y 124 and the
        // guitar's neck starts at y 118, well outside the circle. The ring follows it as the last
        // layer.
        p_.KeepInsideCircle({50, 50}, 48);
        p_.Ring({50, 50}, 46.5f, 3, Flat(Alpha(kWhite, 0.9f)));
    }

private:
    // Each extra is one bit, so a row can combine them: kGuitar | kFlower | kBareArms is 4 + 32 +
    // 64 = 100, and testing that for kBeard (8) gives 0.
    bool Has(unsigned extra) const { return (s_.extras & extra) != 0; }

    void Background() {
        // A copy, so that replacing a near-white accent changes only the backdrop; the hair tie,
        // the bobble and the flower still use the real accent.
        eng::Color back = s_.accent;
        // A white accent would leave the portrait on white.
        if (back.r + back.g + back.b > 2.7f) back = Rgb(0x8fa3bf);
        p_.Circle({50, 50}, 49, Brush::Radial(Lighter(back, 0.55f), {50, 40}, Darker(back, 0.85f), 60));
    }

    // Holds what the body and head must partly cover. Hair is split between this method and
    // HairOnTop(), which both switch on hairStyle, so a new style that hangs behind the neck needs
    // a case in each.
    void BehindHead() {
        if (Has(PortraitIcons::kGuitar)) {
            p_.Line({68, 118}, {90, 60}, 7, Flat(Rgb(0x5a3a1c)));
            p_.Polygon(TurnedRect({91, 56}, {9, 12}, -20), Flat(kBlack));
        }
        switch (s_.hairStyle) {
            case Hair::long_:
                // The slab spans x 27 to 73 and the face only 31 to 69, so a strip of hair shows
                // on either side once the head is drawn.
                p_.RoundRect({27, 30}, {73, 86}, 14, Flat(s_.hair));
                break;
            case Hair::ponytail:
                p_.Ellipse({73, 56}, {6, 15}, Flat(s_.hair));
                p_.Circle({70, 42}, 4, Flat(s_.accent));
                break;
            default:
                break;
        }
    }

    void Body() {
        const eng::Color top = s_.top;
        // The hood reaches from y 67 to 87 and the torso starts at 78, so only its upper part is
        // left showing as a collar behind the neck.
        if (Has(PortraitIcons::kHood)) p_.Ellipse({50, 77}, {27, 10}, Flat(Darker(top, 0.7f)));
        if (Has(PortraitIcons::kBareArms)) {
            // Bare arms are a skin-coloured block across the full shoulders with a narrower top
            // laid over it; the 14 units left uncovered on each side read as arms.
            p_.RoundRect({12, 80}, {88, 124}, 18, Flat(s_.skin));
            p_.RoundRect({26, 78}, {74, 124}, 10, Lit(top, 78, 110, 0.25f));
        } else {
            p_.RoundRect({13, 78}, {87, 124}, 19, Lit(top, 78, 110, 0.25f));
        }
        // The neck goes over the top's upper edge and runs up to y 60, behind the chin at y 69, so
        // no gap opens between head and body.
        p_.Rect({43, 60}, {57, 80}, Flat(Darker(s_.skin, 0.88f)));
        p_.Ellipse({50, 80}, {8, 4}, Flat(Darker(s_.skin, 0.88f)));
        // The jersey's trim comes after the neck because its V starts at y 79, where the neck
        // would otherwise paint over it.
        if (Has(PortraitIcons::kJersey)) {
            p_.Polyline({{41, 79}, {50, 88}, {59, 79}}, 4, Flat(kWhite));
            p_.Line({16, 92}, {24, 84}, 4, Flat(kWhite));
            p_.Line({84, 92}, {76, 84}, 4, Flat(kWhite));
        }
        if (Has(PortraitIcons::kCamera)) {
            p_.Line({38, 79}, {56, 87}, 2, Flat(kBlack));
            p_.RoundRect({53, 84}, {71, 95}, 2, Flat(kBlack));
            p_.Circle({62, 89.5f}, 3.8f, Flat(Rgb(0x606a78)));
            p_.Circle({62, 89.5f}, 1.8f, Flat(Rgb(0x9fb4cc)));
        }
    }

    void Head() {
        const eng::Color skin = s_.skin;
        // The ears come before the face, which covers their inner halves and leaves the outer
        // parts sticking out.
        p_.Ellipse({31, 49}, {4.5f, 6.5f}, Flat(Darker(skin, 0.92f)));
        p_.Ellipse({69, 49}, {4.5f, 6.5f}, Flat(Darker(skin, 0.92f)));
        p_.Ellipse({50, 47}, {19, 22},
                   Brush::Radial(Lighter(skin, 0.15f), {46, 42}, Darker(skin, 0.92f), 24));
        p_.RoundRect({39.5f, 45}, {44.5f, 51}, 2, Flat(kEye));
        p_.RoundRect({55.5f, 45}, {60.5f, 51}, 2, Flat(kEye));
        p_.Rect({48, 50}, {52, 56}, Flat(Darker(skin, 0.85f)));
        if (Has(PortraitIcons::kBeard)) {
            std::vector<Vec2> beard;
            // Angles 180 to 360 give the lower half of an ellipse, since the sine is negative
            // there and y is subtracted: 270 degrees lands on (50, 70), one unit below the chin.
            // The polygon closes straight across at y 52.
            for (int a = 180; a <= 360; a += 10) {
                const float r = static_cast<float>(a) * kPi / 180.0f;
                beard.push_back({50 + 19.5f * std::cos(r), 52 - 18 * std::sin(r)});
            }
            // The beard uses the hair colour, so a row with Hair::none still needs a real one if
            // it has kBeard. The mouth and moustache follow because the beard would cover them.
            p_.Polygon(beard, Flat(s_.hair));
            p_.Ellipse({50, 62}, {6, 2.5f}, Flat(Darker(skin, 0.8f)));
            p_.RoundRect({42, 56}, {58, 59.5f}, 1.5f, Flat(Darker(s_.hair, 0.85f)));
        } else {
            p_.Arc({50, 56}, 6, 2.2f, 215, 325, Flat(Darker(skin, 0.6f)));
        }
    }

    // The dome is a little wider than the face (x 29.5 to 70.5 against 31 to 69), and the default
    // lift of 6 brings the hairline to y 44, just above the eyes at 45.
    void Cap(float lift = 6) { p_.Polygon(Dome({50, 38}, {20.5f, 16}, lift), Flat(s_.hair)); }

    void HairOnTop() {
        const eng::Color h = s_.hair;
        switch (s_.hairStyle) {
            case Hair::none:
                return;
            case Hair::crop:
            // From the front a ponytail is the same cap as a crop; the tail itself was painted in
            // BehindHead().
            case Hair::ponytail:
                Cap();
                return;
            case Hair::long_:
                Cap();
                p_.RoundRect({29, 34}, {34, 70}, 2, Flat(h));
                p_.RoundRect({66, 34}, {71, 70}, 2, Flat(h));
                return;
            case Hair::highTop:
                Cap();
                p_.Ellipse({50, 23}, {22, 14}, Flat(h));
                p_.Ellipse({44, 16}, {8, 4}, Flat(Lighter(h, 0.12f)));
                return;
            case Hair::spiky:
                Cap();
                // Each pair is a spike's base position and its tip. The first gives the triangle
                // (26, 30), (24, 16), (40, 28). Bases are 10 apart and 14 wide, so neighbouring
                // spikes overlap by 4 and leave no gap at the root.
                for (auto [base, tip] :
                     {std::pair<float, Vec2>{32, {24, 16}}, {42, {38, 6}}, {52, {54, 4}}, {62, {68, 10}}})
                    p_.Polygon({{base - 6, 30}, tip, {base + 8, 28}}, Flat(h));
                return;
            case Hair::bun:
                Cap();
                p_.Circle({50, 19}, 9, Flat(h));
                return;
        }
    }

    // The domed hats are one unit wider on each side than the hair cap and rise to y 20 and 17
    // against its 22, so they hide it. They would not hide tall hair: highTop reaches y 9, bun 10
    // and spiky 4. The table pairs these hats only with crop and none.
    void HatOnTop() {
        const eng::Color c = s_.hat;
        switch (s_.hatStyle) {
            case Hat::none:
                return;
            case Hat::capBackward:
                p_.Polygon(Dome({50, 37}, {21.5f, 17}, 2), Lit(c, 20, 40, 0.3f));
                p_.Rect({28.5f, 35}, {71.5f, 39}, Flat(Darker(c, 0.8f)));
                p_.RoundRect({45, 29}, {55, 35}, 1.5f, Flat(s_.top));
                return;
            case Hat::beanie:
                p_.Polygon(Dome({50, 36}, {21.5f, 19}, 2), Lit(c, 17, 38, 0.25f));
                p_.RoundRect({28, 31}, {72, 40}, 3, Flat(Darker(c, 0.75f)));
                p_.Circle({50, 15}, 6, Flat(s_.accent));
                return;
            case Hat::headband:
                p_.Rect({30.5f, 32}, {69.5f, 37}, Flat(c));
                return;
            case Hat::headphones:
                // The band comes first so that the ear cups cover its ends, which lie about x 26
                // and 74, inside the cups' width.
                p_.Arc({50, 46}, 25, 4, 15, 165, Flat(kBlack));
                p_.RoundRect({24, 40}, {34, 58}, 4, Flat(c));
                p_.RoundRect({66, 40}, {76, 58}, 4, Flat(c));
                return;
        }
    }

    // Only the flower has to lie over hair and hat. The other extras are drawn inside the layer
    // they belong to, in BehindHead(), Body() and Head().
    void Extras() {
        if (Has(PortraitIcons::kFlower)) {
            p_.Circle({67, 29}, 6.5f, Flat(s_.accent));
            p_.Circle({67, 29}, 2.5f, Flat(kGold));
        }
    }

    Painter& p_;
    const HeroStyle& s_;
};

// A board nose to the right, centred on the origin, 84 long.
class BoardPainter {
public:
    BoardPainter(Painter& p, const BoardStyle& s) : p_(p), s_(s) {}

    // The index is the row in Boards(), counted from 0, so code "001" is case 0 and "010" is 9,
    // which falls to the default. A row added after it would get the default's drawing in its own
    // colours until it has a case.
    void Paint(int index) {
        p_.Circle({50, 50}, 49, Brush::Radial(Lighter(s_.glow, 0.7f), {50, 44}, Lighter(s_.glow, 0.15f), 60));
        // From here to the reset below, coordinates are the board's own: origin at its middle,
        // nose towards +x. At a scale of 0.8 the 84-long deck takes up about 67 of the picture's
        // 100 units.
        p_.Place({50, 52}, 0.8f, 28);
        p_.Polygon(Stadium({-38, 8}, {38, 8}, 13), Shadow(0.22f));
        switch (index) {
            case 0:
                Deck(s_.deck);
                p_.Line({-32, 0}, {32, 0}, 3, Flat(Rgb(0xf4f4f4)));
                break;
            case 1:
                Deck(s_.deck);
                for (int i = 0; i < 3; ++i) {
                    // The chevrons' points sit at x 2, 13 and 24, each with its arms 7 units back,
                    // so they all point at the nose.
                    const float x = 2 + 11.0f * i;
                    p_.Polyline({{x - 7, -7}, {x, 0}, {x - 7, 7}}, 3.5f,
                                Flat(i == 1 ? Rgb(0xff7a1a) : Rgb(0xffd23f)));
                }
                break;
            case 2:
                // This board and cases 3 and 6 have their own outline instead of Deck(), so they
                // call Pads() themselves, before the body that partly covers the pads.
                Pads(34, 12);
                for (float y : {-7.0f, 7.0f}) {
                    // Planks of radius 5.5 at y -7 and 7 leave a gap of 3 down the middle. The lit
                    // layer is smaller and raised by 0.8, so the dark rim is 0.2 thick on the
                    // upper side and 1.8 on the lower, which gives the plank its depth.
                    p_.Polygon(Stadium({-36, y}, {36, y}, 5.5f), Flat(Darker(s_.deck, 0.65f)));
                    p_.Polygon(Stadium({-36, y - 0.8f}, {36, y - 0.8f}, 4.5f),
                               Lit(s_.deck, y - 5, y + 5, 0.4f));
                }
                p_.Rect({-8, -5}, {8, 5}, Flat(Rgb(0x6c3fb0)));
                p_.Rect({-36, -14}, {-30, 14}, Flat(Rgb(0x6c3fb0)));
                break;
            case 3: {
                Pads(30, 12);
                const std::vector<Vec2> body{{-26, -13}, {14, -13}, {40, 0}, {14, 13}, {-26, 13}, {-39, 0}};
                p_.Polygon(body, Flat(Darker(s_.deck, 0.65f)));
                p_.Polygon({{-25, -11}, {13, -11}, {36, 0}, {13, 11}, {-25, 11}, {-36, 0}},
                           Lit(s_.deck, -12, 12));
                p_.Line({-30, -4}, {22, -4}, 2.5f, Flat(kBlack));
                p_.Line({-30, 4}, {22, 4}, 2.5f, Flat(kBlack));
                break;
            }
            case 4:
                Deck(s_.deck);
                p_.Line({-34, -10}, {34, -10}, 2.5f, Flat(Rgb(0xff7a1a)));
                p_.Line({-34, 10}, {34, 10}, 2.5f, Flat(Rgb(0xff7a1a)));
                for (float y : {-5.0f, 5.0f}) {
                    // The nozzles start at x -36, on the deck, and the flames end at -57, well
                    // past the tail at -42.
                    p_.RoundRect({-48, y - 3.5f}, {-36, y + 3.5f}, 2, Flat(Rgb(0x4a4a50)));
                    p_.Polygon({{-48, y - 3}, {-48, y + 3}, {-57, y}}, Flat(Rgb(0xffc15a)));
                }
                break;
            case 5:
                for (float y : {-6.0f, 6.0f})
                    p_.Ellipse({-40, y * 1.4f}, {12, 3.8f}, Flat(Rgb(0xf4f4f4)));
                // The shorter deck ends at x -38, where the round tail is centred. The ellipses
                // were drawn first so that the deck hides their inner ends.
                Deck(s_.deck, 76);
                p_.Circle({-38, 0}, 5.5f, Flat(Rgb(0xf4f4f4)));
                p_.Circle({24, 0}, 3.5f, Flat(Rgb(0xff4f9a)));
                break;
            case 6:
                Pads(30, 12);
                // Both dark rims are drawn before both lit faces. The circles overlap between x
                // -15.5 and -5, and finishing one circle at a time would leave a rim line running
                // across the body.
                p_.Circle({-22, 0}, 17, Flat(Darker(s_.deck, 0.7f)));
                p_.Circle({-2, 0}, 13.5f, Flat(Darker(s_.deck, 0.7f)));
                p_.Circle({-22, 0}, 15.5f, Lit(s_.deck, -16, 16));
                p_.Circle({-2, 0}, 12, Lit(s_.deck, -12, 12));
                p_.Rect({8, -4}, {38, 4}, Flat(Rgb(0x8b5a2b)));
                p_.RoundRect({37, -6}, {46, 6}, 1.5f, Flat(kBlack));
                for (float y : {-2.4f, -0.8f, 0.8f, 2.4f})
                    p_.Line({-28, y}, {42, y}, 0.7f, Flat(Rgb(0xf4f4f4)));
                // These bars come after the strings so that the strings seem to pass beneath them.
                p_.Rect({-17, -6}, {-14, 6}, Flat(kBlack));
                p_.Rect({-25, -6}, {-22, 6}, Flat(kBlack));
                break;
            case 7:
                // The sign mirrors one wing to the other side. The roots at y 10 and -10 lie under
                // the deck, which reaches 13, so Deck() has to come after the wings.
                for (float side : {-1.0f, 1.0f}) {
                    const std::vector<Vec2> wing{
                        {-12, 10 * side}, {8, 10 * side}, {-2, 30 * side}, {-22, 28 * side}};
                    p_.Polygon(wing, Flat(s_.deck));
                    p_.Polygon({{-7, 22 * side}, {-2, 30 * side}, {-22, 28 * side}, {-18, 21 * side}},
                               Flat(Rgb(0x1b8a8f)));
                }
                Deck(s_.deck);
                p_.Rect({14, -5}, {24, 5}, Flat(Rgb(0x1f4fa8)));
                p_.Rect({17, -2}, {21, 2}, Flat(kBlack));
                break;
            case 8:
                // The feet span 10 to 18 units from the middle line and the deck covers the first
                // 13, so only their outer part shows. The head, centred on the nose at x 42, is
                // half hidden in the same way.
                for (float x : {-20.0f, 20.0f})
                    for (float y : {-14.0f, 14.0f})
                        p_.Ellipse({x, y}, {6, 4}, Flat(Rgb(0x9bc77a)));
                p_.Ellipse({42, 0}, {7, 6}, Flat(Rgb(0x9bc77a)));
                Deck(s_.deck);
                for (float x : {-20.0f, 0.0f, 20.0f})
                    p_.Polygon(TurnedRect({x, 0}, {10, 10}, 45), Flat(Rgb(0x5fae6e)));
                break;
            default:
                Deck(s_.deck);
                p_.Line({-34, -4.5f}, {34, -4.5f}, 3.5f, Flat(Rgb(0xd0021b)));
                p_.Line({-34, 4.5f}, {34, 4.5f}, 3.5f, Flat(Rgb(0xd0021b)));
                for (float y : {-6.0f, 6.0f}) {
                    p_.RoundRect({-48, y - 3}, {-34, y + 3}, 2, Flat(Rgb(0x8a9099)));
                    p_.Circle({-49, y}, 2.5f, Flat(s_.glow));
                }
                p_.Rect({-40, -16}, {-36, 16}, Flat(Rgb(0xd0021b)));
                break;
        }
        // Back to picture units, because the closing circle and ring share the background's centre
        // of (50, 50) and not the board's turned and scaled frame.
        p_.Place(Painter::Placement{});
        p_.KeepInsideCircle({50, 50}, 48);
        p_.Ring({50, 50}, 46.5f, 3, Flat(Alpha(kWhite, 0.9f)));
    }

private:
    // Two glowing pads at 0.6 of x on either side of the middle: Deck() passes 42 for a
    // full-length board, which puts them at -25.2 and 25.2. They reach y 19, so they show below a
    // deck that ends at 13.
    void Pads(float x, float r) {
        for (float px : {-x * 0.6f, x * 0.6f})
            p_.Ellipse({px, 15}, {r, 4}, Flat(Alpha(s_.glow, 0.95f)));
    }

    void Deck(eng::Color deck, float length = 84) {
        Pads(length / 2, 12);
        // The stadium's round ends add 13 each, so 84 gives 42 - 13 = 29 and the ends land on 42
        // again. The length must stay above 26, or half is no longer positive.
        const float half = length / 2 - 13;
        p_.Polygon(Stadium({-half, 0}, {half, 0}, 13), Flat(Darker(deck, 0.6f)));
        // Raising the lit layer by 1.2 with a radius of 11.6 leaves a rim of 0.2 along the top
        // edge and 2.6 along the bottom, so the deck looks thick.
        p_.Polygon(Stadium({-half, -1.2f}, {half, -1.2f}, 11.6f), Lit(deck, -13, 13, 0.3f));
    }

    Painter& p_;
    const BoardStyle& s_;
};

}  // namespace

// The table is built once, on the first call, and C++ makes that first call wait for other
// threads, which matters as Sprites::PaintAll() paints on several. The rows stay put afterwards,
// so references to them remain valid.
const std::vector<PortraitIcons::HeroStyle>& PortraitIcons::Heroes() {
    // Copied from the characters' looks (content/looks/CharacterLooks.cpp): skin, hair, top,
    // accent and hat colours, hair, hat and what shows in a bust.
    static const std::vector<HeroStyle> heroes = {
        {"001", Rgb(0xe8b48a), Rgb(0x3b2416), Rgb(0xd8332a), Rgb(0xf5c518), Rgb(0xf5c518), Hair::crop,
         Hat::capBackward, kHood},
        {"002", Rgb(0xf1c7a5), Rgb(0x1e1a1a), Rgb(0x7e3fd1), Rgb(0x32c36c), Rgb(0x32c36c), Hair::ponytail,
         Hat::headband, 0},
        {"003", Rgb(0x7a4a2c), Rgb(0x151010), Rgb(0x1e9e4a), Rgb(0xf4f4f4), Rgb(0xf4f4f4), Hair::highTop,
         Hat::headband, kJersey},
        {"004", Rgb(0xf6d5bc), Rgb(0xe8c76a), Rgb(0xf06eaa), Rgb(0x3fc1f0), Rgb(0x3fc1f0), Hair::bun,
         Hat::none, kCamera},
        {"005", Rgb(0xf0c49a), Rgb(0x14141c), Rgb(0xf28c28), Rgb(0x23b5d3), Rgb(0x23b5d3), Hair::spiky,
         Hat::headphones, 0},
        {"006", Rgb(0xc98e62), Rgb(0x5a3320), Rgb(0x19a7a0), Rgb(0xff5d8f), Rgb(0xff5d8f), Hair::long_,
         Hat::none, kGuitar | kFlower | kBareArms},
        {"007", Rgb(0xebc0a0), Rgb(0x7a4b26), Rgb(0x58663a), Rgb(0xf0f0f0), Rgb(0x8e1b24), Hair::none,
         Hat::beanie, kBeard},
    };
    return heroes;
}

// The order of the rows is part of the data: Board() turns a row's position into the case that
// BoardPainter::Paint() draws. Moving a row gives its code another board's shape.
const std::vector<PortraitIcons::BoardStyle>& PortraitIcons::Boards() {
    // Copied from the boards' looks (content/looks/BoardLooks.cpp): deck and hover-pad colours.
    static const std::vector<BoardStyle> boards = {
        {"001", Rgb(0x2f6fd6), Rgb(0x7fe8ff)}, {"002", Rgb(0xe0302a), Rgb(0xffb347)},
        {"003", Rgb(0xb8c2cc), Rgb(0xc77dff)}, {"004", Rgb(0x7ed321), Rgb(0xb6ff6b)},
        {"005", Rgb(0x222226), Rgb(0xff7a1a)}, {"006", Rgb(0xff8fc7), Rgb(0xffc2e2)},
        {"007", Rgb(0xb3261e), Rgb(0xff6b5a)}, {"008", Rgb(0xe5b93a), Rgb(0xffe38a)},
        {"009", Rgb(0x2e7d4f), Rgb(0x7ff0d8)}, {"010", Rgb(0xf4f4f4), Rgb(0x6fb8ff)},
    };
    return boards;
}

eng::ImageData PortraitIcons::Hero(std::string_view code) {
    const auto& heroes = Heroes();
    // Comparing a string_view with the code compares the text, not the pointers, and the match
    // must be exact: "1" does not find "001".
    auto it = std::find_if(heroes.begin(), heroes.end(), [&](const HeroStyle& s) { return code == s.code; });
    if (it == heroes.end()) return {};
    Painter p(kSide, kSide);
    p.SetUnits(100);
    HeroPainter(p, *it).Paint();
    return p.Image();
}

eng::ImageData PortraitIcons::Board(std::string_view code) {
    const auto& boards = Boards();
    auto it = std::find_if(boards.begin(), boards.end(), [&](const BoardStyle& s) { return code == s.code; });
    if (it == boards.end()) return {};
    Painter p(kSide, kSide);
    p.SetUnits(100);
    // The distance from the start of the table is the drawing's index: "004" is the fourth row and
    // gives 3.
    BoardPainter(p, *it).Paint(static_cast<int>(it - boards.begin()));
    return p.Image();
}

}  // namespace zd
