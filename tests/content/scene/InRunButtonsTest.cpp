// The in-run head-start and score-booster buttons: spending, the last one closing the
// button, the guide's step 5, and the others dropping away.

#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Body2D.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/ui/main/ButtonItemBuy.h"

namespace zd::test {

// Each test sets the item counts and guide flag in the static state of Modules, starts a run, and
// fetches a buy button by its code to click it. A button stands in the column only for an item in
// stock when the run starts, so counts come before StartRun, while allowUseHoverbike is set
// afterwards, just before a click. Results are read back from the same static state, the button's
// Number label, the saved preferences and the state machine's close trigger. Animation and falling
// need simulated time to pass before they can be checked.
class InRunButtons : public MainSceneFixture {
public:
    ButtonItemBuy* ButtonOf(const std::string& code) {
        // The column also holds its floor, which has no ButtonItemBuy, so the component lookup may
        // give null and that child is skipped. A button already waiting to be destroyed is skipped
        // too, and with no match the result is nullptr.
        for (eng::SceneObject* child : Modules::containButtonBuy->Children())
            if (auto* b = child->GetComponent<ButtonItemBuy>();
                b && b->codeItem == code && !child->IsDestroyPending())
                return b;
        return nullptr;
    }
    bool Closing(ButtonItemBuy* b) {
        // Closing passes through three stages: trigger set but not yet taken, Close state entered,
        // object hidden. Testing just one would give a different answer depending on how many
        // frames have run since the click.
        return b->GetComponent<eng::StateMachine>()->IsTriggerSet("TriClose") ||
               b->GetComponent<eng::StateMachine>()->IsInState("Close") || !b->Object().ShownSelf();
    }
};

// The stock goes 2, 1, 0 over two clicks, and the button must stay open at 1 and start closing at
// 0.
TEST_F(InRunButtons, AHeadStartLaunchesTheHoverbikeAndTheLastOneClosesTheButton) {
    Modules::gameGuide = "NO";
    Modules::totalHeadStart = 2;
    StartRun();
    ButtonItemBuy* button = ButtonOf("headStart");
    ASSERT_NE(button, nullptr);
    Modules::allowUseHoverbike = true;  // open sky above the runner
    button->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(TextOf(button->Object().FindChild("Number")), "1");
    EXPECT_TRUE(Modules::useCable);
    EXPECT_FALSE(Closing(button));
    EXPECT_EQ(eng::Preferences::GetString("SaveHeadStart"), "1");

    Modules::allowUseHoverbike = true;
    button->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(TextOf(button->Object().FindChild("Number")), "0");
    // Read before any frame runs, while the trigger is still waiting for the state machine to take
    // it.
    EXPECT_TRUE(button->GetComponent<eng::StateMachine>()->IsTriggerSet("TriClose"));
    Seconds(0.5f);
    EXPECT_FALSE(button->Object().ShownSelf());  // closed by its animation
}

// The two refusals are tested one at a time: first in play with the hoverbike forbidden, then with
// it allowed but the run over. The count must still be 2 after both.
TEST_F(InRunButtons, NothingHappensOutsidePlayOrWithoutTheHoverbikeAllowed) {
    Modules::gameGuide = "NO";
    Modules::totalHeadStart = 2;
    StartRun();
    ButtonItemBuy* button = ButtonOf("headStart");
    Modules::allowUseHoverbike = false;
    button->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 2);
    Modules::allowUseHoverbike = true;
    Modules::statusGame = StatusGame::over;
    button->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 2);
    EXPECT_FALSE(Modules::useCable);
}

// gameGuide is left as the fixture gives it, and the assertion below confirms it is "YES". The
// first click must then leave the count at 1, and the second takes it to 0.
TEST_F(InRunButtons, AScoreBoosterIsSpentOutsideTheGuideOnly) {
    Modules::totalHeadStart = 0;
    Modules::totalScoreBooster = 1;
    StartRun();
    ASSERT_EQ(Modules::gameGuide, "YES");
    ButtonItemBuy* button = ButtonOf("scoreBooster");
    ASSERT_NE(button, nullptr);
    button->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 1);
    // The flag changes under an existing button, so this passes only if the click reads it afresh.
    Modules::gameGuide = "NO";
    button->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_TRUE(button->GetComponent<eng::StateMachine>()->IsTriggerSet("TriClose"));
    EXPECT_EQ(eng::Preferences::GetString("SaveScoreBooster"), "0");
}

TEST_F(InRunButtons, DuringTheGuideTheHeadStartWorksOnlyAtStepFive) {
    Modules::totalHeadStart = 1;
    StartRun();
    ASSERT_EQ(Modules::gameGuide, "YES");
    ButtonItemBuy* button = ButtonOf("headStart");
    ASSERT_NE(button, nullptr);
    Modules::allowUseHoverbike = true;
    Modules::stepGuide = 4;
    button->ClickButton();
    EXPECT_EQ(Modules::stepGuide, 4);
    EXPECT_EQ(Modules::totalHeadStart, 1);

    // Only the step differs from the refused click at step 4. The mission data is in place before
    // the click because PanelMissions is expected once the guide's panel has gone.
    Modules::stepGuide = ButtonItemBuy::kGuideStep;
    Modules::dataMissionsUse = "a;b;0;5;0;100";
    Modules::ResetMissions();
    button->ClickButton();
    EXPECT_EQ(Modules::stepGuide, 6);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(eng::Preferences::GetString("SaveGameGuide"), "NO");
    EXPECT_EQ(TextOf("TextGuide"), AllLanguages::playBeginMove[0]);
    EXPECT_FALSE(Named("IconItemBuy")->GetComponent<eng::Image>()->IsEnabled());
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_TRUE(Modules::useCable);

    // The click ends the guide at once in state and preferences, but its panel stays up for a
    // moment. The wait of 1.05 s takes the test just past that delay.
    EXPECT_TRUE(Shown("PanelGameGuide"));
    Seconds(1.05f);
    EXPECT_FALSE(Shown("PanelGameGuide"));
    EXPECT_TRUE(Shown("PanelMissions"));
}

TEST_F(InRunButtons, AtStepFiveTheGuideEndsEvenWithoutAHeadStart) {
    Modules::totalHeadStart = 1;
    StartRun();
    ButtonItemBuy* button = ButtonOf("headStart");
    ASSERT_NE(button, nullptr);
    // Stock is emptied only now, because with none at StartRun there would be no button to click.
    Modules::totalHeadStart = 0;
    Modules::allowUseHoverbike = true;
    Modules::stepGuide = ButtonItemBuy::kGuideStep;
    button->ClickButton();
    EXPECT_EQ(Modules::gameGuide, "NO");
    // The click must not take the count below zero, to -1.
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_FALSE(Modules::useCable);
}

TEST_F(InRunButtons, ClosingOneButtonDropsTheOtherIntoItsPlace) {
    Modules::gameGuide = "NO";
    Modules::totalHeadStart = 1;
    Modules::totalScoreBooster = 1;
    StartRun();
    ButtonItemBuy* head = ButtonOf("headStart");
    ButtonItemBuy* booster = ButtonOf("scoreBooster");
    ASSERT_TRUE(head && booster);
    // Gives the upper button time to settle, so the starting height is known before it is pushed.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(booster->Object().LocalPosition().y, PageMainGame::kSecondBuyButtonHeight);

    // Only the other kinds are pushed.
    head->AddForeDown();
    // Pending forces are read before a frame can apply them. The button that makes the call gets
    // none, and the other one gets a strong downward push.
    EXPECT_EQ(head->GetComponent<eng::Body2D>()->PendingForce(), eng::Vec2(0.0f));
    EXPECT_EQ(booster->GetComponent<eng::Body2D>()->PendingForce(), eng::Vec2(1.0f, -7000.0f));
    Seconds(1.0f);
    // The head start stands at height 0, so a button lying on top of it has a y equal to the
    // collider's height.
    const float height = head->GetComponent<eng::Collider2D>()->size.y;
    EXPECT_FLOAT_EQ(booster->Object().LocalPosition().y, height);  // resting on the head start

    Modules::allowUseHoverbike = true;
    head->ClickButton();  // the last head start: the button closes
    // Covers both the closing animation and the booster's fall afterwards, since the booster can
    // drop only when the button below has gone.
    Seconds(2.0f);
    EXPECT_FALSE(head->Object().ShownSelf());
    EXPECT_NEAR(booster->Object().LocalPosition().y, 0.0f, 0.01f);  // on the column's floor
}

TEST_F(InRunButtons, ATapOnTheButtonSpendsTheItem) {
    Modules::gameGuide = "NO";
    Modules::totalHeadStart = 1;
    StartRun();
    Modules::allowUseHoverbike = true;
    // Goes through the scene's press by name, where the other tests call the component directly,
    // so the link from control to handler is covered as well.
    ASSERT_TRUE(Press("ClickButton"));
    EXPECT_EQ(Modules::totalHeadStart, 0);
}

}  // namespace zd::test
