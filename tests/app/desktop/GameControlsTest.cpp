// The desktop's keys, controller buttons and window events against the real main scene: they
// start runs, swipe through the run's touch area, pause and resume, and leave disabled
// buttons alone.

#if ZD_HAVE_DESKTOP
#include "app/desktop/GameControls.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "game/monetisation/IngameGui.h"
#include "tests/content/scene/MainSceneFixture.h"
#include "tests/content/scene/MenuDialogs.h"

namespace zd::test {
namespace {

using C = eng::DesktopCommand;

class GameControlsTest : public MainSceneFixture {
protected:
    void SetUp() override {
        // The pause's full-screen card and what the keys do with it are part of these tests.
        fullScreenAds = true;
        MainSceneFixture::SetUp();
        eng::Input::SetScreenSize(540, 960);
        Modules::gameGuide = "NO";
    }
    bool Apply(C command) { return controls.Apply(command, *world); }

    app::GameControls controls;
};

TEST_F(GameControlsTest, UpOrSpaceOnTheMenuStartsTheRun) {
    // Each pass builds anew because the one before leaves the game in play, and the check for the
    // menu below would then fail.
    for (C command : {C::swipeUp, C::doubleTap}) {
        Build();
        Modules::gameGuide = "NO";
        ASSERT_EQ(Modules::statusGame, StatusGame::menu);
        EXPECT_TRUE(Apply(command));
        EXPECT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f));
    }
}

TEST_F(GameControlsTest, SidewaysKeysSwipeTheRunnerAcrossLanes) {
    StartRun();
    const float x = Hero()->Object().Position().x;
    EXPECT_TRUE(Apply(C::swipeLeft));
    Seconds(0.5f);
    // The swipe must move the hero by more than 1 unit, while the way back must end within 0.01 of
    // the starting x, so half a second has to be enough for a whole lane change.
    EXPECT_LT(Hero()->Object().Position().x, x - 1.0f);
    EXPECT_TRUE(Apply(C::swipeRight));
    Seconds(0.5f);
    EXPECT_NEAR(Hero()->Object().Position().x, x, 0.01f);
}

TEST_F(GameControlsTest, PauseAndFocusLossPauseARunAndBackResumesIt) {
    for (C command : {C::pause, C::focusLost, C::back}) {
        Build();
        Modules::gameGuide = "NO";
        // (Back on the menu is the way out of the game: below.)
        if (command != C::back) {
            EXPECT_FALSE(Apply(command)) << "nothing to pause on the menu";
        }
        StartRun();
        EXPECT_TRUE(Apply(command));
        Frames(1);
        EXPECT_EQ(eng::Time::Scale(), 0.0f);
        EXPECT_TRUE(Shown("MesPauseGame"));
        // A pause the player asks for brings a full-screen card; one for a lost focus does not.
        EXPECT_EQ(Shown("SponsorCard"), command != C::focusLost);
        // Back closes the card first.
        if (command != C::focusLost) {
            EXPECT_TRUE(Apply(C::back));
        }
        Frames(1);
        EXPECT_FALSE(Shown("SponsorCard"));
        EXPECT_TRUE(Shown("MesPauseGame"));

        // Back on the pause dialog resumes through the countdown.
        EXPECT_TRUE(Apply(C::back));
        EXPECT_TRUE(RunUntil([] { return eng::Time::Scale() == 1.0f; }, 6.0f));
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
    }
}

TEST_F(GameControlsTest, NoPauseDuringAnOnlineRace) {
    ASSERT_TRUE(Press("ClickPlayGame"));
    Frames(1);
    // The flag goes up after the press but before play begins, so the whole run counts as online
    // by the time pause and focus loss are tried.
    Modules::startViewOnline = true;
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f));
    EXPECT_FALSE(Apply(C::pause));
    EXPECT_FALSE(Apply(C::focusLost));
    Frames(1);
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_FALSE(Shown("MesPauseGame"));
}

TEST_F(GameControlsTest, FocusLossDuringTheResumeCountdownStopsIt) {
    StartRun();
    EXPECT_TRUE(Apply(C::pause));
    Frames(30);
    EXPECT_TRUE(Apply(C::back));  // closes the pause's sponsor card
    Frames(1);
    EXPECT_TRUE(Apply(C::back));  // resume: the countdown starts
    Seconds(1.0f);
    ASSERT_TRUE(Shown("MesCountTime"));
    EXPECT_TRUE(Apply(C::focusLost));
    Seconds(5);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    EXPECT_TRUE(Shown("MesPauseGame"));
}

// Escape and the controller's back button both send back.
TEST_F(GameControlsTest, BackClosesTheTopmostDialogOfTheMenu) {
    for (const MenuDialog& d : kMenuDialogs) {
        SCOPED_TRACE(d.dialog);
        Build();
        for (const char* opener : d.openers) {
            ASSERT_TRUE(Press(opener)) << opener;
            Seconds(0.5f);
        }
        ASSERT_TRUE(Shown(d.dialog));
        EXPECT_TRUE(Apply(C::back));
        EXPECT_TRUE(RunUntil([&] { return !Shown(d.dialog); }, 2.0f));
        Seconds(0.5f);
        if (d.backTo) {
            EXPECT_TRUE(Shown(d.backTo));
            EXPECT_TRUE(Apply(C::back));
            EXPECT_TRUE(RunUntil([&] { return !Shown(d.backTo); }, 2.0f));
            Seconds(0.5f);
        }
        EXPECT_TRUE(Press("ButtonShopClick")) << "the menu is dead";
    }
}

// On the bare menu back is the main interface's exit: the rating question first, back again
// closes it (it used to end the game), and only then does the game end.
TEST_F(GameControlsTest, BackOnTheMenuAsksAboutRatingAndClosesTheQuestion) {
    IngameGui::exitAsked = false;
    eng::Device::ClearQuit();
    eng::Preferences::SetInt("yes_no_rate_us", -1);
    EXPECT_TRUE(Apply(C::back));
    EXPECT_TRUE(Shown("RateQuestionMain"));
    EXPECT_FALSE(Press("ButtonShopClick")) << "the menu is reachable under the question";
    EXPECT_TRUE(Apply(C::back));
    EXPECT_FALSE(Shown("RateQuestionMain"));
    EXPECT_FALSE(eng::Device::QuitRequested());
    EXPECT_TRUE(Apply(C::back));
    EXPECT_TRUE(eng::Device::QuitRequested());
    eng::Device::ClearQuit();

    // A player who liked the game is shown the rating panel; back closes it.
    eng::Preferences::SetInt("yes_no_rate_us", 1);
    EXPECT_TRUE(Apply(C::back));
    EXPECT_TRUE(Shown("RatePanelMain"));
    EXPECT_TRUE(Apply(C::back));
    EXPECT_FALSE(Shown("RatePanelMain"));
    EXPECT_FALSE(eng::Device::QuitRequested());
    EXPECT_TRUE(Press("ButtonShopClick")) << "the menu is dead";
    IngameGui::exitAsked = false;
}

}  // namespace
}  // namespace zd::test
#endif
