// Frame cost of the whole main scene in steady play: the page, the runner, the police, the
// camera, the track and the interface, headless, at 1/60 s a frame. The runner runs straight
// ahead; a crash is revived outside the timing so the run goes on. Reported: the median and
// 99th percentile of one frame, simulated seconds per second of wall time, and heap
// allocations per frame.

#include <benchmark/benchmark.h>
#include "bench/AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "content/MainScene.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Modules.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Revive() {
    zd::Modules::ReBornGameAfterVid();
    if (eng::SceneObject* box = zd::Modules::mesSaveMeBox.Get()) box->SetShown(false);
}

void BM_MainSceneFrame(benchmark::State& state) {
    zd::Modules::ResetToInitialValues();
    eng::Preferences::Use(nullptr);
    eng::Random::Seed(static_cast<uint64_t>(state.range(0)));
    eng::World world;
    zd::SceneOptions options;
    options.contentDir = zd::DefaultContentDir();
    world.LoadScene([&](eng::World& w) { zd::BuildMainScene(w, options); });
    world.RunFrame(kFrame);
    zd::Modules::gameGuide = "NO";
    eng::UiSystem::Current()->PressButton("ClickPlayGame");
    for (int i = 0; i < 600 && zd::Modules::statusGame != zd::StatusGame::play; ++i)
        world.RunFrame(kFrame);
    // Past the first seconds of a run, where the set-up calls fall.
    for (int i = 0; i < 600; ++i)
        world.RunFrame(kFrame);

    std::vector<double> costs;
    costs.reserve(1 << 20);
    bench::TraceFromHere(16);  // with ZD_ALLOC_TRACE set
    long long frames = 0, revives = 0, allocations = 0;
    double total = 0;
    for (auto _ : state) {
        if (zd::Modules::statusGame == zd::StatusGame::over) {
            Revive();
            ++revives;
        }
        const long long allocationsBefore = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        world.RunFrame(kFrame);
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::Allocations() - allocationsBefore;
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        if (costs.size() < costs.capacity()) costs.push_back(seconds);
        total += seconds;
        ++frames;
    }
    std::sort(costs.begin(), costs.end());
    auto at = [&](double q) {
        return costs.empty() ? 0.0 : costs[static_cast<size_t>(q * (costs.size() - 1))];
    };
    state.counters["median_us"] = at(0.5) * 1e6;
    state.counters["p99_us"] = at(0.99) * 1e6;
    state.counters["sim_s_per_s"] = total > 0 ? frames * kFrame / total : 0;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["revives"] = static_cast<double>(revives);
    world.LoadScene({});
    zd::Modules::ResetToInitialValues();
}
BENCHMARK(BM_MainSceneFrame)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
