// The fixed runner workload used to compare frame costs with a general-purpose engine, built
// on the engine's public API only: 8 track pieces of 140 solid boxes and 40 coin triggers, a
// runner body that changes lane every 0.5 s and jumps every 1.3 s, 3 rays a frame, a coin
// sphere every 6th frame and a sphere of radius 78 every 60th, the track moving toward the
// runner at 35 x 1.5 units per second. 3,600 frames of 1/60 s (3,000 physics steps of 0.02 s).
// Prints the wall time, the median frame time and counts that show the work was done.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/TrackScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

using namespace eng;
using namespace bench;

namespace {

struct Counts {
    long contacts = 0, coins = 0, rayHits = 0, sphereCoins = 0, sphereAll = 0;
};
Counts gCounts;

// Lane changes every 0.5 s at 10 units per second; a jump every 1.3 s, rising 5 at 20 units
// per second, then falling under gravity onto the floor or a train's roof.
class Runner : public Behaviour<Runner> {
public:
    void OnPhysicsStep() override {
        Body* body = GetComponent<Body>();
        const float now = Time::Now(), dt = Time::FixedDelta();
        if (now >= nextLane) {
            nextLane += 0.5f;
            lane = kPattern[patternIndex++ % 4];
        }
        Vec3 p = Object().Position();
        const float dx = kLanes[lane + 1] - p.x;
        if (std::fabs(dx) <= 10 * dt) {
            body->velocity.x = 0;
            if (dx != 0) Object().SetPosition({kLanes[lane + 1], p.y, p.z});
        } else {
            body->velocity.x = dx > 0 ? 10.0f : -10.0f;
        }
        if (now >= nextJump) {
            nextJump += 1.3f;
            riseTo = p.y + 5;
            body->useGravity = false;
            body->WakeUp();
        }
        if (!body->useGravity) {
            if (p.y < riseTo) {
                body->velocity.y = 20;
            } else {
                body->velocity.y = 0;
                body->useGravity = true;
            }
        }
    }
    void OnContactBegin(const Contact&) override { ++gCounts.contacts; }
    void OnTriggerEnter(Collider& coin) override {
        ++gCounts.coins;
        coin.Object().SetShown(false);
    }

private:
    static constexpr int kPattern[4] = {1, 0, -1, 0};
    int lane = 0, patternIndex = 0;
    float nextLane = 0.5f, nextJump = 1.3f, riseTo = 0;
};

// The frame's queries, then the track's move (after every other frame update).
class Frame : public Behaviour<Frame> {
public:
    std::vector<TrackPiece>* track = nullptr;
    Ref<SceneObject> runner;
    long frame = 0;

    void OnFrame() override {
        const Vec3 p = runner->Position();
        RayHit hit;
        gCounts.rayHits += Physics::Raycast(p + Vec3(-0.3f, 0, 0), {0, -1, 0}, hit);
        gCounts.rayHits += Physics::Raycast(p + Vec3(0.3f, 0, 0), {0, -1, 0}, hit);
        gCounts.rayHits += Physics::Raycast(p, {0, 1, 0}, hit);
        if (frame % 6 == 0) {
            found.clear();
            Physics::OverlapSphere(p, 10, found);
            for (Collider* c : found)
                gCounts.sphereCoins += c->isTrigger;
        }
        if (frame % 60 == 0) {
            found.clear();
            gCounts.sphereAll += Physics::OverlapSphere(p, 78, found);
        }
        ++frame;
    }
    void OnLateFrame() override {
        int recycled = MoveTrack(*track, 35 * 1.5f / 60);
        if (recycled >= 0)
            for (SceneObject* coin : (*track)[recycled].coins)
                coin->SetShown(true);
    }

private:
    std::vector<Collider*> found;
};

}  // namespace

int main() {
    World world;
    Physics::SetGravity({0, -30, 0});
    std::vector<TrackPiece> track = MakeTrack(world, 8);
    Body* runner = MakeRunner(world);
    runner->Object().AddComponent<Runner>();
    world.CreateObject("frame")->AddConfigured<Frame>([&](Frame& f) {
        f.track = &track;
        f.runner = &runner->Object();
    });

    constexpr int kFrames = 3600;
    std::vector<double> frameMicros;
    frameMicros.reserve(kFrames);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        const auto t0 = Clock::now();
        world.RunFrame(1.0f / 60);
        frameMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::vector<double> sorted = frameMicros;
    std::nth_element(sorted.begin(), sorted.begin() + kFrames / 2, sorted.end());
    const double median = sorted[kFrames / 2];
    std::sort(sorted.begin(), sorted.end());

    std::printf("frames %d, physics steps %llu\n", kFrames,
                static_cast<unsigned long long>(Time::PhysicsStepCount()));
    std::printf("wall time %.1f ms\n", wallMs);
    std::printf("median frame %.2f us (p90 %.2f us, max %.2f us)\n", median, sorted[kFrames * 9 / 10],
                sorted.back());
    std::printf(
        "contacts %ld, coin entries %ld, ray hits %ld, coins in spheres %ld, colliders in big spheres %ld\n",
        gCounts.contacts, gCounts.coins, gCounts.rayHits, gCounts.sphereCoins, gCounts.sphereAll);
    return 0;
}
