// The pause dialog and the run's end: no pause once the run has crashed, no resume while the
// player looks away, and home from the pause dialog takes the run's offers with it.

#include "engine/core/Time.h"
#include "tests/content/scene/MainSceneFixture.h"

namespace zd::test {
namespace {

class PauseDuringSaveMeTest : public MainSceneFixture {};

TEST_F(PauseDuringSaveMeTest, PauseIsRefusedWhileTheRunEndDialogsAreUp) {
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;
    Modules::totalKey = 0;
    StartRun();
    Hero()->ColliderWithBarrier(TypeFalling::front);
    // In its first frames the opening box does not cover the pause button yet: a tap gets to it.
    ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
    page->ButtonPauseGameClick();
    Frames(30);
    EXPECT_FALSE(Shown("MesPauseGame"));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    ASSERT_TRUE(Press("ButtonSaveMeClick"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Show_VidPanelNotEnough_Keys"); }, 2.0f));
    page->ButtonPauseGameClick();
    Frames(30);
    EXPECT_FALSE(Shown("MesPauseGame"));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

// Losing the focus while the resume countdown runs stops it: the run waits, paused, for the
// player to resume again.
TEST_F(PauseDuringSaveMeTest, LosingTheFocusDuringTheResumeCountdownStopsIt) {
    for (float after : {0.05f, 1.5f}) {  // while the pause dialog closes, and later
        SCOPED_TRACE(after);
        Build();
        Modules::gameGuide = "NO";
        StartRun();
        ASSERT_TRUE(Press("ButtonPauseGameClick"));
        Frames(30);
        ASSERT_TRUE(Press("ButtonCloseClick"));
        Seconds(after);
        ASSERT_TRUE(Shown("MesCountTime"));
        EXPECT_TRUE(page->StopResumeCountdown());
        Seconds(5);
        EXPECT_EQ(eng::Time::Scale(), 0.0f);
        EXPECT_FALSE(Shown("MesCountTime"));
        EXPECT_TRUE(Shown("MesPauseGame"));
        EXPECT_FALSE(page->StopResumeCountdown());
        // Resuming again counts down afresh and lets the run go on.
        ASSERT_TRUE(Press("ButtonCloseClick"));
        EXPECT_TRUE(RunUntil([] { return eng::Time::Scale() == 1.0f; }, 6.0f));
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
    }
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
