// What the pages after a run cost in the real main scene, headless: opening the results page
// right after a run (the rating check, the figures, a new character preview, the loading
// indicators) in the frame that opens it; a frame while the results page is up; and opening
// one mystery box from its tap to the prize (its 0.5 s of frames included).

#include <benchmark/benchmark.h>

#include "content/MainScene.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/state/Modules.h"
#include "game/ui/pages/PageOpenMysteryBox.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
    Scene() {
        zd::Modules::ResetToInitialValues();
        eng::Preferences::Use(nullptr);
        eng::Random::Seed(5);
        zd::SceneOptions options;
        options.contentDir = zd::DefaultContentDir();
        world.LoadScene([&](eng::World& w) { zd::BuildMainScene(w, options); });
        for (int i = 0; i < 90; ++i)
            world.RunFrame(kFrame);
    }
    ~Scene() {
        zd::Modules::ResetToInitialValues();
        eng::Preferences::Use(nullptr);
    }
    // Shows the page after a run, as the run end opens it.
    void Open(const zd::ObjectRef& container) {
        zd::Modules::containMainGame->SetShown(false);
        container->SetShown(true);
        container->FindChild("MainCamera")->SendMessage("CallStart");
    }
    eng::World world;
};

void BM_OpenResultsAfterARun(benchmark::State& state) {
    Scene scene;
    zd::Modules::scorePlayer = 1234;
    zd::Modules::coinPlayer = 56;
    for (auto _ : state) {
        zd::Modules::showScorePlay = true;
        scene.Open(zd::Modules::containAchievement);
        scene.world.RunFrame(kFrame);
    }
}
BENCHMARK(BM_OpenResultsAfterARun)->Unit(benchmark::kMicrosecond);

void BM_FrameWithResultsShown(benchmark::State& state) {
    Scene scene;
    zd::Modules::showScorePlay = true;
    scene.Open(zd::Modules::containAchievement);
    for (int i = 0; i < 60; ++i)
        scene.world.RunFrame(kFrame);
    for (auto _ : state)
        scene.world.RunFrame(kFrame);
}
BENCHMARK(BM_FrameWithResultsShown)->Unit(benchmark::kMicrosecond);

void BM_OpenOneMysteryBox(benchmark::State& state) {
    Scene scene;
    auto* page = zd::Modules::containOpenBox->FindChild("MainCamera")->GetComponent<zd::PageOpenMysteryBox>();
    for (auto _ : state) {
        zd::Modules::totalMysteryBox = 1;
        zd::Modules::totalHeadStart = zd::Modules::totalScoreBooster = 0;
        scene.Open(zd::Modules::containOpenBox);
        page->TapScene();
        while (!page->IsOpenDone())
            scene.world.RunFrame(kFrame);
    }
}
BENCHMARK(BM_OpenOneMysteryBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
