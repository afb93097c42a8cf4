// Cost of the track while it runs, on the shipped piece library:
//   - one frame of a run with 5 pieces on show (the controller's late step moving and
//     recycling pieces, the obstacles' and items' physics steps, the pieces' gradual
//     restarts, the collision layer), and the controller's late step alone;
//   - laying one piece with its gradual restart (10 entries per frame until ready).
// Goal: no heap allocation while the track runs. Allocations are counted by replacing the
// global operator new in this binary.

#include <benchmark/benchmark.h>
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/track/TrackBuilder.h"
#include "content/track/TrackLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/state/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/TerrainController.h"
#include "game/track/TerrainInformation.h"

namespace {}

namespace {

using namespace zd;

const TrackLibrary& Library() {
    static const TrackLibrary lib = TrackLibrary::Load(ZD_CONTENT_DIR);
    return lib;
}

// The pool built, the first normal scene laid with 5 pieces on show, the run under way.
struct RunningTrack {
    eng::World world;
    TerrainController* terrain = nullptr;

    RunningTrack() {
        Modules::ResetToInitialValues();
        Modules::gameGuide = "NO";
        eng::Random::Seed(3);
        TrackBuilder builder(Library());
        const auto built = builder.BuildInto(world);
        Modules::poolTerrains = built.poolTerrains;
        Modules::poolOthers = built.poolOthers;
        auto* pool = built.poolTerrains->GetComponent<CreatePoolTerrains>();
        pool->CallStart();
        while (!pool->IsBuilt())
            pool->OnPhysicsStep();
        eng::SceneObject* cam = world.CreateObject("MainCamera");
        terrain =
            cam->AddConfigured<TerrainController>([](TerrainController& t) { t.maxShowTerrainFront = 5; });
        builder.Configure(*terrain);
        world.RunFrame(1.0f / 60);
        terrain->ResetTerrain();
        Modules::statusGame = StatusGame::play;
        Modules::speedGame = 1.5f;  // the top speed: the most recycling
        // Warm: every clone of the scene laid once (a component started the first time it is
        // shown is queued by the engine) and every buffer at its size.
        for (int i = 0; i < 6000; ++i)
            world.RunFrame(1.0f / 60);
    }
};

void BM_RunFrameFivePieces(benchmark::State& state) {
    RunningTrack track;
    long frames = 0;
    for (int i = 0; i < 600; ++i)
        track.world.RunFrame(1.0f / 60);  // past the first layings, into the steady run
    const long before = bench::Allocations();
    bench::TraceFromHere();
    for (auto _ : state) {
        track.world.RunFrame(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["shown"] = static_cast<double>(track.terrain->listShowTerrain.size());
    state.counters["objects"] = static_cast<double>(track.world.ObjectCount());
}
BENCHMARK(BM_RunFrameFivePieces)->Unit(benchmark::kMicrosecond);

void BM_ControllerLateStep(benchmark::State& state) {
    RunningTrack track;
    long frames = 0;
    const long before = bench::Allocations();
    for (auto _ : state) {
        track.terrain->OnLateFrame();
        ++frames;
        // Keep the recycling going as the frame loop would: pieces restart over frames.
        if (frames % 64 == 0) {
            state.PauseTiming();
            track.world.RunFrame(1.0f / 60);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_ControllerLateStep)->Unit(benchmark::kNanosecond);

// Laying the next piece and running its gradual restart to the end (every frame's share).
void BM_LayPieceWithGradualRestart(benchmark::State& state) {
    RunningTrack track;
    TerrainController& t = *track.terrain;
    long laid = 0, frames = 0;
    const long before = bench::Allocations();
    for (auto _ : state) {
        t.listShowTerrain.front()->SetShown(false);  // recycle the oldest
        t.listShowTerrain.erase(t.listShowTerrain.begin());
        t.AddNewTerrain(true);
        auto* info = t.listShowTerrain.back()->GetComponent<TerrainInformation>();
        while (info->startReset) {
            info->OnFrame();
            ++frames;
        }
        ++laid;
    }
    state.counters["allocs_per_piece"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(laid);
    state.counters["frames_per_piece"] = static_cast<double>(frames) / static_cast<double>(laid);
}
BENCHMARK(BM_LayPieceWithGradualRestart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
