// A new player's first launch against a real zandeck-server, through the start-up scene:
// consent, the loading bar, the language panel, the catalogue on the banner and three runs
// whose analytics events the server counts (tests/app/scripts/startup_online.sim).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/server/ServerProcess.h"

namespace {

TEST(StartupOnlineTest, FirstLaunchConsentLanguageBannerAndCountedEvents) {
    zdtest::TempFolder store("startup-store"), device("startup-device"), scratch("startup-scratch");
    zdtest::ServerProcess server(store.path,
                                 {"--no-access-log", "--post-interval", "0", "--address-rate", "0"});
    ASSERT_TRUE(server.Running()) << server.Errors();
    const zdtest::CommandResult sim = zdtest::RunProgram(
        {ZD_ZANDECK_BINARY, "sim", "--seed", "2", "--startup", "--server",
         "http://127.0.0.1:" + std::to_string(server.Port()), "--data-dir", device.path.string(), "--script",
         std::string(ZD_SOURCE_DIR) + "/tests/app/scripts/startup_online.sim"},
        scratch.path);
    ASSERT_EQ(sim.status, 0) << sim.out << sim.err;
    // The banner showed one of the catalogue's games, never the running one.
    bool known = false;
    for (const char* game : {"Rooftop Rush", "Tram Tide", "Board Bandit", "Neon Lanes", "Jet Alley"})
        known = known || sim.out.find(std::string("text:BannerName = ") + game + "\n") != std::string::npos;
    EXPECT_TRUE(known) << sim.out;

    const zdtest::CommandResult counted =
        zdtest::RunProgram({ZD_SERVER_BINARY, "--data-dir", store.path.string(), "events"}, scratch.path);
    ASSERT_EQ(counted.status, 0) << counted.err;
    // One day (the sim's clock), three of each.
    for (const char* line :
         {";zandeck_Level_Complete;3\n", ";zandeck_Level_Fail;3\n", ";zandeck_Level_Start;3\n"})
        EXPECT_NE(counted.out.find(line), std::string::npos) << line << " in\n" << counted.out;
    EXPECT_EQ(std::count(counted.out.begin(), counted.out.end(), '\n'), 3) << counted.out;
    // The data folder keeps the same events, one JSON line each.
    std::ifstream file(device.path / "analytics.jsonl");
    int lines = 0;
    for (std::string l; std::getline(file, l);)
        ++lines;
    EXPECT_EQ(lines, 9);
}

}  // namespace
