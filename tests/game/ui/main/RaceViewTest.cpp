// The opponent view of an online race on its own: the outcome shown once per race, the race
// wins counted up to a hundred and the win bonus tiers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/StateMachine.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"
#include "game/ui/main/RunEffectViewEnemy.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::test {

// Feeds race outcomes to the opponent view and checks the message, the animation triggers, the win
// counters and the coins awarded. Each race is a pair of calls: ResetView arms the view, then the
// first StartView fixes the outcome and later ones are ignored until the next reset. The counters
// live in Modules and carry over from race to race, so tests set them before a race to reach a
// given tier. The last test asks BonusFor directly, without a world or a view.
class RaceView : public ::testing::Test {
public:
    void SetUp() override {
        savedTitle = AllLanguages::playWinXTimes[0];
        // A fixed title makes the expected texts independent of the real wording; the question
        // mark is where the tier's win count goes, as in WIN 3 TIMES.
        AllLanguages::playWinXTimes[0] = "WIN ? TIMES";
        world = std::make_unique<eng::World>();
        eng::SceneObject* o = world->CreateObject("PanelViewEnemy");
        machine = o->AddComponent<eng::StateMachine>();
        eng::Text* text = world->CreateObject("TextMessage", o)->AddComponent<eng::Text>();
        eng::Image* avatar = world->CreateObject("AvatarEnemy", o)->AddComponent<eng::Image>();
        eng::SceneObject* loading = world->CreateObject("ImageLoading", o);
        view = o->AddConfigured<RunEffectViewEnemy>([&](RunEffectViewEnemy& v) {
            v.textMessage = text;
            v.avatarEnemy = avatar;
            v.imageLoading = loading;
        });
    }
    void TearDown() override {
        // The world goes first, so nothing in it outlives the replaced title or the guard.
        world.reset();
        AllLanguages::playWinXTimes[0] = savedTitle;
    }

    std::unique_ptr<eng::World> world;
    eng::StateMachine* machine = nullptr;
    RunEffectViewEnemy* view = nullptr;
    std::string savedTitle;
    GameStateGuard guard;
};

TEST_F(RaceView, ResetPreparesTheViewForARace) {
    Modules::iconAvatarNull = std::make_shared<eng::Sprite>();
    view->imageLoading->SetShown(false);
    view->statusRun = true;
    view->ResetView();
    // With no opponent picture set, the view falls back to the placeholder; once fbEnemyAvatar is
    // set, the second reset below prefers it.
    EXPECT_EQ(view->avatarEnemy->sprite, Modules::iconAvatarNull);  // no picture of the opponent
    EXPECT_TRUE(view->imageLoading->ShownSelf());
    EXPECT_FALSE(view->statusRun);
    EXPECT_TRUE(machine->IsTriggerSet("TriClose"));

    Modules::fbEnemyAvatar = std::make_shared<eng::Sprite>();
    view->ResetView();
    EXPECT_EQ(view->avatarEnemy->sprite, Modules::fbEnemyAvatar);
}

TEST_F(RaceView, TheOutcomeShowsOncePerRace) {
    view->ResetView();
    view->StartView(true);
    EXPECT_EQ(view->textMessage->text, "YOU\nWIN");
    EXPECT_EQ(view->textMessage->color, view->colorWin);
    EXPECT_TRUE(machine->IsTriggerSet("TriWin"));
    // Showing an outcome also clears the close trigger left by ResetView, which could otherwise
    // still be pending beside TriWin.
    EXPECT_FALSE(machine->IsTriggerSet("TriClose"));
    // Neither a contrary nor a repeated report may change the counters or the text before the next
    // ResetView.
    view->StartView(false);
    view->StartView(true);
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::loseNow, 0);
    EXPECT_EQ(Modules::totalWin, 1);
    EXPECT_EQ(view->textMessage->text, "YOU\nWIN");

    view->ResetView();
    view->StartView(false);
    EXPECT_EQ(view->textMessage->text, "YOU\nLOSE");
    EXPECT_EQ(view->textMessage->color, view->colorLose);
    EXPECT_TRUE(machine->IsTriggerSet("TriLose"));
    EXPECT_FALSE(machine->IsTriggerSet("TriWin"));
    EXPECT_FALSE(view->mesWin);
}

TEST_F(RaceView, ALossCountsOnlyAsALoss) {
    Modules::totalWin = 2;
    view->ResetView();
    view->StartView(false);
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(Modules::totalWin, 2);
    EXPECT_EQ(Modules::bonusWin, 0);
    // The saved record is written for counted wins, so a loss leaves the key absent.
    EXPECT_FALSE(eng::Preferences::HasKey("SaveBonusWinFirst"));
}

TEST_F(RaceView, WinBonusTiers) {
    struct Case {
        int totalWinBefore, bonusWinBefore;
        int coins, bonusWinAfter;
        const char* title;
    };
    // The race won here is counted before the tiers are tested, so 2 earlier wins reach the tier
    // at 3. Tiers at 3, 10 and 30 wins pay 1000, 5000 and 10000, and every reached but unpaid tier
    // is added: 29 wins with one tier paid gives 5000 + 10000 = 15000. The title names only the
    // highest tier paid. A stored tier of 5, above the three that exist, pays nothing and is kept.
    const Case cases[] = {
        {0, 0, 0, 0, ""},
        {1, 0, 0, 0, ""},
        {2, 0, 1000, 1, "WIN 3 TIMES"},
        {2, 1, 0, 1, ""},
        {3, 1, 0, 1, ""},
        {8, 1, 0, 1, ""},
        {8, 0, 1000, 1, "WIN 3 TIMES"},  // a tier still unpaid is paid late
        {9, 1, 5000, 2, "WIN 10 TIMES"},
        {9, 0, 6000, 2, "WIN 10 TIMES"},
        {9, 2, 0, 2, ""},
        {15, 2, 0, 2, ""},
        {29, 2, 10000, 3, "WIN 30 TIMES"},
        {29, 1, 15000, 3, "WIN 30 TIMES"},
        {29, 0, 16000, 3, "WIN 30 TIMES"},
        {29, 3, 0, 3, ""},
        {45, 3, 0, 3, ""},
        {45, 5, 0, 5, ""},
    };
    for (const Case& c : cases) {
        Modules::totalWin = c.totalWinBefore;
        Modules::bonusWin = c.bonusWinBefore;
        view->ResetView();
        view->StartView(true);
        const std::string where = std::to_string(c.totalWinBefore + 1) + " wins, " +
                                  std::to_string(c.bonusWinBefore) + " tiers paid";
        EXPECT_EQ(view->bonusCoins, c.coins) << where;
        EXPECT_EQ(Modules::bonusWin, c.bonusWinAfter) << where;
        EXPECT_EQ(Modules::totalWin, c.totalWinBefore + 1) << where;
        EXPECT_EQ(view->stringTitle, c.title) << where;
        // The record's second and third fields are the tiers paid and the total wins, both as they
        // stand after this race.
        EXPECT_EQ(eng::Preferences::GetString("SaveBonusWinFirst"),
                  "0;" + std::to_string(c.bonusWinAfter) + ";" + std::to_string(c.totalWinBefore + 1))
            << where;
    }
}

TEST_F(RaceView, WinsStopCountingAtAHundred) {
    // At the cap the race still counts in winNow, but the total, the bonus and the saved record
    // stay as they were, even with no tier paid yet.
    Modules::totalWin = 100;
    view->ResetView();
    view->StartView(true);
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::totalWin, 100);
    EXPECT_EQ(Modules::bonusWin, 0);
    EXPECT_EQ(view->bonusCoins, 0);
    EXPECT_FALSE(eng::Preferences::HasKey("SaveBonusWinFirst"));

    Modules::totalWin = 99;
    // All three tiers are marked as paid, so this part looks only at the last step from 99 to 100.
    Modules::bonusWin = 3;
    view->ResetView();
    view->StartView(true);
    EXPECT_EQ(Modules::totalWin, 100);
}

TEST(RaceBonus, TiersAreTestedFromTheTop) {
    // A count far above the top tier still collects all three: 1000 + 5000 + 10000.
    EXPECT_EQ(RunEffectViewEnemy::BonusFor(100, 0).coins, 16000);
    EXPECT_EQ(RunEffectViewEnemy::BonusFor(30, -1).coins, 16000);  // a damaged saved tier counts as none
    EXPECT_EQ(RunEffectViewEnemy::BonusFor(3, -4).coins, 1000);
    // The result carries the threshold of the tier reached, 10, not the 12 wins passed in.
    EXPECT_EQ(RunEffectViewEnemy::BonusFor(12, 1).wins, 10);
    EXPECT_EQ(RunEffectViewEnemy::BonusFor(2, 0).tier, 0);
}

}  // namespace zd::test
