// What the procedural looks and sounds cost: synthesising every sound clip (done once at
// start-up, before the menu shows), building models into the world (the track's pool and the
// menu build hundreds), and posing a character every frame with its clips.

#include <benchmark/benchmark.h>

#include <string>

#include "content/looks/LookCatalog.h"
#include "content/looks/Looks.h"
#include "content/sounds/Sounds.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace {

void BM_SynthesiseEverySound(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        // Starting from zero on every iteration makes the total that of one pass over the names,
        // however many iterations run.
        samples = 0;
        for (const std::string& name : zd::Sounds::Names())
            samples += zd::Sounds::Synthesise(name)->samples.size();
    }
    state.counters["clips"] = double(zd::Sounds::Names().size());
    // Counts two bytes a sample and 1,000,000 bytes a megabyte, so 3,000,000 samples are reported
    // as 6.
    state.counters["MB"] = double(samples * 2) / 1e6;
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

void BM_SynthesiseOne(benchmark::State& state, const char* name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zd::Sounds::Synthesise(name));
}
BENCHMARK_CAPTURE(BM_SynthesiseOne, music, "audioBackgrond")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseOne, button, "audioButton")->Unit(benchmark::kMicrosecond);

// Times one build of the named look under a shared parent. The name must be in the catalogue,
// because the model found for it is dereferenced for the counters.
void BM_BuildLook(benchmark::State& state, const char* name) {
    eng::World world;
    eng::SceneObject* parent = world.CreateObject("Parent");
    const zd::LookModel* model = zd::LookCatalog::Shared().Find(name);
    for (auto _ : state) {
        eng::SceneObject* root = zd::Looks::Build(name, *parent);
        // Removal happens while the clock is stopped and before the next build, so each iteration
        // starts with an empty parent and the figure holds the building alone.
        state.PauseTiming();
        world.Destroy(root);
        world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["shapes"] = model->ShapeCount();
    state.counters["objects"] = model->NodeCount();
}
BENCHMARK_CAPTURE(BM_BuildLook, hero, "hero003")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildLook, trainCar, "trainCar")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildLook, coin, "coin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildLook, letter, "letterB")->Unit(benchmark::kMicrosecond);

// Every look once: shapes and objects of the whole catalogue.
void BM_BuildCatalogue(benchmark::State& state) {
    eng::World world;
    eng::SceneObject* parent = world.CreateObject("Parent");
    int shapes = 0, objects = 0;
    // The totals come from the models, added up once before timing, so they describe one pass and
    // don't grow with the iterations.
    for (const std::string& name : zd::Looks::Names()) {
        shapes += zd::LookCatalog::Shared().Find(name)->ShapeCount();
        objects += zd::LookCatalog::Shared().Find(name)->NodeCount();
    }
    for (auto _ : state) {
        for (const std::string& name : zd::Looks::Names())
            zd::Looks::Build(name, *parent);
        state.PauseTiming();
        // Walks a copy of the child list, since destroying a child may change the parent's own
        // list and break the iteration.
        for (eng::SceneObject* c : std::vector<eng::SceneObject*>(parent->Children()))
            world.Destroy(c);
        world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["looks"] = double(zd::Looks::Names().size());
    state.counters["shapes"] = shapes;
    state.counters["objects"] = objects;
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

// A runner and an officer running with their clips, frame after frame.
void BM_PoseCharactersPerFrame(benchmark::State& state) {
    eng::World world;
    for (const char* who : {"hero001", "police"}) {
        eng::SceneObject* holder = world.CreateObject(who);
        zd::Looks::Build(who, *holder);
        auto* player = holder->AddComponent<eng::ClipPlayer>();
        // Compares as a string because == on two char pointers would compare addresses, not
        // letters. The result picks both the clip set and the clip to play, which have to match.
        const bool police = std::string(who) == "police";
        zd::Looks::AddClips(*player, police ? zd::Looks::PoliceClips() : zd::Looks::RunnerClips());
        player->Play(police ? "PoliceRun" : "RunNormal");
    }
    // Each iteration is a whole world frame with both characters in it, so the time reported is
    // for the pair, not for one character.
    for (auto _ : state)
        world.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_PoseCharactersPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
