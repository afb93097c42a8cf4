// zandeck replay FILE in a window: the recorded game at its own pace, drawn as it plays. Space
// pauses and resumes, 2 and 4 play two or four times as fast, 1 goes back to normal speed,
// Escape or closing the window quits. Nothing the player does reaches the game: it plays what
// was recorded.

#include <cstdio>
#include <string>

#include "game/tools/Replay.h"

#if ZD_HAVE_DESKTOP

#include <SDL.h>

#include <cinttypes>
#include <memory>

#include "app/desktop/OffscreenView.h"
#include "content/replay/ReplayPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/desktop/FrameLimiter.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/Window.h"

namespace app {

namespace {

struct Viewing {
    bool quit = false, paused = false;
    int speed = 1;

    void Handle(const SDL_Event& e) {
        if (e.type == SDL_QUIT) quit = true;
        if (e.type != SDL_KEYDOWN) return;
        switch (e.key.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_q:
                quit = true;
                break;
            case SDLK_SPACE:
            case SDLK_p:
                paused = !paused;
                break;
            case SDLK_1:
                speed = 1;
                break;
            case SDLK_2:
                speed = 2;
                break;
            case SDLK_4:
                speed = 4;
                break;
            default:
                break;
        }
    }
};

}  // namespace

// Plays the replay in an open window until it ends or the viewer quits; false when the viewer
// quit first.
bool WatchReplay(eng::Window& window, eng::GlRenderer& renderer, const zd::Replay& replay,
                 const std::string& contentDir) {
    zd::ReplayPlayer player(replay, contentDir);
    eng::Log::Info("REPLAY: watching " + std::to_string(replay.frames.size()) + " frames");
    Viewing viewing;
    eng::FrameLimiter limiter(60);
    double owed = 0;  // recorded seconds due to be played
    while (!viewing.quit && !player.Done()) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            viewing.Handle(e);
        const double real = limiter.Wait();
        if (!viewing.paused) owed += real * viewing.speed;
        // A slow machine catches up a little at a time rather than all at once.
        if (owed > 0.5) owed = 0.5;
        while (!player.Done() && owed > 0) {
            owed -= player.Recorded().frames[player.Next()].seconds;
            player.Step();
        }
        renderer.SetViewport(window.DrawableWidth(), window.DrawableHeight());
        renderer.Render(player.World());
        window.Swap();
    }
    const zd::ReplayOutcome outcome = player.Outcome();
    char line[96];
    std::snprintf(line, sizeof line,
                  "REPLAY: %s after %" PRIu64 " frames (score %.0f, state hash %016" PRIx64 ")",
                  viewing.quit ? "left" : "watched to the end", outcome.frames,
                  static_cast<double>(outcome.score), outcome.hash);
    eng::Log::Info(line);
    return !viewing.quit;
}

int RunReplayWindow(const zd::Replay& replay, const std::string& contentDir) {
    if (!eng::Window::DisplayAvailable()) {
        std::fputs("zandeck replay: no display here; add --headless\n", stderr);
        return 3;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zandeck replay: SDL: %s\n", SDL_GetError());
        return 1;
    }
    eng::WindowOptions options;
    options.title = "Zandeck replay";
    // The recorded screen's shape, at most 960 high.
    const double scale = replay.screenHeight > 960 ? 960.0 / replay.screenHeight : 1.0;
    options.width = static_cast<int>(replay.screenWidth * scale);
    options.height = static_cast<int>(replay.screenHeight * scale);
    std::string error;
    auto window = eng::Window::Open(options, &error);
    if (!window) {
        std::fprintf(stderr, "zandeck replay: cannot open the window: %s\n", error.c_str());
        SDL_Quit();
        return 1;
    }
    int status = 0;
    {
        auto renderer = std::make_unique<eng::GlRenderer>();
        InstallGameLooks(*renderer);
        eng::AudioSystem::Use(std::make_unique<eng::NullAudio>());
        WatchReplay(*window, *renderer, replay, contentDir);
    }
    window.reset();
    SDL_Quit();
    return status;
}

}  // namespace app

#else

namespace app {

int RunReplayWindow(const zd::Replay&, const std::string&) {
    std::fputs("zandeck replay: this build has no window; add --headless\n", stderr);
    return 2;
}

}  // namespace app

#endif
