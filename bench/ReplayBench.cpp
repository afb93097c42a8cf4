// Replays of autopilot runs, recorded and played again headless, as a server verifies them:
// for each seed, whether the replay gives the recorded final state; over all seeds, the
// replay's size per minute of play and the cost of playing it again per minute of play (one
// core).
//
//   cmake --build build/rel --target bench_ReplayBench && build/rel/bench/bench_ReplayBench [SEEDS] [SECONDS]
// (20 seeds of 180 s by default)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "app/sim/SimSession.h"
#include "content/MainScene.h"
#include "content/replay/ReplayPlayer.h"
#include "engine/core/Log.h"
#include "game/tools/Replay.h"

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 180;
    eng::Log::SetLevel(eng::LogLevel::error);
    int same = 0;
    double playMinutes = 0, verifySeconds = 0, bytes = 0, desktopBytes = 0;
    std::mt19937 jitter(1);
    std::normal_distribution<double> around(1.0 / 60.0, 0.0015);
    for (int seed = 1; seed <= seeds; ++seed) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandeck-rbench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 1;
        zd::Replay replay;
        uint64_t hash = 0;
        {
            app::sim::SimSetup setup;
            setup.seed = static_cast<uint64_t>(seed);
            setup.dataDir = pattern;
            app::sim::SimSession session(setup);
            session.GetAutopilot().tapToPlay = true;
            session.SetAutopilot(true);
            while (session.Seconds() < seconds && !session.Record().Summary().ended)
                session.Step();
            replay = session.Replay();
            hash = zd::ReplayPlayer::Hash(session.World());
        }
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
        const size_t size = replay.Encode().size();
        // The same game's file as a desktop would write it: measured frame times that wander
        // around 1/60 s, kept to 0.1 ms as the desktop loop keeps them (for the size only).
        zd::Replay desktop = replay;
        for (zd::ReplayFrame& f : desktop.frames)
            f.seconds =
                static_cast<float>(std::nearbyint(std::clamp(around(jitter), 0.004, 0.25) * 1e4) / 1e4);
        desktopBytes += static_cast<double>(desktop.Encode().size());
        const auto start = std::chrono::steady_clock::now();
        const zd::ReplayOutcome o =
            zd::ReplayPlayer::PlayHeadless(replay, zd::DefaultContentDir(), std::chrono::hours(1));
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double minutes = replay.PlaySeconds() / 60;
        same += o.complete && o.hash == hash;
        playMinutes += minutes;
        verifySeconds += spent;
        bytes += static_cast<double>(size);
        std::printf("seed %2d: %6.1f s of play, %6zu bytes, replayed in %.3f s, %s\n", seed, minutes * 60,
                    size, spent, o.complete && o.hash == hash ? "same state" : "DIFFERENT STATE");
    }
    std::printf("%d of %d replays gave the recorded state\n", same, seeds);
    std::printf("replay size: %.0f bytes per minute of play (sim frames), %.0f with desktop frame times\n",
                bytes / playMinutes, desktopBytes / playMinutes);
    std::printf("verification: %.4f s per minute of play (%.0fx real time)\n", verifySeconds / playMinutes,
                60.0 * playMinutes / verifySeconds);
    return same == seeds ? 0 : 1;
}
