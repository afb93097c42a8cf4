// zandeck replay FILE: plays a recorded game again.
//
//   --headless        no window: play it through and print its outcome
//   --json            the outcome as one JSON line
//   --content-dir DIR the game's content folder
//
// In a window: space pauses, 2 and 4 play two or four times as fast, 1 back to normal, Escape
// or closing the window quits.
//
// Exit status: 0 played through, 1 the replay could not be played to its end, 2 a bad option
// or a file that is not a replay, 3 no display for a window.

#include <cinttypes>
#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "app/Options.h"
#include "content/MainScene.h"
#include "content/replay/ReplayPlayer.h"
#include "game/tools/Replay.h"

namespace app {

namespace {

constexpr Flag kFlags[] = {
    {"--headless"},
    {"--json"},
    {"--content-dir", Flag::folder},
};

void Print(const zd::ReplayOutcome& o, bool json) {
    if (json) {
        std::printf("{\"complete\":%s,\"frames\":%" PRIu64
                    ",\"score\":%.0f,\"coins\":%d,\"distance\":%.2f,"
                    "\"run_ended\":%s,\"hash\":\"%016" PRIx64 "\"}\n",
                    o.complete ? "true" : "false", o.frames, static_cast<double>(o.score), o.coins,
                    static_cast<double>(o.distance), o.runEnded ? "true" : "false", o.hash);
        return;
    }
    std::printf("frames = %" PRIu64
                "\nscore = %.0f\ncoins = %d\ndistance = %.2f\nrun_ended = %s\nhash = %016" PRIx64 "\n",
                o.frames, static_cast<double>(o.score), o.coins, static_cast<double>(o.distance),
                o.runEnded ? "yes" : "no", o.hash);
}

}  // namespace

int RunReplayWindow(const zd::Replay& replay, const std::string& contentDir);

int RunReplay(Args args) {
    Options opts("zandeck replay", kFlags, 1);
    if (!opts.Parse(args)) return 2;
    if (opts.Words().size() != 1) {
        opts.Refuse("give the replay file: zandeck replay FILE [--headless]");
        return 2;
    }
    const std::string contentDir = opts.Value("--content-dir").value_or(zd::DefaultContentDir().string());
    zd::Replay replay;
    std::string why;
    if (!zd::Replay::Read(opts.Words()[0], replay, why)) {
        std::fprintf(stderr, "zandeck replay: %s: %s\n", opts.Words()[0].c_str(), why.c_str());
        return 2;
    }
    if (!zd::ReplayPlayer::SameBuild(replay, contentDir, why))
        std::fprintf(stderr, "zandeck replay: %s; it may play differently\n", why.c_str());
    if (!opts.Has("--headless")) return RunReplayWindow(replay, contentDir);
    zd::ReplayOutcome outcome;
    {
        zd::ReplayPlayer player(replay, contentDir);
        while (player.Step()) {
        }
        outcome = player.Outcome();
    }
    Print(outcome, opts.Has("--json"));
    if (!outcome.complete) {
        std::fprintf(stderr, "zandeck replay: stopped: %s\n", outcome.why.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
