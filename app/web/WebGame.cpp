#include "app/web/WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "app/Options.h"
#include "app/desktop/GameControls.h"
#include "app/desktop/GameLooks.h"
#include "content/MainScene.h"
#include "content/StartupScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/OpenAlAudio.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/web/FetchHttp.h"
#include "engine/web/WebCanvas.h"
#include "engine/web/WebInput.h"
#include "game/state/GameSettings.h"
#include "game/state/Modules.h"
#include "game/state/SaveStore.h"
#include "game/tools/Replay.h"

namespace app {

namespace {

constexpr Flag kFlags[] = {
    {"--seed", Flag::whole, 0, 9'007'199'254'740'992.0},
    {"--menu"},
    {"--server", Flag::server},
};

struct WebGame {
    std::unique_ptr<eng::WebCanvas> canvas;
    std::unique_ptr<eng::GlRenderer> renderer;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<eng::WebInput> input;
    GameControls controls;
    double lastMs = 0;           // the last game frame
    double lastAnimationMs = 0;  // the last animation frame, run or skipped
    bool hidden = false;
    uint64_t frames = 0;
    uint64_t seed = 0;
};

WebGame* gGame = nullptr;

// The frame time the game runs with: the time since the last frame, within the range the
// desktop's frame loop keeps to (a long stall catches up over several frames, as the world
// does anyway), to a tenth of a millisecond.
float FrameSeconds(double ms) {
    const double s = std::clamp(ms / 1000.0, static_cast<double>(zd::Replay::kMinFrameSeconds),
                                static_cast<double>(zd::Replay::kMaxFrameSeconds));
    return std::clamp(static_cast<float>(std::nearbyint(s * 1e4) / 1e4), zd::Replay::kMinFrameSeconds,
                      zd::Replay::kMaxFrameSeconds);
}

void Frame() {
    WebGame& g = *gGame;
    const double now = emscripten_get_now();
    const double elapsed = now - g.lastMs;
    // The game's frame rate, as the desktop's frame limiter keeps it: a display faster than
    // that (a 120 Hz phone) skips animation frames, running a frame once the next animation
    // frame would be later than due by more than this one is early.
    const double display = now - g.lastAnimationMs;
    g.lastAnimationMs = now;
    const int rate = eng::Device::TargetFrameRate();
    if (!g.hidden && rate > 0 && elapsed + 0.5 * display < 1000.0 / rate) return;
    g.lastMs = now;
    if (g.hidden) return;
    g.canvas->FollowPage();
    eng::Input::SetScreenSize(g.canvas->Width(), g.canvas->Height());
    g.world->RunFrame(FrameSeconds(elapsed));
    g.renderer->SetViewport(g.canvas->Width(), g.canvas->Height());
    g.renderer->SetDynamicResolution(true, 60.0f);
    g.renderer->Render(*g.world);
    ++g.frames;
}

// A hidden tab pauses the run, as a lost window focus does on the desktop; the browser stops
// the animation frames meanwhile, and the first frame back does not count the time away.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    WebGame& g = *gGame;
    g.hidden = e->hidden != 0;
    if (g.hidden) g.controls.Apply(eng::DesktopCommand::focusLost, *g.world);
    g.lastMs = emscripten_get_now();
    return EM_FALSE;
}

}  // namespace

int RunWebGame(Args args) {
    Options opts("zandeck", kFlags);
    if (!opts.Parse(args)) return 2;
    auto game = std::make_unique<WebGame>();
    std::string error;
    game->canvas = eng::WebCanvas::Open("#canvas", &error);
    if (!game->canvas) {
        std::fprintf(stderr, "zandeck: %s\n", error.c_str());
        return 1;
    }
    game->renderer = std::make_unique<eng::GlRenderer>();
    InstallGameLooks(*game->renderer);
    // Web Audio; the browser lets it sound from the player's first touch or key.
    eng::AudioSystem::Use(eng::OpenAlAudio::OpenDevice());
    if (std::optional<std::string> server = opts.ServerBase("--server")) {
        zd::GameSettings::ServerBase() = *server;
    } else {
        // The page's own server answers the game's requests too.
        char* origin = emscripten_run_script_string("location.origin");
        if (origin && std::string(origin).starts_with("http")) zd::GameSettings::ServerBase() = origin;
    }
    zd::Modules::ResetToInitialValues();
    eng::Http::Use(std::make_unique<eng::FetchHttp>());
    zd::SaveStore::Open("/save");
    game->seed = opts.Has("--seed") ? static_cast<uint64_t>(opts.Int("--seed", 0)) : std::random_device{}();
    eng::Random::Seed(game->seed);
    eng::Input::SetScreenSize(game->canvas->Width(), game->canvas->Height());
    game->world = std::make_unique<eng::World>();
    zd::SceneOptions scene;
    scene.contentDir = "/content";
    scene.dataDir = "/save";
    scene.headless = false;
    if (opts.Has("--menu"))
        game->world->LoadScene([scene](eng::World& w) { zd::BuildMainScene(w, scene); });
    else
        game->world->LoadScene([scene](eng::World& w) { zd::BuildStartupScene(w, scene); });
    WebGame* g = game.get();
    game->input = std::make_unique<eng::WebInput>(*game->canvas, [g](eng::DesktopCommand c) {
        if (c == eng::DesktopCommand::quit || c == eng::DesktopCommand::fullscreen) return;
        g->controls.Apply(c, *g->world);
    });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    gGame = game.release();  // lives as long as the page
    gGame->lastMs = gGame->lastAnimationMs = emscripten_get_now() - 1000.0 / 60.0;
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

}  // namespace app

// The page's test hook reads the game's state after any frame: a small JSON object.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ZdGameState() {
    static std::string out;
    if (!app::gGame) return "{}";
    const app::WebGame& g = *app::gGame;
    char text[320];
    std::snprintf(text, sizeof text,
                  "{\"frames\":%llu,\"status\":%d,\"paused\":%s,\"score\":%.0f,\"coins\":%d,\"guide\":%s,"
                  "\"guideStep\":%d,"
                  "\"width\":%d,\"height\":%d,\"seed\":%llu}",
                  static_cast<unsigned long long>(g.frames), static_cast<int>(zd::Modules::statusGame),
                  eng::Time::Scale() == 0 ? "true" : "false", static_cast<double>(zd::Modules::scorePlayer),
                  static_cast<int>(zd::Modules::coinPlayer),
                  zd::Modules::gameGuide == "YES" ? "true" : "false", zd::Modules::stepGuide,
                  g.canvas->Width(), g.canvas->Height(), static_cast<unsigned long long>(g.seed));
    out = text;
    return out.c_str();
}

// Where a finger would press the button of that object name: CSS pixels from the canvas's
// top-left corner ("x,y"), or "" when no point of a coarse grid reaches it. Tests tap there.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ZdTouchPointOf(const char* name) {
    static std::string out;
    out.clear();
    eng::UiSystem* ui = eng::UiSystem::Current();
    if (!app::gGame || !ui || !name) return out.c_str();
    const eng::WebCanvas& canvas = *app::gGame->canvas;
    constexpr int kColumns = 48, kRows = 96;
    for (int r = 0; r < kRows && out.empty(); ++r)
        for (int c = 0; c < kColumns && out.empty(); ++c) {
            const eng::Vec2 p{(c + 0.5f) * static_cast<float>(canvas.Width()) / kColumns,
                              (r + 0.5f) * static_cast<float>(canvas.Height()) / kRows};
            eng::Component* handler = ui->HandlerAt(p);
            if (!handler || handler->Object().name != name) continue;
            out = std::to_string(p.x / canvas.Scale()) + "," +
                  std::to_string((canvas.Height() - p.y) / canvas.Scale());
        }
    return out.c_str();
}
