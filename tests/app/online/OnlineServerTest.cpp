// The game online against a real zandeck-server on a loopback port: two devices (two data
// folders) post their runs, the lists hold both, the country list only the player's country,
// and races are won against a weaker record and lost against a stronger one, played through
// the ONLINE button and its dialog only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/HttpClient.h"
#include "tests/server/ServerProcess.h"

namespace {

const std::string kScripts = std::string(ZD_SOURCE_DIR) + "/tests/app/scripts/";

class OnlineServerTest : public ::testing::Test {
public:
    zdtest::CommandResult Sim(const std::string& script, const zdtest::TempFolder& data, int port) {
        return zdtest::RunProgram(
            {ZD_ZANDECK_BINARY, "sim", "--seed", "3", "--server", "http://127.0.0.1:" + std::to_string(port),
             "--data-dir", data.path.string(), "--script", kScripts + script},
            scratch.path);
    }
    // A record of another player, as its game would post it.
    static void PostRecord(int port, const char* device, const char* name, int score, const char* country) {
        zdtest::HttpClient client(port);
        const zdtest::HttpReply reply = client.Post("/PostScoreZD.php", {{"table", "useZandeck"},
                                                                         {"idUser", device},
                                                                         {"name", name},
                                                                         {"avatar", "Null"},
                                                                         {"score", std::to_string(score)},
                                                                         {"country", country},
                                                                         {"win", "0"},
                                                                         {"lose", "0"},
                                                                         {"fail", "0"}});
        ASSERT_EQ(reply.body, "Done") << name;
    }
    static std::string List(int port, const char* path, const char* country = nullptr) {
        zdtest::HttpClient client(port);
        zdtest::Fields fields = {{"table", "useZandeck"}, {"limit", "30"}};
        if (country) fields.emplace_back("country", country);
        return client.Post(path, fields).body;
    }

    zdtest::TempFolder store{"online-store"}, deviceA{"online-a"}, deviceB{"online-b"},
        scratch{"online-scratch"};
};

TEST_F(OnlineServerTest, TwoDevicesPostRaceAndShareTheLists) {
    zdtest::ServerProcess server(store.path,
                                 {"--no-access-log", "--post-interval", "0", "--address-rate", "0",
                                  // the posts carry replays, slow to play in debug builds
                                  "--replay-seconds", "60"});
    ASSERT_TRUE(server.Running()) << server.Errors();
    const int port = server.Port();

    PostRecord(port, "weak-device-0001", "Weakling", 50, "FR");
    const zdtest::CommandResult first = Sim("online_first_races.sim", deviceA, port);
    ASSERT_EQ(first.status, 0) << first.out << first.err;

    PostRecord(port, "champ-device-0001", "Champion", 100000, "US");
    const zdtest::CommandResult lost = Sim("online_lost_race.sim", deviceA, port);
    ASSERT_EQ(lost.status, 0) << lost.out << lost.err;

    const zdtest::CommandResult other = Sim("online_second_device.sim", deviceB, port);
    ASSERT_EQ(other.status, 0) << other.out << other.err;

    // The best of the first device's runs, the second device, and the others, best first.
    const std::string world = List(port, "/GetScoreZD.php");
    EXPECT_EQ(world.find("Champion;Null;100000"), 0u) << world;
    EXPECT_NE(world.find("RunnerA;"), std::string::npos) << world;
    EXPECT_NE(world.find(";800"), std::string::npos) << world;
    EXPECT_EQ(world.find(";500"), std::string::npos) << world;
    EXPECT_NE(world.find("RunnerB;"), std::string::npos) << world;
    EXPECT_LT(world.find("RunnerA;"), world.find("RunnerB;")) << world;
    // The players' country (the sim's is the United States) and nobody else's.
    const std::string country = List(port, "/GetScoreCountryZD.php", "US");
    EXPECT_NE(country.find("RunnerA;"), std::string::npos) << country;
    EXPECT_NE(country.find("RunnerB;"), std::string::npos) << country;
    EXPECT_EQ(country.find("Weakling"), std::string::npos) << country;
    // The races' win and loss reached the server: the first device has raced, the second not.
    const std::string racers = List(port, "/GetDataMultiplayerZD.php");
    EXPECT_NE(racers.find("RunnerA;"), std::string::npos) << racers;
    EXPECT_EQ(racers.find("RunnerB;"), std::string::npos) << racers;
    // Each avatar is the portrait of the player's character on this server.
    EXPECT_NE(world.find("RunnerA;http://127.0.0.1:" + std::to_string(port) + "/avatars/"), std::string::npos)
        << world;
}

}  // namespace
