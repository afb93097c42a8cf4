// The pause dialog and the race result: both can leave a run for the menu without its end
// pages.

#include "engine/render/Material.h"
#include "game/ui/main/MessageTimeCount.h"
#include "game/ui/pages/ColorBGWinLose.h"
#include "game/ui/pages/MessagePauseGame.h"
#include "game/ui/pages/MessageResultOnline.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

// Stands for the advertising display: records what it was asked.
class BannerStub : public eng::Behaviour<BannerStub> {
public:
    std::vector<std::string> asked;
    bool OnMessage(std::string_view name, const eng::MessageValue&) override {
        asked.emplace_back(name);
        return true;
    }
};

// Starts each test inside a paused run: real main page, stubbed end pages, hidden countdown, and
// the pause dialog already opened, which has stopped the clock. The figures are chosen so that
// every outcome shows: the run's 650 beats the best of 400, and 35 coins wait to be added to 1000.
class PauseTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        StubPages();
        // Comes after StubPages because MainPage copies the containers out of Modules into the
        // page's fields.
        page = MainPage();
        countdown = Make("MessageTimeCount");
        countdown->SetShown(false);
        count = countdown->AddComponent<MessageTimeCount>();
        effect = Make("EffectCount");
        effect->SetShown(false);
        dialog = Dialog("MessagePauseGame");
        pause = dialog->AddConfigured<MessagePauseGame>([&](MessagePauseGame& p) {
            p.countTimeResume = countdown;
            p.effectCount = effect;
        });
        // A run under way, paused.
        Modules::statusGame = StatusGame::play;
        // Not zero, so that the reset to 0 on the way back to the menu can be seen.
        Modules::timeSaveMe = 1;
        Modules::totalScore = 400;
        Modules::scorePlayer = 650;
        Modules::totalCoin = 1000;
        Modules::coinPlayer = 35;
        // Last step, since a test may check the paused clock straight away.
        dialog->SendMessage("ShowMessageBox");
    }

    PageMainGame* page = nullptr;
    eng::SceneObject *countdown = nullptr, *effect = nullptr, *dialog = nullptr;
    MessageTimeCount* count = nullptr;
    MessagePauseGame* pause = nullptr;
};

TEST_F(PauseTest, HomeWithANewBestStoresItAndCreditsTheCoinsWithoutTheResultsPage) {
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    Hush();
    dialog->SendMessage("ButtonHomeClick");
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    // 650 is above the stored best of 400 and replaces it; the coins become 1000 + 35 = 1035. Both
    // go to the store as well as to Modules.
    EXPECT_EQ(Modules::totalScore, 650.0f);
    EXPECT_EQ(Saved("SaveScore"), "650");
    EXPECT_EQ(Modules::totalCoin, 1035);
    EXPECT_EQ(Saved("SaveCoin"), "1035");
    // No frame has run since the message, so the dialog is hidden directly and not by its closing
    // animation.
    EXPECT_FALSE(dialog->ShownSelf());
    EXPECT_FALSE(Modules::autoTapPlay);
    // Back on the menu: the main page has reset the run.
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(Shown(Modules::containMainGame));
    for (const ObjectRef* other :
         {&Modules::containAchievement, &Modules::containHighScore, &Modules::containOpenBox}) {
        EXPECT_FALSE(Shown(*other));
        // A start is counted on "CallStart", so zero means that no end page was even opened in
        // passing.
        EXPECT_EQ(Starts(*other), 0);
    }
    EXPECT_FALSE(Played(button)) << "no sound";
}

TEST_F(PauseTest, HomeBelowTheBestKeepsTheBestAndStillCreditsTheCoins) {
    // The comparison is strict: 400 against 400 leaves the best alone, while the 35 coins are
    // credited as usual.
    Modules::scorePlayer = 400;  // equal: not a new best
    dialog->SendMessage("ButtonHomeClick");
    EXPECT_EQ(Modules::totalScore, 400.0f);
    EXPECT_EQ(Saved("SaveScore"), "");
    EXPECT_EQ(Modules::totalCoin, 1035);
}

TEST_F(PauseTest, ResumeClosesTheDialogAndHandsOverToTheCountdownWithTheClockStill) {
    eng::SceneObject* gui = Make("InGameGui");
    // The dialog holds no reference to the display; the tag is what leads to it, so it must be set
    // before the button is pressed.
    gui->tag = "ingamegui";
    auto* banner = gui->AddComponent<BannerStub>();
    Hush();
    dialog->SendMessage("ButtonCloseClick");
    // The stub records every message it gets, so this also rules out any second request.
    EXPECT_EQ(banner->asked, std::vector<std::string>{"Hide_Banner"});
    EXPECT_TRUE(countdown->ShownSelf());
    // The dialog passes its own effect object on to the countdown, which was made without one.
    EXPECT_EQ(count->effectTimeShow.Get(), effect);
    EXPECT_EQ(eng::Time::Scale(), 0.0f) << "the countdown starts the clock when it ends";
    EXPECT_TRUE(Played(button));
    // The trigger is still pending because no frame has run; the state machine takes it up later
    // and plays the close.
    EXPECT_TRUE(dialog->GetComponent<eng::StateMachine>()->IsTriggerSet("TriClose"));
    EXPECT_EQ(Modules::totalCoin, 1000) << "a resumed run credits nothing yet";
}

// No object carries the display's tag here, and the hand-over to the countdown must go on
// regardless.
TEST_F(PauseTest, ResumeWorksWithoutTheAdvertisingDisplay) {
    dialog->SendMessage("ButtonCloseClick");
    EXPECT_TRUE(countdown->ShownSelf());
}

TEST_F(PauseTest, TheRaceResultGoesBackToTheMenuTheSameWay) {
    // The setup left the clock stopped by the pause; the race result is opened with it running.
    eng::Time::SetScale(1);
    eng::SceneObject* result = Dialog("MessageResultOnline");
    eng::Text* okay = Label("TextOkay", result);
    result->AddConfigured<MessageResultOnline>([&](MessageResultOnline& r) { r.textButOkay = okay; });
    result->SendMessage("ShowMessageBox");
    EXPECT_EQ(okay->text, "OKAY");
    result->SendMessage("ButtonOkayClick");
    EXPECT_FALSE(result->ShownSelf());
    // Same figures as leaving through the pause dialog: 650 replaces 400, and 1000 + 35 = 1035.
    EXPECT_EQ(Modules::totalScore, 650.0f);
    EXPECT_EQ(Modules::totalCoin, 1035);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Starts(Modules::containAchievement), 0);
}

TEST_F(PauseTest, ARunWhoseEndWasAlreadyCreditedIsNotCreditedAgain) {
    // This flag marks the run's end as dealt with. With it set, neither the 35 coins nor the
    // higher score of 650 may be taken over a second time.
    Modules::runEndHandled = true;
    dialog->SendMessage("ButtonHomeClick");
    EXPECT_EQ(Modules::totalCoin, 1000);
    EXPECT_EQ(Modules::totalScore, 400.0f);
}

TEST(ColorBGWinLoseTest, TheBackdropTakesTheWinOrTheLoseColours) {
    eng::World world;
    auto background = eng::MakeMaterial("Background", {0, 0, 0, 1});
    auto glow = eng::MakeMaterial("Glow", {0, 0, 0, 1});
    auto* colours = world.CreateObject("Result")->AddConfigured<ColorBGWinLose>([&](ColorBGWinLose& c) {
        c.matBackground = background;
        c.matGlow = glow;
        // All four colours differ, so a swap of win and lose, or of background and glow, would
        // fail a check.
        c.winBackground = {0, 1, 0, 1};
        c.loseBackground = {1, 0, 0, 1};
        c.winGlow = {1, 1, 0, 1};
        c.loseGlow = {0, 0, 1, 1};
    });
    colours->SetColor(true);
    EXPECT_EQ(background->color, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(glow->color, (eng::Color{1, 1, 0, 1}));
    // The same method reached by message, with the flag as the message's value.
    colours->Object().SendMessage("SetColor", false);
    EXPECT_EQ(background->color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(glow->color, (eng::Color{0, 0, 1, 1}));
    colours->matGlow = nullptr;  // a backdrop without its glow still colours the rest
    colours->SetColor(true);
    // The background was left red by the lose call, so green shows that this call still reached
    // it.
    EXPECT_EQ(background->color, (eng::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace zd::testing
