#include "game/state/Modules.h"
#include "tests/game/state/GameStateGuard.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zd
