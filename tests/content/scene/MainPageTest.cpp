// The main page through the whole scene: set-up, the start of a run from the menu and from
// other pages, the intro, the run switch, the buy buttons, the rating prompt, the police car
// and the counters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/main/ButtonItemBuy.h"
#include "game/ui/pages/ButtonStatus.h"

namespace zd::test {

namespace {

// Records the named messages the page sends to the advertising display.
class MessageProbe : public eng::Behaviour<MessageProbe> {
public:
    // Names in order of arrival, without their values. The race test clears the list before the
    // direct pause call, so that it compares that call's messages alone.
    std::vector<std::string> heard;
    bool OnMessage(std::string_view name, const eng::MessageValue&) override {
        heard.emplace_back(name);
        return true;
    }
};

// Stands in for a list controller of the page's object: it answers only the messages named
// after its class ("Class.Operation") and records the operations.
class ControllerProbe : public eng::Behaviour<ControllerProbe> {
public:
    // Holds the class name with its dot, so that what remains after it is the bare operation:
    // "MissionsController.UpdateLanguage" is recorded as "UpdateLanguage".
    std::string prefix;
    std::vector<std::string> heard;
    bool OnMessage(std::string_view name, const eng::MessageValue&) override {
        // False leaves a message meant for another controller unanswered and unrecorded, so two
        // probes on one object can be told apart.
        if (!name.starts_with(prefix)) return false;
        heard.emplace_back(name.substr(prefix.size()));
        return true;
    }
};

}  // namespace

using MainPage = MainSceneFixture;

TEST_F(MainPage, SetsUpTheMenuWithTheRunnerOfficerAndCarOnTheTrack) {
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(Shown("ContainUIMenu"));
    EXPECT_FALSE(Shown("ContainUIPlay"));
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->idHero, Modules::codeHeroUse);
    EXPECT_TRUE(Hero()->Object().IsDescendantOf(Modules::containMainGame.Get()));
    ASSERT_NE(Officer(), nullptr);
    EXPECT_TRUE(Officer()->Object().IsDescendantOf(Modules::containMainGame.Get()));
    ASSERT_FALSE(Track()->listShowTerrain.empty());
    ASSERT_TRUE(page->carPolice);
    // The car hangs under the first terrain piece, so it moves with the track once that starts to
    // move.
    EXPECT_EQ(page->carPolice->Parent(), Track()->listShowTerrain.front().Get());
    // The chosen board rides on the runner on the menu.
    EXPECT_NE(Modules::GetChildGameObject(&Hero()->Object(), "Skis"), nullptr);
    // The free-reward dialogs show the totals at once; the menu's counters count up to them at
    // their first look.
    EXPECT_EQ(TextOf(Named("GetSkisBox")->FindDescendant("TextNumMenu")), std::to_string(Modules::totalSkis));
    EXPECT_EQ(TextOf(Named("GetKeysBox")->FindDescendant("TextNumMenu")), std::to_string(Modules::totalKey));
    // The menu counter starts from 0 and takes its first look at about two seconds. The gain then
    // shows for about 0.3 s before the total changes, so 2.4 s covers both.
    EXPECT_EQ(TextOf("TextSkis"), "0");
    Seconds(2.4f);
    EXPECT_EQ(TextOf("TextSkis"), std::to_string(Modules::totalSkis));
    EXPECT_EQ(TextOf("TextKey"), std::to_string(Modules::totalKey));
}

TEST_F(MainPage, TheFreeHoverboardButtonBouncesNowAndThenOnlyWhileTheMenuIsUp) {
    auto* nudge = Named("ButtonSkisMenuClick")->GetComponent<eng::StateMachine>();
    ASSERT_NE(nudge, nullptr);
    // The limit leaves room for the pause between bounces. Seeing Idle again shows that the bounce
    // ends by itself.
    EXPECT_TRUE(RunUntil([&] { return nudge->IsInState("Nudge"); }, 5.5f));
    EXPECT_TRUE(RunUntil([&] { return nudge->IsInState("Idle"); }, 1.0f));

    // Another page is open: no bounce is left waiting for the menu's return.
    Modules::containMainGame->SetShown(false);
    // A trigger set while the menu is hidden could stay set and fire on its return. Twelve seconds
    // is more than two of the intervals allowed above.
    EXPECT_FALSE(RunUntil([&] { return nudge->IsTriggerSet("TriPlay"); }, 12.0f));
}

TEST_F(MainPage, ASavedCharacterThatNoLongerExistsFallsBackToTheFirstOne) {
    Modules::codeHeroUse = "999";
    page->ResetGame();
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->idHero, "001");
}

// Follows the status from menu through start to play. Each wait has a limit of two seconds, so a
// stuck stage fails at its own line.
TEST_F(MainPage, ATapPlaysTheIntroAndSwitchesToPlay) {
    ASSERT_TRUE(Press("ClickPlayGame"));
    Frames(1);
    EXPECT_TRUE(Playing(Modules::audioTapPlay));
    EXPECT_FALSE(Shown("ContainUIMenu"));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);  // the camera swings round first

    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::start; }, 2.0f));
    EXPECT_TRUE(page->mesAniStart);
    EXPECT_FLOAT_EQ(page->timeAniStart, 1.0f);  // the "oh no" clip
    // The board shown on the menu is taken off the runner when the intro begins.
    EXPECT_EQ(Modules::GetChildGameObject(&Hero()->Object(), "Skis"), nullptr);

    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 2.0f));
    EXPECT_FALSE(page->mesAniStart);
    // The switch to play waits until the intro's running time has reached the clip's length.
    EXPECT_GE(page->runTimeAniStart, page->timeAniStart);
    EXPECT_TRUE(Shown("ContainUIPlay"));
    // Compared exactly: at the switch the runner stands on the target point itself, not just near
    // it.
    EXPECT_EQ(Hero()->Object().Position(), page->pointHeroTarget);
}

TEST_F(MainPage, PlayFromAnotherPageStartsTheRunAtOnceWithoutTheTapSound) {
    // What the results page's play button does: ask for the run, then set the page up.
    Modules::autoTapPlay = true;
    page->ResetGame();
    // The set-up uses the request up, so the next one shows the menu again unless another request
    // is made.
    EXPECT_FALSE(Modules::autoTapPlay);
    EXPECT_FALSE(Shown("ContainUIMenu"));
    Frames(1);
    EXPECT_FALSE(Playing(Modules::audioTapPlay));
    EXPECT_TRUE(Playing(Modules::audioPoStart));
    EXPECT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 3.0f));
}

TEST_F(MainPage, BuyButtonsStandAtTheirHeights) {
    struct Case {
        int headStarts, boosters;
        std::vector<std::pair<std::string, float>> buttons;  // code, height
    };
    const Case cases[] = {
        {0, 0, {}},
        {2, 0, {{"headStart", 0.0f}}},
        {0, 3, {{"scoreBooster", 0.0f}}},
        {1, 1, {{"headStart", 0.0f}, {"scoreBooster", 120.0f}}},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps the buttons of the case before out of the column.
        Build();
        Modules::gameGuide = "NO";
        Modules::totalHeadStart = c.headStarts;
        Modules::totalScoreBooster = c.boosters;
        StartRun();
        std::vector<std::pair<std::string, float>> seen;
        for (eng::SceneObject* child : Modules::containButtonBuy->Children()) {
            auto* button = child->GetComponent<ButtonItemBuy>();
            if (!button) continue;  // the column's floor
            seen.emplace_back(button->codeItem, child->LocalPosition().y);
            EXPECT_EQ(TextOf(child->FindChild("Number")),
                      std::to_string(button->codeItem == "headStart" ? c.headStarts : c.boosters));
        }
        // The comparison includes order and height. With one of each item, the head start comes
        // first at 0 and the booster second at 120; a booster alone takes the floor at 0.
        EXPECT_EQ(seen, c.buttons) << c.headStarts << " head starts, " << c.boosters << " boosters";
    }
}

TEST_F(MainPage, TheGuideStartsOnTheFirstRunWithTheOfficerFarBack) {
    ASSERT_EQ(Modules::gameGuide, "YES");
    StartRun();
    EXPECT_TRUE(Shown("PanelGameGuide"));
    EXPECT_EQ(TextOf("TextGuide"), "Swipe left");
    // The guide keeps the officer at 2, while a race, which turns the guide off, has 1 at the same
    // moment.
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(MainPage, AnOnlineRaceTurnsTheGuideOffAndDisablesPause) {
    ASSERT_EQ(Modules::gameGuide, "YES");
    // Listens on the object that receives the advertising messages, and has to be there before
    // they are sent.
    auto* ads = Named("InGameGui")->AddComponent<MessageProbe>();
    ASSERT_TRUE(Press("ClickPlayGame"));
    Frames(1);
    Modules::startViewOnline = true;  // a race set up between the tap and the run switch
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 3.0f));
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Modules::distanceEnemy, 1);
    auto* pause = Named("ButtonPauseGameClick")->GetComponent<eng::Button>();
    EXPECT_FALSE(pause->interactable);
    // The expected colour comes from the button's own ButtonStatus, so restyling the button does
    // not break the test.
    const eng::Color disabled = pause->Object().GetComponent<ButtonStatus>()->disableColorBackground;
    EXPECT_EQ(pause->Object().GetComponent<eng::Image>()->color, disabled);

    // Pressed anyway (as code may): the banner and the advertisement, but no pause.
    ads->heard.clear();
    // A direct call gets past the disabled button, so the handler itself must refuse the pause
    // during a race.
    page->ButtonPauseGameClick();
    EXPECT_EQ(ads->heard, (std::vector<std::string>{"Show_Banner", "show_ads"}));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_FALSE(Shown("MesPauseGame"));
}

TEST_F(MainPage, PauseStopsTheClockAndOpensThePauseDialog) {
    Modules::gameGuide = "NO";
    StartRun();
    ASSERT_TRUE(Press("ButtonPauseGameClick"));
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    EXPECT_TRUE(Shown("MesPauseGame"));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);  // pausing keeps the status
}

TEST_F(MainPage, TheRatingPromptWaitsForEveryDialogToClose) {
    const char* dialogs[] = {
        "MesSetting",  "MesPauseGame", "MesSaveMeBox",     "MesNotEnoughKey", "GetSkisBox",     "GetKeysBox",
        "MissionsBox", "ChallengeBox", "ListLanguageBox",  "MesCountTime",    "ShareFBBox",     "InviteFBBox",
        "NetworkBox",  "RoomBox",      "FindOpponentsBox", "BonusFirstBox",   "ResultOnlineBox"};
    // One dialog is open at a time, so a failure names the one that the page's check overlooks. A
    // new dialog that should hold back the prompt belongs in this list.
    for (const char* name : dialogs) {
        eng::SceneObject* dialog = Named(name);
        ASSERT_NE(dialog, nullptr) << name;
        dialog->SetShown(true);
        EXPECT_FALSE(page->CheckNoMessageShow()) << name;
        page->ShowRateBox();
        EXPECT_FALSE(Shown("RateBox")) << "with " << name << " open";
        dialog->SetShown(false);
    }
    // The same call now succeeds, which shows that the refusals above came from the open dialogs
    // and nothing else.
    page->ShowRateBox();
    EXPECT_TRUE(Shown("RateBox"));
    // The rating dialog itself counts as open.
    EXPECT_FALSE(page->CheckNoMessageShow());
}

// Each condition is broken alone: first the menu is hidden with the status at menu, then the menu
// is up with the status at play. Only with both in order does the prompt open.
TEST_F(MainPage, TheRatingPromptOnlyOnTheBareMenu) {
    page->containUIMenu->SetShown(false);
    page->ShowRateBox();
    EXPECT_FALSE(Shown("RateBox"));
    page->containUIMenu->SetShown(true);
    Modules::statusGame = StatusGame::play;
    page->ShowRateBox();
    EXPECT_FALSE(Shown("RateBox"));
    Modules::statusGame = StatusGame::menu;
    page->ShowRateBox();
    EXPECT_TRUE(Shown("RateBox"));
}

TEST_F(MainPage, TheRatingPromptComesOnEveryThirdReturnFromARunUntilThePlayerRates) {
    Modules::gameGuide = "NO";
    Seconds(3.0f);
    EXPECT_FALSE(Shown("RateBox")) << "not on the menu the game starts with";

    for (int run = 1; run <= 2; ++run) {
        StartRun();
        // A failed ASSERT inside the helper leaves only the helper. This wrapper ends the test
        // too, instead of going on from a half-finished return to the menu.
        ASSERT_NO_FATAL_FAILURE(EndRunAndGoHome());
        // The third return is allowed 2.5 s to bring the prompt, so 3 s without it is enough to
        // call these returns quiet.
        EXPECT_FALSE(RunUntil([&] { return Shown("RateBox"); }, 3.0f)) << "run " << run;
    }
    StartRun();
    ASSERT_NO_FATAL_FAILURE(EndRunAndGoHome());
    EXPECT_FALSE(Shown("RateBox")) << "the menu settles first";
    ASSERT_TRUE(RunUntil([&] { return Shown("RateBox"); }, 2.5f));
    EXPECT_EQ(TextOf(Named("RateBox")->FindDescendant("TextTitle")), AllLanguages::menuRate[0]);

    // Closed, it stays closed on this menu.
    ASSERT_TRUE(Press("ButtonCloseClick"));
    ASSERT_TRUE(RunUntil([&] { return !Shown("RateBox"); }, 2.0f));
    Seconds(4.0f);
    EXPECT_FALSE(Shown("RateBox"));

    // Once rated, never again.
    Modules::clickRate = 1;
    // Run 6 is the next third return and would bring the prompt again, so the range has to reach
    // it for its absence to mean anything.
    for (int run = 4; run <= 6; ++run) {
        StartRun();
        ASSERT_NO_FATAL_FAILURE(EndRunAndGoHome());
        EXPECT_FALSE(RunUntil([&] { return Shown("RateBox"); }, 3.0f)) << "run " << run;
    }
}

TEST_F(MainPage, PlayFromTheResultsGoesOnWithoutTheRatingPrompt) {
    Modules::gameGuide = "NO";
    StartRun();
    Modules::bonusFirst = 1;
    Modules::totalMysteryBox = 0;
    // A frontal crash ends the run and leads to the save-me dialog. Pressing outside that dialog
    // turns the offer down and leads on to the page with the play button.
    Hero()->ColliderWithBarrier(TypeFalling::front);
    ASSERT_TRUE(RunUntil([&] { return Shown("MesSaveMeBox"); }, 5.0f));
    Modules::scorePlayer = 0;
    ASSERT_TRUE(Press("PanelOutsideClick"));
    Frames(1);
    ASSERT_TRUE(Press("ButtonPlayClick"));
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 5.0f));
    Seconds(3.0f);
    EXPECT_FALSE(Shown("RateBox"));
}

TEST_F(MainPage, TheParkedPoliceCarIsCarriedAwayAndHiddenFiveSecondsIntoTheIntro) {
    Modules::gameGuide = "NO";
    eng::SceneObject* car = page->carPolice.Get();
    ASSERT_NE(car, nullptr);
    const float parkedZ = car->Position().z;
    ASSERT_TRUE(Press("ClickPlayGame"));
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::start; }, 2.0f));
    // The hiding delay counts from the start of the intro, not from the switch to play, so the
    // clock is read here.
    const float introStart = eng::Time::Now();
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 2.0f));
    Seconds(1.0f);
    EXPECT_TRUE(car->ShownSelf());
    // The car must have moved well back before it is hidden, so it does not vanish from its
    // parking place.
    EXPECT_LT(car->Position().z, parkedZ - 10.0f);  // the track took it along
    ASSERT_TRUE(RunUntil([&] { return !car->ShownSelf(); }, 6.0f));
    EXPECT_NEAR(eng::Time::Now() - introStart, PageMainGame::kHideCarSeconds, 2 * kFrame);
}

TEST_F(MainPage, AnotherSetUpCancelsTheCarsPendingHide) {
    ASSERT_TRUE(Press("ClickPlayGame"));
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::start; }, 2.0f));
    page->ResetGame();
    // Fetched after the set-up, so the check is on the car now in use and not on a pointer from
    // before.
    eng::SceneObject* car = page->carPolice.Get();
    // Longer than the five-second delay, so a hide left over from the first intro would have
    // struck by now.
    Seconds(6.0f);
    EXPECT_TRUE(car->ShownSelf());
}

TEST_F(MainPage, CountersCountUpOnlyOnTheMenu) {
    // The first look after two seconds shows the totals that were there from the start.
    Seconds(2.1f);
    eng::SceneObject* anchor = Named("ParentSkis");
    ASSERT_NE(anchor, nullptr);
    Seconds(0.5f);
    ASSERT_EQ(anchor->ChildCount(), 0u);

    const int before = Modules::totalSkis;
    Modules::totalSkis += 3;
    // The counters look for changes about every two seconds, so the gain appears within 2.1 s of
    // the change, wherever in the interval it was made.
    ASSERT_TRUE(RunUntil([&] { return anchor->ChildCount() > 0; }, 2.1f));
    EXPECT_EQ(TextOf(anchor->Child(0)->FindChild("TextXPoint")), "+3");
    EXPECT_EQ(TextOf("TextSkis"), std::to_string(before));
    // Just past the 0.3 s for which the gain is shown. Only then does the number below change from
    // the old total to the new one.
    Seconds(0.31f);
    EXPECT_EQ(TextOf("TextSkis"), std::to_string(before + 3));
    EXPECT_EQ(anchor->ChildCount(), 0u);  // the "+3" is gone
    Seconds(2.1f);
    EXPECT_EQ(anchor->ChildCount(), 0u);  // shown once

    // During a run nothing counts; back on the menu the change shows.
    Modules::gameGuide = "NO";
    StartRun();
    eng::SceneObject* keys = Named("ParentKey");
    const std::string keysShown = TextOf("TextKey");
    Modules::totalKey += 2;
    // Long enough for two looks, so a counter that ignored the run would have shown the gain by
    // now.
    Seconds(4.5f);
    EXPECT_EQ(keys->ChildCount(), 0u);
    EXPECT_EQ(TextOf("TextKey"), keysShown);
    // Setting the status is enough to start the counting again, and the gain made during the run
    // is still pending.
    Modules::statusGame = StatusGame::menu;
    ASSERT_TRUE(RunUntil([&] { return keys->ChildCount() > 0; }, 2.1f));
    EXPECT_EQ(TextOf(keys->Child(0)->FindChild("TextXPoint")), "+2");
}

TEST_F(MainPage, BoardsAndKeysWonInARunCountUpOnTheMenuAfterIt) {
    Modules::gameGuide = "NO";
    Seconds(2.6f);  // the first look has counted up to the saved totals
    const int skis = Modules::totalSkis;
    const int keys = Modules::totalKey;
    StartRun();
    Modules::totalSkis += 1;
    Modules::totalKey += 2;
    ASSERT_NO_FATAL_FAILURE(EndRunAndGoHome());

    // The menu comes back with the counters as they were; the reward dialogs know the totals.
    EXPECT_EQ(TextOf("TextSkis"), std::to_string(skis));
    EXPECT_EQ(TextOf("TextKey"), std::to_string(keys));
    EXPECT_EQ(TextOf(Named("GetSkisBox")->FindDescendant("TextNumMenu")), std::to_string(skis + 1));
    EXPECT_EQ(TextOf(Named("GetKeysBox")->FindDescendant("TextNumMenu")), std::to_string(keys + 2));

    struct Counter {
        const char* anchor;
        const char* text;
        int before;
        int gain;
    };
    const Counter counters[] = {{"ParentSkis", "TextSkis", skis, 1}, {"ParentKey", "TextKey", keys, 2}};
    eng::SceneObject* skisAnchor = Named("ParentSkis");
    // Only the board counter is waited for. The key counter must show its gain in the same look,
    // as the loop below checks both without letting time pass.
    ASSERT_TRUE(RunUntil([&] { return skisAnchor->ChildCount() > 0; }, 2.1f));
    for (const Counter& c : counters) {
        eng::SceneObject* anchor = Named(c.anchor);
        ASSERT_EQ(anchor->ChildCount(), 1u) << c.anchor;
        EXPECT_EQ(TextOf(anchor->Child(0)->FindChild("TextXPoint")), "+" + std::to_string(c.gain))
            << c.anchor;
        EXPECT_EQ(TextOf(c.text), std::to_string(c.before)) << c.text << ": the old total under the gain";
    }
    Seconds(0.31f);
    for (const Counter& c : counters) {
        EXPECT_EQ(TextOf(c.text), std::to_string(c.before + c.gain)) << c.text;
        EXPECT_EQ(Named(c.anchor)->ChildCount(), 0u) << c.anchor;
    }
    Seconds(2.1f);
    for (const Counter& c : counters)
        EXPECT_EQ(Named(c.anchor)->ChildCount(), 0u) << c.anchor << ": shown once";
}

TEST_F(MainPage, MissionsAndChallengeButtonsRefreshOnlyTheirOwnList) {
    struct Case {
        const char* button;
        const char* refreshed;
        const char* untouched;
    };
    const Case cases[] = {{"ButtonMissionsClick", "MissionsController.", "ChallengeController."},
                          {"ButtonChallengeClick", "ChallengeController.", "MissionsController."}};
    for (const Case& c : cases) {
        // A new scene for each button, with no probes or open dialog left from the one before.
        Build();
        // The prefix is set while the component is being added, so the probe is ready before any
        // message can reach it. Both probes sit on the page's object, where each press is heard by
        // both but answered only by the one it names.
        auto probe = [&](const char* prefix) {
            return page->Object().AddConfigured<ControllerProbe>(
                [&](ControllerProbe& p) { p.prefix = prefix; });
        };
        ControllerProbe* own = probe(c.refreshed);
        ControllerProbe* other = probe(c.untouched);
        ASSERT_TRUE(Press(c.button)) << c.button;
        Frames(1);
        EXPECT_EQ(own->heard, std::vector<std::string>{"UpdateLanguage"}) << c.button;
        EXPECT_TRUE(other->heard.empty()) << c.button;
    }
}

TEST_F(MainPage, MenuButtonsOpenTheirPagesAndDialogs) {
    struct Case {
        const char* button;
        const char* opens;
        bool leavesMainPage;
    };
    const Case cases[] = {
        {"ButtonRankingClick", "ContainAchievement", true}, {"ButtonHeroClick", "ContainHeroConstruct", true},
        {"ButtonShopClick", "ContainShopItem", true},       {"ButtonOnlineClick", "FindOpponentsBox", false},
        {"ButtonSettingClick", "MesSetting", false},        {"ButtonSkisMenuClick", "GetSkisBox", false},
        {"ButtonKeyMenuClick", "GetKeysBox", false},        {"ButtonMissionsClick", "MissionsBox", false},
        {"ButtonChallengeClick", "ChallengeBox", false},    {"ButtonRateClick", "RateBox", false},
    };
    for (const Case& c : cases) {
        // Some of these buttons leave the main page, so each case needs a scene where its button
        // can be pressed again.
        Build();
        ASSERT_TRUE(Press(c.button)) << c.button;
        EXPECT_TRUE(Shown(c.opens)) << c.button;
        // Pages replace the main page, while dialogs open over it and leave it showing.
        EXPECT_EQ(Shown("ContainMainGame"), !c.leavesMainPage) << c.button;
        Frames(1);
        EXPECT_TRUE(Playing(Modules::audioButton)) << c.button;
    }
}

TEST_F(MainPage, KeyDialogTexts) {
    Modules::totalKey = 7;
    page->UpdateKeys();
    // The two labels are written by separate calls: the total comes from Modules, the needed
    // number from the argument, with a space between the text and the number.
    page->UpdateNeedKeys(4);
    EXPECT_EQ(TextOf("TextTotalKeySave"), "7");
    EXPECT_EQ(TextOf("TextNeedKeys"), AllLanguages::playKeyNeed[0] + " 4");
}

TEST_F(MainPage, MissionAndChallengePanelsAtTheRunSwitch) {
    Modules::gameGuide = "NO";
    Modules::dataChallengeUse = "x;y;RUN;0;10,20";
    // Reads the challenge text set just above, so it comes after that line and before the run
    // starts.
    Modules::ResetChallenge();
    StartRun();
    EXPECT_FALSE(Shown("PanelMissions"));
    EXPECT_TRUE(Shown("PanelChallenge"));
    // Slightly more than the two seconds for which the challenge panel stays up.
    Seconds(2.05f);
    EXPECT_FALSE(Shown("PanelChallenge"));
}

}  // namespace zd::test
