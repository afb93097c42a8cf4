/*
 * Checks the global registry itself: its initial values, the full reset, the narrower reset
 * between runs, and the status change with its log line. The run reset test reaches the members
 * through their text form, so it covers each listed name without knowing its type. The guard
 * restores the registry around each test, which lets the tests change static members freely.
 */
#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/ModulesFields.h"

namespace zd {
namespace {

class ModulesTest : public ::testing::Test {
protected:
    GameStateGuard guard;
};

TEST_F(ModulesTest, StartsWithTheValuesBeforeAnyLoad) {
    EXPECT_EQ(Modules::totalKey, 10);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_FLOAT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::listHeroUnlock, StringList{"001"});
    EXPECT_EQ(Modules::listSkisUnlock, StringList{"001"});
    EXPECT_EQ(Modules::codeSkisReward, "002");
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_EQ(Modules::timeUseSkis, eng::Vec2(10, 12));
    EXPECT_EQ(Modules::listProductID, (StringList{"ProductCoinA", "ProductKeyA"}));
    EXPECT_EQ(Modules::linkGetMissions, std::string(GameSettings::scoreServerBase) + "/GetMissions.php");
    EXPECT_FALSE(Modules::mainCharacter);
    EXPECT_TRUE(Modules::audioSource.empty());
}

// The changed members cover different kinds of value: number, text list, enum, colour, float list
// and a list holding object references. The reset is called explicitly because the guard's own
// resets happen outside the test body.
TEST_F(ModulesTest, ResetPutsBackValuesAndEmptiesSceneReferences) {
    Modules::totalKey = 3;
    Modules::listHeroUnlock = {"001", "004"};
    Modules::statusGame = StatusGame::over;
    Modules::colorListLine = eng::Color{0, 0, 0, 0};
    Modules::fbHighScore.push_back(12.5f);
    Modules::listChallenge.emplace_back("R", ObjectRef{});

    Modules::ResetToInitialValues();

    EXPECT_EQ(Modules::totalKey, 10);
    EXPECT_EQ(Modules::listHeroUnlock, StringList{"001"});
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::colorListLine, (eng::Color{0.921569f, 0.921569f, 0.921569f, 1.0f}));
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_TRUE(Modules::listChallenge.empty());
}

// The table marks the members a run reset puts back; a mark too many or too few would keep a
// value from the last run or lose one the game keeps. Every plain member is changed, the run's
// values are reset, and exactly these come back.
TEST_F(ModulesTest, ARunResetPutsBackExactlyTheRunsValues) {
    const std::set<std::string_view> run = {
        "startBonusRoad", "speedGame",         "speedAddMoreUse", "timePlayer",        "coinPlayer",
        "scorePlayer",    "xPointPlayer",      "numberXpoint",    "useSkis",           "usePower",
        "useMagnet",      "useRocket",         "useJumper",       "useXPoint",         "useCable",
        "useBonus",       "allowUseHoverbike", "distanceEnemy",   "timeSaveMe",        "totalMysteryBox",
        "pitchCoin",      "oldTime",           "showScorePlay",   "runGameOverEffect", "getPointFirst",
        "runEndHandled",  "startViewOnline"};
    // The check inside is an EXPECT because gtest's ASSERT macros return without a value, which a
    // lambda returning a string cannot do.
    auto text = [](std::string_view name) {
        std::string t;
        EXPECT_TRUE(GetModulesField(name, t)) << name;
        return t;
    };
    std::vector<std::pair<std::string_view, std::string>> initial, changed;
    for (std::string_view name : ModulesFieldNames()) {
        initial.emplace_back(name, text(name));
        // Takes the first candidate that differs from the current text and that the member's type
        // accepts. totalKey goes from "10" to "7" at once; allowUseHoverbike starts as "true", so
        // that candidate is passed over and "false" changes it. The forms with two and four parts
        // serve members such as timeUseSkis and colorListLine.
        for (const char* other : {"7", "8", "true", "false", "x", "7;7", "7;7;7;7"})
            if (other != initial.back().second && SetModulesField(name, other)) break;
        changed.emplace_back(name, text(name));
        // A member left unchanged would look the same whether or not the run reset touched it, so
        // the comparison at the end would prove nothing. A new type may need another candidate
        // text.
        EXPECT_NE(changed.back().second, initial.back().second) << name << " could not be changed";
    }

    Modules::ResetRunValues();

    for (size_t i = 0; i < initial.size(); ++i) {
        const auto& [name, before] = initial[i];
        // Both vectors were filled in the same pass, so index i names the same member in each.
        EXPECT_EQ(text(name), run.count(name) ? before : changed[i].second) << name;
    }
}

// A debug build says in one line who moved the status, and only when it changed; a script's
// `Modules.statusGame = N` moves it the same way.
TEST_F(ModulesTest, TheStatusMovesThroughOneFunctionThatLogsEachChange) {
    std::vector<std::string> lines;
    eng::Log::SetSink([&](eng::LogLevel, std::string_view l) { lines.emplace_back(l); });
    Modules::SetStatusGame(StatusGame::play, "the first mover");
    Modules::SetStatusGame(StatusGame::play, "a mover changing nothing");
    EXPECT_TRUE(SetModulesField("statusGame", "5"));
    EXPECT_FALSE(SetModulesField("statusGame", "8"));
    // The sink holds a reference to the local lines, so it is removed before the test ends.
    eng::Log::SetSink(nullptr);

    EXPECT_EQ(Modules::statusGame, StatusGame::over);
#ifdef NDEBUG
    // With NDEBUG defined the status still moves, but no line is logged.
    EXPECT_TRUE(lines.empty());
#else
    EXPECT_EQ(lines, (std::vector<std::string>{"STATUS: menu -> play (the first mover)",
                                               "STATUS: play -> over (a script)"}));
#endif
    EXPECT_STREQ(StatusGameName(StatusGame::bonusEffect), "bonusEffect");
    // The value 8, which SetModulesField refuses above, must still yield a printable name.
    EXPECT_STREQ(StatusGameName(static_cast<StatusGame>(8)), "unknown");
}

}  // namespace
}  // namespace zd
