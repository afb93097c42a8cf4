// The in-run display in the scene: the best-score panel set-up during a run, the opponent
// view at the start and the end of a race, and the resume countdown after the pause dialog.

#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/MeshShape.h"
#include "game/localisation/AllLanguages.h"
#include "game/ui/main/MessageTimeCount.h"
#include "game/ui/main/RunEffectViewEnemy.h"
#include "game/ui/main/UpdateCountTime.h"
#include "game/ui/pages/ColorBGWinLose.h"

namespace zd::test {

// Checks the panels laid over a run: the best-score panel that comes after a delay, the opponent
// view and result stage of a race, and the countdown that ends a pause. Tests reach most states by
// setting the shared Modules fields and calling the page or view directly, so they need not play a
// whole race. A race's end is driven as ResetView, StartView with the outcome, then HideEffect,
// which applies the result. Delays of the run are measured in game time, which stands still at
// scale zero, while the countdown must work in real time.
class InRunDisplay : public MainSceneFixture {
public:
    void SetUp() override {
        MainSceneFixture::SetUp();
        Modules::gameGuide = "NO";
    }

    // Seconds of game time from the run switch until the best-score panel shows.
    float SecondsUntilBestScorePanel() {
        // Game time is used so a pause would not count. If the panel never comes, the expectation
        // fails and the returned value is merely the time waited.
        const float start = eng::Time::Now();
        EXPECT_TRUE(RunUntil([] { return Modules::panelHighScoreNow->ShownSelf(); }, 12.0f));
        return eng::Time::Now() - start;
    }

    RunEffectViewEnemy& View() { return *Modules::panelViewEnemy->GetComponent<RunEffectViewEnemy>(); }
};

TEST_F(InRunDisplay, TheBestScorePanelComesSixSecondsIntoARun) {
    Modules::totalScore = 1e9f;  // not reached, so the panel stays
    StartRun();
    // Two frames of tolerance, because the panel can only appear on a frame boundary.
    EXPECT_NEAR(SecondsUntilBestScorePanel(), 6.0f, 2 * kFrame);
    EXPECT_EQ(page->Runtime, 0);
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 1e9f);
    EXPECT_EQ(Named("PanelHighScoreNow")->FindChild("Avatar")->GetComponent<eng::Image>()->sprite,
              Modules::iconAvatarNull);
    EXPECT_EQ(TextOf(Named("PanelHighScoreNow")->FindChild("TextHighScore")), "HIGH SCORE");
}

TEST_F(InRunDisplay, APauseDelaysTheBestScorePanel) {
    Modules::totalScore = 1e9f;
    StartRun();
    Seconds(2.0f);
    eng::Time::SetScale(0);
    Seconds(3.0f);
    eng::Time::SetScale(1);
    // Five seconds of game time have passed since the switch, not counting the pause.
    Seconds(3.5f);
    // 2.0 seconds before the pause and 3.5 after it make 5.5, still short of six. The next 0.6
    // bring it to 6.1, so the panel must be up; had the three paused seconds counted, it would
    // have come already.
    EXPECT_FALSE(Modules::panelHighScoreNow->ShownSelf());
    Seconds(0.6f);
    EXPECT_TRUE(Modules::panelHighScoreNow->ShownSelf());
}

TEST_F(InRunDisplay, ABestScoreOfZeroIsBeatenAtOnce) {
    StartRun();
    Modules::totalScore = 0;
    // Called directly to skip the six-second delay. The panel is shown at once and taken down on
    // the next frame, when the score is found to have reached zero already.
    page->UpdateAvatarEnemy();
    ASSERT_TRUE(Modules::panelHighScoreNow->ShownSelf());
    Frames(1);
    EXPECT_FALSE(Modules::panelHighScoreNow->ShownSelf());
    EXPECT_EQ(Named("ContainEffectAvatar")->ChildCount(), 1u);  // the best-score pop-up
}

TEST_F(InRunDisplay, TheSetUpStillRunsWhenTheRunEndsEarly) {
    Modules::totalScore = 1e9f;
    StartRun();
    Seconds(1.5f);
    Modules::statusGame = StatusGame::over;
    // 1.5 of the six seconds are gone, so 4.5 remain: the run being over neither cancels nor
    // restarts the delay.
    EXPECT_NEAR(SecondsUntilBestScorePanel(), 4.5f, 2 * kFrame);
}

TEST_F(InRunDisplay, DuringARaceTheOpponentViewIsSetUpInstead) {
    StartRun();
    Modules::startViewOnline = true;
    Modules::fbHighScore = {1234.0f};  // the opponents' scores are in: no waiting
    // Runs the check by hand with a race already on, so it must choose the opponent view over the
    // best-score panel.
    page->CheckAvatarEnemy();
    EXPECT_TRUE(Modules::panelViewEnemy->ShownSelf());
    EXPECT_FALSE(Modules::panelHighScoreNow->ShownSelf());
    EXPECT_FALSE(View().statusRun);
    EXPECT_EQ(View().avatarEnemy->sprite, Modules::iconAvatarNull);
    EXPECT_TRUE(View().imageLoading->ShownSelf());
    // The view stays while the race goes on, and shows its outcome when it comes.
    Seconds(3.0f);
    EXPECT_TRUE(Modules::panelViewEnemy->IsShown());
    View().StartView(true);
    Seconds(1.0f);
    EXPECT_TRUE(Modules::panelViewEnemy->IsShown());
    EXPECT_TRUE(Modules::panelViewEnemy->GetComponent<eng::StateMachine>()->IsInState("Win"));
}

TEST_F(InRunDisplay, TheEndOfAWonRaceStopsTheRunAndPaysTheBonus) {
    StartRun();
    Modules::startViewOnline = true;
    Modules::totalWin = 2;
    Modules::bonusWin = 0;
    const int coins = Modules::totalCoin;
    // Shown by hand because this test skips the check that normally opens the view.
    Modules::panelViewEnemy->SetShown(true);
    View().ResetView();
    View().StartView(true);
    // Ends the outcome effect at once instead of waiting for its animation; the panel changes, the
    // payment and the result pose checked below are in place when it returns.
    View().HideEffect();
    EXPECT_FALSE(Modules::panelViewEnemy->ShownSelf());
    EXPECT_TRUE(Modules::panelHighScoreNow->ShownSelf());
    EXPECT_FALSE(Shown("ContainUIPlay"));
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    EXPECT_EQ(Modules::totalCoin, coins + 1000);
    EXPECT_TRUE(Modules::parentResultOnline->ShownSelf());
    EXPECT_TRUE(Modules::resultOnlineBox->ShownSelf());
    ASSERT_TRUE(View().modelResultOnline);
    EXPECT_EQ(View().modelResultOnline->Parent(), Modules::parentResultOnline.Get());
    EXPECT_FALSE(Modules::startViewOnline);

    // A lost race leaves the runner's status and pays nothing; the old pose goes.
    eng::SceneObject* firstPose = View().modelResultOnline.Get();
    Modules::statusGame = StatusGame::play;
    View().ResetView();
    View().StartView(false);
    View().HideEffect();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // The same total as after the win, so the lost race added nothing.
    EXPECT_EQ(Modules::totalCoin, coins + 1000);
    EXPECT_TRUE(firstPose->IsDestroyPending());
}

TEST_F(InRunDisplay, TheResultStageBackdropTakesTheColoursOfTheOutcome) {
    eng::SceneObject* stage = Named("ParentResultOnline");
    ASSERT_NE(stage, nullptr);
    auto* colours = stage->GetComponent<ColorBGWinLose>();
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(Named("ResultOnlineBox")->GetComponent<ColorBGWinLose>(), nullptr);
    // The stage draws its backdrop and glow with the component's two materials.
    auto shapeOf = [&](const char* name) {
        eng::SceneObject* o = stage->FindChild(name);
        return o ? o->GetComponent<eng::MeshShape>() : nullptr;
    };
    ASSERT_NE(shapeOf("Background"), nullptr);
    ASSERT_NE(shapeOf("Glow"), nullptr);
    // The shapes must hold the very same material objects as the component, since recolouring
    // those is how the outcome reaches the screen.
    EXPECT_EQ(shapeOf("Background")->material, colours->matBackground);
    EXPECT_EQ(shapeOf("Glow")->material, colours->matGlow);

    struct Case {
        bool win;
        eng::Color background, glow;
    };
    // The win comes round again after the loss, which shows that the colours change back and are
    // not merely set once.
    const Case cases[] = {{true, colours->winBackground, colours->winGlow},
                          {false, colours->loseBackground, colours->loseGlow},
                          {true, colours->winBackground, colours->winGlow}};
    StartRun();
    for (const Case& c : cases) {
        // A won race leaves the status at stop and the end of a race clears startViewOnline, so
        // both are restored before each case.
        Modules::statusGame = StatusGame::play;
        Modules::startViewOnline = true;
        Modules::panelViewEnemy->SetShown(true);
        View().ResetView();
        View().StartView(c.win);
        View().HideEffect();
        ASSERT_TRUE(stage->ShownSelf()) << c.win;
        EXPECT_EQ(shapeOf("Background")->material->color, c.background) << c.win;
        EXPECT_EQ(shapeOf("Glow")->material->color, c.glow) << c.win;
    }
}

// Adds the steps of the pause dialog's resume and a way to find the number on display, on top of
// the in-run set-up.
class ResumeCountdown : public InRunDisplay {
public:
    MessageTimeCount& Countdown() { return *page->mesCountTime->GetComponent<MessageTimeCount>(); }
    // What the pause dialog's resume button does.
    void Resume(int numberBegin) {
        page->mesPauseGame->SetShown(false);
        page->mesCountTime->SetShown(true);
        // The start number and the effect to show are handed over before StartCount, which begins
        // the count with them.
        Countdown().numberBegin = numberBegin;
        Countdown().effectTimeShow = Named("EffectCount");
        Countdown().StartCount();
    }
    // Finds the number now counting among the countdown's children. One already marked for
    // destruction is passed over, as it can still be listed beside its successor; null means no
    // number is up.
    eng::SceneObject* Effect() {
        for (eng::SceneObject* child : page->mesCountTime->Children())
            if (child->GetComponent<UpdateCountTime>() && !child->IsDestroyPending()) return child;
        return nullptr;
    }
};

TEST_F(ResumeCountdown, CountsThreeStepsInRealTimeAndResumesOnTheThird) {
    StartRun();
    ASSERT_TRUE(Press("ButtonPauseGameClick"));
    // The pause sets the scale to zero, so anything that advances from here on is running in real
    // time.
    ASSERT_EQ(eng::Time::Scale(), 0.0f);
    const float gameTime = eng::Time::Now();
    Resume(3);
    Frames(1);
    EXPECT_EQ(TextOf("TextStartIn"), "Resume in");
    ASSERT_NE(Effect(), nullptr);
    EXPECT_EQ(TextOf(Effect()), "3");
    // One real second per step: 3 at the start, 2 after one second, 1 after two, and the game
    // resumes after about three.
    Seconds(1.0f);
    EXPECT_EQ(TextOf(Effect()), "2");
    Seconds(1.0f);
    EXPECT_EQ(TextOf(Effect()), "1");
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    EXPECT_FLOAT_EQ(eng::Time::Now(), gameTime);  // the clock stood all along
    // The last step takes one second; the extra tenth is slack for frame rounding.
    ASSERT_TRUE(RunUntil([] { return eng::Time::Scale() == 1.0f; }, 1.1f));
    EXPECT_FALSE(page->mesCountTime->ShownSelf());
    // One frame lets the last number be removed and game time move on again.
    Frames(1);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_GT(eng::Time::Now(), gameTime);
}

}  // namespace zd::test
