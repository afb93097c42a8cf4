/*
 * Builds the models of the hoverboards and their pickup from plain boxes, cylinders and spheres.
 * BoardLooks::Register hands the catalog one function per name; such a function starts a
 * LookBuilder under that same name, adds parts to the root or to child nodes, and returns what
 * Finish gives. Most models begin with the shared Deck and lay their decoration over it, so its
 * measurements decide where the other parts can go. The functions keep no state between calls.
 */
#include "content/looks/BoardLooks.h"

#include "content/looks/LookBuilder.h"

namespace zd {

namespace {

const eng::Color kWhite = Hex(0xf4f4f4);
const eng::Color kBlack = Hex(0x1d1d21);

// The common deck: a slab with rounded ends and two glowing hover pads.
void Deck(LookBuilder& b, LookNode& n, float length, float width, float thick, eng::Color deck,
          eng::Color glow) {
    // The box is one width shorter than the board, leaving room for a half disc at each end, so
    // `length` is the overall length and must exceed `width`. For 1.10 by 0.30 the box is 0.80
    // long and the discs, centred at z = ±0.40, reach ±0.55. Centring everything half a thickness
    // below zero puts the top at y = 0.
    b.Box(n, {width, thick, length - width}, {0, -0.5f * thick, 0}, deck);
    b.Shape(n, eng::Shape::cylinder, {width, thick, width}, {0, -0.5f * thick, 0.5f * (length - width)},
            deck);
    b.Shape(n, eng::Shape::cylinder, {width, thick, width}, {0, -0.5f * thick, -0.5f * (length - width)},
            deck);
    // A pad is 0.04 thick and centred 0.02 under the deck, so it touches the underside without
    // cutting into it: under a 0.06 deck it spans y = -0.06 to -0.10.
    for (float z : {0.27f * length, -0.27f * length})
        b.Shape(n, eng::Shape::cylinder, {0.6f * width, 0.04f, 0.6f * width}, {0, -thick - 0.02f, z}, glow,
                true);
}

LookModel Vezerurud() {
    LookBuilder b("hoverboard001");
    LookNode& r = b.Root();
    Deck(b, r, 1.10f, 0.30f, 0.06f, Hex(0x2f6fd6), Hex(0x7fe8ff));
    // A stripe centred at half its own height rests on the deck top, here from y = 0 to 0.006.
    // Raising the height without the centre would sink it into the deck.
    b.Box(r, {0.06f, 0.006f, 0.85f}, {0, 0.003f, 0}, kWhite);
    return b.Finish();
}

LookModel Razuzivo() {
    LookBuilder b("hoverboard002");
    LookNode& r = b.Root();
    Deck(b, r, 1.12f, 0.31f, 0.06f, Hex(0xe0302a), Hex(0xffb347));
    // Flame chevrons toward the nose.
    const eng::Color flame = Hex(0xffd23f);
    // Three mirrored pairs at z = 0.10, 0.24 and 0.38, the middle one in a darker orange. The pair
    // shares its position and turn apart from the sign.
    for (int i = 0; i < 3; ++i) {
        const float z = 0.1f + 0.14f * i;
        b.Part(r, "FlameL" + std::to_string(i), eng::Shape::box, {0.03f, 0.008f, 0.16f}, {0.05f, 0.004f, z},
               {0, 35, 0}, i == 1 ? Hex(0xff7a1a) : flame);
        b.Part(r, "FlameR" + std::to_string(i), eng::Shape::box, {0.03f, 0.008f, 0.16f}, {-0.05f, 0.004f, z},
               {0, -35, 0}, i == 1 ? Hex(0xff7a1a) : flame);
    }
    return b.Finish();
}

LookModel Splitex() {
    LookBuilder b("hoverboard003");
    LookNode& r = b.Root();
    const eng::Color silver = Hex(0xb8c2cc);
    const eng::Color glow = Hex(0xc77dff);
    // Two narrow decks side by side, each with its own pair of pads. At ±0.09 and 0.14 wide they
    // cover 0.02 to 0.16 on either side, which leaves a gap of 0.04 down the middle.
    for (float x : {0.09f, -0.09f}) {
        LookNode& half = b.Node(r, x > 0 ? "DeckL" : "DeckR", {x, 0, 0});
        Deck(b, half, 1.18f, 0.14f, 0.05f, silver, glow);
    }
    // The bridge joins the halves across the gap; its top lies at y = -0.01, so it stays just
    // below the standing surface.
    b.Box(r, {0.2f, 0.04f, 0.12f}, {0, -0.03f, 0}, Hex(0x6c3fb0));
    b.Box(r, {0.02f, 0.12f, 0.14f}, {0.12f, 0.05f, -0.5f}, Hex(0x6c3fb0));
    b.Box(r, {0.02f, 0.12f, 0.14f}, {-0.12f, 0.05f, -0.5f}, Hex(0x6c3fb0));
    return b.Finish();
}

LookModel Speedster() {
    LookBuilder b("hoverboard004");
    LookNode& r = b.Root();
    const eng::Color lime = Hex(0x7ed321);
    // Built without Deck because the two ends differ: the body runs from z = -0.5 to 0.3, a disc
    // rounds the tail, and the nose square's diagonal (0.205 times 1.414, about 0.29) matches the
    // body's width.
    b.Box(r, {0.29f, 0.05f, 0.80f}, {0, -0.025f, -0.1f}, lime);
    b.Shape(r, eng::Shape::cylinder, {0.29f, 0.05f, 0.29f}, {0, -0.025f, -0.5f}, lime);
    // A pointed nose: a square turned on its corner.
    b.Part(r, "Nose", eng::Shape::box, {0.205f, 0.05f, 0.205f}, {0, -0.025f, 0.3f}, {0, 45, 0}, lime);
    b.Box(r, {0.035f, 0.006f, 0.9f}, {0.06f, 0.003f, -0.08f}, kBlack);
    b.Box(r, {0.035f, 0.006f, 0.9f}, {-0.06f, 0.003f, -0.08f}, kBlack);
    for (float z : {0.2f, -0.35f})
        b.Shape(r, eng::Shape::cylinder, {0.17f, 0.04f, 0.17f}, {0, -0.07f, z}, Hex(0xb6ff6b), true);
    return b.Finish();
}

LookModel Impedus() {
    LookBuilder b("hoverboard005");
    LookNode& r = b.Root();
    const eng::Color orange = Hex(0xff7a1a);
    Deck(b, r, 1.25f, 0.36f, 0.10f, Hex(0x222226), orange);
    // The rails straddle the deck's edge: they stand 0.025 above the top and reach x = ±0.185,
    // just past the half width of 0.18.
    b.Box(r, {0.03f, 0.05f, 0.95f}, {0.17f, 0.0f, 0}, orange);
    b.Box(r, {0.03f, 0.05f, 0.95f}, {-0.17f, 0.0f, 0}, orange);
    for (float x : {0.1f, -0.1f}) {
        b.CylinderZ(r, x > 0 ? "ThrusterL" : "ThrusterR", 0.11f, 0.28f, {x, -0.05f, -0.6f}, Hex(0x4a4a50));
        b.CylinderZ(r, x > 0 ? "FlameL" : "FlameR", 0.08f, 0.04f, {x, -0.05f, -0.75f}, Hex(0xffc15a), true);
    }
    return b.Finish();
}

LookModel HunnyBunny() {
    LookBuilder b("hoverboard006");
    LookNode& r = b.Root();
    Deck(b, r, 1.0f, 0.30f, 0.06f, Hex(0xff8fc7), Hex(0xffc2e2));
    // The ears are 0.24 tall and centred at 0.12, so they start at deck level. Opposite turns
    // about z tip them outward, away from each other.
    b.Part(r, "EarL", eng::Shape::sphere, {0.06f, 0.24f, 0.035f}, {0.05f, 0.12f, -0.42f}, {0, 0, -12},
           kWhite);
    b.Part(r, "EarR", eng::Shape::sphere, {0.06f, 0.24f, 0.035f}, {-0.05f, 0.12f, -0.42f}, {0, 0, 12},
           kWhite);
    b.Shape(r, eng::Shape::sphere, {0.11f, 0.11f, 0.11f}, {0, 0.0f, -0.52f}, kWhite);
    b.Shape(r, eng::Shape::sphere, {0.07f, 0.02f, 0.07f}, {0, 0.004f, 0.3f}, Hex(0xff4f9a));
    return b.Finish();
}

LookModel RockGuitar() {
    LookBuilder b("hoverboard007");
    LookNode& r = b.Root();
    const eng::Color body = Hex(0xb3261e);
    const eng::Color neck = Hex(0x8b5a2b);
    // Two overlapping discs make the waisted guitar body; the neck starts at z = 0.02, inside the
    // front disc, so no gap shows.
    b.Shape(r, eng::Shape::cylinder, {0.36f, 0.06f, 0.40f}, {0, -0.03f, -0.38f}, body);
    b.Shape(r, eng::Shape::cylinder, {0.30f, 0.06f, 0.32f}, {0, -0.03f, -0.1f}, body);
    b.Box(r, {0.10f, 0.05f, 0.52f}, {0, -0.025f, 0.28f}, neck);
    b.Box(r, {0.14f, 0.06f, 0.12f}, {0, -0.025f, 0.58f}, kBlack);
    for (float x : {-0.03f, -0.01f, 0.01f, 0.03f})
        b.Box(r, {0.004f, 0.006f, 0.9f}, {x, 0.004f, 0.12f}, kWhite);
    // The bars reach y = 0.0105, above the strings' top at 0.007, so they cover the strings where
    // they cross.
    b.Box(r, {0.14f, 0.01f, 0.05f}, {0, 0.0055f, -0.25f}, kBlack);
    b.Box(r, {0.14f, 0.01f, 0.05f}, {0, 0.0055f, -0.38f}, kBlack);
    for (float z : {0.3f, -0.3f})
        b.Shape(r, eng::Shape::cylinder, {0.16f, 0.04f, 0.16f}, {0, -0.08f, z}, Hex(0xff6b5a), true);
    return b.Finish();
}

LookModel GoldWings() {
    LookBuilder b("hoverboard008");
    LookNode& r = b.Root();
    const eng::Color gold = Hex(0xe5b93a);
    const eng::Color teal = Hex(0x1b8a8f);
    Deck(b, r, 1.30f, 0.38f, 0.06f, gold, Hex(0xffe38a));
    for (float side : {1.0f, -1.0f}) {
        // The node sits on the deck's edge (half of 0.38), and the panel inside is shifted by half
        // its own width. The wing therefore turns about the edge, and `side` flips both angles to
        // keep the pair mirrored.
        LookNode& wing = b.Node(r, side > 0 ? "WingL" : "WingR", {0.19f * side, -0.02f, -0.05f},
                                {0, -25 * side, 8 * side});
        b.Box(wing, {0.32f, 0.025f, 0.22f}, {0.16f * side, 0, 0}, gold);
        // Slightly thicker than the gold panel, so the teal shows on both faces, and it reaches
        // 0.02 past the panel's tip.
        b.Box(wing, {0.12f, 0.027f, 0.18f}, {0.28f * side, 0, -0.015f}, teal);
    }
    b.Box(r, {0.14f, 0.006f, 0.08f}, {0, 0.003f, 0.2f}, Hex(0x1f4fa8));
    b.Box(r, {0.05f, 0.008f, 0.05f}, {0, 0.005f, 0.2f}, kBlack);
    return b.Finish();
}

LookModel Kareta() {
    LookBuilder b("hoverboard009");
    LookNode& r = b.Root();
    const eng::Color shell = Hex(0x2e7d4f);
    const eng::Color plate = Hex(0x5fae6e);
    Deck(b, r, 1.15f, 0.32f, 0.06f, shell, Hex(0x7ff0d8));
    for (int i = 0; i < 3; ++i)
        b.Part(r, "Plate" + std::to_string(i), eng::Shape::box, {0.14f, 0.008f, 0.14f},
               {0, 0.004f, -0.3f + 0.3f * i}, {0, 45, 0}, plate);
    const eng::Color skin = Hex(0x9bc77a);
    // With centres at ±0.17 and a width of 0.14, the feet stick out 0.08 past the deck's half
    // width of 0.16.
    for (float x : {0.17f, -0.17f})
        for (float z : {0.3f, -0.3f})
            b.Shape(r, eng::Shape::sphere, {0.14f, 0.03f, 0.09f}, {x, -0.04f, z}, skin);
    b.Shape(r, eng::Shape::sphere, {0.12f, 0.07f, 0.12f}, {0, -0.02f, 0.62f}, skin);
    return b.Finish();
}

LookModel TurboGx() {
    LookBuilder b("hoverboard010");
    LookNode& r = b.Root();
    const eng::Color red = Hex(0xd0021b);
    Deck(b, r, 1.22f, 0.35f, 0.06f, kWhite, Hex(0x6fb8ff));
    b.Box(r, {0.05f, 0.006f, 1.0f}, {0.08f, 0.003f, 0}, red);
    b.Box(r, {0.05f, 0.006f, 1.0f}, {-0.08f, 0.003f, 0}, red);
    for (float x : {0.1f, -0.1f}) {
        b.CylinderZ(r, x > 0 ? "TurboL" : "TurboR", 0.09f, 0.3f, {x, -0.09f, -0.42f}, Hex(0x8a9099));
        b.CylinderZ(r, x > 0 ? "GlowL" : "GlowR", 0.07f, 0.03f, {x, -0.09f, -0.58f}, Hex(0x6fb8ff), true);
    }
    // The posts below end at y = 0.10, halfway into this wing, which spans 0.09 to 0.11, so they
    // join without a seam.
    b.Box(r, {0.3f, 0.02f, 0.08f}, {0, 0.1f, -0.55f}, red);
    b.Box(r, {0.02f, 0.1f, 0.04f}, {0.1f, 0.05f, -0.55f}, kBlack);
    b.Box(r, {0.02f, 0.1f, 0.04f}, {-0.1f, 0.05f, -0.55f}, kBlack);
    return b.Finish();
}

// The pickup: a board tilted on its side so it reads as a board while it spins.
LookModel Pickup() {
    LookBuilder b("hoverboard");
    // The tilt lives on a child node, so turning the root spins the tilted board without
    // overwriting its angle.
    LookNode& tilt = b.Node(b.Root(), "Board", {0, 0, 0}, {0, 0, 30});
    Deck(b, tilt, 1.4f, 0.45f, 0.08f, Hex(0xff4fa3), Hex(0xffe14d));
    b.Box(tilt, {0.08f, 0.008f, 1.0f}, {0, 0.004f, 0}, kWhite);
    return b.Finish();
}

}  // namespace

// The names must stay equal to those the functions give their LookBuilder.
void BoardLooks::Register(LookCatalog& catalog) {
    catalog.Register("hoverboard001", Vezerurud);
    catalog.Register("hoverboard002", Razuzivo);
    catalog.Register("hoverboard003", Splitex);
    catalog.Register("hoverboard004", Speedster);
    catalog.Register("hoverboard005", Impedus);
    catalog.Register("hoverboard006", HunnyBunny);
    catalog.Register("hoverboard007", RockGuitar);
    catalog.Register("hoverboard008", GoldWings);
    catalog.Register("hoverboard009", Kareta);
    catalog.Register("hoverboard010", TurboGx);
    catalog.Register("hoverboard", Pickup);
}

}  // namespace zd
