/*
 * Builds the people and the police car out of plain boxes, spheres, cylinders and wedges. Each
 * person is one row of a style table; a maker walks the shared skeleton from the root down, adds a
 * node for each joint and hangs the shapes the row asks for on it, in that joint's own frame. Rows
 * change thickness, colour and extras but leave the joints where the skeleton puts them; height is
 * a single scale on the root. Registration hands the catalog a function for each name, and calling
 * it builds a model. Figures face +z, with +y up.
 */
#include "content/looks/CharacterLooks.h"

#include <string>
#include <vector>

#include "content/looks/LookBuilder.h"
#include "content/looks/Skeleton.h"

namespace zd {

namespace {

enum class Hair { crop, spiky, ponytail, bun, long_, highTop, none };
enum class Hat { none, capBackward, beanie, headband, headphones, policeCap };
// The underscores are needed because short and long are keywords. With none the whole arm is skin,
// with short_ only the forearm is, and with long_ neither part is.
enum class Sleeves { none, short_, long_ };
// Shorts and skirt both leave the shin bare. The skirt itself is a box on the hips, so it does not
// follow the legs.
enum class Bottoms { trousers, shorts, skirt };

// Bits to be joined with | in Style::extras and tested with Has(). The enum is unscoped so that
// its values join into an unsigned without casts; a new extra needs a bit of its own.
enum Extra : unsigned {
    kHood = 1u << 0,
    kCamera = 1u << 1,
    kGuitar = 1u << 2,
    kBeard = 1u << 3,
    kJerseyNumber = 1u << 4,
    kBelly = 1u << 5,
    kPoliceKit = 1u << 6,  // badge, tie, belt buckle, moustache
    kFlower = 1u << 7,
    kKneePads = 1u << 8,
    kGloves = 1u << 9,
    kSocks = 1u << 10,
};

// Rows in Styles() fill this by position, so the order of the fields is part of the table. The
// eight colours share one type: swapping two of them, here or in a row, still compiles and only
// shows on screen.
struct Style {
    const char* look;
    // Scales the whole figure evenly through the root, so 1.08 for the officer gives about 186 cm.
    float height;  // model scale; 1 is 172 cm
    float width;   // torso and hips
    float limbs;   // arm and leg thickness
    // Multiplies the chest box only, on top of width: the officer's chest is 0.42 * 1.2 * 1.1 =
    // 0.55 wide. The arm joints do not move with it.
    float shoulders;
    // The hair colour also paints the beard and moustache, so it matters even with Hair::none. The
    // accent shows only on the flower, the knee pads and the bobble of the beanie.
    eng::Color skin, hair, top, bottoms, shoes, soles, accent, hatColor;
    Hair hairStyle;
    Hat hat;
    Sleeves sleeves;
    Bottoms bottomsCut;
    unsigned extras;
};

// Scales the three colour channels and keeps alpha, so 0.8 becomes 0.6 by default. Nothing is
// clamped: a factor above 1 could push a channel past 1.
eng::Color Darker(eng::Color c, float f = 0.75f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

const eng::Color kEye = Hex(0x1a1a22);
const eng::Color kWhite = Hex(0xf4f4f4);
const eng::Color kBlack = Hex(0x1b1b1f);
const eng::Color kGold = Hex(0xf2c230);

// Dario, Nika, Omar, Lena, Kenta, Rosa, Viktor (the characters' table entries), then the
// officer.
const std::vector<Style>& Styles() {
    // Built once, on the first call, and kept until the program ends. The functions given to the
    // catalog and the makers hold references to these rows, so the table must stay static and
    // unchanged.
    static const std::vector<Style> styles = {
        {"hero001", 1.0f, 1.0f, 1.0f, 1.04f, Hex(0xe8b48a), Hex(0x3b2416), Hex(0xd8332a), Hex(0x34558f),
         Hex(0xf2f2f2), Hex(0xc93b2b), Hex(0xf5c518), Hex(0xf5c518), Hair::crop, Hat::capBackward,
         Sleeves::long_, Bottoms::trousers, kHood},
        {"hero002", 0.948f, 0.86f, 0.88f, 0.92f, Hex(0xf1c7a5), Hex(0x1e1a1a), Hex(0x7e3fd1), Hex(0x222228),
         Hex(0x2ed3c6), kWhite, Hex(0x32c36c), Hex(0x32c36c), Hair::ponytail, Hat::headband, Sleeves::short_,
         Bottoms::trousers, 0},
        {"hero003", 1.047f, 1.08f, 1.08f, 1.1f, Hex(0x7a4a2c), Hex(0x151010), Hex(0x1e9e4a), kWhite, kBlack,
         Hex(0xf4d03f), kWhite, kWhite, Hair::highTop, Hat::headband, Sleeves::short_, Bottoms::shorts,
         kJerseyNumber | kSocks},
        {"hero004", 0.977f, 0.9f, 0.9f, 0.92f, Hex(0xf6d5bc), Hex(0xe8c76a), Hex(0xf06eaa), Hex(0x4a78c2),
         kWhite, Hex(0xf06eaa), Hex(0x3fc1f0), Hex(0x3fc1f0), Hair::bun, Hat::none, Sleeves::long_,
         Bottoms::skirt, kCamera | kKneePads},
        {"hero005", 0.959f, 0.9f, 0.9f, 0.96f, Hex(0xf0c49a), Hex(0x14141c), Hex(0xf28c28), Hex(0x5f6b4e),
         Hex(0xd8262f), kWhite, Hex(0x23b5d3), Hex(0x23b5d3), Hair::spiky, Hat::headphones, Sleeves::short_,
         Bottoms::trousers, 0},
        {"hero006", 0.988f, 0.9f, 0.9f, 0.92f, Hex(0xc98e62), Hex(0x5a3320), Hex(0x19a7a0), Hex(0xf2efe6),
         Hex(0xb5793f), Hex(0x4a2e1a), Hex(0xff5d8f), Hex(0xff5d8f), Hair::long_, Hat::none, Sleeves::none,
         Bottoms::shorts, kGuitar | kFlower},
        {"hero007", 1.076f, 1.15f, 1.12f, 1.12f, Hex(0xebc0a0), Hex(0x7a4b26), Hex(0x58663a), Hex(0x23232a),
         Hex(0x6b4427), kBlack, Hex(0xf0f0f0), Hex(0x8e1b24), Hair::none, Hat::beanie, Sleeves::long_,
         Bottoms::trousers, kBeard | kGloves},
        {"police", 1.08f, 1.2f, 1.12f, 1.1f, Hex(0xe2b08d), Hex(0x2b2b2b), Hex(0x1f2f5c), Hex(0x17203f),
         kBlack, kBlack, kGold, Hex(0x1f2f5c), Hair::crop, Hat::policeCap, Sleeves::long_, Bottoms::trousers,
         kBelly | kPoliceKit},
    };
    return styles;
}

// Turns one Style into one model. Register's function creates a fresh maker for each build and
// calls Make() once on it.
class CharacterMaker {
public:
    CharacterMaker(const Style& s) : s_(s), b_(s.look) {}

    // Parents come before children because each node is added to its parent's reference. hips and
    // spine are used again after children were added to them, so this relies on LookBuilder
    // keeping its node references valid.
    LookModel Make() {
        LookNode& root = b_.Root();
        // Scaling the root carries everything below along, the attachment points included, so no
        // size further down needs to know the height.
        root.scale = eng::Vec3(s_.height);
        LookNode& hips = AddJoint(root, Joint::hips);
        Hips(hips);
        LookNode& spine = AddJoint(hips, Joint::spine);
        Torso(spine);
        Head(AddJoint(spine, Joint::head));
        Arm(AddJoint(spine, Joint::armL), Joint::foreArmL, "HandL", -1.0f);
        Arm(AddJoint(spine, Joint::armR), Joint::foreArmR, "HandR", 1.0f);
        // A bare node without shapes. Being a child of the spine, it follows the torso's movement.
        b_.Node(spine, "PointBack", Skeleton::kBack);
        Leg(AddJoint(hips, Joint::legL), Joint::shinL, Joint::footL);
        Leg(AddJoint(hips, Joint::legR), Joint::shinR, Joint::footR);
        // Hangs from the root, not the hips, so hip movement does not carry it. It has no shape
        // but is one of the skeleton's joints, and the clips key every joint.
        AddJoint(root, Joint::pointSkis);
        return b_.Finish();
    }

private:
    // Name and rest position both come from Skeleton, which keeps the joints alike in every
    // person, so the same clips fit them all.
    LookNode& AddJoint(LookNode& parent, zd::Joint j) {
        return b_.Node(parent, std::string(Skeleton::Name(j)), Skeleton::Rest(j));
    }

    // True if at least one bit of the mask is set. hero003 has 16 | 1024 = 1040, so kSocks (1024)
    // is found and kHood (1) is not.
    bool Has(unsigned extra) const { return (s_.extras & extra) != 0; }

    void Hips(LookNode& hips) {
        const float w = s_.width;
        // Sizes are full extents around the given centre: this box reaches from y -0.13 to 0.07.
        // Only x and z grow with the width, never y.
        b_.Box(hips, {0.34f * w, 0.20f, 0.22f * w}, {0, -0.03f, 0}, s_.bottoms);
        // The belt is 0.01 * w larger than the hips in x and z, so it stands out all round instead
        // of sharing their faces.
        b_.Box(hips, {0.35f * w, 0.045f, 0.23f * w}, {0, 0.06f, 0},
               Has(kPoliceKit) ? kBlack : Darker(s_.bottoms));
        // At the officer's width of 1.2 the belt's front lies at z 0.138 and the buckle reaches
        // 0.152, so it shows in front of the belt.
        if (Has(kPoliceKit)) b_.Box(hips, {0.07f, 0.05f, 0.02f}, {0, 0.06f, 0.118f * w}, kGold);
        if (s_.bottomsCut == Bottoms::skirt)
            b_.Box(hips, {0.42f * w, 0.24f, 0.30f * w}, {0, -0.10f, 0}, s_.bottoms);
    }

    void Torso(LookNode& spine) {
        const float w = s_.width;
        const float sh = s_.shoulders;
        // The waist ends at y 0.30 and the chest begins at 0.28; the overlap leaves no gap between
        // them.
        b_.Box(spine, {0.37f * w, 0.30f, 0.22f * w}, {0, 0.15f, 0}, s_.top);
        b_.Box(spine, {0.42f * w * sh, 0.24f, 0.245f * w}, {0, 0.40f, 0}, s_.top);
        b_.Shape(spine, eng::Shape::cylinder, {0.09f, 0.10f, 0.09f}, {0, 0.55f, 0}, s_.skin);
        // Negative z is the back, where the hood lies in a darker shade of the top.
        if (Has(kHood)) b_.Box(spine, {0.30f, 0.12f, 0.10f}, {0, 0.50f, -0.15f * w}, Darker(s_.top));
        if (Has(kJerseyNumber)) {
            // A white collar and a "1" on the back.
            b_.Box(spine, {0.16f, 0.03f, 0.252f * w}, {0, 0.51f, 0}, kWhite);
            // The chest's back face is at -0.1225 * w. For hero003 (w 1.08) that is -0.132, while
            // the bar reaches -0.140 and so stays visible.
            b_.Box(spine, {0.05f, 0.22f, 0.01f}, {0, 0.32f, -0.125f * w}, kWhite);
        }
        if (Has(kCamera)) {
            b_.Box(spine, {0.14f, 0.09f, 0.07f}, {0.04f, 0.34f, 0.155f * w}, kBlack);
            b_.Shape(spine, eng::Shape::cylinder, {0.06f, 0.05f, 0.06f}, {0.04f, 0.34f, 0.2f * w},
                     Hex(0x606a78));
        }
        // Pushed forward and in the colour of the top, so it reads as part of the shirt. At width
        // 1.2 it reaches z 0.258, against 0.132 for the waist.
        if (Has(kBelly))
            b_.Shape(spine, eng::Shape::sphere, {0.40f * w, 0.36f, 0.28f * w}, {0, 0.17f, 0.09f}, s_.top);
        if (Has(kPoliceKit)) {
            b_.Box(spine, {0.06f, 0.07f, 0.015f}, {-0.09f * w, 0.43f, 0.125f * w}, kGold);
            b_.Box(spine, {0.05f, 0.22f, 0.015f}, {0, 0.38f, 0.125f * w}, kBlack);
        }
        if (Has(kGuitar)) Guitar(spine);
    }

    void Guitar(LookNode& spine) {
        // The instrument has its own node so that one turn of 35 degrees tilts all its parts
        // together. It moves with the spine.
        LookNode& g = b_.Node(spine, "Guitar", {0.0f, 0.30f, -0.19f * s_.width}, {0, 0, 35});
        const eng::Color wood = Hex(0xb9772e);
        b_.Shape(g, eng::Shape::sphere, {0.30f, 0.36f, 0.09f}, {0, -0.08f, 0}, wood);
        b_.Shape(g, eng::Shape::cylinder, {0.08f, 0.02f, 0.08f}, {0, -0.02f, -0.045f}, kBlack);
        b_.Box(g, {0.055f, 0.42f, 0.04f}, {0, 0.28f, 0}, Hex(0x5a3a1c));
        b_.Box(g, {0.08f, 0.08f, 0.045f}, {0, 0.52f, 0}, kBlack);
    }

    // The features are placed against a head about 0.25 wide and 0.26 deep, centred 0.13 above the
    // joint. Hair and hat sizes are chosen to sit just outside it, so resizing the head means
    // adjusting all of them.
    void Head(LookNode& head) {
        const eng::Color skin = s_.skin;
        b_.Shape(head, eng::Shape::sphere, {0.25f, 0.28f, 0.26f}, {0, 0.13f, 0}, skin);
        b_.Box(head, {0.04f, 0.045f, 0.02f}, {0.055f, 0.15f, 0.122f}, kEye);
        b_.Box(head, {0.04f, 0.045f, 0.02f}, {-0.055f, 0.15f, 0.122f}, kEye);
        b_.Box(head, {0.04f, 0.06f, 0.04f}, {0, 0.105f, 0.13f}, Darker(skin, 0.9f));
        b_.Shape(head, eng::Shape::sphere, {0.05f, 0.08f, 0.05f}, {0.125f, 0.12f, 0}, skin);
        b_.Shape(head, eng::Shape::sphere, {0.05f, 0.08f, 0.05f}, {-0.125f, 0.12f, 0}, skin);
        if (Has(kBeard)) {
            b_.Box(head, {0.23f, 0.09f, 0.12f}, {0, 0.04f, 0.08f}, s_.hair);
            b_.Box(head, {0.13f, 0.03f, 0.03f}, {0, 0.075f, 0.14f}, s_.hair);
        }
        // The moustache is the same box as the upper part of the beard; a style with both bits
        // would get it twice.
        if (Has(kPoliceKit)) b_.Box(head, {0.13f, 0.03f, 0.03f}, {0, 0.075f, 0.14f}, s_.hair);
        HairOn(head);
        HatOn(head);
        if (Has(kFlower)) {
            b_.Shape(head, eng::Shape::sphere, {0.08f, 0.08f, 0.06f}, {0.12f, 0.23f, 0.04f}, s_.accent);
            b_.Shape(head, eng::Shape::sphere, {0.03f, 0.03f, 0.03f}, {0.14f, 0.235f, 0.06f}, kGold);
        }
    }

    // Each case returns and there is no default, so a compiler that checks enum switches can point
    // out a new style not handled here. The boxes are slightly wider than the head's 0.25 so that
    // they cover it.
    void HairOn(LookNode& head) {
        const eng::Color h = s_.hair;
        switch (s_.hairStyle) {
            case Hair::none:
                return;
            case Hair::crop:
                b_.Box(head, {0.26f, 0.08f, 0.27f}, {0, 0.245f, -0.005f}, h);
                b_.Box(head, {0.26f, 0.14f, 0.07f}, {0, 0.17f, -0.105f}, h);
                return;
            case Hair::highTop:
                b_.Box(head, {0.27f, 0.15f, 0.27f}, {0, 0.27f, -0.005f}, h);
                b_.Box(head, {0.26f, 0.12f, 0.07f}, {0, 0.17f, -0.105f}, h);
                return;
            case Hair::spiky:
                b_.Box(head, {0.26f, 0.07f, 0.27f}, {0, 0.25f, -0.005f}, h);
                // The spikes go through Part because they are tilted; the Box calls take no
                // rotation. SpikeA and SpikeC mirror each other, with x and the z turn negated.
                b_.Part(head, "SpikeA", eng::Shape::box, {0.09f, 0.14f, 0.09f}, {0.07f, 0.3f, 0.04f},
                        {15, 0, -25}, h);
                b_.Part(head, "SpikeB", eng::Shape::box, {0.09f, 0.16f, 0.09f}, {0, 0.32f, -0.02f},
                        {-15, 0, 0}, h);
                b_.Part(head, "SpikeC", eng::Shape::box, {0.09f, 0.14f, 0.09f}, {-0.07f, 0.3f, 0.04f},
                        {15, 0, 25}, h);
                b_.Part(head, "SpikeD", eng::Shape::box, {0.09f, 0.13f, 0.09f}, {0, 0.27f, -0.1f},
                        {-45, 0, 0}, h);
                return;
            case Hair::ponytail:
                b_.Box(head, {0.26f, 0.08f, 0.27f}, {0, 0.245f, -0.005f}, h);
                b_.Box(head, {0.26f, 0.16f, 0.07f}, {0, 0.17f, -0.105f}, h);
                // Fixed to the head with no joint of its own, so it turns rigidly with it.
                b_.Part(head, "Ponytail", eng::Shape::box, {0.08f, 0.30f, 0.08f}, {0, 0.1f, -0.19f},
                        {-25, 0, 0}, h);
                return;
            case Hair::bun:
                b_.Box(head, {0.26f, 0.08f, 0.27f}, {0, 0.245f, -0.005f}, h);
                b_.Box(head, {0.26f, 0.14f, 0.07f}, {0, 0.17f, -0.105f}, h);
                b_.Shape(head, eng::Shape::sphere, {0.14f, 0.14f, 0.14f}, {0, 0.31f, -0.08f}, h);
                return;
            case Hair::long_:
                b_.Box(head, {0.27f, 0.08f, 0.27f}, {0, 0.245f, -0.005f}, h);
                // Reaches from y 0.24 down to -0.18, below the head joint, so the hair falls
                // behind the shoulders.
                b_.Box(head, {0.28f, 0.42f, 0.08f}, {0, 0.03f, -0.12f}, h);
                b_.Box(head, {0.05f, 0.28f, 0.14f}, {0.13f, 0.08f, -0.04f}, h);
                b_.Box(head, {0.05f, 0.28f, 0.14f}, {-0.13f, 0.08f, -0.04f}, h);
                return;
        }
    }

    // Hats are added over the hair, not in place of it, so each must be large enough to enclose or
    // ring the hair styles it is paired with in the table.
    void HatOn(LookNode& head) {
        const eng::Color c = s_.hatColor;
        switch (s_.hat) {
            case Hat::none:
                return;
            case Hat::capBackward:
                b_.Box(head, {0.27f, 0.10f, 0.29f}, {0, 0.26f, 0}, c);
                // The peak points to -z, since this cap is worn backward; the officer's peak is on
                // +z.
                b_.Box(head, {0.20f, 0.02f, 0.14f}, {0, 0.225f, -0.19f}, c);
                b_.Box(head, {0.05f, 0.04f, 0.02f}, {0, 0.27f, 0.14f}, s_.top);
                return;
            case Hat::beanie:
                b_.Box(head, {0.27f, 0.14f, 0.28f}, {0, 0.27f, 0}, c);
                b_.Box(head, {0.28f, 0.05f, 0.29f}, {0, 0.205f, 0}, Darker(c));
                b_.Shape(head, eng::Shape::sphere, {0.08f, 0.08f, 0.08f}, {0, 0.37f, 0}, s_.accent);
                return;
            case Hat::headband:
                // At 0.28 by 0.29 it is larger than the 0.27 high-top hair, so the band shows
                // around it.
                b_.Box(head, {0.28f, 0.04f, 0.29f}, {0, 0.205f, 0}, c);
                return;
            case Hat::headphones:
                b_.Box(head, {0.30f, 0.03f, 0.06f}, {0, 0.29f, 0}, kBlack);
                b_.Box(head, {0.03f, 0.14f, 0.06f}, {0.145f, 0.22f, 0}, kBlack);
                b_.Box(head, {0.03f, 0.14f, 0.06f}, {-0.145f, 0.22f, 0}, kBlack);
                b_.CylinderX(head, "CupL", 0.11f, 0.06f, {0.145f, 0.13f, 0}, c);
                b_.CylinderX(head, "CupR", 0.11f, 0.06f, {-0.145f, 0.13f, 0}, c);
                return;
            case Hat::policeCap:
                b_.Box(head, {0.29f, 0.09f, 0.30f}, {0, 0.29f, 0}, c);
                b_.Box(head, {0.28f, 0.05f, 0.29f}, {0, 0.232f, 0}, kBlack);
                b_.Box(head, {0.21f, 0.02f, 0.12f}, {0, 0.218f, 0.17f}, kBlack);
                b_.Box(head, {0.05f, 0.05f, 0.01f}, {0, 0.28f, 0.152f}, kGold);
                return;
        }
    }

    // Builds either arm, downward from the shoulder joint. side is a sign along x that shifts the
    // upper arm box by 0.01, to mirror the two arms. The hand is a plain named node, not a joint,
    // and so follows the forearm.
    void Arm(LookNode& arm, zd::Joint foreJoint, const char* handName, float side) {
        const float l = s_.limbs;
        const eng::Color sleeve = s_.sleeves == Sleeves::none ? s_.skin : s_.top;
        const eng::Color fore = s_.sleeves == Sleeves::long_ ? s_.top : s_.skin;
        b_.Box(arm, {0.11f * l, 0.30f, 0.11f * l}, {0.01f * side, -0.14f, 0}, sleeve);
        LookNode& foreArm = AddJoint(arm, foreJoint);
        b_.Box(foreArm, {0.095f * l, 0.27f, 0.095f * l}, {0, -0.13f, 0}, fore);
        LookNode& hand = b_.Node(foreArm, handName, Skeleton::kHand);
        b_.Shape(hand, eng::Shape::sphere, {0.10f * l, 0.11f, 0.10f * l}, {0, -0.04f, 0},
                 Has(kGloves) ? kBlack : s_.skin);
    }

    // Builds either leg; both use the same shapes, as the joints alone set them apart. Each shape
    // hangs on the joint that moves it, so the knee pad goes with the shin.
    void Leg(LookNode& leg, zd::Joint shinJoint, zd::Joint footJoint) {
        const float l = s_.limbs;
        const bool bare = s_.bottomsCut != Bottoms::trousers;
        if (s_.bottomsCut == Bottoms::shorts) {
            // The shorts end at y -0.23 and the skin starts at -0.215, inside them. Being wider,
            // 0.16 against 0.14, they show a hem.
            b_.Box(leg, {0.16f * l, 0.24f, 0.17f * l}, {0, -0.11f, 0}, s_.bottoms);
            b_.Box(leg, {0.14f * l, 0.23f, 0.15f * l}, {0, -0.33f, 0}, s_.skin);
        } else {
            b_.Box(leg, {0.15f * l, 0.45f, 0.16f * l}, {0, -0.22f, 0}, bare ? s_.skin : s_.bottoms);
        }
        LookNode& shin = AddJoint(leg, shinJoint);
        eng::Color shinColor = bare ? s_.skin : s_.bottoms;
        // Must come after the choice above, as socks replace either colour over the whole shin.
        if (Has(kSocks)) shinColor = s_.top;
        b_.Box(shin, {0.13f * l, 0.38f, 0.14f * l}, {0, -0.19f, 0}, shinColor);
        if (Has(kKneePads)) b_.Box(shin, {0.12f * l, 0.10f, 0.05f}, {0, -0.03f, 0.075f * l}, s_.accent);
        LookNode& foot = AddJoint(shin, footJoint);
        b_.Box(foot, {0.13f * l, 0.085f, 0.26f}, {0, -0.0225f, 0.05f}, s_.shoes);
        // A little wider and longer than the shoe, so it shows as a rim. Its underside is 0.07
        // below the foot joint, the lowest point of the leg.
        b_.Box(foot, {0.135f * l, 0.03f, 0.27f}, {0, -0.055f, 0.05f}, s_.soles);
    }

    // A reference, not a copy: the row must outlive the maker, which the static table ensures.
    const Style& s_;
    LookBuilder b_;
};

// The front is +z. Details are laid over the body by making them slightly larger: the white panel
// is 2.02 wide on a body of 2.0, so it shows by 0.01 on each side.
LookModel PoliceCar() {
    LookBuilder b("policeCar");
    LookNode& r = b.Root();
    const eng::Color navy = Hex(0x1c2b57);
    const eng::Color glass = Hex(0x243447);
    const eng::Color tyre = Hex(0x151515);
    b.Box(r, {2.0f, 0.6f, 4.6f}, {0, 0.6f, 0}, navy);
    b.Box(r, {2.02f, 0.42f, 1.9f}, {0, 0.62f, -0.1f}, kWhite);
    b.Box(r, {1.8f, 0.5f, 2.3f}, {0, 1.15f, -0.25f}, kWhite);
    b.Box(r, {1.82f, 0.32f, 1.9f}, {0, 1.18f, -0.25f}, glass);
    // The wedges continue the cabin, which spans z -1.4 to 0.9. The front one is turned half round
    // so that the two slope away in opposite directions.
    b.Part(r, "Windscreen", eng::Shape::wedge, {1.78f, 0.5f, 0.55f}, {0, 1.15f, 1.17f}, {0, 180, 0}, glass);
    b.Part(r, "RearWindow", eng::Shape::wedge, {1.78f, 0.5f, 0.4f}, {0, 1.15f, -1.6f}, {0, 0, 0}, glass);
    b.Box(r, {1.2f, 0.12f, 0.32f}, {0, 1.46f, -0.25f}, Hex(0x2a2a2e));
    b.Box(r, {0.5f, 0.14f, 0.28f}, {0.3f, 1.52f, -0.25f}, Hex(0xff2a2a), true);
    b.Box(r, {0.5f, 0.14f, 0.28f}, {-0.3f, 1.52f, -0.25f}, Hex(0x2a6bff), true);
    b.Box(r, {2.04f, 0.18f, 0.2f}, {0, 0.32f, 2.3f}, Hex(0x3a3a3e));
    b.Box(r, {2.04f, 0.18f, 0.2f}, {0, 0.32f, -2.3f}, Hex(0x3a3a3e));
    b.Box(r, {0.34f, 0.14f, 0.03f}, {0.65f, 0.66f, 2.31f}, Hex(0xfff4c0), true);
    b.Box(r, {0.34f, 0.14f, 0.03f}, {-0.65f, 0.66f, 2.31f}, Hex(0xfff4c0), true);
    b.Box(r, {0.3f, 0.12f, 0.03f}, {0.7f, 0.7f, -2.31f}, Hex(0xd01818), true);
    b.Box(r, {0.3f, 0.12f, 0.03f}, {-0.7f, 0.7f, -2.31f}, Hex(0xd01818), true);
    // One long cylinder makes both wheels of an axle, sticking out 0.04 beyond each side of the
    // body. Its centre height equals its radius, 0.35, so the wheels touch y 0.
    for (float z : {1.45f, -1.45f})
        b.CylinderX(r, z > 0 ? "AxleFront" : "AxleBack", 0.7f, 2.08f, {0, 0.35f, z}, tyre);
    return b.Finish();
}

}  // namespace

// The lambda captures the row itself, since s is a reference into the static table, so it stays
// valid after the loop. Looping over a local copy of the table would leave it dangling.
void CharacterLooks::Register(LookCatalog& catalog) {
    for (const Style& s : Styles())
        catalog.Register(s.look, [&s] { return CharacterMaker(s).Make(); });
    catalog.Register("policeCar", PoliceCar);
}

}  // namespace zd
