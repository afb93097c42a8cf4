// What the start-up scene's loading bar stands in front of: building the main scene (the
// frame the bar's end releases), from a scene that already holds the start-up scene's kept
// advertising object, as a launch does. Reported: milliseconds per build; the bar lasts 7 s.

#include <benchmark/benchmark.h>

#include "content/MainScene.h"
#include "content/StartupScene.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/net/FakeHttp.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"

namespace {

void BM_MainSceneBuildBehindTheBar(benchmark::State& state) {
    eng::FakeHttp::Install();
    zd::SceneOptions options;
    options.contentDir = zd::DefaultContentDir();
    for (auto _ : state) {
        state.PauseTiming();
        zd::Modules::ResetToInitialValues();
        eng::Preferences::Use(nullptr);
        eng::Random::Seed(1);
        auto world = std::make_unique<eng::World>();
        world->LoadScene([&](eng::World& w) { zd::BuildStartupScene(w, options); });
        world->RunFrame(1.0f / 60.0f);
        state.ResumeTiming();
        world->LoadScene([&](eng::World& w) { zd::BuildMainScene(w, options); });
        world->RunFrame(1.0f / 60.0f);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_MainSceneBuildBehindTheBar)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
