// Score posts that carry their run's replay, against a real zandeck-server: the server plays
// the run again and marks the record only when the replay proves the posted score; replays it
// cannot read, slowed down or too slow to play are refused; lists carry the mark, and a server
// started with --verified-only lists marked records alone.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "content/replay/ReplayPlayer.h"
#include "game/tools/Replay.h"
#include "tests/server/HttpClient.h"
#include "tests/server/ServerProcess.h"

namespace {

using zdtest::Fields;

// One autopilot run of the sim, recorded, and the score its replay gives.
class ReplayPostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto file = scratch->path / "run.zdr";
        const zdtest::CommandResult sim =
            zdtest::RunProgram({ZD_ZANDECK_BINARY, "sim", "--autopilot", "--seed", "2", "--seconds", "40",
                                "--data-dir", (scratch->path / "game").string(), "--record", file.string()},
                               scratch->path);
        ASSERT_EQ(sim.status, 0) << sim.out << sim.err;
        std::string why;
        ASSERT_TRUE(zd::Replay::Read(file.string(), *replay, why)) << why;
        const zd::ReplayOutcome o =
            zd::ReplayPlayer::PlayHeadless(*replay, zd::DefaultContentDir(), std::chrono::hours(1));
        ASSERT_TRUE(o.complete) << o.why;
        score = static_cast<int64_t>(std::nearbyint(o.score));
        ASSERT_GT(score, 0);
    }

    static void TearDownTestSuite() {
        delete replay;
        delete scratch;
    }

    static Fields Post(const std::string& device, const std::string& name, int64_t points,
                       const std::string& replayText) {
        Fields f = {{"table", "useZandeck"},
                    {"idUser", device},
                    {"name", name},
                    {"avatar", "Null"},
                    {"score", std::to_string(points)},
                    {"country", "US"},
                    {"win", "0"},
                    {"lose", "0"},
                    {"fail", "0"}};
        if (!replayText.empty()) f.emplace_back("replay", replayText);
        return f;
    }
    static std::string Text(const zd::Replay& r) { return zd::Replay::ToText(r.Encode()); }
    static std::string World(int port) {
        zdtest::HttpClient c(port);
        return c.Post("/GetScoreZD.php", {{"table", "useZandeck"}, {"limit", "30"}}).body;
    }
    static zdtest::HttpReply Send(int port, const Fields& f) {
        zdtest::HttpClient c(port);
        return c.Post("/PostScoreZD.php", f);
    }

    static inline zdtest::TempFolder* scratch = new zdtest::TempFolder("replay-post");
    static inline zd::Replay* replay = new zd::Replay;
    static inline int64_t score = 0;
    zdtest::TempFolder store{"replay-store"};
};

// Replays get the most server time allowed: debug and sanitizer builds on a busy machine play
// far slower than the release build the default is meant for.
const std::vector<std::string> kQuiet = {
    "--no-access-log", "--post-interval", "0", "--address-rate", "0", "--replay-seconds", "60"};

TEST_F(ReplayPostTest, ATrueReplayIsMarkedAndAnAlteredScoreIsNot) {
    zdtest::ServerProcess server(store.path, kQuiet);
    ASSERT_TRUE(server.Running()) << server.Errors();
    const std::string text = Text(*replay);
    // The score one higher than the run's: stored, unmarked.
    EXPECT_EQ(Send(server.Port(), Post(replay->device, "Cheat", score + 1, text)).body, "Done");
    EXPECT_EQ(World(server.Port()), "Cheat;Null;" + std::to_string(score + 1) + ";0");

    // The run's own score, on a server of its own: marked.
    zdtest::TempFolder other{"replay-store-2"};
    zdtest::ServerProcess fresh(other.path, kQuiet);
    ASSERT_TRUE(fresh.Running()) << fresh.Errors();
    EXPECT_EQ(Send(fresh.Port(), Post(replay->device, "Runner", score, text)).body, "Done");
    // The same replay posted for another device proves nothing about that device.
    EXPECT_EQ(Send(fresh.Port(), Post("someone-else-0001", "Copycat", score, text)).body, "Done");
    // A post without a replay is stored as before, unmarked.
    EXPECT_EQ(Send(fresh.Port(), Post("plain-device-0001", "Plain", 5, "")).body, "Done");
    EXPECT_EQ(World(fresh.Port()), "Runner;Null;" + std::to_string(score) + ";1\nCopycat;Null;" +
                                       std::to_string(score) + ";0\nPlain;Null;5;0");
}

TEST_F(ReplayPostTest, TheGamePostsItsRunWithItsReplayAndTheServerMarksIt) {
    zdtest::ServerProcess server(store.path, kQuiet);
    ASSERT_TRUE(server.Running()) << server.Errors();
    zdtest::TempFolder game{"replay-game"};
    const zdtest::CommandResult sim = zdtest::RunProgram(
        {ZD_ZANDECK_BINARY, "sim", "--seed", "2", "--server",
         "http://127.0.0.1:" + std::to_string(server.Port()), "--data-dir", game.path.string(), "--script",
         std::string(ZD_SOURCE_DIR) + "/tests/app/scripts/replay_verified_post.sim"},
        scratch->path);
    ASSERT_EQ(sim.status, 0) << sim.out << sim.err;
    const std::string world = World(server.Port());
    EXPECT_EQ(world.rfind("Replayer;", 0), 0u) << world;
    EXPECT_EQ(world.substr(world.size() - 2), ";1") << world;
    // The data folder keeps the run, server answers and all: it plays again offline to the
    // score the server holds.
    zd::Replay kept;
    std::string why;
    ASSERT_TRUE(zd::Replay::Read((game.path / "replays" / "run-000001.zdr").string(), kept, why)) << why;
    EXPECT_TRUE(kept.networkRecorded);
    const zd::ReplayOutcome o =
        zd::ReplayPlayer::PlayHeadless(kept, zd::DefaultContentDir(), std::chrono::hours(1));
    EXPECT_NE(world.find(";" + std::to_string(static_cast<int64_t>(std::nearbyint(o.score))) + ";1"),
              std::string::npos)
        << world;
}

TEST_F(ReplayPostTest, ReplaysThatCannotProveAnythingAreRefused) {
    zdtest::ServerProcess server(store.path, kQuiet);
    ASSERT_TRUE(server.Running()) << server.Errors();
    zd::Replay slowed = *replay;
    for (zd::ReplayFrame& f : slowed.frames)
        f.seconds = 1.0f / 1000.0f;  // the game in slow motion, frame by frame
    const std::string good = Text(*replay);
    std::string random(4000, 'A');
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"[(i * 7919 + 13) % 64];
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"slowed frame times", Text(slowed)},
        {"cut short", good.substr(0, good.size() / 2)},
        {"random", random},
        {"not base64url", std::string(100, '%')},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fields f = Post(replay->device, "Runner", score, "x");
        f.back().second = c.text;
        const zdtest::HttpReply r = Send(server.Port(), f);
        EXPECT_EQ(r.status, 400);
        EXPECT_EQ(r.body.rfind("Bad replay", 0), 0u) << r.body;
    }
    EXPECT_EQ(World(server.Port()), "null");
    // The server is still there for a good one.
    EXPECT_EQ(Send(server.Port(), Post(replay->device, "Runner", score, good)).body, "Done");
    EXPECT_EQ(World(server.Port()), "Runner;Null;" + std::to_string(score) + ";1");
}

TEST_F(ReplayPostTest, AReplayOfAnotherBuildIsStoredUnmarked) {
    zdtest::ServerProcess server(store.path, kQuiet);
    ASSERT_TRUE(server.Running()) << server.Errors();
    zd::Replay old = *replay;
    old.version = "0.0.1";
    EXPECT_EQ(Send(server.Port(), Post(replay->device, "Runner", score, Text(old))).body, "Done");
    EXPECT_EQ(World(server.Port()), "Runner;Null;" + std::to_string(score) + ";0");
}

TEST_F(ReplayPostTest, AReplayThatTakesTooLongIsCutOff) {
    // A millisecond of server time per minute of play: no run can be replayed in that.
    std::vector<std::string> args = {
        "--no-access-log", "--post-interval", "0", "--address-rate", "0", "--replay-seconds", "0.001"};
    zdtest::ServerProcess server(store.path, args);
    ASSERT_TRUE(server.Running()) << server.Errors();
    const zdtest::HttpReply r = Send(server.Port(), Post(replay->device, "Runner", score, Text(*replay)));
    EXPECT_EQ(r.status, 400);
    EXPECT_NE(r.body.find("longer"), std::string::npos) << r.body;
    EXPECT_EQ(World(server.Port()), "null");
}

TEST_F(ReplayPostTest, VerifiedOnlyListsMarkedRecordsAlone) {
    std::vector<std::string> args = kQuiet;
    args.push_back("--verified-only");
    zdtest::ServerProcess server(store.path, args);
    ASSERT_TRUE(server.Running()) << server.Errors();
    EXPECT_EQ(Send(server.Port(), Post("plain-device-0001", "Plain", 999999, "")).body, "Done");
    EXPECT_EQ(World(server.Port()), "null");
    EXPECT_EQ(Send(server.Port(), Post(replay->device, "Runner", score, Text(*replay))).body, "Done");
    EXPECT_EQ(World(server.Port()), "Runner;Null;" + std::to_string(score) + ";1");
}

TEST_F(ReplayPostTest, OnlyTheReplayFieldMayExceedTheFormLimits) {
    zdtest::ServerProcess server(store.path, kQuiet);
    ASSERT_TRUE(server.Running()) << server.Errors();
    // A replay field beyond the largest replay, and any other field beyond 1 KiB.
    EXPECT_EQ(Send(server.Port(), Post(replay->device, "Runner", score, std::string(400000, 'A'))).status,
              413);
    Fields big = Post(replay->device, "Runner", score, Text(*replay));
    big.emplace_back("note", std::string(2000, 'n'));
    EXPECT_EQ(Send(server.Port(), big).status, 413);
    // The rest of the body stays within 16 KiB, replay or not.
    Fields many = Post(replay->device, "Runner", score, Text(*replay));
    for (int i = 0; i < 20; ++i)
        many.emplace_back("pad" + std::to_string(i), std::string(1000, 'p'));
    EXPECT_EQ(Send(server.Port(), many).status, 413);
    EXPECT_EQ(World(server.Port()), "null");
}

}  // namespace
