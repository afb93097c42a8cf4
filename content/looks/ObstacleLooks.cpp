/*
 * Models the trains, buses, barriers, walls, overhead structures and bonus road pieces, mostly
 * from overlapping boxes. A function here fills a LookBuilder and returns the finished model;
 * Register ties it to a name, and it runs when the catalogue first needs that look. Details are
 * boxes slightly larger than the body they cross, because faces in the same plane would flicker.
 * Changing a width, height or depth therefore means checking the layers above and below it, and
 * outer parts also change the bounds that fitting uses.
 */
#include "content/looks/ObstacleLooks.h"

#include <string>

#include "content/looks/LookBuilder.h"

namespace zd {

namespace {

// Filled in by Hex at program start, so a maker must not run from another file's static
// initializer, where these colours may not be set yet.
const eng::Color kWhite = Hex(0xf2f2f2);
const eng::Color kBlack = Hex(0x1d1d21);
const eng::Color kDark = Hex(0x2b2b2e);
const eng::Color kGlass = Hex(0x1e2a38);
const eng::Color kYellow = Hex(0xf5c518);
const eng::Color kRed = Hex(0xd23b3b);
const eng::Color kSteel = Hex(0x8a8f96);

// Scales the colour toward black and keeps alpha: 0.8 becomes 0.6 with the default factor.
eng::Color Darker(eng::Color c, float f = 0.75f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
eng::Color Lighter(eng::Color c, float f = 0.35f) {
    // Moves each channel the fraction f of the way to white: 0.4 becomes 0.4 + 0.6 * 0.35 = 0.61,
    // and 1 stays 1, so the result cannot pass white.
    return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

// Bogies and axles of a rail vehicle whose body bottom is at `bottom`.
void Running(LookBuilder& b, LookNode& r, float bottom, float length) {
    // With bottom -1.2 the frame reaches from -1.6 to -1.1, so it overlaps the body by 0.1 and
    // leaves no gap.
    b.Box(r, {3.0f, 0.5f, length - 1.0f}, {0, bottom - 0.15f, 0}, kDark);
    for (float bogie : {0.35f * length, -0.35f * length}) {
        b.Box(r, {3.3f, 0.45f, 3.0f}, {0, bottom - 0.3f, bogie}, Hex(0x3a3b40));
        // For length 20 the bogies sit at z 7 and -7 and the axles at 7.8, 6.2, -6.2 and -7.8. The
        // axle's name uses the number of children so far, which keeps it distinct when the root
        // already has other parts: a head's axles start at Axle6.
        for (float axle : {0.8f, -0.8f})
            b.CylinderX(r, "Axle" + std::to_string(r.children.size()), 0.75f, 3.45f,
                        {0, bottom - 0.42f, bogie + axle}, Hex(0x202022));
    }
}

// Windows along both sides: a band of glass cut by pillars of the body colour.
void WindowBand(LookBuilder& b, LookNode& r, float y, float height, float from, float to, int panes,
                eng::Color body) {
    // The glass is 0.01 proud of a 3.6 wide body on each side and the pillars another 0.01. There
    // is one pillar more than panes, since both ends get one: from -8.5 to 8.5 with 8 panes puts 9
    // pillars 2.125 apart. panes must be above zero.
    const float length = to - from;
    b.Box(r, {3.62f, height, length}, {0, y, 0.5f * (from + to)}, kGlass);
    for (int i = 0; i <= panes; ++i)
        b.Box(r, {3.64f, height + 0.02f, 0.25f}, {0, y, from + length * i / panes}, body);
}

LookModel TrainCar(const char* name, eng::Color body) {
    LookBuilder b(name);
    LookNode& r = b.Root();
    // Widths set what is seen on the sides: body 3.6, glass 3.62, stripe 3.63, pillars 3.64, doors
    // 3.66. The doors thus cover both the stripe and the windows where they cross. With roof and
    // running gear the car stands from about -2 to 2.
    b.Box(r, {3.6f, 2.9f, 20.0f}, {0, 0.25f, 0}, body);
    b.Box(r, {3.3f, 0.3f, 19.6f}, {0, 1.85f, 0}, Hex(0xc9cdd2));
    b.Box(r, {3.63f, 0.18f, 20.02f}, {0, -0.35f, 0}, kWhite);
    WindowBand(b, r, 0.65f, 0.9f, -8.5f, 8.5f, 8, body);
    for (float z : {-4.4f, 4.4f})
        b.Box(r, {3.66f, 2.1f, 1.3f}, {0, -0.1f, z}, Darker(body));
    // The end plates reach z 10.03, past the stripe's end at 10.01, so they stay visible on both
    // ends of the car.
    b.Box(r, {2.0f, 2.6f, 0.1f}, {0, 0.12f, 9.98f}, kDark);
    b.Box(r, {2.0f, 2.6f, 0.1f}, {0, 0.12f, -9.98f}, kDark);
    Running(b, r, -1.2f, 20.0f);
    return b.Finish();
}

// The front is at -z, toward the runner the head comes at.
LookModel TrainHead(const char* name, eng::Color body) {
    LookBuilder b(name);
    LookNode& r = b.Root();
    // The body is 3 shorter than a car's and shifted by 1.5, so it covers z -7 to 10: the rear
    // lines up with a car and the front 3 units are left for the cab.
    b.Box(r, {3.6f, 2.9f, 17.0f}, {0, 0.25f, 1.5f}, body);
    b.Box(r, {3.3f, 0.3f, 16.6f}, {0, 1.85f, 1.5f}, Hex(0xc9cdd2));
    b.Box(r, {3.63f, 0.18f, 17.02f}, {0, -0.35f, 1.5f}, kWhite);
    WindowBand(b, r, 0.65f, 0.9f, -3.0f, 8.5f, 5, body);
    // The cab: a low nose, a sloping windscreen and the cab roof.
    b.Box(r, {3.6f, 1.6f, 3.0f}, {0, -0.4f, -8.5f}, body);
    // The upper cab ends at z -8.0, exactly where the windscreen's box begins; moving one without
    // the other opens a gap or buries the glass.
    b.Box(r, {3.6f, 1.35f, 1.6f}, {0, 1.15f, -7.2f}, body);
    b.Part(r, "Windscreen", eng::Shape::wedge, {3.4f, 1.3f, 1.4f}, {0, 1.02f, -8.7f}, {0, 0, 0}, kGlass);
    b.Box(r, {3.62f, 0.25f, 3.0f}, {0, 0.2f, -8.54f}, kWhite);
    // Warning chevrons and lamps on the face.
    b.Box(r, {3.0f, 0.6f, 0.06f}, {0, -0.85f, -10.0f}, kYellow);
    // Each stripe is a part of its own because it is turned by 35 degrees. The names come from x
    // cut to whole tenths: Chevron-10, Chevron0 and Chevron10. At z -10.045 their faces lie just
    // before the yellow panel's at -10.03.
    for (float x : {-1.05f, 0.0f, 1.05f})
        b.Part(r, "Chevron" + std::to_string(static_cast<int>(x * 10)), eng::Shape::box,
               {0.25f, 0.75f, 0.07f}, {x, -0.85f, -10.01f}, {0, 0, 35}, kBlack);
    // The last argument makes the lamps unlit, which also stops them from casting a shadow.
    b.Box(r, {0.45f, 0.3f, 0.06f}, {1.2f, -0.25f, -10.01f}, Hex(0xfff4c0), true);
    b.Box(r, {0.45f, 0.3f, 0.06f}, {-1.2f, -0.25f, -10.01f}, Hex(0xfff4c0), true);
    b.Box(r, {2.0f, 2.6f, 0.1f}, {0, 0.12f, 9.98f}, kDark);
    b.CylinderZ(r, "HornA", 0.18f, 0.5f, {0.4f, 1.9f, -6.8f}, kSteel);
    b.CylinderZ(r, "HornB", 0.18f, 0.5f, {-0.4f, 1.9f, -6.8f}, kSteel);
    Running(b, r, -1.2f, 20.0f);
    return b.Finish();
}

// Natural frame: 3.2 wide, 4.08 high, 12 long, centred, front at +z.
LookModel Bus(const char* name, eng::Color body) {
    LookBuilder b(name);
    LookNode& r = b.Root();
    b.Box(r, {3.2f, 3.1f, 12.0f}, {0, 0.2f, 0}, body);
    b.Box(r, {3.0f, 0.25f, 11.6f}, {0, 1.86f, 0}, Lighter(body, 0.5f));
    b.Box(r, {3.1f, 0.55f, 11.8f}, {0, -1.5f, 0}, kDark);
    b.Box(r, {3.22f, 0.2f, 12.02f}, {0, -0.45f, 0}, kWhite);
    b.Box(r, {3.22f, 1.2f, 10.2f}, {0, 0.85f, -0.6f}, kGlass);
    // Six pillars frame five panes. They run from -5.7 to -5.7 + 2.04 * 5 = 4.5, the two ends of
    // the glass band, so a change to the band's length or centre has to be carried over here.
    for (int i = 0; i <= 5; ++i)
        b.Box(r, {3.24f, 1.22f, 0.22f}, {0, 0.85f, -5.7f + 2.04f * i}, body);
    b.Box(r, {2.9f, 1.5f, 0.06f}, {0, 0.8f, 6.0f}, kGlass);
    b.Box(r, {2.0f, 0.32f, 0.07f}, {0, 1.78f, 6.01f}, Hex(0xffa020), true);
    b.Box(r, {0.4f, 0.22f, 0.07f}, {1.2f, -0.8f, 6.01f}, Hex(0xfff4c0), true);
    b.Box(r, {0.4f, 0.22f, 0.07f}, {-1.2f, -0.8f, 6.01f}, Hex(0xfff4c0), true);
    b.Box(r, {3.24f, 0.25f, 0.2f}, {0, -1.3f, 6.02f}, Hex(0x3a3a3e));
    // Stands out on the -x side only, so the bus is not symmetric and mirroring or turning it
    // moves this panel to the other side.
    b.Box(r, {0.06f, 2.28f, 1.2f}, {-1.61f, -0.19f, 4.4f}, kDark);
    // The back, which a runner sees coming up behind a standing bus.
    b.Box(r, {2.6f, 1.0f, 0.06f}, {0, 0.95f, -6.0f}, kGlass);
    b.Box(r, {0.35f, 0.5f, 0.07f}, {1.3f, -0.62f, -6.01f}, Hex(0xd01818), true);
    b.Box(r, {0.35f, 0.5f, 0.07f}, {-1.3f, -0.62f, -6.01f}, Hex(0xd01818), true);
    b.Box(r, {3.24f, 0.25f, 0.2f}, {0, -1.3f, -6.02f}, Hex(0x3a3a3e));
    for (float z : {3.9f, -3.9f})
        b.CylinderX(r, z > 0 ? "AxleFront" : "AxleBack", 1.05f, 3.3f, {0, -1.5f, z}, kBlack);
    return b.Finish();
}

// A white board with red blocks across it.
void StripedBoard(LookBuilder& b, LookNode& r, eng::Vec3 size, eng::Vec3 at, int stripes, eng::Color stripe) {
    b.Box(r, size, at, kWhite);
    // Splits the board into twice as many steps as stripes and centres the blocks on the odd ones.
    // For width 4 and 4 stripes a step is 0.5 and the centres are -1.5, -0.5, 0.5 and 1.5, leaving
    // 0.25 of white at both ends. stripes must be above zero.
    const float step = size.x / (2 * stripes);
    for (int i = 0; i < stripes; ++i)
        b.Box(r, {step, size.y + 0.01f, size.z + 0.01f},
              {at.x - 0.5f * size.x + step * (2 * i + 1), at.y, at.z}, stripe);
}

LookModel LowBarrier() {
    LookBuilder b("lowBarrier");
    LookNode& r = b.Root();
    // The posts reach z -0.125 while the boards begin near -0.01, so from the -z side the posts
    // stand in front of the boards.
    for (float x : {1.75f, -1.75f}) {
        b.Box(r, {0.2f, 1.4f, 0.25f}, {x, -0.05f, 0}, kSteel);
        b.Box(r, {0.35f, 0.1f, 0.5f}, {x, -0.695f, 0}, kDark);
    }
    StripedBoard(b, r, {4.0f, 0.38f, 0.14f}, {0, 0.5f, 0.06f}, 4, kRed);
    StripedBoard(b, r, {4.0f, 0.38f, 0.14f}, {0, -0.05f, 0.06f}, 4, kRed);
    return b.Finish();
}

LookModel HighBarrier(const char* name, bool lights) {
    LookBuilder b(name);
    LookNode& r = b.Root();
    // The panel's lower end is 0.225 - 1.875 = -1.65, exactly the top of the black bar below; the
    // two have to move together.
    b.Box(r, {3.9f, 3.75f, 0.3f}, {0, 0.225f, 0}, kWhite);
    for (float y : {1.6f, 0.45f, -0.7f})
        b.Box(r, {3.92f, 0.42f, 0.32f}, {0, y, 0}, kRed);
    // The edge to roll under: black and yellow.
    b.Box(r, {4.0f, 0.5f, 0.6f}, {0, -1.9f, 0}, kBlack);
    // Yellow blocks of 0.4 every 0.8 leave equal black gaps of 0.4 between them and 0.2 of black
    // at each end.
    for (int i = 0; i < 5; ++i)
        b.Box(r, {0.4f, 0.51f, 0.61f}, {-1.6f + 0.8f * i, -1.9f, 0}, kYellow);
    b.Box(r, {4.0f, 0.15f, 0.32f}, {0, 2.07f, 0}, kSteel);
    // Both variants share everything else. The lamps are ordinary shaded parts without the unlit
    // flag, and the red box is 0.01 deeper than its case so that it shows on both faces.
    if (lights) {
        for (float x : {-1.2f, 0.0f, 1.2f}) {
            b.Box(r, {0.5f, 0.3f, 0.6f}, {x, 1.94f, 0}, kDark);
            b.Box(r, {0.36f, 0.2f, 0.61f}, {x, 1.94f, 0}, Hex(0x7a1c1c));
        }
    }
    return b.Finish();
}

LookModel Guillotine() {
    LookBuilder b("guillotine");
    LookNode& r = b.Root();
    const eng::Color steel = Hex(0xc7c9cc);
    // The plate ends at y -1.8, where the edge bar below it begins.
    b.Box(r, {4.2f, 4.0f, 0.5f}, {0, 0.2f, 0}, steel);
    for (float x : {-1.4f, 0.0f, 1.4f})
        b.Box(r, {0.12f, 3.88f, 0.56f}, {x, 0.24f, 0}, Darker(steel, 0.8f));
    b.Box(r, {4.2f, 0.4f, 0.8f}, {0, -2.0f, 0}, Hex(0x55585e));
    // The turn makes these stripes taller than the bar: each reaches about 0.262 from its centre,
    // down to y -2.262. They, not the bar at -2.2, set the bottom of the bounds.
    for (int i = 0; i < 6; ++i)
        b.Part(r, "Hazard" + std::to_string(i), eng::Shape::box, {0.22f, 0.5f, 0.82f},
               {-1.75f + 0.7f * i, -2.0f, 0}, {0, 0, 40}, kYellow);
    // One box passes right through the plate and stands out 0.05 on both faces, so six boxes give
    // twelve visible studs.
    for (float x : {-1.9f, 1.9f})
        for (float y : {1.9f, 0.6f, -0.7f})
            b.Box(r, {0.12f, 0.12f, 0.6f}, {x, y, 0}, Hex(0x6d7076));
    return b.Finish();
}

LookModel RoadBlock() {
    LookBuilder b("roadBlock");
    LookNode& r = b.Root();
    const eng::Color orange = Hex(0xe8772b);
    // Two equal blocks stand side by side with a gap of 0.05 at x 0. The wide foot ends at y -0.4,
    // where the upper part starts.
    for (float x : {0.9f, -0.9f}) {
        b.Box(r, {1.75f, 0.6f, 1.5f}, {x, -0.7f, 0}, orange);
        b.Box(r, {1.65f, 1.4f, 0.9f}, {x, 0.3f, 0}, orange);
        b.Box(r, {1.67f, 0.3f, 0.92f}, {x, 0.35f, 0}, kWhite);
        b.Box(r, {1.77f, 0.2f, 1.52f}, {x, -0.55f, 0}, kWhite);
    }
    // Mostly sunk into the blocks: its top at 1.01 is only 0.01 above theirs, so it shows as a
    // glowing strip that bridges the gap.
    b.Box(r, {3.4f, 0.1f, 0.3f}, {0, 0.96f, 0}, Hex(0xff3b30), true);
    return b.Finish();
}

LookModel RoadWorks() {
    LookBuilder b("roadWorks");
    LookNode& r = b.Root();
    // The slab's top is at y -0.28. The two mounds start at -0.32, a little inside it, so no gap
    // shows under them.
    b.Box(r, {3.6f, 0.12f, 2.0f}, {0, -0.34f, 0}, Hex(0x4a3f35));
    b.Box(r, {1.2f, 0.2f, 0.8f}, {0.8f, -0.22f, 0.3f}, Hex(0x8c7a62));
    b.Box(r, {0.8f, 0.16f, 0.6f}, {-0.9f, -0.24f, -0.4f}, Hex(0x8c7a62));
    const eng::Color cone = Hex(0xff6a13);
    // The cone is stacked from cylinders: the body ends at y 0.28, where the narrower tip begins.
    // Its foot plate rests on the slab at -0.28. The white band is 0.01 wider than the body so
    // that it shows around it.
    for (float x : {-1.5f, 0.0f, 1.5f}) {
        b.Box(r, {0.4f, 0.05f, 0.4f}, {x, -0.255f, -0.8f}, kBlack);
        b.Shape(r, eng::Shape::cylinder, {0.26f, 0.56f, 0.26f}, {x, 0.0f, -0.8f}, cone);
        b.Shape(r, eng::Shape::cylinder, {0.27f, 0.1f, 0.27f}, {x, 0.05f, -0.8f}, kWhite);
        b.Shape(r, eng::Shape::cylinder, {0.12f, 0.12f, 0.12f}, {x, 0.34f, -0.8f}, cone);
    }
    b.Box(r, {3.4f, 0.12f, 0.08f}, {0, 0.1f, -0.45f}, kYellow);
    b.Box(r, {3.4f, 0.12f, 0.08f}, {0, 0.1f, 0.85f}, kYellow);
    return b.Finish();
}

LookModel Crates() {
    LookBuilder b("crates");
    LookNode& r = b.Root();
    const eng::Color wood = Hex(0x9c6b3c);
    const eng::Color plank = Hex(0x6e4826);
    // Puts planks around one crate, 0.01 proud of the wood on the sides. The level bands are
    // centred 0.1 inside the top and bottom edges; for a height of 1.25 that is y 0.525 and -0.525
    // from the crate's centre.
    auto crate = [&](eng::Vec3 size, eng::Vec3 at) {
        b.Box(r, size, at, wood);
        b.Box(r, {size.x + 0.02f, 0.12f, size.z + 0.02f}, {at.x, at.y + 0.5f * size.y - 0.1f, at.z}, plank);
        b.Box(r, {size.x + 0.02f, 0.12f, size.z + 0.02f}, {at.x, at.y - 0.5f * size.y + 0.1f, at.z}, plank);
        b.Box(r, {0.14f, size.y + 0.02f, size.z + 0.02f}, {at.x, at.y, at.z}, plank);
    };
    crate({1.75f, 1.25f, 2.0f}, {0.9f, -0.625f, 0});
    crate({1.75f, 1.25f, 2.0f}, {-0.9f, -0.625f, 0});
    // Its underside is at 0.625 - 0.625 = 0, the top of the two lower crates, so a new crate
    // height also needs new centres.
    crate({1.6f, 1.25f, 1.8f}, {0.3f, 0.625f, 0});
    return b.Finish();
}

LookModel Pillar() {
    LookBuilder b("pillar");
    LookNode& r = b.Root();
    const eng::Color concrete = Hex(0x9c9a94);
    b.Shape(r, eng::Shape::cylinder, {1.4f, 11.0f, 1.4f}, {0, 0, 0}, concrete);
    // Foot and head start where the shaft ends, at y -5.5 and 5.5, which brings the whole pillar
    // to 12 high.
    b.Box(r, {1.6f, 0.5f, 1.6f}, {0, -5.75f, 0}, Darker(concrete));
    b.Box(r, {1.6f, 0.5f, 1.6f}, {0, 5.75f, 0}, Darker(concrete));
    // Bands 0.25 high every 0.5, from y -4.6 to -3.1: even ones yellow, odd ones black, with bare
    // concrete of the same height between them.
    for (int i = 0; i < 4; ++i)
        b.Shape(r, eng::Shape::cylinder, {1.44f, 0.25f, 1.44f}, {0, -4.6f + 0.5f * i, 0},
                i % 2 ? kBlack : kYellow);
    return b.Finish();
}

LookModel SideWall() {
    LookBuilder b("sideWall");
    LookNode& r = b.Root();
    const eng::Color concrete = Hex(0x8a8f96);
    // The wall's top is at 1.55, the underside of the cap. Both together span -1.75 to 1.75 and so
    // stay centred.
    b.Box(r, {0.76f, 3.3f, 24.0f}, {0, -0.1f, 0}, concrete);
    b.Box(r, {0.8f, 0.2f, 24.0f}, {0, 1.65f, 0}, Lighter(concrete));
    for (int i = 0; i < 5; ++i)
        b.Box(r, {0.78f, 3.28f, 0.1f}, {0, -0.1f, -10.0f + 5.0f * i}, Darker(concrete));
    // Street art on both faces.
    b.Box(r, {0.8f, 1.2f, 3.0f}, {0, -0.3f, -6.5f}, Hex(0xff4fa3));
    // Each picture is a box through the whole wall, so it appears on both faces. Widths give the
    // layering: wall 0.76, joints 0.78, large fields 0.8, smaller fields on top of them 0.82.
    b.Box(r, {0.82f, 0.6f, 2.0f}, {0, 0.1f, -6.1f}, Hex(0x3fc1f0));
    b.Box(r, {0.8f, 1.5f, 2.5f}, {0, 0.0f, 2.6f}, Hex(0xffd23f));
    b.Box(r, {0.82f, 0.5f, 1.5f}, {0, -0.3f, 3.0f}, Hex(0x38d160));
    b.Box(r, {0.8f, 1.0f, 3.5f}, {0, -0.5f, 8.0f}, Hex(0x7b3fe4));
    return b.Finish();
}

LookModel Ramp() {
    LookBuilder b("ramp");
    LookNode& r = b.Root();
    // The plate is built level; no part of it is turned, so a slope has to come from where it is
    // placed.
    b.Box(r, {3.6f, 0.4f, 12.649f}, {0, 0, 0}, Hex(0x6c737d));
    for (float x : {1.755f, -1.755f})
        b.Box(r, {0.1f, 0.41f, 12.66f}, {x, 0, 0}, kYellow);
    // The ribs are centred on the surface at y 0.2, so half of their 0.02 height shows. They run
    // from z -5.5 to 5.3.
    for (int i = 0; i < 10; ++i)
        b.Box(r, {3.2f, 0.02f, 0.25f}, {0, 0.2f, -5.5f + 1.2f * i}, Hex(0x8c939d));
    // Four fields of 0.8 lie edge to edge from x -1.6 to 1.6 near the -z end, slightly higher than
    // the ribs.
    for (int i = 0; i < 4; ++i)
        b.Box(r, {0.8f, 0.03f, 0.5f}, {-1.2f + 0.8f * i, 0.2f, -6.05f}, i % 2 ? kBlack : kYellow);
    return b.Finish();
}

LookModel Walkway() {
    LookBuilder b("walkway");
    LookNode& r = b.Root();
    const eng::Color deck = Hex(0x7a6a58);
    // The deck's underside and the beam's top share y 0.2, and the two together span -0.5 to 0.5.
    b.Box(r, {4.2f, 0.3f, 30.0f}, {0, 0.35f, 0}, deck);
    b.Box(r, {4.6f, 0.7f, 30.0f}, {0, -0.15f, 0}, Hex(0x4d4f55));
    // Fifteen joints at z -14 to 14, one every 2 units; they rise only 0.005 above the deck.
    for (int i = 0; i < 15; ++i)
        b.Box(r, {4.22f, 0.31f, 0.08f}, {0, 0.35f, -14.0f + 2.0f * i}, Darker(deck));
    // The strips' top is at 0.42 + 0.08 = 0.5, level with the deck.
    for (float x : {2.2f, -2.2f})
        b.Box(r, {0.2f, 0.16f, 30.0f}, {x, 0.42f, 0}, kYellow);
    return b.Finish();
}

LookModel TunnelRoof() {
    LookBuilder b("tunnelRoof");
    LookNode& r = b.Root();
    b.Box(r, {17.0f, 0.8f, 40.0f}, {0, 0.1f, 0}, Hex(0x4a4c52));
    // The ribs hang from the slab's underside at y -0.3 down to -0.5.
    for (int i = 0; i < 5; ++i)
        b.Box(r, {17.0f, 0.2f, 1.0f}, {0, -0.4f, -18.0f + 9.0f * i}, Hex(0x3a3c40));
    // The strips end at y -0.495, just above the ribs' lower face, so the ribs at z -9, 0 and 9
    // hide them where they cross and the light looks broken into sections.
    for (float x : {-5.0f, 0.0f, 5.0f})
        b.Box(r, {0.5f, 0.05f, 34.0f}, {x, -0.47f, 0}, Hex(0xfff1c4), true);
    return b.Finish();
}

LookModel Gate() {
    LookBuilder b("gate");
    LookNode& r = b.Root();
    const eng::Color beam = Hex(0xb03a2e);
    b.Box(r, {17.0f, 0.7f, 1.2f}, {0, 0, 0}, beam);
    // The two flanges are 0.02 shorter than the beam, which keeps their ends out of the plane of
    // its end faces.
    b.Box(r, {16.98f, 0.15f, 1.5f}, {0, 0.42f, 0}, Darker(beam));
    b.Box(r, {16.98f, 0.15f, 1.5f}, {0, -0.42f, 0}, Darker(beam));
    b.Box(r, {5.0f, 0.6f, 1.3f}, {0, 0, 0}, kWhite);
    // Shifted toward -z: the lamps reach from z -0.71 to 0.59 while the beam covers -0.6 to 0.6.
    // They stand out on the -z side and stay hidden inside the beam on the other.
    for (float x : {-7.0f, -4.0f, 4.0f, 7.0f})
        b.Box(r, {0.4f, 0.3f, 1.3f}, {x, 0, -0.06f}, Hex(0xffe9a3), true);
    return b.Finish();
}

// Natural frame: the post stands on the origin; the lamp itself (the track's own, whose
// colour the light changes) sits at 6.2 in front of the housing.
LookModel SignalLight() {
    LookBuilder b("signalLight");
    LookNode& r = b.Root();
    b.Box(r, {0.6f, 0.3f, 0.6f}, {0, 0.15f, 0}, kDark);
    // The post runs from y 0.2, inside the foot, to 6.0, inside the housing, so both joints are
    // covered.
    b.Shape(r, eng::Shape::cylinder, {0.25f, 5.8f, 0.25f}, {0, 3.1f, 0}, Hex(0x3b3d42));
    b.Box(r, {0.8f, 1.0f, 0.35f}, {0, 6.2f, 0.3f}, kBlack);
    // Reaches z -0.15, ahead of the housing's front at 0.125, and forms a hood toward -z.
    b.Box(r, {0.8f, 0.08f, 0.5f}, {0, 6.55f, 0.1f}, kBlack);
    b.Box(r, {0.9f, 0.15f, 0.15f}, {0, 5.9f, 0}, kDark);
    return b.Finish();
}

LookModel BonusBlock() {
    LookBuilder b("bonusBlock");
    LookNode& r = b.Root();
    // All parts are unlit, so the block glows and throws no shadow. The body's top at y 0.4 is
    // where the yellow cap starts.
    b.Box(r, {3.6f, 1.0f, 1.0f}, {0, -0.1f, 0}, Hex(0xff5e8a), true);
    b.Box(r, {3.62f, 0.2f, 1.02f}, {0, 0.5f, 0}, Hex(0xffe14d), true);
    for (float x : {-1.2f, 0.0f, 1.2f})
        b.Box(r, {0.3f, 1.02f, 1.04f}, {x, -0.1f, 0}, Hex(0xffb0c8), true);
    return b.Finish();
}

LookModel BonusTile(const char* name, eng::Color top) {
    LookBuilder b(name);
    LookNode& r = b.Root();
    // The dark base ends at y 0.2, where the smaller top plate begins, leaving a rim 0.2 wide all
    // round. As every part is unlit, the darker base colour is what sets the two apart.
    b.Box(r, {4.9f, 0.7f, 9.9f}, {0, -0.15f, 0}, Darker(top, 0.7f), true);
    b.Box(r, {4.5f, 0.3f, 9.5f}, {0, 0.35f, 0}, top, true);
    // Six studs sit on the edges of the top plate, half over the rim, and rise 0.01 above it.
    for (float x : {-2.25f, 2.25f})
        for (float z : {-4.5f, 0.0f, 4.5f})
            b.Box(r, {0.3f, 0.32f, 0.3f}, {x, 0.35f, z}, kWhite, true);
    return b.Finish();
}

}  // namespace

// Makers that take a name or colour are wrapped in lambdas; the plain functions are passed as they
// are. A name must be new to the catalogue, and its place here fixes its place in Names(). The
// name given again to the builder labels the materials, so keep both the same when copying a line
// for a new colour.
void ObstacleLooks::Register(LookCatalog& catalog) {
    catalog.Register("trainCar", [] { return TrainCar("trainCar", Hex(0x2f6fd6)); });
    catalog.Register("trainCarRed", [] { return TrainCar("trainCarRed", Hex(0xc9352f)); });
    catalog.Register("trainHead", [] { return TrainHead("trainHead", Hex(0x2457b0)); });
    catalog.Register("trainHeadRed", [] { return TrainHead("trainHeadRed", Hex(0xa82a25)); });
    catalog.Register("bus", [] { return Bus("bus", Hex(0xf2b01e)); });
    catalog.Register("busGreen", [] { return Bus("busGreen", Hex(0x3aa655)); });
    catalog.Register("lowBarrier", LowBarrier);
    catalog.Register("highBarrier", [] { return HighBarrier("highBarrier", false); });
    catalog.Register("highBarrierLights", [] { return HighBarrier("highBarrierLights", true); });
    catalog.Register("guillotine", Guillotine);
    catalog.Register("roadBlock", RoadBlock);
    catalog.Register("roadWorks", RoadWorks);
    catalog.Register("crates", Crates);
    catalog.Register("pillar", Pillar);
    catalog.Register("sideWall", SideWall);
    catalog.Register("ramp", Ramp);
    catalog.Register("walkway", Walkway);
    catalog.Register("tunnelRoof", TunnelRoof);
    catalog.Register("gate", Gate);
    catalog.Register("signalLight", SignalLight);
    catalog.Register("bonusBlock", BonusBlock);
    catalog.Register("bonusTile", [] { return BonusTile("bonusTile", Hex(0xffd86b)); });
    catalog.Register("bonusTile02", [] { return BonusTile("bonusTile02", Hex(0xffc24b)); });
    catalog.Register("bonusTile03", [] { return BonusTile("bonusTile03", Hex(0xffe9a3)); });
}

}  // namespace zd
