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

// However the run is left for the menu, the offers of that run go with it: the keys-short video
// panel's home button would otherwise end, on the menu, a run never played.
TEST_F(PauseDuringSaveMeTest, LeavingTheRunClosesTheKeysShortVideoPanel) {
    Modules::gameGuide = "NO";
    Modules::totalKey = 0;
    StartRun();
    Hero()->ColliderWithBarrier(TypeFalling::front);
    ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
    Frames(5);
    ASSERT_TRUE(Press("ButtonSaveMeClick"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Show_VidPanelNotEnough_Keys"); }, 2.0f));
    // The pause dialog's home, as a pause that slipped in would reach it.
    eng::SceneObject* pause = Named("MesPauseGame");
    pause->SetShown(true);
    pause->SendMessage("ButtonHomeClick");
    Frames(2);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    for (const char* dialog :
         {"Show_VidPanelNotEnough_Keys", "MesSaveMeBox", "MesNotEnoughKey", "BonusFirstBox", "MesPauseGame"})
        EXPECT_FALSE(Shown(dialog)) << dialog;
    EXPECT_FALSE(Press("GoHome"));
    Seconds(5);
    EXPECT_TRUE(Shown("ContainMainGame"));
    EXPECT_FALSE(Shown("ContainAchievement"));
}

}  // namespace
}  // namespace zd::test
