// Home from the pause dialog while the save-me box is counting down ends the run: the box
// must not stay over the menu, nor open the run's end pages later.

#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class PauseDuringSaveMeTest : public MainSceneFixture {};

TEST_F(PauseDuringSaveMeTest, HomeFromPauseClosesTheSaveMeBox) {
    Modules::gameGuide = "NO";
    StartRun();
    HeroController* hero = Hero();
    ASSERT_NE(hero, nullptr);
    hero->ColliderWithBarrier(TypeFalling::front);
    ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
    ASSERT_TRUE(Press("ButtonPauseGameClick"));
    Frames(30);
    ASSERT_TRUE(Press("ButtonHomeClick"));
    Frames(2);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Shown("MesSaveMeBox"));
    Seconds(10);
    EXPECT_TRUE(Shown("ContainMainGame"));
    EXPECT_FALSE(Shown("ContainAchievement"));
    EXPECT_FALSE(Shown("ContainHighScore"));
    EXPECT_FALSE(Shown("BonusFirstBox"));
}

}  // namespace
}  // namespace zd::test
