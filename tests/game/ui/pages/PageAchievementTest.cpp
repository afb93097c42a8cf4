// The results page: what it presents after a run and from a menu, the double-coins offer,
// the character preview, the rating prompt, the leaderboard tabs and the way back to play.

#include "engine/net/FakeHttp.h"
#include "game/state/EffectUpScore.h"
#include "game/tools/ReplayRecorder.h"
#include "game/ui/pages/PageAchievement.h"
#include "game/ui/pages/TextLoading.h"
#include "tests/game/ui/pages/PagesFixture.h"

namespace zd::testing {
namespace {

// Builds the results page on its own container while the other pages stay stubs that count their
// starts. Panels begin hidden, so a test that finds one shown knows the page put it up. The tests
// set the figures in Modules first and then call Open, because the page reads them as it starts.
class AchievementTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        StubPages();
        // Replaces the stub container that StubPages has just registered under this reference, so
        // it has to come after that call.
        eng::SceneObject* container = Container("ContainAchievement", Modules::containAchievement);
        eng::SceneObject* camera = CameraOf(Modules::containAchievement);
        keys = Label("TextKey", container);
        coins = Label("TextCoin", container);
        score = Label("TextHighScore", container);
        // The two large figures count up to their values over time, so tests wait before reading
        // them. The plain key and coin labels can be read straight after opening.
        score->Object().AddComponent<EffectUpScore>();
        runCoins = Label("TextHighCoin", container);
        runCoins->Object().AddComponent<EffectUpScore>();
        best = Label("FbScore", container);
        eng::SceneObject* offer = Make("DoubleCoins", container);
        offerImage = offer->AddComponent<eng::Image>();
        offerButton = offer->AddComponent<eng::Button>();
        offerLabel = Label("Label", offer);
        for (eng::SceneObject** tab : {&friends, &country, &worldTab, &multiplayer})
            *tab = Make("Tab", container);
        for (eng::SceneObject** loading : {&loadingC, &loadingB, &loadingD}) {
            *loading = Make("Loading", container);
            (*loading)->SetShown(false);
            Label("Text", *loading)->Object().AddComponent<TextLoading>();
        }
        watch = Make("WatchAgain", container);
        askLike = Make("RateUsCheckPanel");
        askRate = Make("RateUSPanel");
        askLike->SetShown(false);
        askRate->SetShown(false);
        page = camera->AddConfigured<PageAchievement>([&](PageAchievement& p) {
            p.textKey = keys;
            p.textCoin = coins;
            p.textHighScore = score;
            p.textHighCoin = runCoins;
            p.fbScore = best;
            p.doubleCoin = offerButton;
            p.parentListFriend = friends;
            p.parentListCountry = country;
            p.parentListWorld = worldTab;
            p.parentListMultiplayer = multiplayer;
            p.panelLoadingC = loadingC;
            p.panelLoadingB = loadingB;
            p.panelLoadingD = loadingD;
            p.RateUsCheckPanel = askLike;
            p.RateUSPanel = askRate;
            p.watchAgain = watch;
            // Values unlike a new object's position and scale, so the preview test can tell that
            // they were applied.
            p.pointShowHero = {1, 2, 3};
            p.scaleShowHero = {2, 2, 2};
        });
        // This answer means declined, which keeps the rating panels out of the tests that are not
        // about them.
        eng::Preferences::SetInt("yes_no_rate_us", 0);
    }

    // As every opener does: the container first, then the page.
    void Open() {
        Modules::containAchievement->SetShown(true);
        CameraOf(Modules::containAchievement)->SendMessage("CallStart");
    }

    eng::Text *keys = nullptr, *coins = nullptr, *score = nullptr, *runCoins = nullptr, *best = nullptr,
              *offerLabel = nullptr;
    eng::Image* offerImage = nullptr;
    eng::Button* offerButton = nullptr;
    eng::SceneObject *friends = nullptr, *country = nullptr, *worldTab = nullptr, *multiplayer = nullptr;
    eng::SceneObject *loadingC = nullptr, *loadingB = nullptr, *loadingD = nullptr;
    eng::SceneObject *askLike = nullptr, *askRate = nullptr, *watch = nullptr;
    PageAchievement* page = nullptr;
};

TEST_F(AchievementTest, TheRatingPromptNeverComesInTheFirstThreeOpeningsThenEveryFourth) {
    struct Case {
        int answer, pressed;
        std::vector<int> rateAt, askAt;  // openings 1..13 that show each panel
    };
    const Case cases[] = {
        {1, 0, {4, 8, 12}, {}},
        {1, 1, {}, {}},  // rated already
        {-1, 0, {}, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {0, 0, {}, {}},  // declined
    };
    for (const Case& c : cases) {
        // Also clears the count of openings, so every case starts from its first one. It has to
        // come before the two settings below, or it would erase them.
        eng::Preferences::DeleteAll();
        eng::Preferences::SetInt("yes_no_rate_us", c.answer);
        eng::Preferences::SetInt("rate_us_pressed", c.pressed);
        std::vector<int> rateAt, askAt;
        for (int opening = 1; opening <= 13; ++opening) {
            // Hidden by hand before each opening, so a panel found afterwards was put up by that
            // very opening.
            askLike->SetShown(false);
            askRate->SetShown(false);
            Open();
            if (askRate->ShownSelf()) rateAt.push_back(opening);
            if (askLike->ShownSelf()) askAt.push_back(opening);
        }
        EXPECT_EQ(rateAt, c.rateAt) << "answer " << c.answer << ", pressed " << c.pressed;
        EXPECT_EQ(askAt, c.askAt) << "answer " << c.answer;
        // Openings are counted even when the answer rules out a prompt. The default of -1 tells a
        // count that was never written from a real one.
        EXPECT_EQ(eng::Preferences::GetInt("CountRateUsCheck", -1), 13);
    }
}

TEST_F(AchievementTest, AfterARunTheRunsFiguresCountUpAndTheOfferBlinks) {
    Modules::showScorePlay = true;
    // The fractions check the rounding to whole numbers: 1234.4 is shown as 1234, and the best
    // score of 5000.6 as 5001. The run's figures differ from the totals, so mixing the two up
    // would show.
    Modules::scorePlayer = 1234.4f;
    Modules::coinPlayer = 87;
    Modules::totalScore = 5000.6f;
    Modules::totalCoin = 9000;
    Modules::totalKey = 4;
    Open();
    EXPECT_FALSE(Modules::showScorePlay) << "only the first opening after a run presents the run";
    EXPECT_EQ(keys->text, "4");
    EXPECT_EQ(coins->text, "9000");
    EXPECT_EQ(best->text, "5001");
    EXPECT_TRUE(offerButton->interactable);
    Wait(0.4f);
    EXPECT_EQ(score->text, "1234");
    EXPECT_EQ(runCoins->text, "87");

    // The offer swaps between its A and B colours every half second.
    std::vector<bool> lookB;
    // The samples are half a second apart, one swap each, so neighbours must differ. Either colour
    // may come first, but the label has to match the image every time.
    for (int i = 0; i < 4; ++i) {
        lookB.push_back(offerImage->color == page->colorBlinkCoinB);
        EXPECT_EQ(offerLabel->color, lookB.back() ? page->colorBlinkTextB : page->colorBlinkTextA);
        Wait(0.5f);
    }
    EXPECT_NE(lookB[0], lookB[1]);
    EXPECT_NE(lookB[1], lookB[2]);
    EXPECT_NE(lookB[2], lookB[3]);

    // Hidden, the page schedules nothing more.
    Modules::containAchievement->SetShown(false);
    const eng::Color frozen = offerImage->color;
    // Covers three swap times. An odd number of swaps would leave the other colour, so a blink
    // still running could not pass by ending where it began.
    Wait(1.5f);
    EXPECT_EQ(offerImage->color, frozen);
    EXPECT_FALSE(page->IsCallPending("BlinkDoubleCoin"));

    // The call only records which reward was asked for, under the name checked below.
    page->DoubleCoins();
    EXPECT_EQ(Modules::itemBonusViewAds, "DoubleCoins");
}

TEST_F(AchievementTest, FromAMenuTheTotalsArePresentedAndTheOfferIsOff) {
    Modules::showScorePlay = true;
    // This opening uses up the flag that marks a finished run, so the next one is treated as a
    // visit from a menu.
    Open();  // after a run: blinking
    Wait(0.5f);
    Modules::containAchievement->SetShown(false);

    // Totals and run figures are all different, so the labels show which pair the page chose.
    Modules::totalScore = 777;
    Modules::totalCoin = 321;
    Modules::scorePlayer = 5;
    Modules::coinPlayer = 6;
    Open();  // as the ranking page
    EXPECT_FALSE(offerButton->interactable);
    // The first visit may have stopped on either colour, so the page must put the offer back to
    // its A look and not merely stop the blink.
    EXPECT_EQ(offerImage->color, page->colorBlinkCoinA);
    EXPECT_EQ(offerLabel->color, page->colorBlinkTextA);
    Wait(1.2f);
    EXPECT_EQ(offerImage->color, page->colorBlinkCoinA) << "no blink";
    EXPECT_EQ(score->text, "777");
    EXPECT_EQ(runCoins->text, "321");
}

TEST_F(AchievementTest, ThePreviewIsTheDazedModelAfterARunAndTheIdleCharacterFromAMenu) {
    // A second character is registered first, so a page that took the first template instead of
    // matching the code would fail.
    HeroTemplate("001");
    eng::SceneObject* chosen = HeroTemplate("004");
    Modules::codeHeroUse = "004";
    auto* chosenHero = chosen->GetComponent<HeroController>();

    Modules::showScorePlay = true;
    Open();
    eng::SceneObject* dazed = page->Preview();
    ASSERT_NE(dazed, nullptr);
    EXPECT_EQ(dazed->name, chosenHero->modelIdelStun->name);
    EXPECT_EQ(dazed->Parent(), Modules::containAchievement.Get());
    EXPECT_TRUE(dazed->IsShown());
    EXPECT_EQ(dazed->Position(), (eng::Vec3{1, 2, 3}));
    EXPECT_EQ(dazed->LocalScale(), (eng::Vec3{2, 2, 2}));
    EXPECT_NEAR(dazed->Euler().y, 180.0f, 1e-3f);
    // The dazed model is a bare figure without a controller, which also tells it apart from the
    // idle character shown from a menu.
    EXPECT_EQ(dazed->GetComponent<HeroController>(), nullptr);
    // Gives the new copy a frame to run, so an animation begun at its start would be seen by the
    // checks below.
    Frames(1);
    ASSERT_NE(dazed->GetComponent<eng::ClipPlayer>(), nullptr);
    EXPECT_FALSE(dazed->GetComponent<eng::ClipPlayer>()->IsPlaying())
        << "no menu animation on the dazed model";
    EXPECT_FALSE(chosen->GetComponent<eng::ClipPlayer>()->IsPlaying()) << "nor on the template";

    // Held as a reference because the next opening destroys this object and the raw pointer would
    // then dangle.
    const ObjectRef first = dazed;
    Modules::containAchievement->SetShown(false);
    // The flag for a finished run was cleared by the first opening, so this one shows the idle
    // character.
    Open();
    Frames(1);
    EXPECT_FALSE(first) << "the previous preview is gone";
    eng::SceneObject* idle = page->Preview();
    ASSERT_NE(idle, nullptr);
    auto* shown = idle->GetComponent<HeroController>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->idHero, "004");
    EXPECT_EQ(shown->onlyShowMenu, 2) << "menu display: no physics, no shadow";
    EXPECT_TRUE(idle->GetComponent<eng::ClipPlayer>()->IsPlaying("Idle"));
    EXPECT_NEAR(idle->Euler().y, 180.0f, 1e-3f);
}

TEST_F(AchievementTest, ACharacterCodeWithoutATemplateLeavesNoPreviewAndTheRestOfThePage) {
    HeroTemplate("001");
    // No template has this code. The page must leave the preview null and carry on, which the key
    // label and the loading panel confirm.
    Modules::codeHeroUse = "999";
    Modules::totalKey = 2;
    Open();
    EXPECT_EQ(page->Preview(), nullptr);
    EXPECT_EQ(keys->text, "2");
    EXPECT_TRUE(loadingC->ShownSelf());
}

TEST_F(AchievementTest, TheListsShowTheirLoadingIndicatorsWhileNoListExists) {
    // The server is slow to answer: the lists are still on their way.
    auto& http = eng::FakeHttp::Install();
    for (const std::string* link :
         {&Modules::linkPost, &Modules::linkGet, &Modules::linkGetCountry, &Modules::linkGetDataMultiplayer})
        http.Hold(*link, "");
    Open();
    for (eng::SceneObject* loading : {loadingC, loadingB, loadingD})
        EXPECT_TRUE(loading->ShownSelf());
    eng::Text* text = loadingB->FindChild("Text")->GetComponent<eng::Text>();
    std::vector<std::string> seen;
    Wait(0.75f);  // between ticks: a tick runs at the first frame after it is due
    // One sample per second follows the cycle of four texts, from one dot to three, then none, and
    // the fifth sample shows it coming round to one dot again.
    for (int i = 0; i < 5; ++i) {
        seen.push_back(text->text);
        Wait(1.0f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading."}));

    // The loop ends with one more wait, so the dots have moved on to two by now. Reading a single
    // dot 0.3 s after the opening therefore means the cycle was restarted.
    Open();  // a new opening starts the dots over
    Wait(0.3f);
    EXPECT_EQ(text->text, "Loading.");
}

TEST_F(AchievementTest, WatchAgainIsOfferedOnceARunCanBeWatchedAndAsksForIt) {
    // Sends the message whether or not the button is shown, so the page itself has to refuse when
    // there is nothing to watch.
    auto press = [&] { CameraOf(Modules::containAchievement)->SendMessage("WatchAgain"); };
    // Nothing recorded (a menu's visit before any run): no button, and no request.
    Open();
    EXPECT_FALSE(watch->ShownSelf());
    press();
    // Taking a request also clears it, so each check leaves none behind for the next.
    EXPECT_FALSE(ReplayRecorder::TakeWatchRequest());

    ReplayRecorder recorder;
    recorder.Start(7, "no-content");
    recorder.BeforeFrame(1.0f / 60.0f);
    // AfterFrame returns false while the run is still going and true for the frame in which it
    // ended.
    ASSERT_FALSE(recorder.AfterFrame());
    Open();
    EXPECT_FALSE(watch->ShownSelf()) << "a game whose run has not ended has nothing to watch";

    recorder.BeforeFrame(1.0f / 60.0f);
    // Has to be set before AfterFrame, which takes it as the end of the run, and before Open,
    // which clears it.
    Modules::showScorePlay = true;  // the run has just ended
    ASSERT_TRUE(recorder.AfterFrame());
    Open();
    EXPECT_TRUE(watch->ShownSelf());
    press();
    EXPECT_TRUE(ReplayRecorder::TakeWatchRequest());
    EXPECT_FALSE(ReplayRecorder::TakeWatchRequest()) << "asked once, played once";

    recorder.Stop();
    Open();
    EXPECT_FALSE(watch->ShownSelf()) << "the recorder gone, its runs go with it";
}

TEST_F(AchievementTest, EachTabShowsOnlyItsOwnList) {
    struct Case {
        const char* button;
        bool friends, country, world, multiplayer;
    };
    // Each case starts from every container shown: whatever was shown before, one list stays.
    const Case cases[] = {
        {"ButtonTopCountryClick", false, true, false, false},
        {"ButtonTopWorldClick", false, false, true, false},
        {"ButtonTopMultiplayerClick", false, false, false, true},
    };
    for (const Case& c : cases) {
        for (eng::SceneObject* tab : {friends, country, worldTab, multiplayer})
            tab->SetShown(true);
        // Stops the click of the previous case, so the sound heard below belongs to this button.
        Hush();
        CameraOf(Modules::containAchievement)->SendMessage(c.button);
        EXPECT_EQ(friends->ShownSelf(), c.friends) << c.button;
        EXPECT_EQ(country->ShownSelf(), c.country) << c.button;
        EXPECT_EQ(worldTab->ShownSelf(), c.world) << c.button;
        EXPECT_EQ(multiplayer->ShownSelf(), c.multiplayer) << c.button;
        EXPECT_TRUE(Played(button));
    }

    // Here the tabs follow one another with no reset between them, so each one has to hide the
    // list the one before it left open.
    page->ButtonTopCountryClick();
    page->ButtonTopMultiplayerClick();
    page->ButtonTopWorldClick();
    EXPECT_FALSE(multiplayer->ShownSelf()) << "world after multiplayer";
    EXPECT_TRUE(worldTab->ShownSelf());
    EXPECT_FALSE(country->ShownSelf());
}

class AchievementNavigationTest : public AchievementTest {
protected:
    void SetUp() override {
        AchievementTest::SetUp();
        // The main page copies the containers out of Modules when it is made, so it can only be
        // built after the base setup has registered them. Opening the results page comes last.
        main = MainPage();
        Open();
    }
    PageMainGame* main = nullptr;
};

TEST_F(AchievementNavigationTest, PlayAfterARunResetsTheMainPageAndStartsTheNextRunAtOnce) {
    Modules::statusGame = StatusGame::over;
    // Stands as a mark of the reset: resetting the main page sets it to 0, so its value afterwards
    // tells whether a reset took place.
    Modules::timeSaveMe = 2;
    Hush();
    CameraOf(Modules::containAchievement)->SendMessage("ButtonPlayClick");
    EXPECT_TRUE(Played(tapPlay));
    EXPECT_FALSE(Shown(Modules::containAchievement));
    EXPECT_TRUE(Shown(Modules::containMainGame));
    EXPECT_EQ(Modules::timeSaveMe, 0) << "reset";
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Modules::autoTapPlay) << "the tap to play was taken";
    EXPECT_FALSE(menu->ShownSelf()) << "the intro of the next run has begun";
}

TEST_F(AchievementNavigationTest, PlayFromAMenuStartsARunWithoutResetting) {
    // With the game already at the menu there is no finished run to clear away, so the mark set on
    // the next line must survive the press.
    Modules::statusGame = StatusGame::menu;
    Modules::timeSaveMe = 2;  // a reset would clear it
    // Shown first, so that finding it hidden afterwards proves a run was started.
    menu->SetShown(true);
    page->ButtonPlayClick();
    EXPECT_EQ(Modules::timeSaveMe, 2);
    EXPECT_FALSE(Modules::autoTapPlay);
    EXPECT_FALSE(menu->ShownSelf());
}

TEST_F(AchievementNavigationTest, HomeResetsOnlyAfterARun) {
    Modules::statusGame = StatusGame::menu;
    Modules::timeSaveMe = 2;
    menu->SetShown(true);
    Hush();
    page->ButtonGoHomeClick();
    EXPECT_TRUE(Played(button));
    EXPECT_EQ(Modules::timeSaveMe, 2);
    EXPECT_TRUE(menu->ShownSelf());
    EXPECT_FALSE(Shown(Modules::containAchievement));

    // The first press hid the page, so it is opened again before the same button is tried with a
    // finished run.
    Open();
    Modules::statusGame = StatusGame::over;
    page->ButtonGoHomeClick();
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(menu->ShownSelf()) << "home does not start a run";
}

TEST_F(AchievementNavigationTest, TheShopButtonOpensTheShop) {
    page->ButtonShopClick();
    EXPECT_TRUE(Shown(Modules::containShopItem));
    EXPECT_FALSE(Shown(Modules::containAchievement));
    // The page must also send the shop its start message, because showing the container alone
    // would leave the stub's count at 0.
    EXPECT_EQ(Starts(Modules::containShopItem), 1);
}

}  // namespace
}  // namespace zd::testing
