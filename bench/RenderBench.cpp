// The desktop renderer on the game's own main scene at the window's size (540 x 960),
// offscreen under Mesa: frames of a run (the world's frame and its drawing, finished on the
// GPU side), the draw calls and shapes of such a frame, and the time from start to the first
// drawn menu. The frame rate goal is 60 on llvmpipe pinned to two cores:
//   taskset -c 0,1 build/release/bench/bench_RenderBench

#include <benchmark/benchmark.h>

#if ZD_HAVE_DESKTOP

#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/MainScene.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/Window.h"
#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Modules.h"
#include "game/state/SaveStore.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Stage {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;
    std::filesystem::path dataDir;

    static Stage& Get() {
        static Stage s = [] {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            Stage st;
            eng::WindowOptions o;
            o.width = kWidth;
            o.height = kHeight;
            o.vsync = false;
            o.resizable = false;
            st.window = eng::Window::Open(o);
            if (st.window) st.renderer = std::make_unique<eng::GlRenderer>();
            st.dataDir = std::filesystem::temp_directory_path() / "zandeck-render-bench";
            return st;
        }();
        return s;
    }

    void Fresh() {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        eng::Random::Seed(1);
        eng::Device::ResetOverrides();
        eng::Device::OverrideLanguage("English");
        eng::Device::OverrideInternetReachable(false);
        eng::Device::OverrideClock(eng::LocalDateTime{2026, 6, 1, 12, 0, 0});
        eng::FakeHttp::Install();
        zd::SaveStore::Open(dataDir);
    }

    void Load(eng::World& world) {
        zd::SceneOptions options;
        options.contentDir = zd::DefaultContentDir();
        options.dataDir = dataDir;
        options.headless = true;
        world.LoadScene([&](eng::World& w) { zd::BuildMainScene(w, options); });
    }

    void Draw(eng::World& world) {
        eng::Input::SetScreenSize(kWidth, kHeight);
        renderer->SetViewport(kWidth, kHeight);
        renderer->Render(world);
        glFinish();
    }
};

void BM_RunFrame(benchmark::State& state) {
    Stage& stage = Stage::Get();
    if (!stage.renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    stage.Fresh();
    eng::World world;
    stage.Load(world);
    for (int i = 0; i < 60; ++i)
        world.RunFrame(1.0f / 60.0f);
    if (auto* ui = eng::UiSystem::Current()) ui->PressButton("ClickPlayGame");
    for (int i = 0; i < 120; ++i)
        world.RunFrame(1.0f / 60.0f);
    double drawCalls = 0, shapes = 0;
    for (auto _ : state) {
        world.RunFrame(1.0f / 60.0f);
        stage.Draw(world);
        drawCalls += stage.renderer->LastFrame().drawCalls;
        shapes += stage.renderer->LastFrame().shapes;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = drawCalls / n;
    state.counters["shapes"] = shapes / n;
    state.counters["playing"] = zd::Modules::statusGame == zd::StatusGame::play ? 1 : 0;
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

// A frame with the characters page open: seven turning thumbnails, each drawn by its own small
// view clipped to its button, and the turning preview. Arg 1 is the hoverboards panel (ten
// thumbnails); arg 2 the characters panel with the thumbnails' views switched off, which
// shows what the views cost.
void BM_CharactersPageFrame(benchmark::State& state) {
    Stage& stage = Stage::Get();
    if (!stage.renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    stage.Fresh();
    eng::World world;
    stage.Load(world);
    for (int i = 0; i < 60; ++i)
        world.RunFrame(1.0f / 60.0f);
    auto* ui = eng::UiSystem::Current();
    if (ui) ui->PressButton("ButtonHeroClick");
    for (int i = 0; i < 30; ++i)
        world.RunFrame(1.0f / 60.0f);
    if (state.range(0) == 1 && ui) ui->PressButton("ButtonBuySkisClick");
    for (int i = 0; i < 30; ++i)
        world.RunFrame(1.0f / 60.0f);
    int views = 0;
    eng::SceneObject* page = zd::Modules::containHeroConstruct.Get();
    std::vector<eng::Camera*> cameras;
    if (page) page->GetComponentsInChildren(cameras);
    for (eng::Camera* camera : cameras) {
        if (!camera->overInterface) continue;
        if (state.range(0) == 2) camera->SetEnabled(false);
        ++views;
    }
    double drawCalls = 0, shapes = 0;
    for (auto _ : state) {
        world.RunFrame(1.0f / 60.0f);
        stage.Draw(world);
        drawCalls += stage.renderer->LastFrame().drawCalls;
        shapes += stage.renderer->LastFrame().shapes;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = drawCalls / n;
    state.counters["shapes"] = shapes / n;
    state.counters["views"] = state.range(0) == 2 ? 0 : views;
}
BENCHMARK(BM_CharactersPageFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0)
    ->UseRealTime();

// From an empty world to the first drawn frame of the menu (the scene built, woken and drawn).
void BM_StartToMenu(benchmark::State& state) {
    Stage& stage = Stage::Get();
    if (!stage.renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    for (auto _ : state) {
        stage.Fresh();
        auto begin = std::chrono::steady_clock::now();
        {
            eng::World world;
            stage.Load(world);
            world.RunFrame(1.0f / 60.0f);
            stage.Draw(world);
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
    }
}
BENCHMARK(BM_StartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

#else

namespace {
void BM_NoDesktop(benchmark::State& state) {
    for (auto _ : state)
        state.SkipWithError("this build has no desktop back end");
}
BENCHMARK(BM_NoDesktop);
}  // namespace

#endif

BENCHMARK_MAIN();
