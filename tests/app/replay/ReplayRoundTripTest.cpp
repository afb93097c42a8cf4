// Autopilot runs recorded by the sim and played again from their replay files: the same final
// state, score and coins, frame for frame; a replay of other content is told apart.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "app/sim/SimSession.h"
#include "content/MainScene.h"
#include "content/replay/ReplayPlayer.h"
#include "game/state/Modules.h"
#include "game/tools/Replay.h"
#include "game/tools/ReplayContent.h"
#include "tests/support/ScratchDir.h"

namespace {

struct Recorded {
    zd::Replay replay;
    uint64_t hash = 0;
    float score = 0;
    int coins = 0;
};

// Three minutes of autopilot play (less when the run ends first), as `zandeck sim --autopilot`.
Recorded Record(uint64_t seed) {
    testsupport::ScratchDir data{"zandeck-replay"};
    app::sim::SimSetup setup;
    setup.seed = seed;
    setup.dataDir = data.Path();
    app::sim::SimSession session(setup);
    session.GetAutopilot().tapToPlay = true;
    session.SetAutopilot(true);
    while (session.Seconds() < 180 && !session.Record().Summary().ended)
        session.Step();
    Recorded r;
    r.replay = session.Replay();
    r.hash = zd::ReplayPlayer::Hash(session.World());
    r.score = zd::Modules::scorePlayer;
    r.coins = zd::Modules::coinPlayer;
    return r;
}

TEST(ReplayRoundTripTest, AutopilotRunsReplayToTheSameState) {
    for (uint64_t seed : {1u, 2u, 5u}) {
        const Recorded run = Record(seed);
        ASSERT_GT(run.replay.frames.size(), 600u) << seed;
        // Through the file, as a player's or a server's copy would be.
        zd::Replay read;
        std::string why;
        ASSERT_TRUE(zd::Replay::Decode(run.replay.Encode(), read, why)) << why;
        ASSERT_TRUE(zd::ReplayPlayer::SameBuild(read, zd::DefaultContentDir(), why)) << why;
        const zd::ReplayOutcome again =
            zd::ReplayPlayer::PlayHeadless(read, zd::DefaultContentDir(), std::chrono::hours(1));
        EXPECT_TRUE(again.complete) << again.why;
        EXPECT_EQ(again.frames, run.replay.frames.size());
        EXPECT_EQ(again.hash, run.hash) << "seed " << seed;
        EXPECT_EQ(again.score, run.score) << "seed " << seed;
        EXPECT_EQ(again.coins, run.coins) << "seed " << seed;
        EXPECT_GT(again.distance, 0) << "seed " << seed;
    }
}

TEST(ReplayRoundTripTest, OtherContentOrAnotherBuildIsToldApart) {
    zd::Replay replay;
    replay.version = "0.0.1";
    std::string why;
    EXPECT_FALSE(zd::ReplayPlayer::SameBuild(replay, zd::DefaultContentDir(), why));
    EXPECT_NE(why.find("0.0.1"), std::string::npos) << why;

    // The content in use, then a copy with one track piece changed by a byte.
    testsupport::ScratchDir copy{"zandeck-replay"};
    std::filesystem::copy(zd::DefaultContentDir() / "track", copy.Path() / "track",
                          std::filesystem::copy_options::recursive);
    const uint64_t same = zd::ReplayContent::Hash(copy.Path());
    EXPECT_EQ(same, zd::ReplayContent::Hash(zd::DefaultContentDir()));
    testsupport::ScratchDir edited{"zandeck-replay"};
    std::filesystem::copy(zd::DefaultContentDir() / "track", edited.Path() / "track",
                          std::filesystem::copy_options::recursive);
    for (const auto& e : std::filesystem::recursive_directory_iterator(edited.Path() / "track"))
        if (e.path().extension() == ".json") {
            std::ofstream(e.path(), std::ios::app) << " ";
            break;
        }
    EXPECT_NE(zd::ReplayContent::Hash(edited.Path()), same);
}

}  // namespace
