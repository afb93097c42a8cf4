#include <cstdio>

#include "app/Commands.h"

#if ZD_HAVE_DESKTOP

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/AdOptions.h"
#include "app/HeadlessSetup.h"
#include "app/Options.h"
#include "app/desktop/GameControls.h"
#include "app/desktop/OffscreenView.h"
#include "content/MainScene.h"
#include "content/StartupScene.h"
#include "content/replay/ReplayPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/FrameLimiter.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/ImageFiles.h"
#include "engine/desktop/OpenAlAudio.h"
#include "engine/desktop/SdlClipboard.h"
#include "engine/desktop/Window.h"
#include "engine/device/Device.h"
#include "engine/net/CurlHttp.h"
#include "engine/net/Http.h"
#include "engine/net/RecordingHttp.h"
#include "engine/prefs/UserDataDirectory.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/fx/DebugOverlay.h"
#include "game/runner/HeroController.h"
#include "game/state/GameSettings.h"
#include "game/state/Modules.h"
#include "game/state/SaveStore.h"
#include "game/tools/ReplayFolder.h"
#include "game/tools/ReplayRecorder.h"

namespace app {

bool WatchReplay(eng::Window& window, eng::GlRenderer& renderer, const zd::Replay& replay,
                 const std::string& contentDir);

namespace {

// Fixed rather than measured, so a frame count stands for the same game time on any machine: the
// default 90 frames are 1.5 s.
constexpr float kScreenshotFrameSeconds = 1.0f / 60.0f;

struct DesktopSettings {
    std::string screenshot;
    int64_t frames = 90;  // before the screenshot
    int64_t width = 540, height = 960;
    int64_t seed = 1;
    bool seedGiven = false;
    // The frame cap and vsync follow what the game asks (eng::Device) unless given here.
    std::optional<double> fpsCap;
    std::optional<bool> vsync;
    bool fullscreen = false;
    // Screenshot staging: "FRAME:press:NAME" presses a button, "FRAME:item:N" gives the runner
    // item kind N (as a pick-up would), before that frame runs.
    std::vector<std::string> steps;
    // --server was given: even a screenshot talks to that server (an offscreen picture of the
    // leaderboards, say); without it a screenshot is offline, the same on every machine.
    bool online = false;
    zd::SceneOptions scene;
    bool startup = false;  // open on the start-up scene (consent, loading bar) as a player's game does
};

constexpr Flag kFlags[] = {
    {"--screenshot", Flag::text},
    {"--frames", Flag::whole, 0, 100'000'000},
    {"--width", Flag::whole, 64, 8192},
    {"--height", Flag::whole, 64, 8192},
    {"--seed", Flag::whole, 0, 9'007'199'254'740'992.0},
    {"--fps", Flag::number, 1, 1.0 / zd::Replay::kMinFrameSeconds},
    {"--at", Flag::text, 0, 0, true},
    {"--vsync"},
    {"--no-vsync"},
    {"--fullscreen"},
    {"--content-dir", Flag::folder},
    {"--data-dir", Flag::text},
    {"--server", Flag::server},
    {"--startup"},
};

bool Read(Args args, DesktopSettings& s) {
    Options opts("zandeck", kFlags, kAdFlags);
    if (!opts.Parse(args)) return false;
    if (opts.Has("--vsync") && opts.Has("--no-vsync"))
        return opts.Refuse("--vsync and --no-vsync exclude each other");
    s.frames = opts.Int("--frames", s.frames);
    s.width = opts.Int("--width", s.width);
    s.height = opts.Int("--height", s.height);
    s.seed = opts.Int("--seed", s.seed);
    if (opts.Has("--fps")) s.fpsCap = opts.Number("--fps", 60);
    ReadAdOptions(opts);
    s.screenshot = opts.Value("--screenshot").value_or("");
    s.seedGiven = opts.Has("--seed");
    s.steps = opts.Values("--at");
    if (opts.Has("--vsync")) s.vsync = true;
    if (opts.Has("--no-vsync")) s.vsync = false;
    s.fullscreen = opts.Has("--fullscreen");
    // The frame rate and the debug panel from the start (F3 switches them in the window).
    zd::DebugOverlay::SetEnabled(opts.Has("--debug-overlay"));
    // The window is a player's game: it opens on the start-up scene; a picture asks for it.
    s.startup = opts.Has("--startup") || s.screenshot.empty();
    s.scene.contentDir = opts.Value("--content-dir").value_or(zd::DefaultContentDir().string());
    s.scene.dataDir = opts.Value("--data-dir").value_or("");
    if (s.scene.dataDir.empty() && s.screenshot.empty()) s.scene.dataDir = eng::UserDataDirectory();
    s.scene.headless = false;
    if (std::optional<std::string> server = opts.ServerBase("--server")) {
        s.online = true;
        zd::GameSettings::ServerBase() = *server;
        // The registry's links were made with the build's address.
        zd::Modules::ResetToInitialValues();
    }
    return true;
}

// Runs the staging steps due at `frame`; false (with a message) for a malformed one.
bool RunSteps(const DesktopSettings& s, int64_t frame) {
    // The form of a step is checked before its frame number, so a malformed step ends the run at
    // the first frame even when it is meant for a much later one.
    for (const std::string& step : s.steps) {
        // If the first colon is missing, b becomes npos too, so one test covers both.
        // "30:press:Play" gives a = 2 and b = 8, hence the kind "press" and the name "Play";
        // further colons stay in the name.
        size_t a = step.find(':'), b = a == std::string::npos ? a : step.find(':', a + 1);
        if (b == std::string::npos) {
            std::fprintf(stderr, "zandeck: --at expects FRAME:press:NAME or FRAME:item:N, got \"%s\"\n",
                         step.c_str());
            return false;
        }
        if (std::strtoll(step.c_str(), nullptr, 10) != frame) continue;
        std::string kind = step.substr(a + 1, b - a - 1), what = step.substr(b + 1);
        bool done = false;
        if (kind == "press") {
            auto* ui = eng::UiSystem::Current();
            done = ui && ui->PressButton(what);
        } else if (kind == "item") {
            eng::SceneObject* hero = zd::Modules::mainCharacter.Get();
            auto* controller = hero ? hero->GetComponent<zd::HeroController>() : nullptr;
            int code = std::atoi(what.c_str());
            // The range is tested before the cast, so RunFunctionItem gets no code below 0 or
            // above endTunner.
            if (controller && code >= 0 && code <= zd::TypeItems::endTunner) {
                controller->RunFunctionItem(static_cast<zd::TypeItems>(code), hero->Position().x, false);
                done = true;
            }
        }
        // A missing button, a missing runner and an unknown kind all end here; they are reported,
        // but the run goes on.
        if (!done) std::fprintf(stderr, "zandeck: step \"%s\" found nothing to act on\n", step.c_str());
    }
    return true;
}

void LoadScene(eng::World& world, const DesktopSettings& s) {
    if (s.startup)
        world.LoadScene([scene = s.scene](eng::World& w) { zd::BuildStartupScene(w, scene); });
    else
        world.LoadScene([scene = s.scene](eng::World& w) { zd::BuildMainScene(w, scene); });
}

// Renders the main scene offscreen after a number of fixed-length frames and writes a PNG.
// Without --data-dir the picture shows a first start: saves go to a fresh folder, removed after.
int Screenshot(DesktopSettings s) {
    std::filesystem::path scratch;
    if (s.scene.dataDir.empty()) {
        scratch =
            std::filesystem::temp_directory_path() / ("zandeck-screenshot-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
        std::filesystem::create_directories(scratch, ec);
        s.scene.dataDir = scratch;
    }
    struct Cleanup {
        std::filesystem::path dir;
        ~Cleanup() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } cleanup{scratch};
    HeadlessConfig config{static_cast<uint64_t>(s.seed), s.scene.dataDir, s.scene.contentDir};
    if (!PrepareHeadlessRun(config)) return 2;
    if (s.online) {
        eng::CurlHttp::Options http;
        http.userAgent = "Zandeck/1.0";
        eng::Http::Use(std::make_unique<eng::CurlHttp>(http));
    }
    HeadlessClock clock;
    std::string error;
    auto view = OffscreenView::Open(static_cast<int>(s.width), static_cast<int>(s.height), &error);
    if (!view) {
        std::fprintf(stderr, "zandeck: cannot render offscreen: %s\n", error.c_str());
        return 1;
    }
    eng::World world;
    LoadScene(world, s);
    for (int64_t i = 0; i < s.frames; ++i) {
        if (!RunSteps(s, i)) return 2;
        world.RunFrame(kScreenshotFrameSeconds);
        clock.Advance(kScreenshotFrameSeconds);
    }
    if (!view->Capture(world, s.screenshot)) return 1;
    std::printf("%s: %dx%d after %" PRId64 " frames\n", s.screenshot.c_str(), view->Width(), view->Height(),
                s.frames);
    return 0;
}

// The game states its frame rate and vsync once its scene starts; the window follows any
// change, except where the command line has settled it.
struct FramePacing {
    const DesktopSettings& s;
    eng::Window& window;
    eng::FrameLimiter& limiter;
    // Both start from the device's present values, which Play has already given to the limiter and
    // the window unless the command line settled them.
    int rate = eng::Device::TargetFrameRate();
    bool vsync = eng::Device::VerticalSync();

    void Follow() {
        // Comparing with the last applied value means a change from 60 to 30 calls SetRate once,
        // not on every frame.
        if (!s.fpsCap && eng::Device::TargetFrameRate() != rate) {
            rate = eng::Device::TargetFrameRate();
            limiter.SetRate(rate);
        }
        if (!s.vsync && eng::Device::VerticalSync() != vsync) {
            vsync = eng::Device::VerticalSync();
            window.SetVsync(vsync);
        }
    }
};

// The frame time the game runs with, as its replay records it: within the range a replay may
// hold (a stalled window catches up over several frames, as the world does anyway), and to a
// tenth of a millisecond, which keeps replays small and changes nothing a player can see.
float RecordedFrameSeconds(double measured) {
    const double clamped = std::clamp(measured, static_cast<double>(zd::Replay::kMinFrameSeconds),
                                      static_cast<double>(zd::Replay::kMaxFrameSeconds));
    return std::clamp(static_cast<float>(std::nearbyint(clamped * 1e4) / 1e4), zd::Replay::kMinFrameSeconds,
                      zd::Replay::kMaxFrameSeconds);
}

// Each ended run goes to the data folder. Its line names the file and the state the game is in,
// which the replay of that file ends in too (anyone can check a window run against it).
void KeepRun(const zd::ReplayRecorder& recorder, const eng::World& world,
             const std::filesystem::path& dataDir) {
    if (!zd::ReplayFolder::Keep(dataDir, recorder.LastRunFile())) return;
    const std::optional<std::filesystem::path> file = zd::ReplayFolder::Newest(dataDir);
    char line[64];
    std::snprintf(line, sizeof line, "score %.0f, state hash %016" PRIx64,
                  static_cast<double>(recorder.Current().score), zd::ReplayPlayer::Hash(world));
    eng::Log::Info("REPLAY: run kept in " + (file ? file->string() : dataDir.string()) + " (" + line + ")");
}

void InstallNetwork() {
    eng::CurlHttp::Options http;
    http.userAgent = "Zandeck/1.0";
    // Its answers go into the replays, which then play without the server.
    eng::Http::Use(std::make_unique<eng::RecordingHttp>(std::make_unique<eng::CurlHttp>(http)));
    // A player's links (privacy policy, store pages) open in the system browser.
    eng::Device::EnableSystemBrowser(true);
}

void Watch(eng::Window& window, eng::GlRenderer& renderer, const std::vector<uint8_t>& file,
           const DesktopSettings& s) {
    zd::Replay replay;
    std::string why;
    if (!zd::Replay::Decode(file, replay, why)) {
        eng::Log::Warning("REPLAY: the last run cannot be watched: " + why);
        return;
    }
    WatchReplay(window, renderer, replay, s.scene.contentDir.string());
}

int Play(const DesktopSettings& s) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zandeck: SDL: %s\n", SDL_GetError());
        return 1;
    }
    eng::WindowOptions options;
    options.title = "Zandeck";
    options.width = static_cast<int>(s.width);
    options.height = static_cast<int>(s.height);
    options.vsync = s.vsync.value_or(eng::Device::VerticalSync());
    options.fullscreen = s.fullscreen;
    std::string error;
    auto window = eng::Window::Open(options, &error);
    if (!window) {
        std::fprintf(stderr, "zandeck: cannot open the window: %s\n", error.c_str());
        SDL_Quit();
        return 1;
    }
    auto renderer = std::make_unique<eng::GlRenderer>();
    InstallGameLooks(*renderer);
    eng::InstallSdlClipboard();
    eng::AudioSystem::Use(eng::OpenAlAudio::OpenDevice());
    InstallNetwork();
    zd::SaveStore::Open(s.scene.dataDir);

    bool running = true;
    {
        auto world = std::make_unique<eng::World>();
        GameControls controls;
        eng::DesktopInput input([&](eng::DesktopCommand c) {
            if (c == eng::DesktopCommand::quit) running = false;
            if (c == eng::DesktopCommand::fullscreen) window->ToggleFullscreen();
            controls.Apply(c, *world);
        });
        input.SetWindow(window->Handle());
        eng::FrameLimiter limiter(s.fpsCap.value_or(eng::Device::TargetFrameRate()));
        FramePacing pacing{s, *window, limiter};
        // Each game differs unless a seed is asked for (to replay one).
        zd::ReplayRecorder recorder;
        auto begin = [&] {
            const uint64_t seed = s.seedGiven ? static_cast<uint64_t>(s.seed) : std::random_device{}();
            eng::Random::Seed(seed);
            eng::Input::SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
            recorder.Start(seed, s.scene.contentDir, s.startup);
            LoadScene(*world, s);
        };
        begin();
        double frameSeconds = 1.0 / 60.0;
        // The settings' quit button asks through the device facts.
        eng::Device::ClearQuit();
        while (running && !eng::Device::QuitRequested()) {
            eng::Input::SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
            SDL_Event e;
            while (SDL_PollEvent(&e))
                input.Handle(e);
            const float dt = RecordedFrameSeconds(frameSeconds);
            recorder.BeforeFrame(dt);
            world->RunFrame(dt);
            if (recorder.AfterFrame() && !s.scene.dataDir.empty()) KeepRun(recorder, *world, s.scene.dataDir);
            if (zd::ReplayRecorder::TakeWatchRequest()) {
                // "Watch again": the game makes way for its last run played again, then starts
                // afresh from what it saved.
                const std::vector<uint8_t> file = recorder.LastRunFile();
                recorder.Stop();
                world.reset();
                zd::Modules::ResetToInitialValues();
                eng::Input::Reset();
                Watch(*window, *renderer, file, s);
                zd::SaveStore::Open(s.scene.dataDir);
                InstallNetwork();
                world = std::make_unique<eng::World>();
                begin();
                frameSeconds = 1.0 / 60.0;
                continue;
            }
            renderer->SetViewport(window->DrawableWidth(), window->DrawableHeight());
            // A large window on a slow GPU keeps its frame rate: the 3D scene gives up pixels.
            const double rate = s.fpsCap.value_or(pacing.rate);
            renderer->SetDynamicResolution(true, static_cast<float>(rate > 0 ? rate : 60.0));
            renderer->Render(*world);
            window->Swap();
            pacing.Follow();
            frameSeconds = limiter.Wait();
        }
    }
    eng::AudioSystem::Use(std::make_unique<eng::NullAudio>());
    renderer.reset();
    window.reset();
    SDL_Quit();
    return 0;
}

}  // namespace

int RunDesktop(Args args) {
    DesktopSettings s;
    if (!Read(args, s)) return 2;
    if (std::string why; !s.scene.dataDir.empty() && !MakeDataDir(s.scene.dataDir, why)) {
        std::fprintf(stderr, "zandeck: --data-dir: %s\n", why.c_str());
        return 2;
    }
    if (!s.scene.dataDir.empty() && !ClaimDataDir(s.scene.dataDir, "zandeck")) return 2;
    if (!s.screenshot.empty()) return Screenshot(s);
    if (!eng::Window::DisplayAvailable()) {
        std::fputs(
            "zandeck: no display here (DISPLAY and WAYLAND_DISPLAY are unset); run without one with "
            "\"zandeck --headless --frames N\", \"zandeck sim\" or \"zandeck --screenshot FILE.png\"\n",
            stderr);
        return 3;
    }
    return Play(s);
}

}  // namespace app

#else

namespace app {

// main calls RunDesktop in either kind of build; here it answers with the same status as a bad
// option.
int RunDesktop(Args) {
    std::fputs("zandeck: this build has no window (ZD_DESKTOP is off); try --headless or sim\n", stderr);
    return 2;
}

}  // namespace app

#endif
