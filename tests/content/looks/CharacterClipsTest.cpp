// The character clips: the runner and the officer find every clip their fields name, at the
// length their logic counts on; every clip turns every joint of every character; loops close;
// feet stay on the ground and on the board; left and right moves mirror each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/looks/CharacterClips.h"
#include "content/looks/Skeleton.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipState.h"
#include "engine/core/World.h"
#include "game/runner/EnemyController.h"
#include "game/runner/HeroController.h"
#include "game/runner/RunnerClips.h"

namespace zd {
namespace {

// What the game holds about one clip, kept under the clip's name. ClipsOf reads these from a
// ClipPlayer that the game has filled, and ExpectSameSet compares them with the clips our content
// makes.
struct Expected {
    float length;
    eng::WrapMode wrap;
};

// A name the player has no state for is left out rather than reported here. The map then comes out
// smaller, and the size check at the end of ExpectSameSet shows the gap.
std::map<std::string, Expected> ClipsOf(const eng::ClipPlayer& player,
                                        const std::vector<std::string>& names) {
    std::map<std::string, Expected> out;
    for (const std::string& n : names) {
        const eng::ClipState* s = player.State(n);
        if (s) out[n] = {s->clip->length, s->clip->wrap};
    }
    return out;
}

// The map borrows its pointers, so the list has to outlive it. When two clips share a name the
// later one replaces the earlier, which makes the map smaller than the list; ExpectSameSet relies
// on that to find duplicates.
std::map<std::string, const eng::AnimationClip*> ByName(const ClipList& clips) {
    std::map<std::string, const eng::AnimationClip*> out;
    for (const auto& c : clips)
        out[c->name] = c.get();
    return out;
}

// Finding each game clip in ours and then comparing sizes proves the two sets equal in both
// directions. With game clips A and B and ours A, B and C, the loop passes and the last check
// fails with 3 against 2. A missing name ends this function only, and the calling test goes on.
void ExpectSameSet(const std::map<std::string, Expected>& game, const ClipList& ours) {
    const auto mine = ByName(ours);
    EXPECT_EQ(mine.size(), ours.size()) << "two clips share a name";
    for (const auto& [name, e] : game) {
        SCOPED_TRACE(name);
        auto it = mine.find(name);
        ASSERT_NE(it, mine.end()) << "the game names a clip we do not make";
        EXPECT_FLOAT_EQ(it->second->length, e.length);
        EXPECT_EQ(it->second->wrap, e.wrap);
    }
    EXPECT_EQ(mine.size(), game.size()) << "we make clips nobody plays";
}

// The clip names the runner's fields hold, read from the game's own clip set.
std::vector<std::string> FieldNames(const HeroController& h) {
    std::vector<std::string> n;
// The included list expands to one push per field, or to one insert for a field that holds several
// names. Length and loop are ignored here. The macros are undefined again afterwards because the
// officer's list below needs its own ZD_CLIP.
#define ZD_CLIP(field, name, length, loop) n.push_back(h.field);
#define ZD_CLIP_LIST(field, name, length) n.insert(n.end(), h.field.begin(), h.field.end());
#include "game/runner/RunnerClipFields.inc"
#undef ZD_CLIP
#undef ZD_CLIP_LIST
    return n;
}

class CharacterClipsTest : public ::testing::Test {
protected:
    eng::World world;
};

TEST_F(CharacterClipsTest, TheRunnerAndTheOfficerFindEveryClipTheirFieldsName) {
    eng::SceneObject* runner = world.CreateObject("Runner");
    auto* hero = runner->AddComponent<HeroController>();
    auto* heroPlayer = runner->AddComponent<eng::ClipPlayer>();
    AddRunnerClips(*hero, *heroPlayer);
    const std::vector<std::string> fields = FieldNames(*hero);
    // A name held by two fields appears once in the set but twice in the vector, so the sizes
    // differ.
    EXPECT_EQ(std::set<std::string>(fields.begin(), fields.end()).size(), fields.size())
        << "two fields name one clip";
    // A clip registered with the player but named by no field would make this count larger than
    // the list of names.
    EXPECT_EQ(fields.size(), heroPlayer->ClipCount());
    ExpectSameSet(ClipsOf(*heroPlayer, fields), CharacterClips::Runner());

    eng::SceneObject* police = world.CreateObject("Police");
    auto* enemy = police->AddComponent<EnemyController>();
    auto* policePlayer = police->AddComponent<eng::ClipPlayer>();
    AddPoliceClips(*enemy, *policePlayer);
    std::vector<std::string> policeFields;
// This expansion reads through the local `enemy`, so the list has to be included inside the
// function.
#define ZD_CLIP(field, name, length, loop) policeFields.push_back(enemy->field);
#include "game/runner/PoliceClipFields.inc"
#undef ZD_CLIP
    EXPECT_EQ(std::set<std::string>(policeFields.begin(), policeFields.end()).size(), policeFields.size());
    ExpectSameSet(ClipsOf(*policePlayer, policeFields), CharacterClips::Police());
}

TEST_F(CharacterClipsTest, EveryClipTurnsEveryJointOfEveryCharacter) {
    eng::SceneObject* parent = world.CreateObject("Holder");
    std::vector<eng::SceneObject*> bodies;
    for (const char* look :
         {"hero001", "hero002", "hero003", "hero004", "hero005", "hero006", "hero007", "police"}) {
        eng::SceneObject* holder = world.CreateObject(look, parent);
        ASSERT_NE(Looks::Build(look, *holder), nullptr);
        bodies.push_back(holder);
    }
    for (const ClipList* list : {&CharacterClips::Runner(), &CharacterClips::Police()})
        for (const auto& clip : *list) {
            SCOPED_TRACE(clip->name);
            // Rotation tracks go into `turned`, tracks of every other property into `placed`.
            std::set<std::string> turned, placed;
            for (const eng::AnimationTrack& t : clip->tracks) {
                // Has to stop the test here, since front() and back() below need at least one key.
                ASSERT_FALSE(t.keys.empty());
                EXPECT_EQ(t.keys.front().time, 0.0f);
                EXPECT_LE(t.keys.back().time, clip->length + 1e-4f);
                // Keys must be strictly in order: two keys at the same time fail as well.
                for (size_t k = 1; k < t.keys.size(); ++k)
                    EXPECT_GT(t.keys[k].time, t.keys[k - 1].time);
                for (eng::SceneObject* body : bodies)
                    EXPECT_NE(body->FindChild(t.path), nullptr) << t.path;
                (t.property == eng::AnimProperty::localEuler ? turned : placed).insert(t.path);
            }
            for (Joint j : Skeleton::kAll)
                EXPECT_EQ(turned.count(std::string(Skeleton::Path(j))), 1u);
            // The whole set is compared, so a clip that moves another joint fails just like one
            // that leaves out the hips or the board point.
            EXPECT_EQ(placed, (std::set<std::string>{"Model/Hips", "Model/PointSkis"}));
        }
}

TEST_F(CharacterClipsTest, LoopsEndInThePoseTheyStartIn) {
    int loops = 0;
    for (const ClipList* list : {&CharacterClips::Runner(), &CharacterClips::Police()})
        for (const auto& clip : *list) {
            if (clip->wrap != eng::WrapMode::loop) continue;
            ++loops;
            SCOPED_TRACE(clip->name);
            for (const eng::AnimationTrack& t : clip->tracks) {
                // Without a key exactly at the end, comparing the last key with the first would
                // not compare the two ends of the loop.
                EXPECT_FLOAT_EQ(t.keys.back().time, clip->length) << t.path;
                // A turn from 0 to 360 leaves a remainder of 0 and passes; one from 0 to 350
                // leaves -10 and fails.
                const eng::Vec4 d = t.keys.back().value - t.keys.front().value;
                // Whole turns are the same pose.
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(std::remainder(d[i], 360.0f), 0.0f, 1e-3f) << t.path;
            }
        }
    // Keeps the test from passing on nothing if clips lose their loop mode and are all skipped
    // above.
    EXPECT_GE(loops, 12);
}

// Samples a clip on a built character and reports the lowest sole and, for board clips, how
// far the soles are from the board's deck.
struct Reach {
    // Starts far above any sole, so the first sample replaces it. The board distance stays 0 for
    // clips measured without a board.
    float lowestSole = 1e9f;
    float worstOffBoard = 0;
};

// Poses a fresh body at 61 evenly spaced moments, both ends included, and keeps the worst values.
// Clips of both lists are added, so the officer's are measured on this same body.
Reach Measure(eng::World& world, const eng::AnimationClip& clip, bool board) {
    eng::SceneObject* holder = world.CreateObject("Holder");
    Looks::Build("hero007", *holder);
    auto* player = holder->AddComponent<eng::ClipPlayer>();
    Looks::AddClips(*player, CharacterClips::Runner());
    Looks::AddClips(*player, CharacterClips::Police());
    EXPECT_TRUE(player->Play(clip.name));
    Reach r;
    eng::SceneObject* feet[2] = {holder->FindDescendant("FootL"), holder->FindDescendant("FootR")};
    eng::SceneObject* deck = holder->FindDescendant("PointSkis");
    // Dividing by the model's scale makes the limits independent of the character's height: at a
    // scale of 1.1, a sole 0.033 below the ground counts as 0.03.
    const float scale = holder->FindChild("Model")->LocalScale().y;
    for (int i = 0; i <= 60; ++i) {
        // The time is set by hand and sampled at once, so no frames have to run and the pose
        // belongs to exactly this moment.
        player->State(clip.name)->time = clip.length * i / 60.0f;
        player->Sample();
        for (eng::SceneObject* f : feet) {
            const eng::Vec3 sole = f->TransformPoint({0, -0.07f, 0.05f});
            r.lowestSole = std::min(r.lowestSole, sole.y / scale);
            if (board) {
                // Measured in the board's own frame, so a tilted board does not count as distance
                // between sole and deck.
                const eng::Vec3 onDeck = deck->InverseTransformPoint(sole);
                r.worstOffBoard = std::max(r.worstOffBoard, std::abs(onDeck.y) / scale);
            }
        }
    }
    // Each measured clip builds its own body; without this they would pile up in the world through
    // the test.
    world.Destroy(holder);
    world.FlushDestroyed();
    return r;
}

TEST_F(CharacterClipsTest, FeetStayOnTheGroundAndOnTheBoard) {
    const std::set<std::string> grounded = {
        "RunNormal",  "RunMagnet", "LeftNormal", "RightNormal", "LeftMagnet",  "RightMagnet",  "IdleMenu",
        "ActionMenu", "OhNoMenu",  "SideLeft",   "SideRight",   "DownNormal",  "DownMagnet",   "DieFront",
        "DieBack",    "DieCatch",  "JumpNormal", "PoliceRun",   "PoliceStand", "PoliceAttack", "PoliceIdle"};
    const std::set<std::string> riding = {"RunSkis",        "RunSkisMagnet",   "LeftSkis", "RightSkis",
                                          "LeftSkisMagnet", "RightSkisMagnet", "DownSkis", "DownSkisMagnet",
                                          "LeftSkisWall",   "RightSkisWall",   "JumpSkis", "JumpSkisPower",
                                          "FallSkis"};
    for (const ClipList* list : {&CharacterClips::Runner(), &CharacterClips::Police()})
        for (const auto& clip : *list) {
            const bool onBoard = riding.count(clip->name) > 0;
            // A clip in neither set is skipped, so a new one goes unchecked until its name is
            // added above.
            if (!onBoard && !grounded.count(clip->name)) continue;
            SCOPED_TRACE(clip->name);
            const Reach r = Measure(world, *clip, onBoard);
            // A sole may touch the ground, never sink through it.
            EXPECT_GE(r.lowestSole, -0.03f);
            if (onBoard) {
                EXPECT_LE(r.worstOffBoard, 0.03f) << "the feet leave the deck";
            }
        }
}

// The joint path on the other side: every part named ...L becomes ...R and back.
std::string OtherSide(std::string path) {
    // Only the last letter of a part counts: "ArmL/HandL" becomes "ArmR/HandR", while the L in
    // "Lid" stays. A path without a side comes back unchanged, so a middle joint is compared with
    // itself.
    for (size_t i = 0; i < path.size(); ++i)
        if ((i + 1 == path.size() || path[i + 1] == '/') && (path[i] == 'L' || path[i] == 'R'))
            path[i] = path[i] == 'L' ? 'R' : 'L';
    return path;
}

// Mirroring left and right keeps a turn about x and reverses turns about y and z: (10, 20, -5) on
// a left joint needs (10, -20, 5) on its partner. Position tracks are not compared.
TEST_F(CharacterClipsTest, RightMovesMirrorTheLeftOnes) {
    const auto clips = ByName(CharacterClips::Runner());
    for (const char* side : {"Normal", "Rocket", "Skis", "Cable", "SkisWall"}) {
        SCOPED_TRACE(side);
        const eng::AnimationClip* left = clips.at(std::string("Left") + side);
        const eng::AnimationClip* right = clips.at(std::string("Right") + side);
        for (const eng::AnimationTrack& lt : left->tracks) {
            if (lt.property != eng::AnimProperty::localEuler) continue;
            const std::string& path = lt.path;
            const std::string other = OtherSide(path);
            const eng::AnimationTrack* rt = nullptr;
            for (const auto& t : right->tracks)
                if (t.path == other && t.property == eng::AnimProperty::localEuler) rt = &t;
            ASSERT_NE(rt, nullptr) << other;
            for (float time : {0.3f, 0.6f}) {
                const eng::Vec4 l = lt.Sample(time), r = rt->Sample(time);
                EXPECT_NEAR(r.x, l.x, 1e-3f) << path << " at " << time;
                EXPECT_NEAR(r.y, -l.y, 1e-3f) << path << " at " << time;
                EXPECT_NEAR(r.z, -l.z, 1e-3f) << path << " at " << time;
            }
        }
    }
}

TEST_F(CharacterClipsTest, MovesLeanTheWayTheyGo) {
    // Our world is left-handed: left is -x. Halfway through a move to the left the head is
    // left of the hips, and the left wall ride stands the rider out from a wall on the left.
    const auto clips = ByName(CharacterClips::Runner());
    eng::SceneObject* holder = world.CreateObject("Holder");
    Looks::Build("hero001", *holder);
    auto* player = holder->AddComponent<eng::ClipPlayer>();
    Looks::AddClips(*player, CharacterClips::Runner());
    // Taking the difference cancels any sideways shift of the whole body, leaving only the lean.
    // The body stays in the sampled pose afterwards.
    auto headMinusHips = [&](const char* clip, float t) {
        player->Play(clip);
        player->State(clip)->time = t;
        player->Sample();
        return holder->FindDescendant("Head")->Position().x - holder->FindDescendant("Hips")->Position().x;
    };
    // The margin on either side of 0 makes an upright pose fail both checks.
    EXPECT_LT(headMinusHips("LeftNormal", 0.5f), -0.02f);
    EXPECT_GT(headMinusHips("RightNormal", 0.5f), 0.02f);
    EXPECT_LT(headMinusHips("LeftRocket", 0.6f), -0.05f);
    EXPECT_GT(headMinusHips("LeftSkisWall", 0.5f), 0.3f) << "the rider stands out from a wall on the left";
    player->Play("LeftSkisWall");
    player->State("LeftSkisWall")->time = 0.5f;
    player->Sample();
    // An up axis with x above 0.7 is tipped at least 44 degrees from vertical, toward +x.
    EXPECT_GT(holder->FindDescendant("PointSkis")->Up().x, 0.7f) << "the deck faces away from the left wall";
    // Looking back over the left shoulder turns the face to the left.
    player->Play("SideLeft");
    player->State("SideLeft")->time = 0.5f;
    player->Sample();
    // Below -0.5 means the face is turned more than 30 degrees away from straight ahead, toward
    // -x.
    EXPECT_LT(holder->FindDescendant("Head")->Forward().x, -0.5f);
}

}  // namespace
}  // namespace zd
