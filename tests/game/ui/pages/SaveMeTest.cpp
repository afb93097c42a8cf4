// The dialogs around the end of a run: the save-me offer, the buy-keys offer and the
// first-play gift.

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/ui/main/PageMainGame.h"
#include "game/ui/pages/MessageBonusFirst.h"
#include "game/ui/pages/MessageBuyKeys.h"
#include "game/ui/pages/MessageSaveMe.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

// Plays the end of a run from the crash onward: the save-me dialog counts down while the player
// may pay keys to revive, leave, or let time run out. A revive puts the status back to play;
// otherwise the run ends, through the gift box the first time and directly in an end page
// afterwards. Dialogs and pages meet in Modules, which holds the keys, revives, coins, scores and
// the mark that the gift was given. The buy-keys tests build on the same fixture.
class SaveMeTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        StubPages();
        videoPanel = Make("VideoPanel");
        videoPanel->SetShown(false);
        gift = Dialog("BonusFirstBox");
        gift->SetShown(false);
        gift->AddComponent<MessageBonusFirst>();
        // The gift box is found through Modules when a run ends, so it has to be registered before
        // any test ends one.
        Modules::bonusFirstBox = gift;

        dialog = Dialog("MessageSaveMe");
        dialog->SetShown(false);
        icon = Make("Cooldown", dialog)->AddComponent<eng::Image>();
        cost = Label("TextKey", dialog);
        owned = Label("TotalTextKey", dialog);
        title = Label("TextSaveMe", dialog);
        saveMe = dialog->AddConfigured<MessageSaveMe>([&](MessageSaveMe& m) {
            m.Show_VidPanelNotEnough_Keys = videoPanel;
            m.iconCooldown = icon;
            m.textKey = cost;
            m.totalTextKey = owned;
            m.textSaveMe = title;
        });
        Modules::mesSaveMeBox = dialog;
        Modules::statusGame = StatusGame::over;
    }

    // As the runner opens it after a crash.
    void Crash() {
        // A paid revive leaves the status at play, so a repeated crash has to set it back to over.
        Modules::statusGame = StatusGame::over;
        dialog->SetShown(true);
        dialog->GetComponent<eng::StateMachine>()->SetTrigger("TriOpen");
        // Starts the offer afresh: it fills in the cost and restarts the countdown, also when the
        // dialog was used before.
        dialog->SendMessage("StartShowMessage");
    }

    eng::SceneObject *dialog = nullptr, *videoPanel = nullptr, *gift = nullptr;
    eng::Image* icon = nullptr;
    eng::Text *cost = nullptr, *owned = nullptr, *title = nullptr;
    MessageSaveMe* saveMe = nullptr;
};

TEST_F(SaveMeTest, TheOfferShowsTheDoublingCostOfThisRevive) {
    // The cost is 2 to the power of the revives already made in this run: none gives 1, three give
    // 8, ten give 1024.
    const std::pair<int, const char*> cases[] = {{0, "1"}, {1, "2"}, {2, "4"}, {3, "8"}, {10, "1024"}};
    for (const auto& [revives, shown] : cases) {
        Modules::timeSaveMe = revives;
        Modules::totalKey = 3;
        Crash();
        EXPECT_EQ(cost->text, shown) << revives << " revives so far";
        EXPECT_EQ(owned->text, "3");
    }
    EXPECT_EQ(title->text, "Save me!");
    // 150 steps for 3 s means steps of 0.02 s, the same length as the frames that Wait runs.
    EXPECT_EQ(saveMe->totalTime, 150) << "3 s in physics steps";
    EXPECT_TRUE(saveMe->mesShow);
}

TEST_F(SaveMeTest, WithoutKeysTheReviveButtonBringsUpTheVideoPanelAndCostsNothing) {
    Modules::totalKey = 0;
    Crash();
    // Lets the countdown get under way, so that the tap has something to stop.
    Wait(0.5f);
    dialog->SendMessage("ButtonSaveMeClick");
    EXPECT_TRUE(videoPanel->ShownSelf());
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_FALSE(saveMe->mesShow);
    EXPECT_TRUE(Played(button));
    // The closing clip lasts 0.1 s and its last event hides the dialog, so half a second is ample.
    Wait(0.5f);
    EXPECT_FALSE(dialog->ShownSelf()) << "closed by its animation";
    EXPECT_FALSE(gift->ShownSelf()) << "the run is not over yet: a video may still revive";

    // Brings the time since the crash to 5 s, well past the 3 s of the countdown.
    Wait(4.0f);
    EXPECT_FALSE(gift->ShownSelf()) << "the stopped countdown does not end the run later";
    // Leaving must work although the dialog is already hidden: it puts away the video panel and
    // ends the run, here in the gift because none was given yet.
    dialog->SendMessage("GoHome");
    EXPECT_FALSE(videoPanel->ShownSelf());
    EXPECT_TRUE(gift->ShownSelf());
}

TEST_F(SaveMeTest, AReviveIsPaidOnceEvenWhenTheButtonIsTappedAgainDuringTheClose) {
    Modules::totalKey = 5;
    Crash();
    dialog->SendMessage("ButtonSaveMeClick");
    // Taps come both before any frame and 0.04 s into the 0.1 s close. Only the first may pay: 5 -
    // 1 = 4, whereas a second payment, at the doubled cost of 2, would leave 2.
    dialog->SendMessage("ButtonSaveMeClick");
    Frames(2);
    dialog->SendMessage("ButtonSaveMeClick");
    EXPECT_EQ(Modules::totalKey, 4);
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Saved("SaveKey"), "4");
    EXPECT_FALSE(videoPanel->ShownSelf());
    Wait(0.5f);
    EXPECT_FALSE(dialog->ShownSelf());

    Modules::statusGame = StatusGame::over;  // the next crash of the run costs 2
    Crash();
    EXPECT_EQ(cost->text, "2");
    // The new offer accepts a tap again, and 4 - 2 leaves 2 keys.
    dialog->SendMessage("ButtonSaveMeClick");
    EXPECT_EQ(Modules::totalKey, 2);
}

TEST_F(SaveMeTest, TheCountdownEndsTheFirstRunInTheGiftAndLaterRunsInTheEndPages) {
    Modules::totalKey = 0;
    Modules::totalCoin = 40;
    Modules::coinPlayer = 12;
    Crash();
    Wait(1.5f);
    // Half of the 3 s is gone, so half of the icon is left; the tolerance of 0.03 is about four
    // steps out of 150.
    EXPECT_NEAR(icon->fillAmount, 0.5f, 0.03f);
    // Now at 2.9 s; the next wait goes to 3.1 s, so the two bracket the end of the countdown.
    Wait(1.4f);
    EXPECT_TRUE(dialog->ShownSelf()) << "still open before 3 s";
    EXPECT_GT(icon->fillAmount, 0.0f);
    Wait(0.2f);
    EXPECT_FALSE(dialog->ShownSelf());
    EXPECT_EQ(icon->fillAmount, 0.0f);
    EXPECT_FALSE(saveMe->mesShow);

    // First run: the gift pays at once and waits to be closed before the end pages.
    EXPECT_TRUE(gift->ShownSelf());
    // 40 + 5000 from the gift. The run's own 12 coins are added only when the gift is closed,
    // which makes 5052.
    EXPECT_EQ(Modules::totalCoin, 5040);
    // Counts entries instead of looking for one, so that a duplicate unlock would show, here and
    // after the later run.
    EXPECT_EQ(std::count(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "002"), 1);
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Starts(Modules::containAchievement), 0);
    Hush();
    gift->SendMessage("ButtonCloseBox");
    EXPECT_FALSE(gift->ShownSelf());
    EXPECT_TRUE(Played(button));
    EXPECT_EQ(Modules::totalCoin, 5052) << "the run's coins, once";
    EXPECT_EQ(Starts(Modules::containAchievement), 1);

    // A later run goes straight to its end pages.
    Modules::ResetGame();
    Modules::coinPlayer = 3;
    Crash();
    Wait(3.2f);
    EXPECT_FALSE(gift->ShownSelf());
    EXPECT_EQ(Modules::totalCoin, 5055);
    EXPECT_EQ(Starts(Modules::containAchievement), 2);
    EXPECT_EQ(std::count(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "002"), 1);
}

TEST_F(SaveMeTest, TappingOutsideOrGoingHomeEndsTheRunAtOnce) {
    // Marks the gift as given, so that the run's end leads straight to an end page.
    Modules::bonusFirst = 1;
    Crash();
    Hush();
    dialog->SendMessage("PanelOutsideClick");
    // Hidden within the message itself, without waiting for the closing animation.
    EXPECT_FALSE(dialog->ShownSelf());
    EXPECT_EQ(Starts(Modules::containAchievement), 1);

    Modules::ResetGame();
    Crash();
    videoPanel->SetShown(true);
    dialog->SendMessage("GoHome");
    EXPECT_FALSE(dialog->ShownSelf());
    EXPECT_FALSE(videoPanel->ShownSelf());
    EXPECT_FALSE(saveMe->mesShow);
    EXPECT_EQ(Starts(Modules::containAchievement), 2);
    // No frame has run since Hush, so this covers the outside tap as well as going home.
    EXPECT_FALSE(Played(button)) << "home makes no sound";
}

TEST_F(SaveMeTest, ANewBestGoesToTheNewBestPageAndBoxesToTheBoxPage) {
    Modules::bonusFirst = 1;
    Modules::totalScore = 500;
    // One point above the best is enough for the new-best page.
    Modules::scorePlayer = 501;
    Crash();
    dialog->SendMessage("PanelOutsideClick");
    EXPECT_EQ(Starts(Modules::containHighScore), 1);
    EXPECT_EQ(Modules::totalScore, 501);

    Modules::ResetGame();
    // The first half raised the best to 501, so the same score now only ties, and the boxes decide
    // the page.
    Modules::scorePlayer = 501;  // equal to the best: not a new one
    Modules::totalMysteryBox = 2;
    Crash();
    dialog->SendMessage("PanelOutsideClick");
    EXPECT_EQ(Starts(Modules::containOpenBox), 1);
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
    EXPECT_EQ(Starts(Modules::containHighScore), 1);
}

// Adds the buy-keys box to the save-me world. The gift counts as given, so a run that ends here
// shows up as one more start of the results page.
class BuyKeysTest : public SaveMeTest {
protected:
    void SetUp() override {
        SaveMeTest::SetUp();
        Modules::bonusFirst = 1;
        box = Make("MessageBuyKeys");
        buyKeys = box->AddComponent<MessageBuyKeys>();
    }
    eng::SceneObject* box = nullptr;
    MessageBuyKeys* buyKeys = nullptr;
};

TEST_F(BuyKeysTest, ApplyRevivesWhenTheKeysSufficeAndEndsTheRunWhenNot) {
    struct Case {
        int revives, keys;
        bool revived;
        int keysAfter;
    };
    // Costs are 1, 2, 4 and 4. The rows cover exactly enough keys, which are all spent, and one
    // too few, which are all kept.
    const Case cases[] = {{0, 1, true, 0}, {1, 1, false, 1}, {2, 4, true, 0}, {2, 3, false, 3}};
    for (const Case& c : cases) {
        Modules::ResetGame();
        Modules::statusGame = StatusGame::over;
        Modules::timeSaveMe = c.revives;
        Modules::totalKey = c.keys;
        // The stub's count carries over from row to row, so each row looks at the difference.
        const int startsBefore = Starts(Modules::containAchievement);
        box->SetShown(true);
        // Silences the click of the row before; otherwise it would still count as played in the
        // next one.
        Hush();
        box->SendMessage("ButtonApply");
        EXPECT_FALSE(box->ShownSelf());
        EXPECT_EQ(Modules::totalKey, c.keysAfter);
        EXPECT_EQ(Modules::statusGame, c.revived ? StatusGame::play : StatusGame::over);
        EXPECT_EQ(Starts(Modules::containAchievement) - startsBefore, c.revived ? 0 : 1);
        EXPECT_EQ(Played(button), !c.revived);
    }
}

TEST_F(BuyKeysTest, CancelEndsTheRun) {
    // Far more than the cost of 1: cancelling ends the run even when a revive could be paid, and
    // spends nothing.
    Modules::totalKey = 10;
    box->SendMessage("ButtonCancel");
    EXPECT_FALSE(box->ShownSelf());
    EXPECT_EQ(Modules::totalKey, 10);
    EXPECT_EQ(Starts(Modules::containAchievement), 1);
    EXPECT_TRUE(Played(button));
}

TEST_F(BuyKeysTest, OpeningShowsTheCostAndTheKeysOnTheMainPage) {
    eng::Text* need = Label("TextNeedKeys");
    eng::Text* total = Label("TextTotalKeySave");
    // The two labels belong to the main page and not to the box, so the page must exist and have
    // had a frame before the box opens.
    Make("MainCamera")->AddConfigured<PageMainGame>([&](PageMainGame& p) {
        p.containMainGame = Modules::containMainGame;
        p.textNeedKeys = need;
        p.textTotalKeySave = total;
    });
    world.RunFrame(0.02f);
    Modules::timeSaveMe = 2;
    Modules::totalKey = 3;
    box->SendMessage("StartShowMessage");
    // Two revives so far make the cost 4; the 3 keys owned are shown beside it although they do
    // not suffice.
    EXPECT_EQ(need->text, "NEED KEYS: 4");
    EXPECT_EQ(total->text, "3");
}

}  // namespace
}  // namespace zd::testing
