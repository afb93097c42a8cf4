/*
 * Builds the pickups, power-ups and props as small fixed models of simple shapes, one function for
 * each, and registers each function under the name it also gives its builder. The functions share
 * no state beyond a few colours, so they can run in any order and more than once. Details lie on a
 * surface by being slightly thicker than what is beneath them, often running right through so that
 * one shape shows on both sides. Changing a thickness therefore means checking the layers above
 * it.
 */
#include "content/looks/ItemLooks.h"

#include <string>

#include "content/looks/LookBuilder.h"

namespace zd {

namespace {

// Private to this file through the unnamed namespace; CharacterLooks.cpp has its own constants of
// the same names, with other values for black and gold.
const eng::Color kWhite = Hex(0xf4f4f4);
const eng::Color kBlack = Hex(0x1d1d21);
const eng::Color kGold = Hex(0xf5c542);
const eng::Color kSteel = Hex(0xb8c2cc);

// A disc facing the runner (its axis along z).
LookNode& Disc(LookBuilder& b, LookNode& parent, std::string name, float diameter, float thick, eng::Vec3 at,
               eng::Color c, bool unlit = false) {
    // The node returned is already turned, so shapes added to it use its axes: y runs through the
    // disc and z lies in its face.
    return b.CylinderZ(parent, std::move(name), diameter, thick, at, c, unlit);
}

// The layers are 0.12, 0.14 and 0.16 thick, so the inner disc and the mark each rise 0.01 above
// the one beneath, on both faces.
LookModel Coin() {
    LookBuilder b("coin");
    LookNode& r = b.Root();
    LookNode& face = Disc(b, r, "Face", 0.9f, 0.12f, {0, 0, 0}, kGold);
    b.Shape(face, eng::Shape::cylinder, {0.7f, 0.14f, 0.7f}, {0, 0, 0}, Hex(0xffe27a));
    // A "Z" standing out on both faces (the face part's y is the coin's thickness).
    const eng::Color mark = Hex(0xd99a1e);
    b.Box(face, {0.34f, 0.16f, 0.07f}, {0, 0, -0.15f}, mark);
    b.Box(face, {0.34f, 0.16f, 0.07f}, {0, 0, 0.15f}, mark);
    // The diagonal turns about y, the axis through the disc. At 50 degrees its 0.42 length spans
    // about 0.32 along z, enough to join the bars at -0.15 and 0.15.
    b.Part(face, "Stroke", eng::Shape::box, {0.42f, 0.16f, 0.07f}, {0, 0, 0}, {0, 50, 0}, mark);
    return b.Finish();
}

LookModel Key() {
    LookBuilder b("key");
    LookNode& r = b.Root();
    const eng::Color metal = Hex(0x3fb8f0);
    LookNode& bow = Disc(b, r, "Bow", 0.5f, 0.12f, {0, 0.33f, 0}, metal);
    // There is no real hole: a dark disc, 0.02 thicker than the bow, shows on both faces in its
    // place.
    b.Shape(bow, eng::Shape::cylinder, {0.24f, 0.14f, 0.24f}, {0, 0, 0}, Hex(0x16506e));
    b.Box(r, {0.12f, 0.75f, 0.12f}, {0, -0.2f, 0}, metal);
    // Both teeth start at x 0, inside the shaft, and stick out on the +x side only.
    b.Box(r, {0.2f, 0.09f, 0.12f}, {0.1f, -0.42f, 0}, metal);
    b.Box(r, {0.16f, 0.09f, 0.12f}, {0.08f, -0.26f, 0}, metal);
    b.Box(r, {0.2f, 0.07f, 0.13f}, {0, 0.03f, 0}, Hex(0xa6e6ff));
    return b.Finish();
}

LookModel Sneaker() {
    LookBuilder b("sneaker");
    LookNode& r = b.Root();
    const eng::Color green = Hex(0x38d160);
    b.Box(r, {0.5f, 0.1f, 1.0f}, {0, -0.2f, 0}, kWhite);
    b.Box(r, {0.46f, 0.28f, 0.7f}, {0, 0.0f, -0.1f}, green);
    // The body ends at z 0.25, exactly where the toe begins. The half turn makes the wedge slope
    // down towards the front.
    b.Part(r, "Toe", eng::Shape::wedge, {0.46f, 0.28f, 0.32f}, {0, 0.0f, 0.41f}, {0, 180, 0}, green);
    b.Box(r, {0.4f, 0.22f, 0.35f}, {0, 0.22f, -0.25f}, green);
    for (int i = 0; i < 3; ++i)
        b.Box(r, {0.3f, 0.03f, 0.05f}, {0, 0.15f, 0.05f + 0.09f * i}, kWhite);
    // Wings at the heel: these are the jump sneakers.
    b.Part(r, "WingL", eng::Shape::box, {0.03f, 0.22f, 0.32f}, {0.25f, 0.18f, -0.38f}, {20, 0, -15}, kWhite);
    // The mirror image of WingL: x and the turn about z change sign, while the turn about x stays.
    b.Part(r, "WingR", eng::Shape::box, {0.03f, 0.22f, 0.32f}, {-0.25f, 0.18f, -0.38f}, {20, 0, 15}, kWhite);
    return b.Finish();
}

LookModel Magnet() {
    LookBuilder b("magnet");
    LookNode& r = b.Root();
    const eng::Color red = Hex(0xe0303a);
    b.Box(r, {0.26f, 0.6f, 0.3f}, {0.37f, 0.1f, 0}, red);
    b.Box(r, {0.26f, 0.6f, 0.3f}, {-0.37f, 0.1f, 0}, red);
    b.Box(r, {1.0f, 0.26f, 0.3f}, {0, -0.33f, 0}, red);
    // Slightly larger than the arm in x and z, so that the steel wraps its end.
    b.Box(r, {0.27f, 0.18f, 0.31f}, {0.37f, 0.46f, 0}, kSteel);
    b.Box(r, {0.27f, 0.18f, 0.31f}, {-0.37f, 0.46f, 0}, kSteel);
    return b.Finish();
}

LookModel Jetpack() {
    LookBuilder b("jetpack");
    LookNode& r = b.Root();
    const eng::Color tank = Hex(0x9aa4b1);
    // Each side is a stack: the tank ends at y -0.35 where the nozzle begins, and the nozzle at
    // -0.51 where the flame begins. The sphere is centred on the tank's top edge and rounds it
    // off.
    for (float x : {0.19f, -0.19f}) {
        b.Shape(r, eng::Shape::cylinder, {0.34f, 0.9f, 0.34f}, {x, 0.1f, 0}, tank);
        b.Shape(r, eng::Shape::sphere, {0.34f, 0.24f, 0.34f}, {x, 0.55f, 0}, tank);
        b.Shape(r, eng::Shape::cylinder, {0.24f, 0.16f, 0.24f}, {x, -0.43f, 0}, Hex(0xe0303a));
        b.Shape(r, eng::Shape::cylinder, {0.16f, 0.14f, 0.16f}, {x, -0.58f, 0}, Hex(0xffb347), true);
    }
    b.Box(r, {0.5f, 0.55f, 0.14f}, {0, 0.1f, -0.18f}, Hex(0x3a3d44));
    b.Box(r, {0.74f, 0.08f, 0.38f}, {0, 0.35f, 0}, Hex(0xe0303a));
    return b.Finish();
}

// The front is +z. The nose starts at z 0.6, where the body ends, and the exhaust overlaps the
// tail by 0.02.
LookModel Hoverbike() {
    LookBuilder b("hoverbike");
    LookNode& r = b.Root();
    const eng::Color purple = Hex(0x7b3fe4);
    b.Box(r, {0.45f, 0.25f, 1.2f}, {0, -0.05f, 0}, purple);
    b.Part(r, "Nose", eng::Shape::wedge, {0.45f, 0.25f, 0.3f}, {0, -0.05f, 0.75f}, {0, 180, 0}, purple);
    b.Box(r, {0.32f, 0.1f, 0.5f}, {0, 0.12f, -0.2f}, kBlack);
    b.Part(r, "Screen", eng::Shape::box, {0.38f, 0.22f, 0.03f}, {0, 0.15f, 0.38f}, {-30, 0, 0},
           Hex(0x9fe8ff));
    b.Box(r, {0.7f, 0.05f, 0.05f}, {0, 0.18f, 0.28f}, kBlack);
    // The discs reach up to y -0.17, just into the body, whose underside is at -0.175.
    for (float z : {0.45f, -0.45f})
        b.Shape(r, eng::Shape::cylinder, {0.4f, 0.06f, 0.4f}, {0, -0.2f, z}, Hex(0xd7b3ff), true);
    b.CylinderZ(r, "Exhaust", 0.14f, 0.2f, {0, 0.0f, -0.68f}, Hex(0x5a5f68));
    return b.Finish();
}

LookModel ScoreDouble() {
    LookBuilder b("scoreDouble");
    LookNode& r = b.Root();
    LookNode& face = Disc(b, r, "Face", 1.0f, 0.16f, {0, 0, 0}, Hex(0xff9a1f));
    b.Shape(face, eng::Shape::cylinder, {0.8f, 0.18f, 0.8f}, {0, 0, 0}, Hex(0xffc15a));
    // "x2", readable from -z (the viewer's right is +x): the x on -x, the 2 on +x.
    const eng::Color w = kWhite;
    // The thickest layer is the 0.18 inner disc, so the marks rise 0.02 above it on each side.
    // They hang on the root, not on the disc, so here y is up and z is the thickness, unlike in
    // the coin.
    const float t = 0.22f;  // raised above both faces
    b.Part(r, "CrossA", eng::Shape::box, {0.28f, 0.06f, t}, {-0.17f, -0.05f, 0}, {0, 0, 45}, w);
    b.Part(r, "CrossB", eng::Shape::box, {0.28f, 0.06f, t}, {-0.17f, -0.05f, 0}, {0, 0, -45}, w);
    b.Box(r, {0.2f, 0.06f, t}, {0.12f, 0.2f, 0}, w);
    b.Box(r, {0.06f, 0.16f, t}, {0.22f, 0.12f, 0}, w);
    // The slanted stroke joins the lower end of the right-hand bar to the left of the bottom bar.
    b.Part(r, "Two", eng::Shape::box, {0.3f, 0.06f, t}, {0.12f, -0.03f, 0}, {0, 0, 50}, w);
    b.Box(r, {0.22f, 0.06f, t}, {0.12f, -0.18f, 0}, w);
    return b.Finish();
}

LookModel Trampoline() {
    LookBuilder b("trampoline");
    LookNode& r = b.Root();
    // Each smaller disc has a higher top, 0.16, 0.18 and 0.185, so all three stay visible as rings
    // from above.
    b.Shape(r, eng::Shape::cylinder, {2.8f, 0.22f, 2.8f}, {0, 0.05f, 0}, Hex(0x2b6ee8));
    b.Shape(r, eng::Shape::cylinder, {2.3f, 0.24f, 2.3f}, {0, 0.06f, 0}, kBlack);
    b.Shape(r, eng::Shape::cylinder, {0.8f, 0.25f, 0.8f}, {0, 0.06f, 0}, Hex(0xffd23f));
    for (float x : {1.0f, -1.0f})
        for (float z : {1.0f, -1.0f})
            b.Box(r, {0.12f, 0.3f, 0.12f}, {x, -0.1f, z}, Hex(0x55575c));
    return b.Finish();
}

// One rigid figure with no skeleton joints, built around its middle: the plinth's underside is at
// y -1.1. The arms are raised and lean outward.
LookModel Statue() {
    LookBuilder b("statue");
    LookNode& r = b.Root();
    const eng::Color stone = Hex(0xb9b1a0);
    const eng::Color dark = Hex(0x8e877a);
    b.Box(r, {0.8f, 0.3f, 0.8f}, {0, -0.95f, 0}, dark);
    b.Box(r, {0.18f, 0.55f, 0.2f}, {0.1f, -0.52f, 0}, stone);
    b.Box(r, {0.18f, 0.55f, 0.2f}, {-0.1f, -0.52f, 0}, stone);
    b.Box(r, {0.42f, 0.6f, 0.26f}, {0, 0.05f, 0}, stone);
    b.Shape(r, eng::Shape::sphere, {0.28f, 0.3f, 0.28f}, {0, 0.52f, 0}, stone);
    b.Part(r, "ArmL", eng::Shape::box, {0.12f, 0.5f, 0.12f}, {0.3f, 0.5f, 0}, {0, 0, -25}, stone);
    b.Part(r, "ArmR", eng::Shape::box, {0.12f, 0.5f, 0.12f}, {-0.3f, 0.5f, 0}, {0, 0, 25}, stone);
    return b.Finish();
}

LookModel MysteryBox() {
    LookBuilder b("mysteryBox");
    LookNode& r = b.Root();
    const eng::Color gold = Hex(0xffd23f);
    b.Box(r, {1.0f, 1.0f, 1.0f}, {0, -0.05f, 0}, Hex(0x8f4fe0));
    // The ribbons are 0.02 larger than the box and the mark 0.04 deeper than the ribbons, so each
    // shows over the last. All are centred on the box, at y -0.05.
    b.Box(r, {1.02f, 1.02f, 0.18f}, {0, -0.05f, 0}, gold);
    b.Box(r, {0.18f, 1.02f, 1.02f}, {0, -0.05f, 0}, gold);
    b.Part(r, "BowL", eng::Shape::sphere, {0.3f, 0.18f, 0.18f}, {0.13f, 0.5f, 0}, {0, 0, 25}, gold);
    b.Part(r, "BowR", eng::Shape::sphere, {0.3f, 0.18f, 0.18f}, {-0.13f, 0.5f, 0}, {0, 0, -25}, gold);
    // A "?" on the front and back faces, over the ribbon.
    const eng::Color mark = kWhite;
    b.Box(r, {0.26f, 0.07f, 1.06f}, {0.0f, 0.27f, 0}, mark);
    b.Box(r, {0.07f, 0.16f, 1.06f}, {0.13f, 0.18f, 0}, mark);
    b.Box(r, {0.07f, 0.14f, 1.06f}, {0.0f, 0.02f, 0}, mark);
    b.Box(r, {0.14f, 0.07f, 1.06f}, {0.07f, 0.1f, 0}, mark);
    b.Box(r, {0.08f, 0.08f, 1.06f}, {0.0f, -0.16f, 0}, mark);
    return b.Finish();
}

LookModel Balloon() {
    LookBuilder b("balloon");
    LookNode& r = b.Root();
    b.Shape(r, eng::Shape::sphere, {3.0f, 3.5f, 3.0f}, {0, 0, 0}, Hex(0xe8413c));
    // Wider than the balloon along x (3.02 against 3.0) but shorter in y (3.45 against 3.5), so it
    // breaks the surface only as a slim stripe on each side. The white one does the same along z.
    b.Shape(r, eng::Shape::sphere, {3.02f, 3.45f, 0.9f}, {0, 0, 0}, Hex(0xffd23f));
    b.Shape(r, eng::Shape::sphere, {0.9f, 3.45f, 3.02f}, {0, 0, 0}, kWhite);
    b.Shape(r, eng::Shape::cylinder, {0.7f, 0.3f, 0.7f}, {0, -1.6f, 0}, Hex(0xa63028));
    return b.Finish();
}

// Body and rim meet at y 0.3 and together span -0.45 to 0.45, so the origin is the basket's
// middle.
LookModel BalloonBasket() {
    LookBuilder b("balloonBasket");
    LookNode& r = b.Root();
    const eng::Color wicker = Hex(0xa06a35);
    b.Box(r, {1.2f, 0.75f, 1.2f}, {0, -0.075f, 0}, wicker);
    b.Box(r, {1.26f, 0.15f, 1.26f}, {0, 0.375f, 0}, Hex(0x6e4826));
    b.Box(r, {1.22f, 0.08f, 1.22f}, {0, -0.1f, 0}, Hex(0x7e5229));
    return b.Finish();
}

LookModel PrizeBox() {
    LookBuilder b("prizeBox");
    LookNode& r = b.Root();
    const eng::Color gold = Hex(0xffb300);
    const eng::Color band = Hex(0x7a4a12);
    b.Box(r, {1.3f, 0.8f, 1.0f}, {0, -0.25f, 0}, gold);
    // The cylinder's axis lies on the chest's top edge, y 0.15, and its diameter equals the
    // chest's depth. The lower half is hidden inside, and the upper half forms the arched lid.
    b.CylinderX(r, "Lid", 1.0f, 1.3f, {0, 0.15f, 0}, Hex(0xffc933));
    for (float x : {0.45f, -0.45f}) {
        b.Box(r, {0.12f, 0.82f, 1.02f}, {x, -0.25f, 0}, band);
        // The two bands get different node names by the sign of x.
        b.CylinderX(r, x > 0 ? "BandL" : "BandR", 1.02f, 0.12f, {x, 0.15f, 0}, band);
    }
    b.Box(r, {0.2f, 0.25f, 0.06f}, {0, 0.05f, -0.52f}, Hex(0xfff1b0));
    return b.Finish();
}

// Each star bar first has its shape moved 0.16 up inside its own node, then the node's turn of 72
// * i degrees swings it round the centre. Moving the node instead would not spread the bars. This
// relies on the shape that Part adds being the first in the node.
LookModel MissionToken() {
    LookBuilder b("missionToken");
    LookNode& r = b.Root();
    Disc(b, r, "Ring", 0.9f, 0.12f, {0, 0, 0}, Hex(0x2f9bd6));
    // A five-pointed star of turned bars over the disc.
    for (int i = 0; i < 5; ++i)
        b.Part(r, "Point" + std::to_string(i), eng::Shape::box, {0.16f, 0.42f, 0.18f}, {0, 0, 0},
               {0, 0, 72.0f * i}, kWhite)
            .shapes.front()
            .offset = {0, 0.16f, 0};
    // At 0.2 it is thicker than the 0.18 bars, so it covers the place where they cross.
    Disc(b, r, "Middle", 0.3f, 0.2f, {0, 0, 0}, Hex(0xffd23f));
    return b.Finish();
}

// Heights of 0.30, 0.32 and 0.34 around one centre let the inner disc and the arrows show above
// the layer beneath.
LookModel BonusPad() {
    LookBuilder b("bonusPad");
    LookNode& r = b.Root();
    b.Shape(r, eng::Shape::cylinder, {2.8f, 0.3f, 2.8f}, {0, 0, 0}, Hex(0xffd23f), true);
    b.Shape(r, eng::Shape::cylinder, {2.2f, 0.32f, 2.2f}, {0, 0, 0}, Hex(0xff9a1f), true);
    // Arrows pointing ahead (+z).
    for (int i = 0; i < 2; ++i) {
        // Gives arrows at z -0.4 and 0.2. In each, two bars turned by opposite angles meet near x
        // 0 to form the tip.
        const float z = -0.4f + 0.6f * i;
        b.Part(r, "ArrowL" + std::to_string(i), eng::Shape::box, {0.8f, 0.34f, 0.16f}, {0.26f, 0, z},
               {0, 35, 0}, kWhite, true);
        b.Part(r, "ArrowR" + std::to_string(i), eng::Shape::box, {0.8f, 0.34f, 0.16f}, {-0.26f, 0, z},
               {0, -35, 0}, kWhite, true);
    }
    return b.Finish();
}

}  // namespace

// Each name is written both here and in the function's LookBuilder, so a rename has to change
// both.
void ItemLooks::Register(LookCatalog& catalog) {
    catalog.Register("coin", Coin);
    catalog.Register("key", Key);
    catalog.Register("sneaker", Sneaker);
    catalog.Register("magnet", Magnet);
    catalog.Register("jetpack", Jetpack);
    catalog.Register("hoverbike", Hoverbike);
    catalog.Register("scoreDouble", ScoreDouble);
    catalog.Register("trampoline", Trampoline);
    catalog.Register("statue", Statue);
    catalog.Register("mysteryBox", MysteryBox);
    catalog.Register("balloon", Balloon);
    catalog.Register("balloonBasket", BalloonBasket);
    catalog.Register("prizeBox", PrizeBox);
    catalog.Register("missionToken", MissionToken);
    catalog.Register("bonusPad", BonusPad);
}

}  // namespace zd
