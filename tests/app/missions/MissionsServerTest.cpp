// The game's missions and challenges against a real zandeck-server on a loopback port: the
// store is emptied and given one mission and one challenge through the operator commands, the
// server serves a fixed day, and `zandeck sim --server` plays two scripts on one data folder,
// the operator replacing the challenge between them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/server/ServerProcess.h"

#ifndef ZD_ZANDECK_BINARY
#define ZD_ZANDECK_BINARY "zandeck"
#endif

namespace {

const std::string kScripts = std::string(ZD_SOURCE_DIR) + "/tests/app/scripts/";

class MissionsServerTest : public ::testing::Test {
public:
    zdtest::CommandResult Operator(std::vector<std::string> args) {
        std::vector<std::string> all = {ZD_SERVER_BINARY, "--data-dir", store.path.string()};
        all.insert(all.end(), args.begin(), args.end());
        return zdtest::RunProgram(all, scratch.path);
    }
    // Removes every record of a kind ("missions", "challenges"), the shipped ones included.
    void Empty(const std::string& kind) {
        const zdtest::CommandResult list = Operator({kind, "list"});
        ASSERT_EQ(list.status, 0) << list.err;
        std::istringstream lines(list.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            const zdtest::CommandResult removed = Operator({kind, "remove", line.substr(0, line.find(';'))});
            ASSERT_EQ(removed.status, 0) << removed.err;
        }
    }
    zdtest::CommandResult Sim(const std::string& script, int port) {
        return zdtest::RunProgram(
            {ZD_ZANDECK_BINARY, "sim", "--server", "http://127.0.0.1:" + std::to_string(port), "--data-dir",
             game.path.string(), "--script", kScripts + script},
            scratch.path);
    }

    zdtest::TempFolder store{"missions-store"}, game{"missions-game"}, scratch{"missions-scratch"};
};

TEST_F(MissionsServerTest, AcceptCollectRewardCancelAndTheNextDay) {
    ASSERT_FALSE(store.path.empty());
    Empty("missions");
    Empty("challenges");
    ASSERT_EQ(Operator({"missions", "add", "2", "2", "0", "250"}).status, 0);
    const zdtest::CommandResult run = Operator({"challenges", "add", "RUN", "1", "3", "4"});
    ASSERT_EQ(run.status, 0) << run.err;

    {
        // The sim's device clock starts on 2026-01-05; the server keeps that date for good.
        zdtest::ServerProcess server(store.path, {"--date", "2026-01-05", "--no-access-log"});
        ASSERT_TRUE(server.Running()) << server.Errors();
        const zdtest::CommandResult first = Sim("missions_server_first_day.sim", server.Port());
        EXPECT_EQ(first.status, 0) << first.out << first.err;
    }

    // The operator replaces the challenge while the game is closed.
    std::string id = run.out.substr(0, run.out.find_first_of("\r\n"));
    ASSERT_EQ(Operator({"challenges", "remove", id}).status, 0);
    ASSERT_EQ(Operator({"challenges", "add", "ZAP", "0", "100", "101"}).status, 0);

    // A log of its own: the port is read from its first line.
    zdtest::ServerProcess server(store.path, {"--date", "2026-01-05", "--no-access-log"}, "again");
    ASSERT_TRUE(server.Running()) << server.Errors();
    const zdtest::CommandResult next = Sim("missions_server_next_start.sim", server.Port());
    EXPECT_EQ(next.status, 0) << next.out << next.err;
}

TEST_F(MissionsServerTest, ABadServerAddressIsRefused) {
    for (const char* bad :
         {"ftp://127.0.0.1:1", "http://", "http://a b", "127.0.0.1:8631", "http://x/?q=1"}) {
        const zdtest::CommandResult r = zdtest::RunProgram(
            {ZD_ZANDECK_BINARY, "sim", "--server", bad, "--data-dir", game.path.string()}, scratch.path);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.err.find("--server"), std::string::npos) << r.err;
    }
}

}  // namespace
