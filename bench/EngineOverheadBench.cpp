// The engine's own cost per frame: objects whose components have frame and physics-step hooks,
// one World::RunFrame each iteration (one physics step and one frame of 0.02 s). Goal: no heap
// allocation in a steady frame.

#include <benchmark/benchmark.h>
#include "bench/AllocationCounter.h"

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace eng;

namespace {

class Hooks : public Behaviour<Hooks> {
public:
    int frames = 0, steps = 0;
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
};

void BM_RunFrame(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        world.CreateObject("object")->AddComponent<Hooks>();
    world.RunFrame(0.02f);
    for (auto _ : state)
        world.RunFrame(0.02f);
    state.counters["objects"] = count;
}
BENCHMARK(BM_RunFrame)->Arg(0)->Arg(1000)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RunFrameAllocations(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i)
        world.CreateObject("object")->AddComponent<Hooks>();
    for (int i = 0; i < 10; ++i)
        world.RunFrame(0.02f);  // every buffer at its working size
    bench::TraceFromHere();
    long long frames = 0, before = bench::Allocations();
    for (auto _ : state) {
        world.RunFrame(0.02f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RunFrameAllocations)->Iterations(20000);

// Components that use no hook at all (static colliders of a track): what visiting them in
// every phase costs.
void BM_RunFrameIdleColliders(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = world.CreateObject("box");
        o->SetPosition({0, 0, 2.0f * i});
        o->AddComponent<Collider>();
    }
    world.RunFrame(0.02f);
    for (auto _ : state)
        world.RunFrame(0.02f);
}
BENCHMARK(BM_RunFrameIdleColliders)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with a runner body resting on a floor, so the collision layer steps too.
void BM_RunFrameWithRunner(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i)
        world.CreateObject("object")->AddComponent<Hooks>();
    SceneObject* floor = world.CreateObject("floor");
    floor->SetPosition({0, -0.5f, 0});
    floor->AddConfigured<Collider>([](Collider& c) { c.size = {15, 1, 60}; });
    SceneObject* runner = world.CreateObject("runner");
    runner->SetPosition({0, 1, 0});
    runner->AddConfigured<Collider>([](Collider& c) { c.size = {1, 2, 1}; });
    runner->AddComponent<Body>();
    for (int i = 0; i < 50; ++i)
        world.RunFrame(0.02f);
    for (auto _ : state)
        world.RunFrame(0.02f);
}
BENCHMARK(BM_RunFrameWithRunner)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
