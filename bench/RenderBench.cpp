// The desktop renderer on the game's own main scene at the window's size (540 x 960, or
// ZD_BENCH_SIZE=WxH), offscreen under Mesa: frames of a run (the world's frame and its
// drawing, finished on the GPU side), the draw calls and shapes of such a frame, a whole run
// played by the autopilot with the frame rate of every second of it, and the time from start
// to the first drawn menu. The frame rate goal is 60 on llvmpipe pinned to two cores:
//   LP_NUM_THREADS=2 taskset -c 0,1 build/release/bench/bench_RenderBench
//   ZD_BENCH_SIZE=1080x1920 LP_NUM_THREADS=2 taskset -c 0,1 build/release/bench/bench_RenderBench

#include <benchmark/benchmark.h>

#if ZD_HAVE_DESKTOP

#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/sim/SimSession.h"
#include "content/MainScene.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/desktop/Window.h"
#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Modules.h"
#include "game/state/SaveStore.h"

namespace {

int kWidth = 540, kHeight = 960;

void ReadSize() {
    const char* size = std::getenv("ZD_BENCH_SIZE");
    int w = 0, h = 0;
    if (size && std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192) {
        kWidth = w;
        kHeight = h;
    }
}

// A folder of its own for every run of the binary, so that two runs at once keep apart.
std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandeck-render-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

struct Stage {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;
    std::filesystem::path dataDir;

    ~Stage() {
        std::error_code ec;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    }

    static Stage& Get() {
        static Stage s;
        static const bool opened = [] {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            ReadSize();
            eng::WindowOptions o;
            o.width = kWidth;
            o.height = kHeight;
            o.vsync = false;
            o.resizable = false;
            s.window = eng::Window::Open(o);
            if (s.window) s.renderer = std::make_unique<eng::GlRenderer>();
            s.dataDir = FreshFolder();
            return s.renderer != nullptr;
        }();
        (void)opened;
        return s;
    }

    void Fresh() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        std::filesystem::create_directories(dataDir, ec);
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

// A real run, as a player sees it: the autopilot plays from the menu at the normal speed ramp
// with everything on show (coins, power-ups, flights, the police), each frame run and drawn.
// Reported per second of wall time: the frames drawn in it (the lowest, the median, the
// highest, and how many seconds fell below 60), and the shapes of the frames. A crashed run
// starts afresh; the second it happened in is not counted. ZD_BENCH_SECONDS sets the length
// (60 by default).
void BM_RealRun(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Stage& stage = Stage::Get();
    if (!stage.renderer) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    stage.Fresh();
    double seconds = 60;
    if (const char* s = std::getenv("ZD_BENCH_SECONDS")) seconds = std::clamp(std::atof(s), 2.0, 3600.0);
    app::sim::SimSetup setup;
    setup.seed = 1;
    setup.dataDir = stage.dataDir;
    setup.screenWidth = kWidth;
    setup.screenHeight = kHeight;
    app::sim::SimSession session(setup);
    session.SetAutopilot(true);
    zd::Modules::gameGuide = "NO";
    // As the desktop game draws, unless ZD_BENCH_FULL asks for every pixel.
    const bool dynamic = !std::getenv("ZD_BENCH_FULL");
    stage.renderer->SetDynamicResolution(dynamic, 60.0f, false);  // nothing paces the frames here
    // ZD_BENCH_SCALE fixes the scene's scale instead, to compare ways of drawing at one size.
    if (const char* s = std::getenv("ZD_BENCH_SCALE")) {
        stage.renderer->SetDynamicResolution(false);
        stage.renderer->SetSceneScale(static_cast<float>(std::atof(s)));
    }
    double scaleLow = 1, scaleSum = 0, scaleFrames = 0;
    std::vector<double> windows;
    double shapesLow = 1e9, shapesHigh = 0, restarts = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        auto windowStart = begin;
        int framesInWindow = 0;
        bool spoilt = false;
        while (Clock::now() - begin < std::chrono::duration<double>(seconds)) {
            const zd::StatusGame status = zd::Modules::statusGame;
            if (status == zd::StatusGame::over) {
                session.Restart();
                zd::Modules::gameGuide = "NO";
                ++restarts;
                spoilt = true;
            } else if (status == zd::StatusGame::menu && !session.GetFinger().Busy()) {
                if (eng::UiSystem* ui = eng::UiSystem::Current()) ui->PressButton("ClickPlayGame");
            }
            session.Step();
            stage.Draw(session.World());
            const double shapes = stage.renderer->LastFrame().shapes;
            if (zd::Modules::statusGame == zd::StatusGame::play) {
                shapesLow = std::min(shapesLow, shapes);
                shapesHigh = std::max(shapesHigh, shapes);
            }
            ++framesInWindow;
            if (!spoilt) {
                scaleLow = std::min<double>(scaleLow, stage.renderer->SceneScale());
                scaleSum += stage.renderer->SceneScale();
                ++scaleFrames;
            }
            const auto now = Clock::now();
            const double elapsed = std::chrono::duration<double>(now - windowStart).count();
            if (elapsed < 1.0) continue;
            if (!spoilt) windows.push_back(framesInWindow / elapsed);
            windowStart = now;
            framesInWindow = 0;
            spoilt = false;
        }
    }
    std::vector<double> sorted = windows;
    std::sort(sorted.begin(), sorted.end());
    const auto below = std::count_if(sorted.begin(), sorted.end(), [](double f) { return f < 60.0; });
    state.counters["windows"] = static_cast<double>(sorted.size());
    state.counters["fps_min"] = sorted.empty() ? 0 : sorted.front();
    state.counters["fps_median"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    state.counters["fps_max"] = sorted.empty() ? 0 : sorted.back();
    state.counters["below_60"] = static_cast<double>(below);
    state.counters["shapes_min"] = shapesLow > shapesHigh ? 0 : shapesLow;
    state.counters["shapes_max"] = shapesHigh;
    state.counters["restarts"] = restarts;
    // The 3D scene's internal resolution as a fraction of the window's (1 = full).
    state.counters["scale_min"] = scaleLow;
    state.counters["scale_mean"] = scaleFrames > 0 ? scaleSum / scaleFrames : 1;
    // ZD_BENCH_PICTURE=FILE.png keeps the last frame, to look at what the scale did to it.
    if (const char* picture = std::getenv("ZD_BENCH_PICTURE"))
        eng::WritePng(picture, stage.renderer->ReadPixels());
    stage.renderer->SetDynamicResolution(false);
    if (std::getenv("ZD_BENCH_WINDOWS")) {
        for (double f : windows)
            std::fprintf(stderr, "%.1f ", f);
        std::fprintf(stderr, "\n");
    }
}
BENCHMARK(BM_RealRun)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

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
