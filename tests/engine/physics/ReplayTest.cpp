/*
 * Plays the same small runner game twice from one seed and expects the same outcome, so a run that
 * depends on more than its seed shows up as a different hash or event count. RunScene builds a
 * world, lets one behaviour steer the runner and another move the track, and folds the state after
 * each frame into a single hash. Layout and steering draw from the same random source, so it has
 * to be seeded before the first box is placed.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/StateHash.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Counts what the runner is told.
class Tally : public Behaviour<Tally> {
public:
    int begins = 0, ends = 0, triggers = 0;
    void OnContactBegin(const Contact&) override { ++begins; }
    void OnContactEnd(const Contact&) override { ++ends; }
    void OnTriggerEnter(Collider&) override { ++triggers; }
};

// A runner driven by the random source: random jumps and lane changes.
class Pilot : public Behaviour<Pilot> {
public:
    int lane = 0;
    void OnPhysicsStep() override {
        Body* body = GetComponent<Body>();
        if (Random::Value() < 0.04f) body->AddVelocityChange({0, 12, 0});
        if (Random::Value() < 0.03f) lane = Random::Range(-1, 2);
        // Lane 1 seen from x = 0 gives dx = 5 and so a speed of 10. Within 0.2 of the lane centre
        // the speed is 0, or the runner would keep swinging from side to side.
        float dx = lane * 5.0f - Object().Position().x;
        body->velocity.x = std::fabs(dx) < 0.2f ? 0.0f : (dx > 0 ? 10.0f : -10.0f);
    }
};

// Slides pieces toward the runner and lays the last one again at the front.
class Track : public Behaviour<Track> {
public:
    std::vector<Ref<SceneObject>> pieces;
    void OnLateFrame() override {
        for (auto& r : pieces) {
            SceneObject* p = r.Get();
            p->Translate({0, 0, -35 * 1.5f / 60});
            // A jump by the length of the whole track keeps the spacing of 60. The first piece
            // moves 0.875 a frame, reaches -45.5 on frame 52 and goes to 194.5, just 60 behind the
            // last piece at 134.5.
            if (p->Position().z < -45) p->Translate({0, 0, 60.0f * pieces.size()});
        }
    }
};

struct Outcome {
    uint64_t hash = StateHash::kSeed;
    int begins = 0, ends = 0, triggers = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome RunScene(uint64_t seed) {
    World world;
    Random::Seed(seed);
    Physics::SetGravity({0, -30, 0});
    SceneObject* track = world.CreateObject("track");
    Track* mover = track->AddComponent<Track>();
    for (int i = 0; i < 4; ++i) {
        SceneObject* piece = world.CreateObject("piece", track);
        piece->SetPosition({0, 0, 60.0f * i});
        mover->pieces.push_back(piece);
        auto box = [&](const char* name, Vec3 pos, Vec3 size, bool trigger) {
            SceneObject* o = world.CreateObject(name, piece);
            o->SetLocalPosition(pos);
            o->AddConfigured<Collider>([&](Collider& c) {
                c.size = size;
                c.isTrigger = trigger;
            });
        };
        box("floor", {0, -0.5f, 0}, {15, 1, 60}, false);
        for (int k = 0; k < 3; ++k)
            box("train", {5.0f * Random::Range(-1, 2), 2, Random::Range(-20.0f, 20.0f)}, {3, 4, 20}, false);
        for (int k = 0; k < 10; ++k)
            box("coin", {5.0f * Random::Range(-1, 2), 1, Random::Range(-29.0f, 29.0f)}, {1, 1, 1}, true);
    }
    SceneObject* runner = world.CreateObject("runner");
    runner->SetPosition({0, 1.01f, 0});
    runner->AddConfigured<Collider>([](Collider& c) { c.size = {1, 2, 1}; });
    runner->AddComponent<Body>();
    runner->AddComponent<Pilot>();
    Tally* tally = runner->AddComponent<Tally>();

    Outcome out;
    for (int frame = 0; frame < 900; ++frame) {
        world.RunFrame(1.0f / 60);
        // Hashing each frame, not just the last, also catches runs that drift apart and meet
        // again.
        uint64_t h = StateHash::Of(world);
        out.hash = StateHash::Mix(out.hash, &h, sizeof h);
    }
    out.begins = tally->begins;
    out.ends = tally->ends;
    out.triggers = tally->triggers;
    return out;
}

TEST(ReplayTest, ASeededRunReplaysBitForBit) {
    Outcome first = RunScene(7), second = RunScene(7);
    EXPECT_EQ(first, second);
    // Two runs in which nothing happens would also be equal, so these minimum counts show that the
    // comparison covers real events.
    EXPECT_GT(first.begins, 10) << "the runner lands and hits things";
    EXPECT_GT(first.triggers, 5) << "and collects coins";
    EXPECT_NE(RunScene(8).hash, first.hash);
}

}  // namespace
}  // namespace physics_test
