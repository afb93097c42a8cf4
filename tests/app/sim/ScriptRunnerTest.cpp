// Scripts run against the whole main scene: what they print, and the exit status each kind
// of failure gives (1 for what the game did not do, 2 for what the script cannot ask).

#include "app/sim/ScriptRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/sim/ScriptReader.h"
#include "app/sim/SimOutput.h"
#include "app/sim/SimSession.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/track/CreatePoolTerrains.h"
#include "game/track/HighItemsController.h"
#include "game/track/TerrainController.h"
#include "game/ui/main/PageMainGame.h"
#include "tests/support/ScratchDir.h"

namespace app::sim {
namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimSetup setup;
        setup.dataDir = folder.Path();
        session = std::make_unique<SimSession>(setup);
    }
    void TearDown() override { session.reset(); }

    // Runs the script; its standard output lands in `printed`.
    int Run(const std::string& text, bool json = false, double limit = 0) {
        Script script;
        std::string error;
        // A text that does not parse is reported here, so an expected 1 or 2 has to come from the
        // runner and not from the reader.
        EXPECT_TRUE(ScriptReader::Read(text, "t.sim", script, error)) << error;
        std::FILE* out = std::tmpfile();
        int status = 0;
        {
            // The inner block ends the life of SimOutput before the file is rewound, so it cannot
            // write to out once reading has begun.
            SimOutput output(json, out);
            status = ScriptRunner(*session, output, limit).Run(script);
        }
        std::rewind(out);
        printed.clear();
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, out))
            printed += buffer;
        std::fclose(out);
        return status;
    }

    testsupport::ScratchDir folder{"zandeck-runner"};
    std::unique_ptr<SimSession> session;
    std::string printed;
};

TEST_F(ScriptRunnerTest, GetSetAndButtonsPrintAsTheyRead) {
    EXPECT_EQ(Run("set Modules.rangeTakeOff 12.5\nget Modules.rangeTakeOff\nget text:TextTapToPlay\nbuttons"),
              0);
    EXPECT_NE(printed.find("Modules.rangeTakeOff = 12.5\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("text:TextTapToPlay = Tap to play\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("buttons = ClickPlayGame;"), std::string::npos) << printed;

    EXPECT_EQ(Run("get Modules.statusGame\nbuttons", true), 0);
    EXPECT_NE(printed.find("{\"get\":\"Modules.statusGame\",\"value\":\"0\"}\n"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("{\"buttons\":[\"ClickPlayGame\","), std::string::npos) << printed;
}

TEST_F(ScriptRunnerTest, TimeGoesByFrames) {
    const uint64_t before = session->Frames();
    EXPECT_EQ(Run("wait 0.5\nframes 3"), 0);
    // Half a second is 30 frames at 60 a second, and the 3 counted frames make 33.
    EXPECT_EQ(session->Frames() - before, 33u);
    // until checks before each frame and stops as soon as it holds.
    EXPECT_EQ(Run("until Modules.statusGame == 0 5"), 0);
    EXPECT_EQ(session->Frames() - before, 33u);
}

TEST_F(ScriptRunnerTest, ATapStartsTheRun) {
    EXPECT_EQ(Run("press ClickPlayGame\nuntil Modules.statusGame == 2 5\nexpect shown:ContainUIPlay == true"),
              0);
    EXPECT_EQ(zd::Modules::statusGame, zd::StatusGame::play);
}

TEST_F(ScriptRunnerTest, GiveHandsTheRunnerAnItemAsAPickUpWould) {
    EXPECT_EQ(Run("press ClickPlayGame\nuntil Modules.statusGame == 2 5\ngive 3\nframes 1\nexpect "
                  "Modules.useMagnet == "
                  "true"),
              0);
    EXPECT_EQ(Run("give 16\nwait 3\nexpect Modules.useBonus == true"), 0);
}

TEST_F(ScriptRunnerTest, InAFlightTheAutopilotSteersForTheAirCoins) {
    ASSERT_EQ(
        Run("set Modules.gameGuide NO\npress ClickPlayGame\nuntil Modules.statusGame == 2 5\nautopilot on\n"
            "give 4\nwait 2\nexpect Modules.useRocket == true"),
        0);
    auto* trail = zd::Modules::poolOthers->GetComponent<zd::HighItemsController>();
    ASSERT_NE(trail, nullptr);
    auto* runner = zd::Modules::mainCharacter->GetComponent<zd::HeroController>();
    for (int lane : {1, -1}) {
        // The trail moves to that lane and stays there a while.
        trail->oldLane = trail->indexLane = lane;
        // At 1 of 1000 so much of the stretch is left that no lane change should fall into the
        // wait below.
        trail->runCoinLane = 1;
        trail->totalCoinLane = 1000;
        // The flight must still be on after the wait, or the lane checked next would say nothing
        // about steering in the air. The second pass has to cross two lanes, from 1 to -1.
        EXPECT_EQ(Run("wait 2.5\nexpect Modules.useRocket == true"), 0);
        EXPECT_EQ(runner->numberLaneOld, lane);
    }
}

// A swipe shorter than the page's threshold (50 reference pixels) moves nothing.
TEST_F(ScriptRunnerTest, SwipesOfAChosenLength) {
    ASSERT_EQ(Run("set Modules.gameGuide NO\npress ClickPlayGame\nuntil Modules.statusGame == 2 5"), 0);
    auto* runner = zd::Modules::mainCharacter->GetComponent<zd::HeroController>();
    const int lane = runner->numberLaneOld;
    EXPECT_EQ(Run("swipe left 40\nwait 0.5"), 0);
    EXPECT_EQ(runner->numberLaneOld, lane);
    EXPECT_EQ(Run("swipe left 70\nwait 0.5"), 0);
    EXPECT_EQ(runner->numberLaneOld, lane - 1);
}

// The rows of a list share a name: NAME#N picks one, NAME alone fails.
TEST_F(ScriptRunnerTest, PressPicksTheNthOfButtonsOfOneName) {
    ASSERT_EQ(Run("press ButtonSettingClick\nwait 0.5\npress ButtonLanguageClick\nwait 0.5"), 0);
    EXPECT_EQ(Run("press Item"), 1);
    EXPECT_EQ(Run("press Item#12"), 1);
    EXPECT_EQ(
        Run("press Item#8\nwait 0.5\nexpect Modules.indexLanguage == 7\nexpect pref:language_selected == 7"),
        0);
}

TEST_F(ScriptRunnerTest, WhatTheGameDidNotDoFailsWithOne) {
    EXPECT_EQ(Run("expect Modules.statusGame == 2"), 1);
    EXPECT_EQ(Run("until Modules.statusGame == 2 0.25"), 1);
    EXPECT_EQ(Run("press NoSuchButton"), 1);
    EXPECT_EQ(Run("press ButtonPauseGameClick"), 1);  // the in-run display is hidden on the menu
    EXPECT_EQ(Run("get text:NoSuchObject"), 1);
    // The limit is a time on the session's own clock, which the until above has already moved, so
    // it is set one second from now and wait 10 runs into it.
    EXPECT_EQ(Run("wait 10", false, session->Seconds() + 1), 1);
    // A failure stops the script there.
    EXPECT_EQ(Run("expect Modules.statusGame == 2\nget Modules.statusGame"), 1);
    // Run clears printed on each call, so empty text means that the get after the failed expect
    // was not reached.
    EXPECT_EQ(printed, "");
}

TEST_F(ScriptRunnerTest, WhatTheScriptCannotAskFailsWithTwo) {
    const int keys = zd::Modules::totalKey;
    EXPECT_EQ(Run("set Modules.totalKey many"), 2);
    EXPECT_EQ(zd::Modules::totalKey, keys);
}

}  // namespace
}  // namespace app::sim

namespace app::sim {
namespace {

// The rail yard lays a mission token and the challenge's next letter in its second piece, in
// the outer lanes on either side of a barrier: the autopilot makes for the one it is given when
// a safe way reaches it (both in one piece are too far apart to take). The run starts two
// places before the scene's end, so that piece comes fourth, past the cleared start area.
TEST_F(ScriptRunnerTest, TheAutopilotPicksUpMissionItemsAndTheNextLetter) {
    for (const bool mission : {true, false}) {
        SCOPED_TRACE(mission ? "mission" : "challenge");
        session->Restart();
        zd::Modules::gameGuide = "NO";
        zd::Modules::dataMissionsUse = mission ? "1;a;0;1000;0;100" : "";
        zd::Modules::dataChallengeUse = mission ? "" : "1;b;RURURURURURURURURURU;0;1,2";
        auto* track = zd::PageMainGame::Current()->Object().GetComponent<zd::TerrainController>();
        ASSERT_NE(track, nullptr);
        ASSERT_NE(track->poolTerrains, nullptr);
        ASSERT_GT(track->poolTerrains->listUseTerrain.size(), 2u);
        zd::Modules::indexTypeTerrain = 2;
        zd::Modules::indexRunTerrain =
            static_cast<int>(track->poolTerrains->listUseTerrain[2].listTerrain.size()) - 2;
        zd::Modules::listCodeTerrain.clear();
        zd::Modules::ResetMissions();
        zd::Modules::ResetChallenge();
        track->ResetTerrain();
        session->GetAutopilot().trace = std::getenv("ZD_TRACE") != nullptr;
        ASSERT_EQ(Run("press ClickPlayGame\nuntil Modules.statusGame == 2 5\nautopilot on\nwait 150"), 0)
            << printed;
        if (mission)
            EXPECT_GE(zd::Modules::runItemMissions, 1);
        else
            EXPECT_GE(zd::Modules::listTextColect.size(), 1u);
    }
}

}  // namespace
}  // namespace app::sim
