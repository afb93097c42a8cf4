// A seeded, scripted run over a fixed track replays exactly: the same swipes at the same
// frames give the same runner trajectory, frame by frame.

#include <gtest/gtest.h>

#include <vector>

#include "RunnerFixture.h"
#include "engine/core/Random.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"

namespace zd::test {
namespace {

// Carries the fixture track toward the runner after every frame update, as the track
// controller does.
class TrackMover : public eng::Behaviour<TrackMover> {
public:
    void OnLateFrame() override {
        // The speed is worked out again each frame because both factors can change during a run.
        // With both at 1, a frame of 1/60 s carries the track about 0.58 units.
        const float speed = 35.0f * Modules::speedGame * Modules::speedAddMoreUse;
        Object().Translate({0.0f, 0.0f, -speed * eng::Time::Delta()});
    }
};

class Replay : public RunnerFixture {
public:
    // Obstacles of every kind the runner meets, laid in a fixed pattern along 600 units.
    void LayTrack() {
        eng::SceneObject* track = world->CreateObject("Track");
        // Pieces are placed in world coordinates and then hung under one parent, so the mover has
        // a single object to shift.
        auto put = [&](eng::SceneObject* o) { o->SetParent(track, true); };
        for (int i = 0; i < 14; ++i) {
            const float z = 40.0f + 40.0f * static_cast<float>(i);
            // Gives x = -5, 0 or 5. Lanes repeat every 3 pieces and kinds every 4, so the 14
            // pieces cover all twelve pairs of lane and kind.
            const float lane = static_cast<float>(i % 3 - 1) * 5.0f;
            switch (i % 4) {
                case 0:
                    put(MakeBarrier("Low", {lane, 0.75f, z}, {4, 1.5f, 1}));
                    break;
                case 1:
                    // Spans y from 1.4 to 3.4, leaving a gap below to roll through, while the low
                    // barrier stands on the floor and reaches 1.5.
                    put(MakeBarrier("High", {lane, 2.4f, z}, {4, 2, 1}));
                    break;
                case 2:
                    // The centre is moved on by half the length of 20, so the front face stands at
                    // z like the other pieces; the first train covers z from 120 to 140.
                    put(MakeBarrier("Train", {lane, 2, z + 10}, {3, 4, 20},
                                    [](BarrierInformation& b) { b.typeBarrier = TypeBarrier::neverFall; }));
                    break;
                default:
                    put(MakeBarrier("Slow", {lane, 0.5f, z}, {4, 1, 1},
                                    [](BarrierInformation& b) { b.typeBarrier = TypeBarrier::slowSpeed; }));
                    break;
            }
            // Five coins 2 units apart, in the lane opposite the obstacle. For a middle obstacle
            // that is the same lane.
            for (int c = 0; c < 5; ++c)
                put(MakeItem(TypeItems::coin, {-lane, 1, z + 2.0f * static_cast<float>(c)}));
        }
        // The inner faces stand at x = -8 and 8, three units outside the outer lanes, and run from
        // z = -50 to 650.
        put(MakeBarrier("WallLeft", {-9, 3, 300}, {2, 6, 700}));
        put(MakeBarrier("WallRight", {9, 3, 300}, {2, 6, 700}));
        track->AddComponent<TrackMover>();
    }

    struct Result {
        // Entry i covers frames 0 to i, because each hash is mixed into the next. The first
        // unequal entry is therefore the frame where two runs part.
        std::vector<uint64_t> perFrame;
        uint64_t world = 0;
        float minX = 0, maxX = 0, maxY = 0;
        int coins = 0;
    };

    // Everything is rebuilt before a run, so nothing carries over from the one before. Seeding
    // comes after the warm-up frame, so the script's draws start from a known point.
    Result Play(uint64_t seed) {
        Rebuild();
        MakePolice();
        LayTrack();
        Frames(1);
        eng::Random::Seed(seed);
        Result r;
        uint64_t hash = eng::StateHash::kSeed;
        int nextSwipe = 20;
        for (int frame = 0; frame < 1500; ++frame) {
            if (frame == nextSwipe) {
                // Drawn before the direction. Swapping the two draws would give a different script
                // for the same seed.
                const bool keep = eng::Random::Range(0, 2) == 1;
                switch (eng::Random::Range(1, 5)) {
                    case 1:
                        runner->MoveLeft(keep);
                        break;
                    case 2:
                        runner->MoveRight(keep);
                        break;
                    case 3:
                        runner->MoveUp(keep);
                        break;
                    default:
                        runner->MoveDown(keep);
                        break;
                }
                // The gap starts at 8, so the next swipe lies ahead of the current frame. The
                // equality test above would never match a frame already passed.
                nextSwipe += eng::Random::Range(8, 45);
            }
            // A revive whenever the run ends keeps the script going over the whole track.
            if (Modules::statusGame == StatusGame::over && frame % 120 == 0) {
                // Looked at every 120th frame only, so a crash at frame 130 stays as it is until
                // frame 240.
                runner->ResetItemUse();
                Modules::RebornGame();
                runner->ReStart();
            }
            Frames(1);
            const eng::Vec3 p = Pos();
            // Mixes the raw bytes of the position, so a difference in the last bit of a float
            // counts as well.
            hash = eng::StateHash::Mix(hash, &p, sizeof p);
            r.perFrame.push_back(hash);
            r.minX = std::min(r.minX, p.x);
            r.maxX = std::max(r.maxX, p.x);
            r.maxY = std::max(r.maxY, p.y);
        }
        // Catches differences that never reached the runner's position, such as in the police or
        // the track.
        r.world = eng::StateHash::Of(*world);
        r.coins = Modules::coinPlayer;
        return r;
    }
};

TEST_F(Replay, ASeededScriptedRunGivesTheSameTrajectoryEveryTime) {
    const Result first = Play(2024);
    const Result second = Play(2024);
    // Checked first, since the loop indexes both lists with one counter.
    ASSERT_EQ(first.perFrame.size(), second.perFrame.size());
    for (size_t i = 0; i < first.perFrame.size(); ++i)
        ASSERT_EQ(first.perFrame[i], second.perFrame[i]) << "trajectories part at frame " << i;
    EXPECT_EQ(first.world, second.world);
    EXPECT_EQ(first.coins, second.coins);
    // The script did move the runner around.
    EXPECT_LE(first.minX, -5.0f);
    EXPECT_GE(first.maxX, 5.0f);
    EXPECT_GT(first.maxY, 3.0f);

    // A second seed has to end elsewhere; otherwise equal hashes could simply mean that the swipes
    // had no effect.
    const Result other = Play(7);
    EXPECT_NE(first.perFrame.back(), other.perFrame.back());
}

}  // namespace
}  // namespace zd::test
