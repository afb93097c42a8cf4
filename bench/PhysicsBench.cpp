// The collision layer on a run-sized scene: 8 track pieces of 140 solid colliders and 40 coin
// triggers each, all moving toward the runner every step, and one runner body that changes
// lanes and jumps. Goals: a step (with the runner's resolution, contacts and triggers) at a
// median of 2 us or less, a downward ray at 150 ns or less, a sphere overlap of radius 78 at
// 3 us or less, and no heap allocation in a steady-state step.

#include <benchmark/benchmark.h>
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/TrackScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {}

using namespace eng;
using namespace bench;

namespace {

constexpr float kStep = 0.02f;
constexpr float kTrackPerStep = 35 * 1.5f * kStep;

// The scene and a runner that changes lane every 25 steps and jumps every 65.
struct Scene {
    World world;
    std::vector<TrackPiece> track;
    Body* runner;
    PhysicsWorld* physics;
    int step = 0, lane = 0;

    Scene() {
        Physics::SetGravity({0, -30, 0});
        track = MakeTrack(world, 8);
        runner = MakeRunner(world);
        physics = world.GetSystem<PhysicsWorld>();
        for (int i = 0; i < 3000; ++i)
            Step(true);  // every buffer at its working size
    }

    void Drive() {
        if (step % 25 == 0) lane = lane == 1 ? -1 : lane + 1;
        float dx = kLanes[lane + 1] - runner->Object().Position().x;
        runner->velocity.x = std::fabs(dx) < 0.25f ? 0.0f : (dx > 0 ? 10.0f : -10.0f);
        if (step % 65 == 0) runner->AddVelocityChange({0, 14, 0});
        ++step;
    }

    void Step(bool moveTrack) {
        Drive();
        if (moveTrack) MoveTrack(track, kTrackPerStep);
        physics->PhysicsStep(kStep);
        physics->DeliverPhysicsEvents();
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        s.Step(true);
    state.counters["colliders"] = s.physics->ColliderCount();
    state.counters["groups"] = s.physics->GroupCount();
}
BENCHMARK(BM_PhysicsStep)->Repetitions(5)->ReportAggregatesOnly(true);

// The part of a step that is the track's own transform work (8 roots moved, 1,440 children
// marked), to tell it apart from the collision layer's.
void BM_TrackMoveOnly(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        MoveTrack(s.track, kTrackPerStep);
        benchmark::DoNotOptimize(s.track[0].root->Position());
    }
}
BENCHMARK(BM_TrackMoveOnly)->Repetitions(5)->ReportAggregatesOnly(true);

// A step while the track stands still: the collision layer alone.
void BM_PhysicsStepStillTrack(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        s.Step(false);
}
BENCHMARK(BM_PhysicsStepStillTrack)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RayDown(benchmark::State& state) {
    Scene s;
    const Vec3 origin = s.runner->Object().Position();
    RayHit hit;
    int hits = 0;
    for (auto _ : state)
        hits += Physics::Raycast(origin, {0, -1, 0}, hit);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RayDown)->Repetitions(5)->ReportAggregatesOnly(true);

// The same ray after every track move, so each cast first brings the moved groups up to date.
void BM_RayDownMovingTrack(benchmark::State& state) {
    Scene s;
    RayHit hit;
    int hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MoveTrack(s.track, 0.01f);
        state.ResumeTiming();
        hits += Physics::Raycast(s.runner->Object().Position(), {0, -1, 0}, hit);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RayDownMovingTrack)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SphereOverlap(benchmark::State& state) {
    Scene s;
    const float radius = static_cast<float>(state.range(0));
    std::vector<Collider*> out;
    out.reserve(4096);
    const Vec3 centre = s.runner->Object().Position();
    for (auto _ : state) {
        out.clear();
        Physics::OverlapSphere(centre, radius, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["found"] = static_cast<double>(out.size());
}
BENCHMARK(BM_SphereOverlap)->Arg(10)->Arg(15)->Arg(78)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StepAllocations(benchmark::State& state) {
    Scene s;
    long steps = 0, before = bench::Allocations();
    for (auto _ : state) {
        s.Step(true);
        ++steps;
    }
    long allocations = bench::Allocations() - before;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_StepAllocations)->Iterations(20000);

void BM_QueryAllocations(benchmark::State& state) {
    Scene s;
    std::vector<Collider*> out;
    out.reserve(4096);
    RayHit hit;
    for (int i = 0; i < 10; ++i)
        Physics::OverlapSphere(s.runner->Object().Position(), 78, out);
    long queries = 0, before = bench::Allocations();
    for (auto _ : state) {
        out.clear();
        Physics::OverlapSphere(s.runner->Object().Position(), 78, out);
        Physics::Raycast(s.runner->Object().Position(), {0, -1, 0}, hit);
        queries += 2;
    }
    state.counters["allocs_per_query"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(queries);
}
BENCHMARK(BM_QueryAllocations)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
