// Following a run from the outside: the seconds counted only while running, revives, the
// figures at the end, and what counts as the end.

#include "app/sim/RunRecord.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/game/state/GameStateGuard.h"

namespace app::sim {
namespace {

using zd::Modules;
using zd::StatusGame;

class RunRecordTest : public ::testing::Test {
protected:
    // Frames of 1/60 s of game time in a status.
    void Frames(StatusGame status, int count, float scale = 1) {
        for (int i = 0; i < count; ++i) {
            Modules::statusGame = status;
            eng::Time::Internal().delta = scale / 60.0f;
            record.AfterFrame(world);
        }
    }

    eng::World world;
    RunRecord record;
    zd::GameStateGuard guard;
};

TEST_F(RunRecordTest, SecondsCountOnlyWhileRunning) {
    Frames(StatusGame::menu, 30);
    Frames(StatusGame::start, 60);  // the intro
    EXPECT_FALSE(record.Summary().started);
    Frames(StatusGame::play, 61);
    ASSERT_TRUE(record.Summary().started);
    EXPECT_NEAR(record.Summary().seconds, 1.0, 1e-4);
    Frames(StatusGame::play, 30, 0);  // paused: no game time
    Frames(StatusGame::flyScene, 60);
    Frames(StatusGame::over, 120);  // the crash and the save-me box
    EXPECT_NEAR(record.Summary().seconds, 2.0, 1e-4);
    EXPECT_FALSE(record.Summary().ended);
}

TEST_F(RunRecordTest, AReviveGoesOnAndTheEndIsTheLastCrash) {
    Frames(StatusGame::start, 1);
    Modules::scorePlayer = 120.5f;
    Modules::coinPlayer = 7;
    Frames(StatusGame::play, 60);
    Frames(StatusGame::over, 60);
    EXPECT_EQ(record.Summary().end, "crashed");  // no runner in this world to say more
    Frames(StatusGame::play, 60);
    EXPECT_EQ(record.Summary().revives, 1);
    EXPECT_EQ(record.Summary().end, "");
    Modules::scorePlayer = 300;
    Frames(StatusGame::over, 10);
    EXPECT_FALSE(record.Summary().ended);
    Modules::runEndHandled = true;  // the save-me box ran out: the run's totals are in
    Frames(StatusGame::over, 1);
    ASSERT_TRUE(record.Summary().ended);
    EXPECT_EQ(record.Summary().revives, 1);
    EXPECT_FLOAT_EQ(record.Summary().score, 300);
    EXPECT_EQ(record.Summary().coins, 7);
    // The next run's menu and figures do not touch the finished one.
    Modules::scorePlayer = 0;
    Frames(StatusGame::menu, 10);
    EXPECT_FLOAT_EQ(record.Summary().score, 300);
}

TEST_F(RunRecordTest, TheFirstRunEndsWithTheFirstPlayGift) {
    eng::SceneObject* gift = world.CreateObject("BonusFirstBox");
    gift->SetShown(false);
    Modules::bonusFirstBox = gift;
    Frames(StatusGame::start, 1);
    Frames(StatusGame::play, 10);
    Frames(StatusGame::over, 10);
    EXPECT_FALSE(record.Summary().ended);
    gift->SetShown(true);
    Frames(StatusGame::over, 1);
    EXPECT_TRUE(record.Summary().ended);
}

TEST_F(RunRecordTest, ARunWhoseScoreStandsStillHasStalled) {
    Frames(StatusGame::start, 1);
    for (int i = 0; i < 600; ++i) {  // ten seconds of running
        Modules::scorePlayer += 0.5f;
        Frames(StatusGame::play, 1);
    }
    Frames(StatusGame::play, 60 * 20);  // standing still, but not for long enough
    Modules::scorePlayer += 0.5f;
    Frames(StatusGame::play, 1);
    EXPECT_FALSE(record.Summary().ended);
    Frames(StatusGame::play, 60 * 5, 0);  // a pause is no stall: no game time passes
    EXPECT_FALSE(record.Summary().ended);
    Frames(StatusGame::flyScene, 60 * 31);
    ASSERT_TRUE(record.Summary().ended);
    EXPECT_NE(record.Summary().end.find("stalled"), std::string::npos);
    EXPECT_NE(record.Summary().end.find("flyScene"), std::string::npos);
    // The time it stood still is not survived time.
    EXPECT_NEAR(record.Summary().seconds, 10.0 + 20.0 + RunRecord::kStallSeconds - RunRecord::kStallSeconds,
                0.1);
}

TEST_F(RunRecordTest, UnfinishedRuns) {
    EXPECT_EQ(record.Final("the time limit").end, "no run was played");
    Frames(StatusGame::start, 1);
    Frames(StatusGame::play, 10);
    EXPECT_EQ(record.Final("the time limit").end, "the time limit");
    EXPECT_FALSE(record.Summary().ended);
    record.Interrupt("restart");
    EXPECT_TRUE(record.Summary().ended);
    EXPECT_EQ(record.Summary().end, "restart");
    // A run that goes home from the pause dialog ends there.
    Frames(StatusGame::start, 1);
    Frames(StatusGame::play, 10);
    Frames(StatusGame::menu, 1);
    EXPECT_TRUE(record.Summary().ended);
    EXPECT_EQ(record.Summary().end, "went home");
}

}  // namespace
}  // namespace app::sim
