/*
 * Builds the animation clips of the runner and the police officer in code, from poses written as
 * joint angles in degrees. Small helpers set a limb or a stance, sequence functions string poses
 * into timed keys, and an optional Change laid over the keys makes variants such as the magnet
 * arm. Settled then adds poses between the keys and keeps the feet on the floor or the board, and
 * AddJointTracks turns the result into tracks. Order matters inside a pose: the hips' turn before
 * the legs, the legs before the board. The two finished lists are built once, on first use.
 */
#include "content/looks/CharacterClips.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "game/runner/RunnerClips.h"

namespace zd {

namespace {

using J = Joint;
using Key = CharacterClips::Key;
using Keys = std::vector<Key>;
using Change = std::function<void(Pose&)>;

enum class Side { left, right };

// --- Pose vocabulary. Signs, for a character facing +z in our left-handed world (its left
// at -x): a leg or arm turned about x by a negative angle swings forward; a knee bends by a
// positive shin angle, an elbow by a negative forearm angle; a positive spine or hips x leans
// forward; a positive z leans the body to its left and raises the right arm (so an arm's z
// away from the body is negative on the left, positive on the right); a positive y turns to
// the right.

J Thigh(Side s) {
    return s == Side::left ? J::legL : J::legR;
}
J Shin(Side s) {
    return s == Side::left ? J::shinL : J::shinR;
}
J Foot(Side s) {
    return s == Side::left ? J::footL : J::footR;
}
J Upper(Side s) {
    return s == Side::left ? J::armL : J::armR;
}
J Fore(Side s) {
    return s == Side::left ? J::foreArmL : J::foreArmR;
}
// The sign that makes one "outward" number serve both sides: 40 degrees out becomes z = -40 on the
// left and +40 on the right.
float Out(Side s) {
    return s == Side::left ? -1.0f : 1.0f;
}

// A leg: thigh swing, knee bend, and the foot kept level with the ground unless `toes` is
// given (positive points the toes down). `spread` moves the leg out to its side.
void Leg(Pose& p, Side s, float thigh, float knee, float spread = 0, float toes = NAN) {
    p[Thigh(s)] = {thigh, 0, spread * Out(s)};
    p[Shin(s)] = {knee, 0, 0};
    // The foot undoes the turns above it in the chain: with upright hips, a thigh of -38 and a
    // knee of 12 the foot gets 26, and the three add up to 0. It reads the hips' x as it is now,
    // so set the hips before calling this; a later turn of the hips carries the foot along with
    // it. NAN stands for "not given", since 0 is a valid toe angle.
    p[Foot(s)] = {std::isnan(toes) ? -(p[J::hips].x + thigh + knee) : toes, 0, 0};
}
void Legs(Pose& p, float thigh, float knee, float spread = 0) {
    Leg(p, Side::left, thigh, knee, spread);
    Leg(p, Side::right, thigh, knee, spread);
}

// An arm: swing (negative forward), how far out from the side, elbow bend (negative).
void Arm(Pose& p, Side s, float swing, float out, float elbow) {
    // Both arm joints are overwritten whole, so any y or z turn wanted on the forearm has to be
    // set after this call, as the officer's poses do.
    p[Upper(s)] = {swing, 0, out * Out(s)};
    p[Fore(s)] = {elbow, 0, 0};
}
void Arms(Pose& p, float swing, float out, float elbow) {
    Arm(p, Side::left, swing, out, elbow);
    Arm(p, Side::right, swing, out, elbow);
}

Pose Standing() {
    Pose p;
    Arms(p, 0, 7, -10);
    return p;
}

// The right hand holds the magnet out ahead.
void MagnetArm(Pose& p) {
    // Touches the two right arm joints and nothing else, which lets it be laid over any finished
    // pose as a Change without moving the feet or the board.
    Arm(p, Side::right, -80, 6, -12);
}

// Works on its own copy, so the caller's pose can be used again for other keys. A null change
// gives the pose back as it was.
Pose With(Pose p, const Change& change) {
    if (change) change(p);
    return p;
}

// Lays the same change over every key and leaves the times alone. This is how one sequence yields
// both its plain and its magnet clip.
Keys Apply(Keys keys, const Change& change) {
    for (Key& k : keys)
        k.pose = With(k.pose, change);
    return keys;
}

// Turns a move to the left into a move to the right. Anything tied to one hand must be applied
// after this, or it changes sides too.
Keys Mirror(Keys keys) {
    for (Key& k : keys)
        k.pose = k.pose.Mirrored();
    return keys;
}

// Every key's time scaled by `f`.
Keys Stretch(Keys keys, float f) {
    for (Key& k : keys)
        k.time *= f;
    return keys;
}

// --- Running

Pose RunContactLeft() {
    // This is the pose that many clips start or end on, and the first key of RunCycle, so those
    // clips join the run without a jump. A change here shows in all of them.
    Pose p;
    p[J::hips] = {0, 6, 0};
    p[J::spine] = {12, -10, 0};
    Leg(p, Side::left, -38, 12);
    Leg(p, Side::right, 28, 62, 0, 25);
    Arm(p, Side::left, 35, 8, -45);
    Arm(p, Side::right, -45, 8, -80);
    p.StandSolesAt(0);
    return p;
}

// The right leg swinging through, the left one carrying.
Pose RunPassRight() {
    Pose p;
    p[J::spine] = {12, 0, 0};
    Leg(p, Side::left, 8, 8);
    Leg(p, Side::right, -30, 95, 0, 20);
    Arm(p, Side::left, 0, 8, -60);
    Arm(p, Side::right, -5, 8, -60);
    p.StandSolesAt(0);
    return p;
}

// One stride with each leg over `length` seconds, starting at `from`, `cycles` times.
Keys RunCycle(float length = 1.0f, float cycles = 1.0f, const Change& change = nullptr) {
    // Two poses give the whole stride: left contact, right leg passing, then the mirror images of
    // both.
    const Pose a = RunContactLeft(), b = RunPassRight();
    const Pose poses[4] = {a, b, a.Mirrored(), b.Mirrored()};
    Keys keys;
    // Four steps make a cycle, and `length` covers all the cycles together. With 1 and 1 the keys
    // fall at 0, 0.25, 0.5, 0.75 and 1, the last repeating the first pose so that the loop closes.
    // With 1.5 and 1.5 there are six steps of 0.25 s and the end is the mirrored contact. `cycles`
    // must round to at least one step, because the key times divide by the count.
    const int steps = static_cast<int>(std::lround(4 * cycles));
    for (int i = 0; i <= steps; ++i)
        keys.push_back({length * i / steps, With(poses[i % 4], change)});
    return keys;
}

// Standing on the board: knees bent by `depth` (1 the usual crouch), the board under the feet.
Pose Ride(float depth = 1.0f, float yaw = 15.0f) {
    Pose p;
    p[J::hips] = {0, yaw, 0};
    // The spine turns back by half the hips' yaw, so the chest faces more nearly ahead: a yaw of
    // 15 gives -7.5. Depth 1 bends the spine by 20, the thighs by -28 and the knees by 55; depth 2
    // doubles the leg angles and bends the spine by 28.
    p[J::spine] = {12 + 8 * depth, -0.5f * yaw, 0};
    Legs(p, -28 * depth, 55 * depth);
    Arm(p, Side::left, -10, 40, -25);
    Arm(p, Side::right, 5, 45, -25);
    // The soles are brought to the board's height first and the board is fitted to them second;
    // the other way round it would be fitted to feet that still move.
    p.StandSolesAt(Skeleton::kBoardHeight);
    p.BoardUnderFeet();
    return p;
}

// The board put back under the feet after a change to the body.
Change OnBoard(const Change& change = nullptr, eng::Vec3 spin = eng::Vec3(0.0f)) {
    // Both arguments are captured by value, so the returned change can outlive the call. The inner
    // change runs first, as it may move the body the board has to follow.
    return [change, spin](Pose& p) {
        if (change) change(p);
        p.BoardUnderFeet(spin);
    };
}

Keys RideLoop(const Change& change = nullptr) {
    // The second pose sinks deeper and turns less than the first, and coming back to the first at
    // 1 s closes the loop.
    Pose a = Ride(1.0f, 15), b = Ride(1.3f, 8);
    Arm(b, Side::left, -20, 35, -30);
    Arm(b, Side::right, 10, 50, -20);
    return Apply({{0, a}, {0.5f, b}, {1, a}}, change);
}

Pose Rocket(float flutter) {
    Pose p;
    p[J::hips] = {35, 0, 0};
    p[J::spine] = {10, 0, 0};
    p[J::head] = {-30, 0, 0};
    // The legs flutter in opposition: at 1 the left thigh is at 20 and the right at 10, at -1 they
    // are at 0 and 30. The toes are given outright, as there is no ground to keep the feet level
    // with.
    Leg(p, Side::left, 10 + 10 * flutter, 25, 4, 30);
    Leg(p, Side::right, 20 - 10 * flutter, 35, 4, 30);
    Arms(p, 35, 22, -15);
    return p;
}

Keys RocketLoop(const Change& change = nullptr) {
    return Apply({{0, Rocket(1)}, {0.5f, Rocket(-1)}, {1, Rocket(1)}}, change);
}

// Sitting on the hoverbike, hands on the bar.
Pose Cable(float bob) {
    Pose p;
    p[J::spine] = {25, 0, 0};
    p[J::head] = {-15, 0, 0};
    p.hips.y = bob;
    Legs(p, -85, 85);
    Arms(p, -65, 12, -25);
    p.BoardUnderFeet();
    // Must follow BoardUnderFeet, whose height it replaces. The pose stores the board as an offset
    // from its rest place, and AddJointTracks adds that rest place back, so the track's height
    // comes out at kBoardHeight whatever the rider's bob. The cable clips use Fit::air, which
    // keeps Settle from moving the bike again.
    p.board.y = Skeleton::kBoardHeight - Skeleton::Rest(J::pointSkis).y;  // the bike rides at board height
    return p;
}

Keys CableLoop(const Change& change = nullptr) {
    return Apply({{0, Cable(0)}, {0.5f, Cable(-0.03f)}, {1, Cable(0)}}, change);
}

Pose Star(bool open) {
    Pose p;
    if (open) {
        Arms(p, -10, 150, -10);
        Leg(p, Side::left, -5, 10, 18);
        Leg(p, Side::right, -5, 10, 18);
    } else {
        Arms(p, -30, 60, -40);
        Legs(p, -60, 100);
    }
    return p;
}

Keys JumperLoop() {
    return {{0, Star(true)}, {0.5f, Star(false)}, {1, Star(true)}};
}

// --- Jumps (4 s, played fast)

Pose Crouch() {
    Pose p;
    p[J::spine] = {25, 0, 0};
    Legs(p, -25, 45);
    Arms(p, 40, 10, -20);
    p.StandSolesAt(0);
    return p;
}

// `depth` scales the legs alone: 0.75 gives thighs of -60 and knees of 82.5, a looser tuck for the
// way down.
Pose Tuck(float depth = 1.0f) {
    Pose p;
    p[J::spine] = {20, 0, 0};
    Legs(p, -80 * depth, 110 * depth);
    Arms(p, -60, 20, -50);
    return p;
}

Pose Reach() {
    Pose p;
    p[J::spine] = {-5, 0, 0};
    Legs(p, 10, 15);
    Arms(p, -150, 15, -10);
    return p;
}

Pose Landing() {
    Pose p;
    p[J::spine] = {10, 0, 0};
    Legs(p, -30, 40);
    Arms(p, -20, 40, -30);
    p.StandSolesAt(0);
    return p;
}

Keys Jump(const Change& change = nullptr) {
    return Apply({{0, Crouch()},
                  {0.5f, Reach()},
                  {1.2f, Tuck()},
                  {2.8f, Tuck(0.75f)},
                  {3.5f, Landing()},
                  {4, RunContactLeft()}},
                 change);
}

// A front flip over the air time.
Keys Flip(const Change& change = nullptr) {
    // The turn is added after the pose is complete, so the feet go round with the body instead of
    // being levelled again. The angles only ever grow, 90, 220, 330, 360, because keys are blended
    // as plain numbers: landing at 0 instead of 360 would unwind the flip backward.
    auto turned = [](Pose p, float degrees) {
        p[J::hips].x += degrees;
        return p;
    };
    return Apply({{0, Crouch()},
                  {0.5f, Reach()},
                  {1.2f, turned(Tuck(), 90)},
                  {2.0f, turned(Tuck(), 220)},
                  {2.8f, turned(Tuck(0.8f), 330)},
                  {3.5f, turned(Landing(), 360)},
                  {4, turned(RunContactLeft(), 360)}},
                 change);
}

// On the board: an ollie with a grab of the board's edge.
Keys JumpBoard(const Change& change = nullptr) {
    // The grab is a deep crouch with the spine bent to 40 and the left arm reaching down. It is
    // used for two keys that differ only in how the board is tilted.
    Pose grab = Ride(1.6f, 10);
    grab[J::spine] = {40, 0, 0};
    Arm(grab, Side::left, -35, 15, -20);
    Pose ollie = Ride(1.5f, 10);
    Arms(ollie, -40, 50, -30);
    return Apply({{0, Ride(1.4f)},
                  {0.5f, With(ollie, OnBoard(nullptr, {-25, 0, 0}))},
                  {1.4f, With(grab, OnBoard())},
                  {2.8f, With(grab, OnBoard(nullptr, {10, 0, 0}))},
                  {3.5f, Ride(1.3f)},
                  {4, Ride()}},
                 change);
}

// On the board: a whole turn, the board turning with the rider.
Keys SpinBoard(const Change& change = nullptr) {
    auto spun = [](float degrees, float depth) {
        Pose p = Ride(depth, 0);
        Arms(p, -20, 60, -30);
        // The hips turn after Ride has already placed the board, so the board is placed again to
        // come round with them. The turn ends at 360 and stays there, which looks the same as 0
        // but does not spin back.
        p[J::hips].y += degrees;
        p.BoardUnderFeet();
        return p;
    };
    return Apply({{0, Ride(1.4f)},
                  {0.5f, spun(0, 1.5f)},
                  {1.5f, spun(120, 1.6f)},
                  {2.5f, spun(240, 1.6f)},
                  {3.3f, spun(360, 1.3f)},
                  {4, spun(360, 1.0f)}},
                 change);
}

// --- Rolls (0.75 s at speed 1)

Pose Ball(float turn) {
    Pose p;
    // The 60 degrees of forward lean count toward the roll, so Ball(120) has the hips at 180 and
    // Ball(300) at a full 360.
    p[J::hips] = {60 + turn, 0, 0};
    p[J::spine] = {75, 0, 0};
    p[J::head] = {40, 0, 0};
    p.hips.y = -0.42f;
    Legs(p, -115, 145);
    Arms(p, -95, 20, -70);
    return p;
}

Keys Roll(const Change& change = nullptr) {
    Pose low = Crouch();
    Legs(low, -70, 120);
    Arms(low, -60, 15, -40);
    // The crouch was grounded with its old leg angles; bending the legs further needs the soles
    // brought to the floor once more.
    low.StandSolesAt(0);
    Pose up = low;
    // Across the keys the hips go 0, 0, 60, 180, 300, 360, 360, 360. The rising crouch and the
    // closing run pose both carry the full turn, so the body never rolls back.
    up[J::hips].x = 360;
    return Apply({{0, RunContactLeft()},
                  {0.08f, low},
                  {0.16f, Ball(0)},
                  {0.3f, Ball(120)},
                  {0.44f, Ball(240)},
                  {0.56f, Ball(300)},
                  {0.66f, up},
                  {0.75f, With(RunContactLeft(), [](Pose& p) { p[J::hips].x += 360; })}},
                 change);
}

// Sliding on the backside, feet first, with the magnet held up ahead.
Keys Slide() {
    Pose s;
    s[J::spine] = {-35, 0, 0};
    s[J::head] = {20, 0, 0};
    s.hips.y = -0.45f;
    Leg(s, Side::left, -85, 0);
    Leg(s, Side::right, -75, 40);
    Arm(s, Side::left, 20, 45, -20);
    // The magnet arm is set on all three poses used here, so the hand stays ahead from the first
    // key to the last.
    MagnetArm(s);
    Pose low = Crouch();
    MagnetArm(low);
    Pose end = RunContactLeft();
    MagnetArm(end);
    return {{0, end}, {0.1f, low}, {0.2f, s}, {0.55f, s}, {0.66f, low}, {0.75f, end}};
}

Keys DuckBoard(const Change& change = nullptr) {
    Pose low = Ride(2.0f, 5);
    low[J::spine] = {65, 0, 0};
    low[J::head] = {-30, 0, 0};
    Arm(low, Side::left, -60, 10, -30);
    Arm(low, Side::right, -40, 30, -30);
    low.BoardUnderFeet();
    return Apply({{0, Ride()}, {0.12f, low}, {0.6f, low}, {0.75f, Ride()}}, change);
}

// --- Side moves (1 s): leaning into a move toward the left.

Keys LeanLeft(const Pose& base, float lean, const Change& change = nullptr) {
    Pose a = base, b = base;
    // The hips and spine first lean equally, then the hips go on while the spine eases off. A lean
    // of 25 gives 15 and 15 at 0.3 s, then 25 and 12.5 at 0.6 s. The amounts are added, so a lean
    // already in the base is kept.
    a[J::hips].z += 0.6f * lean;
    a[J::spine].z += 0.6f * lean;
    b[J::hips].z += lean;
    b[J::spine].z += 0.5f * lean;
    return Apply({{0, base}, {0.3f, a}, {0.6f, b}, {1, base}}, change);
}

Keys SideStepLeft(const Change& change = nullptr) {
    Pose hop = RunPassRight();
    hop[J::spine].z = 15;
    hop[J::hips].z = 10;
    // Sets the height outright, in place of the one the passing pose was given for standing on the
    // floor. The legs are then posed anew for the hop.
    hop.hips.y = 0.06f;
    Leg(hop, Side::left, -20, 20, 15);
    Leg(hop, Side::right, 15, 50, 8);
    Arm(hop, Side::left, -10, 40, -30);
    Arm(hop, Side::right, 10, 15, -50);
    Pose land = RunContactLeft().Mirrored();
    land[J::spine].z = 8;
    return Apply({{0, RunContactLeft()}, {0.3f, hop}, {0.7f, land}, {1, RunContactLeft().Mirrored()}},
                 change);
}

Keys CarveLeft(const Pose& ride, float lean, const Change& change = nullptr) {
    // Wrapping the change in OnBoard makes the board follow the lean; LeanLeft by itself turns
    // only the body.
    return LeanLeft(ride, lean, OnBoard(change));
}

// The board flat against the wall on the left, the rider standing out from it.
Keys WallLeft(const Change& change = nullptr) {
    Pose w = Ride(1.2f, 0);
    // The hips tip 65 degrees away from the wall, and the spine and head bend back by 45 of them,
    // so the head stays nearer to upright than the legs.
    w[J::hips].z = -65;
    w[J::spine].z = 20;
    w[J::head].z = 25;
    Arm(w, Side::left, -20, 30, -30);
    Arm(w, Side::right, 0, 70, -20);
    w.BoardUnderFeet();
    return Apply({{0, Ride()}, {0.15f, w}, {0.85f, w}, {1, Ride()}}, OnBoard(change));
}

// --- Falls (1 s, held until the landing)

Keys Flail(const Change& change = nullptr) {
    Pose a;
    Arms(a, -20, 130, -20);
    Leg(a, Side::left, -30, 20);
    Leg(a, Side::right, 20, 45);
    Pose b;
    Arms(b, -40, 100, -40);
    Leg(b, Side::left, 15, 45);
    Leg(b, Side::right, -25, 20);
    Pose c;
    Arms(c, -10, 140, -20);
    Legs(c, -25, 35);
    return Apply({{0, RunContactLeft()}, {0.3f, a}, {0.6f, b}, {1, c}}, change);
}

Keys FallBoard(const Change& change = nullptr) {
    Pose a = Ride(1.2f, 10), b = Ride(1.4f, 20);
    Arms(a, -30, 110, -20);
    Arms(b, -10, 80, -30);
    a.BoardUnderFeet();
    b.BoardUnderFeet();
    return Apply({{0, Ride()}, {0.4f, a}, {1, b}}, OnBoard(change));
}

// The shared fall for the rocket, the jumper and the cable; the last two lay a change over it to
// look different.
Keys Drop(const Change& change = nullptr) {
    Pose a;
    Arms(a, -15, 120, -15);
    Legs(a, -10, 20);
    Pose b = a;
    Leg(b, Side::left, -30, 50);
    Pose c;
    Arms(c, -30, 70, -30);
    Legs(c, -35, 50);
    return Apply({{0, a}, {0.4f, b}, {1, c}}, change);
}

// --- Deaths (3 s)

Keys DieFront() {
    Pose trip = RunContactLeft();
    trip[J::hips].x = 30;
    trip.hips = {0, -0.1f, 0.3f};
    Arms(trip, -90, 20, -30);
    Pose down;
    down[J::hips] = {88, 0, 0};
    down[J::head] = {-35, 0, 0};
    // The hips' offset drops the body to the ground and carries it forward, from 0.3 at the trip
    // to 0.85 when down. The last two keys are equal, so the body lies still from 1.4 s to 3 s.
    down.hips = {0, -0.78f, 0.85f};
    Leg(down, Side::left, 0, 8, 6, 40);
    Leg(down, Side::right, 0, 20, 6, 40);
    Arms(down, -160, 25, -15);
    Pose still = down;
    still.hips.y = -0.8f;
    return {{0, RunContactLeft()}, {0.5f, trip}, {1.1f, down}, {1.4f, still}, {3, still}};
}

// `z` is how far the body has been carried along its facing; the falls backward pass negative
// values.
Pose OnBack(float z) {
    Pose p;
    p[J::hips] = {-88, 0, 0};
    p[J::head] = {30, 0, 0};
    p.hips = {0, -0.78f, z};
    Leg(p, Side::left, -10, 15, 8, 0);
    Leg(p, Side::right, -20, 30, 8, 0);
    Arms(p, 0, 75, -20);
    return p;
}

Keys DieBack() {
    Pose stagger = RunContactLeft();
    stagger[J::hips].x = -25;
    stagger.hips = {0, -0.05f, -0.3f};
    Arms(stagger, -60, 50, -20);
    Pose settle = OnBack(-0.85f);
    settle.hips.y = -0.8f;
    return {{0, RunContactLeft()}, {0.5f, stagger}, {1.1f, OnBack(-0.85f)}, {1.4f, settle}, {3, settle}};
}

Keys DieBackScene() {
    Pose thrown;
    thrown[J::hips] = {-40, 0, 0};
    thrown.hips = {0, 0.3f, -0.8f};
    Arms(thrown, -90, 40, -20);
    Legs(thrown, -40, 30);
    // The body is thrown up and back, passes -110 degrees in the tumble, lands, rises from -0.78
    // to -0.6 in the bounce and comes to rest at -2.5.
    Pose tumble = OnBack(-2.0f);
    tumble[J::hips].x = -110;
    tumble.hips.y = -0.4f;
    Pose bounce = OnBack(-2.3f);
    bounce.hips.y = -0.6f;
    return {{0, RunContactLeft()}, {0.35f, thrown},       {0.9f, tumble},    {1.3f, OnBack(-2.4f)},
            {1.6f, bounce},        {1.9f, OnBack(-2.5f)}, {3, OnBack(-2.5f)}};
}

Keys DieCatch() {
    Pose hands = Standing();
    hands[J::head] = {20, 0, 0};
    Arms(hands, 0, 165, -20);
    Pose kneel;
    kneel[J::head] = {25, 0, 0};
    kneel.hips.y = -0.38f;
    // Kneeling with the insteps flat on the ground behind.
    Leg(kneel, Side::left, -5, 90, 5, 95);
    Leg(kneel, Side::right, -5, 90, 5, 95);
    Arms(kneel, -20, 150, -100);
    return {{0, RunContactLeft()}, {0.5f, hands}, {1.2f, kneel}, {3, kneel}};
}

// --- Balloon

Pose Hanging(float kick) {
    Pose p;
    Arms(p, -5, 172, -5);
    p[J::head] = {-15, 0, 0};
    // The legs kick against each other about -15: a kick of 1 puts the left thigh at -30 and the
    // right at 0, and -1 swaps them. The arms are nearly straight up, at 172 degrees.
    Leg(p, Side::left, -15 - 15 * kick, 30, 0, 20);
    Leg(p, Side::right, -15 + 15 * kick, 30, 0, 20);
    return p;
}

Keys MoveUp() {
    Pose reach = Standing();
    Arms(reach, -10, 165, -10);
    reach.hips.y = 0.05f;
    // Ends on Hanging(0), the pose MoveDown starts from, so the two fit together.
    return {{0, RunContactLeft()}, {0.6f, reach}, {1.5f, Hanging(1)}, {2.2f, Hanging(-1)}, {3, Hanging(0)}};
}

Keys MoveDown() {
    Pose ready = Hanging(0);
    Legs(ready, -35, 50);
    Pose lowering = ready;
    Arms(lowering, -20, 110, -20);
    return {{0, Hanging(0)}, {1.5f, ready}, {2.4f, lowering}, {3, RunContactLeft()}};
}

Keys Driver() {
    Pose a = Hanging(0.6f), b = Hanging(-0.6f);
    a[J::hips].z = 5;
    b[J::hips].z = -5;
    return {{0, a}, {0.5f, b}, {1, a}};
}

// --- Menus

Keys Idle() {
    Pose a = Standing(), b = Standing();
    a[J::spine] = {2, 0, 0};
    b[J::spine] = {5, 0, 0};
    b[J::head] = {0, 12, 0};
    b[J::hips] = {0, 0, 3};
    b.hips.y = -0.01f;
    Arms(b, 0, 10, -14);
    Leg(b, Side::left, -4, 8);
    b.StandSolesAt(0);
    return {{0, a}, {1, b}, {2, a}};
}

// Bouncing to music: knees on the beat, shoulders swaying, a nod.
Keys Groove() {
    auto beat = [](float twist, bool down) {
        Pose p = Standing();
        p[J::spine] = {down ? 10.0f : 2.0f, twist, 0};
        // The head turns back by half the shoulders' twist. The knees dip at 0.5 and 1.5 s with no
        // twist, and the shoulders reach 10 one way and 10 the other in between, so the whole sway
        // takes 2 s.
        p[J::head] = {down ? 14.0f : -4.0f, -0.5f * twist, 0};
        p.hips.y = down ? -0.07f : 0.0f;
        Legs(p, down ? -18.0f : -4.0f, down ? 36.0f : 8.0f);
        Arm(p, Side::left, down ? -40.0f : 10.0f, 20, -90);
        Arm(p, Side::right, down ? 10.0f : -40.0f, 20, -90);
        p.StandSolesAt(0);
        return p;
    };
    return {{0, beat(10, false)},
            {0.5f, beat(0, true)},
            {1, beat(-10, false)},
            {1.5f, beat(0, true)},
            {2, beat(10, false)}};
}

Keys OhNo() {
    Pose jolt = Standing();
    jolt[J::spine] = {-15, 20, 0};
    jolt[J::head] = {-10, 55, 0};
    jolt.hips.y = 0.08f;
    Arms(jolt, -40, 110, -60);
    Legs(jolt, -10, 20);
    Pose turn = RunContactLeft();
    turn[J::spine] = {15, 10, 0};
    turn[J::head] = {0, 25, 0};
    Pose go = RunContactLeft();
    go[J::spine].x = 22;
    return {{0, Standing()}, {0.15f, jolt}, {0.45f, jolt}, {0.7f, turn}, {1, go}};
}

Keys LookBack(float turn) {
    return RunCycle(1.5f, 1.5f, [turn](Pose& p) {
        // Negative y is a turn to the left, so 1 looks back over the left shoulder and -1 over the
        // right. The amounts are subtracted so that the stride's own twist of the spine remains.
        p[J::head].y -= 70 * turn;
        p[J::spine].y -= 25 * turn;
    });
}

Keys CallBoard() {
    Pose hop = Tuck(0.7f);
    hop.hips.y = 0.25f;
    // The board's extra spin runs 720, 360, 180 and 0 degrees over the first four keys. Plain
    // number blending turns that into two full turns that slow down and end square under the feet.
    hop.BoardUnderFeet({0, 360, 0});
    Pose spin = hop;
    spin.BoardUnderFeet({0, 180, 0});
    return {{0, With(RunContactLeft(),
                     [](Pose& p) {
                         p.BoardUnderFeet({0, 720, 0});
                     })},
            {0.3f, hop},
            {0.8f, spin},
            {1.15f, With(Ride(1.5f), OnBoard(nullptr, {0, 0, 0}))},
            {1.5f, Ride()}};
}

// --- The police officer

Keys PoliceRun() {
    return RunCycle(1, 1, [](Pose& p) {
        // Only the x turns are replaced: the officer runs more upright than the runner and with
        // both elbows held at 95, while the stride's twist and arm swing stay.
        p[J::spine].x = 5;
        p[J::foreArmL].x = -95;
        p[J::foreArmR].x = -95;
        p.StandSolesAt(0);
    });
}

Keys PoliceStand() {
    auto handsOnHips = [](float shake) {
        Pose p = Standing();
        Arm(p, Side::left, 10, 40, 0);
        Arm(p, Side::right, 10, 40, 0);
        // Forearms bent in toward the belt: toward +x on the left, -x on the right.
        p[J::foreArmL] = {-20, 0, 95};
        p[J::foreArmR] = {-20, 0, -95};
        // `shake` runs 0, 1, -1, 1, 0, so the head swings 25 degrees to either side before it
        // comes to rest.
        p[J::head] = {5, 25 * shake, 0};
        Leg(p, Side::left, 0, 0, 8);
        Leg(p, Side::right, 0, 0, 8);
        return p;
    };
    return {{0, Standing()},        {0.3f, handsOnHips(0)}, {0.6f, handsOnHips(1)}, {0.9f, handsOnHips(-1)},
            {1.2f, handsOnHips(1)}, {1.5f, handsOnHips(0)}, {2, handsOnHips(0)}};
}

Keys PoliceAttack() {
    Pose lunge = RunContactLeft();
    lunge[J::spine] = {25, 0, 0};
    Arms(lunge, -95, 15, -5);
    Pose hold = Standing();
    hold[J::spine] = {10, 0, 0};
    Legs(hold, -10, 20, 10);
    Arms(hold, -70, 10, -40);
    return {{0, Standing()}, {0.4f, lunge}, {0.9f, hold}, {2, hold}};
}

Keys PoliceIdle() {
    auto whistle = [](bool blow) {
        Pose p = Standing();
        Arm(p, Side::right, -45, 30, -125);
        Arm(p, Side::left, 10, 40, 0);
        p[J::foreArmL] = {-20, 0, 95};
        p[J::spine] = {blow ? -6.0f : 0.0f, 0, 0};
        p[J::head] = {blow ? -8.0f : 2.0f, 0, 0};
        return p;
    };
    return {{0, whistle(false)}, {0.7f, whistle(true)}, {1.2f, whistle(false)}, {2, whistle(false)}};
}

// --- Settling: clips are sampled between keys by blending turns linearly, and a blend of
// two grounded poses can push a foot through the floor or off the board. Poses are added
// between keys, and every pose is settled.

enum class Fit { ground, board, air };

// Angles are blended number by number, without seeking the shorter way round: halfway from 90 to
// 220 is 155, and from 0 to 360 is 180. The flips, spins and rolls rely on this.
Pose Blend(const Pose& a, const Pose& b, float f) {
    Pose p;
    for (Joint j : Skeleton::kAll)
        p[j] = a[j] + (b[j] - a[j]) * f;
    p.hips = a.hips + (b.hips - a.hips) * f;
    p.board = a.board + (b.board - a.board) * f;
    return p;
}

void Settle(Pose& p, Fit fit) {
    if (fit == Fit::ground) {
        // Lifted until no sole is below the floor; never pushed down.
        const float lowest = std::min(p.Sole(J::footL).y, p.Sole(J::footR).y);
        // If the lower sole is at -0.04 the hips rise by 0.04. A pose with both soles above the
        // floor is left as it is, so jumps keep their height.
        if (lowest < 0) p.hips.y -= lowest;
    } else if (fit == Fit::board) {
        // The board's turn relative to the hips is passed back in as its spin, so a tilt or spin
        // from the keys survives while the board is moved to the blended feet.
        p.BoardUnderFeet(p[J::pointSkis] - p[J::hips]);
    }
}

Keys Settled(const Keys& keys, Fit fit, int parts = 6) {
    // Poses in the air have nothing to stand on, so their keys go through unchanged and any board
    // placement in them is kept.
    if (fit == Fit::air) return keys;
    Keys out;
    for (size_t i = 0; i < keys.size(); ++i) {
        out.push_back(keys[i]);
        if (i + 1 < keys.size())
            for (int k = 1; k < parts; ++k) {
                // Each gap is cut into `parts`, giving five added poses by default: keys at 0 and
                // 0.3 s gain ones at 0.05, 0.1, 0.15, 0.2 and 0.25. Five keys become 25. The given
                // keys keep their exact times, and nothing is added after the last.
                const float f = static_cast<float>(k) / parts;
                out.push_back({keys[i].time + (keys[i + 1].time - keys[i].time) * f,
                               Blend(keys[i].pose, keys[i + 1].pose, f)});
            }
    }
    // Runs after all the blending, on given and added poses alike, since the blends are where a
    // foot is most likely to sink.
    for (Key& k : out)
        Settle(k.pose, fit);
    return out;
}

void AddJointTracks(eng::AnimationClip& clip, const Keys& keys) {
    // Going through kAll rather than the joints a pose has changed is what gives every clip a turn
    // track for every joint.
    for (Joint j : Skeleton::kAll) {
        std::vector<eng::Keyframe> turn;
        for (const Key& k : keys)
            turn.push_back({k.time, eng::Vec4(k.pose[j], 0.0f)});
        clip.tracks.push_back(
            eng::MakeTrack(std::string(Skeleton::Path(j)), eng::AnimProperty::localEuler, turn));
    }
    std::vector<eng::Keyframe> hips, board;
    for (const Key& k : keys) {
        // Positions in a pose are offsets from rest, while the tracks hold local positions, so the
        // rest place is added. Only the hips and the board move this way; the other joints just
        // turn.
        hips.push_back({k.time, eng::Vec4(Skeleton::Rest(Joint::hips) + k.pose.hips, 0.0f)});
        board.push_back({k.time, eng::Vec4(Skeleton::Rest(Joint::pointSkis) + k.pose.board, 0.0f)});
    }
    clip.tracks.push_back(
        eng::MakeTrack(std::string(Skeleton::Path(Joint::hips)), eng::AnimProperty::localPosition, hips));
    clip.tracks.push_back(eng::MakeTrack(std::string(Skeleton::Path(Joint::pointSkis)),
                                         eng::AnimProperty::localPosition, board));
}

ClipList MakeRunnerClips() {
    using C = CharacterClips;
    const Change magnet = MagnetArm;
    const Pose ride = Ride();
    const Pose rocket = Rocket(0);
    const Pose cable = Cable(0);
    ClipList c;
    // Lengths and looping are the clip fields' (game/runner/RunnerClipFields.inc).
    auto clip = [&c](std::string_view name, const Keys& keys, Fit fit) {
        // The keys keep their own times and are not scaled to the length from the table. When a
        // length changes there, the key times of that clip need checking here.
        const ClipEntry& entry = FindClipEntry(RunnerClipEntries(), name);
        c.push_back(C::Make(name, entry.length, entry.loop, Settled(keys, fit)));
    };
    const Fit ground = Fit::ground, board = Fit::board, air = Fit::air;
    // Running loops.
    clip("RunNormal", RunCycle(), ground);
    clip("RunMagnet", RunCycle(1, 1, magnet), ground);
    clip("RunSkis", RideLoop(), board);
    // The magnet change goes inside OnBoard, so the arm is set first and the board is placed last.
    clip("RunSkisMagnet", RideLoop(OnBoard(magnet)), board);
    clip("RunRocket", RocketLoop(), air);
    clip("RunRocketMagnet", RocketLoop(magnet), air);
    clip("RunJumper", JumperLoop(), air);
    clip("RunCable", CableLoop(), air);
    clip("RunCableMagnet", CableLoop([](Pose& p) { Arm(p, Side::right, -95, 6, -10); }), air);
    clip("RunBonus", {{0, Crouch()}, {0.4f, Reach()}, {1.2f, Tuck()}, {2.0f, Star(true)}, {3, Reach()}},
         ground);
    // Jumps.
    clip("JumpNormal", Jump(), ground);
    clip("JumpPower", Flip(), ground);
    clip("JumpMagnet", Jump(magnet), ground);
    clip("JumpMagnetPower", Flip(magnet), ground);
    clip("JumpSkis", JumpBoard(), board);
    clip("JumpSkisPower", SpinBoard(), board);
    clip("JumpSkisMagnet", JumpBoard(OnBoard(magnet)), board);
    clip("JumpSkisMagnetPower", SpinBoard(OnBoard(magnet)), board);
    // Rolls.
    clip("DownNormal", Roll(), ground);
    clip("DownMagnet", Slide(), ground);
    clip("DownSkis", DuckBoard(), board);
    clip("DownSkisMagnet", DuckBoard(OnBoard(magnet)), board);
    // Side moves.
    auto both = [&](const char* left, const char* right, const Keys& leftKeys, const Change& after, Fit fit) {
        clip(left, Apply(leftKeys, after), fit);
        // `after` is laid on once the keys are mirrored. Applied before, it would put the magnet
        // in the left hand for moves to the right. It also lets OnBoard fit the board to the
        // mirrored feet.
        clip(right, Apply(Mirror(leftKeys), after), fit);
    };
    both("LeftNormal", "RightNormal", SideStepLeft(), nullptr, ground);
    both("LeftMagnet", "RightMagnet", SideStepLeft(), magnet, ground);
    both("LeftRocket", "RightRocket", LeanLeft(rocket, 25), nullptr, air);
    both("LeftRocketMagnet", "RightRocketMagnet", LeanLeft(rocket, 25), magnet, air);
    both("LeftSkis", "RightSkis", CarveLeft(ride, 20), OnBoard(), board);
    both("LeftSkisMagnet", "RightSkisMagnet", CarveLeft(ride, 20), OnBoard(magnet), board);
    both("LeftCable", "RightCable", LeanLeft(cable, 20), nullptr, air);
    both(
        "LeftCableMagnet", "RightCableMagnet", LeanLeft(cable, 20),
        [](Pose& p) { Arm(p, Side::right, -95, 6, -10); }, air);
    // Wall rides.
    both("LeftSkisWall", "RightSkisWall", WallLeft(), nullptr, board);
    // The magnet needs no OnBoard here: it moves just the right arm, and Settle refits the board
    // afterwards anyway.
    both("LeftSkisWallMagnet", "RightSkisWallMagnet", WallLeft(), magnet, board);
    // Falls.
    clip("FallNormal", Flail(), air);
    clip("FallMagnet", Flail(magnet), air);
    clip("FallSkis", FallBoard(), board);
    clip("FallSkisMagnet", FallBoard(magnet), board);
    clip("FallRocket", Drop(), air);
    // Adds to the spine of each key and so keeps the motion of the fall, while the cable variant
    // below sets the legs of all the keys alike and holds them still.
    clip("FallJumper", Apply(Drop(), [](Pose& p) { p[J::spine].x += 15; }), air);
    clip("FallCable", Apply(Drop(), [](Pose& p) { Legs(p, -50, 70); }), air);
    // Deaths.
    clip("DieFront", DieFront(), ground);
    clip("DieBack", DieBack(), ground);
    clip("DieBackScene", DieBackScene(), ground);
    clip("DieCatch", DieCatch(), ground);
    // Balloon, menus and the rest.
    clip("MoveUp", MoveUp(), air);
    clip("MoveDown", MoveDown(), ground);
    clip("Driver", Driver(), air);
    clip("IdleMenu", Idle(), ground);
    clip("ActionMenu", Groove(), ground);
    clip("OhNoMenu", OhNo(), ground);
    clip("SideLeft", LookBack(1), ground);
    clip("SideRight", LookBack(-1), ground);
    clip("CallSkis", CallBoard(), board);
    return c;
}

ClipList MakePoliceClips() {
    using C = CharacterClips;
    ClipList c;
    // Unlike the runner's helper, this one takes keys that are already settled, so each call
    // decides for itself.
    auto clip = [&c](std::string_view name, const Keys& keys) {
        const ClipEntry& entry = FindClipEntry(PoliceClipEntries(), name);
        c.push_back(C::Make(name, entry.length, entry.loop, keys));
    };
    clip("PoliceRun", Settled(PoliceRun(), Fit::ground));
    // The runner's 4 s jump squeezed into 1 s: its landing key moves from 3.5 s to 0.875 s.
    clip("PoliceJump", Settled(Stretch(Jump(), 0.25f), Fit::ground));
    // Passed on without settling, as the officer is in the air throughout.
    clip("PoliceFall", Flail());
    clip("PoliceStand", Settled(PoliceStand(), Fit::ground));
    clip("PoliceAttack", Settled(PoliceAttack(), Fit::ground));
    clip("PoliceIdle", Settled(PoliceIdle(), Fit::ground));
    return c;
}

}  // namespace

std::shared_ptr<eng::AnimationClip> CharacterClips::Make(std::string_view name, float length, bool loop,
                                                         const std::vector<Key>& keys) {
    // The keys are used as they come, without settling, so a caller that wants grounded feet has
    // to see to it first.
    auto clip = eng::MakeClip(std::string(name), length, loop ? eng::WrapMode::loop : eng::WrapMode::once);
    AddJointTracks(*clip, keys);
    return clip;
}

const ClipList& CharacterClips::Runner() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The language guarantees a single build even if threads make that first call
    // together.
    static const ClipList clips = MakeRunnerClips();
    return clips;
}

const ClipList& CharacterClips::Police() {
    static const ClipList clips = MakePoliceClips();
    return clips;
}

}  // namespace zd
