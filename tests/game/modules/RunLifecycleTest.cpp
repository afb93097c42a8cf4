/*
 * Plays the edges of a run (reset, revive, game over, rewards) against a live eng::World and
 * preferences held in memory. The game state is static in Modules, so the tests set its members,
 * call one of its operations and read the members back, along with what SaveLoadData finds in the
 * store. Scene objects are built by the fixture or by the test and handed over through Modules
 * members. Behaviours that record their messages show which page was opened and what was
 * announced. Several tests play more than one run and rely on ResetGame between them, because a
 * second HandleGameOver in the same run credits nothing more.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/IngameGui.h"
#include "game/runner/HeroController.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/CheckActiveMain.h"
#include "game/track/ItemInformation.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd {
namespace {

// Stands for a page: counts the starts it is given.
class PageStub : public eng::Behaviour<PageStub> {
public:
    // Goes up with every CallStart and is never cleared here, so a test that plays several runs
    // must zero it itself.
    int starts = 0;
    // The total at the moment of CallStart, not at the end of the run. It shows whether the coins
    // were credited before the page opened; decltype keeps the copy in the same type as the
    // original.
    decltype(Modules::totalCoin) coinsWhenOpened = 0;
    bool OnMessage(std::string_view name, const eng::MessageValue&) override {
        // Other messages are reported as not handled and leave both fields alone.
        if (name != "CallStart") return false;
        ++starts;
        coinsWhenOpened = Modules::totalCoin;
        return true;
    }
};

// Hears the messages sent to its object, as the advertising and analytics components will.
class Listener : public eng::Behaviour<Listener> {
public:
    // Keeps arrival order and repeats. Nothing clears it here, so a test that compares the whole
    // list has to empty it between runs.
    std::vector<std::string> heard;
    // Overwritten by each message, so it belongs to the last entry of heard.
    eng::MessageValue lastValue;
    bool OnMessage(std::string_view name, const eng::MessageValue& value) override {
        // The name arrives as a view, so it is copied into a string that outlives the call.
        heard.emplace_back(name);
        lastValue = value;
        return true;
    }
};

// Gives each test its own world, a hero with a HeroController and an empty preference store.
// Pointers to scene objects belong to the world and must not be deleted by a test.
class RunLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws the same on each execution of the tests.
        eng::Random::Seed(11);
        auto s = std::make_unique<eng::MemoryPreferenceStore>();
        // The raw pointer has to be taken before the move below, which hands ownership to
        // Preferences and leaves s empty.
        store = s.get();
        eng::Preferences::Use(std::move(s));
        hero = world.CreateObject("Hero");
        runner = hero->AddComponent<HeroController>();
        Modules::mainCharacter = hero;
        // One short frame passes with the hero in place, so a test body starts in a world that has
        // already stepped once.
        world.RunFrame(0.02f);
    }
    eng::SceneObject* Box(const char* name, eng::Vec3 at) {
        eng::SceneObject* o = world.CreateObject(name);
        o->SetPosition(at);
        o->AddComponent<eng::Collider>();
        return o;
    }
    // Builds on Box, so an item has a position and a collider too. It starts with startNow set so
    // that a test can see a revive switch it off.
    eng::SceneObject* Item(TypeItems kind, eng::Vec3 at) {
        eng::SceneObject* o = Box("Item", at);
        o->AddConfigured<ItemInformation>([&](ItemInformation& i) {
            i.typeItem = kind;
            i.startNow = true;
        });
        return o;
    }
    // Builds a barrier in two levels: the controller sits on the parent, the collider and the
    // BarrierInformation on a child that points back through parentBarrier. The position is given
    // to the child, while the parent is returned, because that is the object whose visibility and
    // controller the tests examine.
    eng::SceneObject* Obstacle(eng::Vec3 at, bool neverDestroy) {
        eng::SceneObject* whole = world.CreateObject("Train");
        auto* controller = whole->AddComponent<BarrierController>();
        controller->startNow = true;
        eng::SceneObject* part = world.CreateObject("Side", whole);
        part->SetPosition(at);
        part->AddComponent<eng::Collider>();
        part->AddConfigured<BarrierInformation>([&](BarrierInformation& b) {
            b.parentBarrier = whole;
            b.neverDestroy = neverDestroy;
        });
        return whole;
    }

    eng::World world;
    // Not owned: Preferences holds the store, and this pointer is good while that store stays in
    // use.
    eng::MemoryPreferenceStore* store = nullptr;
    eng::SceneObject* hero = nullptr;
    HeroController* runner = nullptr;
    // Declared last, so it is built after the world and destroyed before it; the scene objects
    // still exist while its destructor runs.
    GameStateGuard guard;
};

// The price is 2 to the power of the revives so far: 1, 2, 4, 8 keys. A refused revive must leave
// keys, count, status and enemy distance as they were.
TEST_F(RunLifecycleTest, EachReviveCostsTwiceTheKeysOfTheLast) {
    struct Case {
        int revivesSoFar, keys;
        bool revived;
        int keysAfter;
    };
    // With 1 revive behind and 5 keys, 2 are paid and 3 remain; with 3 behind the price is 8, so 7
    // keys fall one short. After 40 revives the price is 2 to the 40th, too big for a 32-bit
    // integer, and it must not wrap round to something 1000 keys could pay.
    const Case cases[] = {
        {0, 1, true, 0},  // exactly enough
        {0, 0, false, 0}, {1, 2, true, 0},  {1, 5, true, 3},
        {2, 3, false, 3},  // the third revive costs 4
        {2, 4, true, 0},  {3, 7, false, 7}, {40, 1000, false, 1000},
    };
    for (const auto& c : cases) {
        Modules::statusGame = StatusGame::over;
        Modules::timeSaveMe = c.revivesSoFar;
        Modules::totalKey = c.keys;
        // Starts at 0 so that the 2 set by a successful revive differs from the value a refused
        // one leaves.
        Modules::distanceEnemy = 0;
        EXPECT_EQ(Modules::HandleReborn(), c.revived) << c.revivesSoFar << " revives, " << c.keys << " keys";
        EXPECT_EQ(Modules::totalKey, c.keysAfter);
        EXPECT_EQ(Modules::timeSaveMe, c.revivesSoFar + (c.revived ? 1 : 0));
        EXPECT_EQ(Modules::statusGame, c.revived ? StatusGame::play : StatusGame::over);
        EXPECT_EQ(Modules::distanceEnemy, c.revived ? 2 : 0);
        // The saved total is compared after a paid revive only. The store is not emptied between
        // rows, so after a refusal it may still hold the total of an earlier row.
        if (c.revived) {
            EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), std::to_string(c.keysAfter));
        }
    }
}

// Distance and kind decide together what is cleared. Objects are placed along z on both sides of
// the limit of 78, and kinds that must survive are placed well inside it.
TEST_F(RunLifecycleTest, AReviveClearsAroundTheRunnerButKeepsTheTrackMarkers) {
    Modules::timeSaveMe = 0;
    Modules::totalKey = 1;
    eng::SceneObject* near = Obstacle({0, 0, 30}, false);
    // Nearer than the barrier that is cleared, 20 against 30, so neverDestroy alone explains why
    // it stays.
    eng::SceneObject* kept = Obstacle({0, 0, 20}, true);
    eng::SceneObject* far = Obstacle({0, 0, 90}, false);  // beyond 100 x 0.78
    eng::SceneObject* coin = Item(TypeItems::coin, {5, 1, 10});
    eng::SceneObject* magnet = Item(TypeItems::magnet, {-5, 1, 60});
    // The gate and both tunnel ends, at 15, 40 and 50, lie within the distance at which the magnet
    // at 60 is cleared, so they stay because of their kind.
    eng::SceneObject* gate = Item(TypeItems::nextGate, {0, 0, 15});
    eng::SceneObject* tunnelIn = Item(TypeItems::startTunner, {0, 0, 40});
    eng::SceneObject* tunnelOut = Item(TypeItems::endTunner, {0, 0, 50});
    // The same kind as the coin cleared at 10, but 85 is past the limit of 78: here the distance
    // saves it.
    eng::SceneObject* farCoin = Item(TypeItems::coin, {0, 1, 85});
    Modules::useMagnet = Modules::useSkis = true;
    Modules::panelCrackGlass = world.CreateObject("CrackGlass");

    // Asserted rather than expected, since the checks below mean nothing if the revive was
    // refused. One key is exactly the price of a first revive.
    ASSERT_TRUE(Modules::HandleReborn());
    // Cleared objects are hidden, not destroyed, which is why their pointers and components can
    // still be read here.
    EXPECT_FALSE(near->ShownSelf());
    // Hiding is not enough: startNow must be off as well, for barriers and for items.
    EXPECT_FALSE(near->GetComponent<BarrierController>()->startNow);
    EXPECT_TRUE(kept->ShownSelf());
    EXPECT_TRUE(far->ShownSelf());
    EXPECT_FALSE(coin->ShownSelf());
    EXPECT_FALSE(magnet->ShownSelf());
    EXPECT_FALSE(coin->GetComponent<ItemInformation>()->startNow);
    EXPECT_TRUE(gate->ShownSelf());
    EXPECT_TRUE(tunnelIn->ShownSelf());
    EXPECT_TRUE(tunnelOut->ShownSelf());
    EXPECT_TRUE(farCoin->ShownSelf());
    EXPECT_FALSE(Modules::useMagnet || Modules::useSkis);
    EXPECT_FALSE(Modules::panelCrackGlass->ShownSelf());
    EXPECT_EQ(runner->statusHero, StatusHero::run);
}

// With 5 revives behind, a paid one would cost 32 keys, yet this one succeeds with none. It still
// counts, so the next paid revive would cost 64.
TEST_F(RunLifecycleTest, AVideoReviveIsFreeAndPlaysTheEffect) {
    eng::SceneObject* effect = world.CreateObject("ParReborn");
    auto* particles = effect->AddComponent<eng::ParticleEffect>();
    Modules::parReborn = effect;
    Modules::totalKey = 0;
    Modules::timeSaveMe = 5;
    Modules::ReBornGameAfterVid();
    EXPECT_EQ(Modules::timeSaveMe, 6);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(particles->PlayCount(), 1u);
}

TEST_F(RunLifecycleTest, TheFirstPlayGiftComesOnce) {
    eng::SceneObject* box = world.CreateObject("BonusFirstBox");
    auto* machine = box->AddComponent<eng::StateMachine>();
    // Hidden first, so that being shown afterwards is the work of ShowBonusFirst.
    box->SetShown(false);
    Modules::bonusFirstBox = box;
    Modules::totalCoin = 10;
    Modules::ShowBonusFirst();
    // The gift is 5000 coins on top of the 10 already held, not a total of 5000.
    EXPECT_EQ(Modules::totalCoin, 5010);
    EXPECT_EQ(Modules::listSkisUnlock, (StringList{"001", "002"}));
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_TRUE(box->ShownSelf());
    EXPECT_TRUE(machine->IsTriggerSet("TriOpen"));
    // Throws away whatever was not flushed. The three values read next therefore show that
    // ShowBonusFirst saved the gift itself, without waiting for a later save.
    store->RevertToSaved();
    EXPECT_EQ(SaveLoadData::LoadData("SaveBonusWinFirst", true), "1;0;0");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock", true), "001;002");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "5010");

    Modules::ShowBonusFirst();  // a second call does not give the board twice
    EXPECT_EQ(Modules::listSkisUnlock, (StringList{"001", "002"}));
}

TEST_F(RunLifecycleTest, TheEndOfARunCreditsCoinsOnceAndKeepsTheBestScore) {
    struct Case {
        float score, best;
        int boxes;
        float bestAfter;
        bool scoreSaved;
    };
    // A best score is replaced and saved only when it is beaten: 500 against 100 becomes 500,
    // while 100 against 100 writes nothing. The third row adds mystery boxes to a run without a
    // new best, the one case that changes nextPageOpenBox.
    const Case cases[] = {
        {500, 100, 0, 500, true},
        {100, 100, 0, 100, false},  // equal is not a new best
        {100, 100, 2, 100, false},
        {99, 100, 0, 100, false},
    };
    for (const auto& c : cases) {
        // Without this, SaveScore from the first row would still be found in the later ones, and
        // level_number would count on past 1.
        eng::Preferences::DeleteAll();
        Modules::ResetGame();
        Modules::totalCoin = 40;
        Modules::coinPlayer = 25;
        Modules::scorePlayer = c.score;
        Modules::totalScore = c.best;
        Modules::totalMysteryBox = c.boxes;
        // A known value to start from, so that a run which should leave the member alone can be
        // told from one that sets it.
        Modules::nextPageOpenBox = "ShopItems";
        Modules::HandleGameOver();
        Modules::HandleGameOver();  // a second way to the end of the same run
        // 40 held plus 25 collected is 65; a second crediting would give 90.
        EXPECT_EQ(Modules::totalCoin, 65) << c.score;
        EXPECT_TRUE(Modules::showScorePlay);
        EXPECT_FLOAT_EQ(Modules::totalScore, c.bestAfter);
        EXPECT_EQ(eng::Preferences::HasKey("SaveScore"), c.scoreSaved) << c.score;
        EXPECT_EQ(Modules::nextPageOpenBox, c.boxes >= 1 && !c.scoreSaved ? "ShowAchievement" : "ShopItems");
        // Two calls, one level: the repeated call must not raise the number again.
        EXPECT_EQ(eng::Preferences::GetInt("level_number", 0), 1);
        EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "65");
    }
    // ResetGame leaves totalCoin at the 65 of the last row, and 5 more make 70.
    Modules::ResetGame();  // the next run is credited again
    Modules::coinPlayer = 5;
    Modules::HandleGameOver();
    EXPECT_EQ(Modules::totalCoin, 70);
}

TEST_F(RunLifecycleTest, TheEndOfARunOpensTheNextPage) {
    // Makes a hidden container with the stub on a child, and points the given Modules member at
    // the container. The loop below therefore reaches the container through the stub's parent.
    auto page = [&](const char* name, ObjectRef& member) {
        eng::SceneObject* container = world.CreateObject(name);
        container->SetShown(false);
        member = container;
        return world.CreateObject("MainCamera", container)->AddComponent<PageStub>();
    };
    PageStub* high = page("ContainHighScore", Modules::containHighScore);
    PageStub* box = page("ContainOpenBox", Modules::containOpenBox);
    PageStub* results = page("ContainAchievement", Modules::containAchievement);
    eng::SceneObject* main = world.CreateObject("ContainMainGame");
    eng::SceneObject* hud = world.CreateObject("GamePlayPanel");
    // The panel is not a child of the main container, so hiding the container does not clear the
    // panel's own flag; it is reached through GamePlayPanel.
    main->AddComponent<CheckActiveMain>()->GamePlayPanel = hud;
    Modules::containMainGame = main;

    struct Case {
        float score;
        int boxes;
        PageStub* opened;
    };
    // The best score to beat is 120. At 150 the high score page wins even with 3 boxes waiting;
    // 120 only equals the best, so the boxes come next; 100 without boxes leaves the results page.
    const Case cases[] = {{150, 0, high}, {150, 3, high}, {120, 3, box}, {100, 0, results}};
    for (const auto& c : cases) {
        // Undoes the previous row: the stub is zeroed and its container hidden again, both in one
        // statement joined by a comma.
        for (auto* p : {high, box, results})
            p->starts = 0, p->Object().Parent()->SetShown(false);
        // The previous game over hid both of these, so they must be shown again or the checks at
        // the end of the loop would pass without any work done.
        main->SetShown(true);
        hud->SetShown(true);
        Modules::ResetGame();
        Modules::totalScore = 120;
        Modules::scorePlayer = c.score;
        Modules::totalMysteryBox = c.boxes;
        Modules::totalCoin = 100;
        Modules::coinPlayer = 30;
        Modules::HandleGameOver();
        EXPECT_EQ(c.opened->coinsWhenOpened, 130);  // the page opens on the credited total
        // Looks at all three pages, because opening the right one is not enough if another opens
        // with it.
        for (auto* p : {high, box, results}) {
            EXPECT_EQ(p->starts, p == c.opened ? 1 : 0) << c.score << "/" << c.boxes;
            EXPECT_EQ(p->Object().Parent()->ShownSelf(), p == c.opened);
        }
        EXPECT_FALSE(main->ShownSelf());
        EXPECT_FALSE(hud->ShownSelf());
    }
}

TEST_F(RunLifecycleTest, TheEndOfARunReportsTheLevelAndCallsTheAdvertising) {
    using Heard = std::vector<std::string>;
    // Nothing of the advertising in the scene: the run still ends.
    eng::Preferences::SetInt("level_number", 4);
    // With no listening objects in the scene this count stays at 1, although the level still rises
    // from 4 to 5.
    IngameGui::level_start_count = 1;
    Modules::HandleGameOver();
    EXPECT_EQ(eng::Preferences::GetInt("level_number", 0), 5);
    EXPECT_EQ(IngameGui::level_start_count, 1);

    eng::SceneObject* results = world.CreateObject("ContainAchievement");
    auto* analytics = results->AddComponent<Listener>();
    Modules::containAchievement = results;
    eng::SceneObject* ads = world.CreateObject("AdsObject");
    ads->tag = "ads_obj";
    auto* promotion = ads->AddComponent<Listener>();
    eng::SceneObject* gui = world.CreateObject("InGameGui");
    gui->tag = "ingamegui";
    auto* display = gui->AddComponent<Listener>();

    const Heard fetch{"check_more_inst_images", "check_more_native_images"};
    for (int run = 0; run < 3; ++run) {
        // Starts a new run; without it the second and third HandleGameOver would be taken as
        // repeats of the first.
        Modules::ResetGame();
        Modules::HandleGameOver();
        // This list is not cleared between runs, so only its last entry is compared. The page
        // object may hear other messages before it.
        EXPECT_EQ(analytics->heard.back(), "push_level_complete_data");
        // Reports 5, 6 and 7 over the three runs, which leaves 8 stored at the end. std::get
        // throws if the value was not sent as an int, and that fails the test too.
        EXPECT_EQ(std::get<int>(analytics->lastValue), 5 + run);  // the level before it is raised
        // The count becomes 2, 3 and 4; the pictures are asked for at 2 and 4 and not at 3.
        EXPECT_EQ(IngameGui::level_start_count, 2 + run);
        // More promotion pictures on every second finished run.
        EXPECT_EQ(promotion->heard, run == 1 ? Heard{} : fetch) << run;
        EXPECT_EQ(display->heard, (Heard{"show_ads", "Show_Banner"}));
        promotion->heard.clear();
        display->heard.clear();
    }
    EXPECT_EQ(eng::Preferences::GetInt("level_number", 0), 8);
}

TEST_F(RunLifecycleTest, RewardedVideosPayBoardsOrKeys) {
    Modules::itemBonusViewAds = "Skis";
    // The amount is drawn at random, so the test repeats it and checks the range. Thirty rewards
    // add up to 60 boards at most, and the total must stay below maxHoverboard throughout, or a
    // cut reward would pay less than 1.
    for (int i = 0; i < 30; ++i) {
        int before = Modules::totalSkis;
        Modules::RewardKeysSkis();
        int paid = Modules::totalSkis - before;
        EXPECT_TRUE(paid == 1 || paid == 2) << paid;
    }
    // At the limit a reward adds nothing, rather than going over it.
    Modules::totalSkis = Modules::maxHoverboard;
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
    Modules::itemBonusViewAds = "Key";
    Modules::totalKey = 3;
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalKey, 4);
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "4");
    // A name that is neither boards nor keys must leave the keys at 4.
    Modules::itemBonusViewAds = "DoubleCoins";
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalKey, 4);
}

TEST_F(RunLifecycleTest, TheResetBeforeARunCleansTheScreen) {
    eng::SceneObject* guide = world.CreateObject("PanelGameGuide");
    eng::SceneObject* text = world.CreateObject("TextGuide", guide);
    text->AddComponent<eng::Text>();
    eng::SceneObject* arrow = world.CreateObject("ArrowGuide", guide);
    // Turned away from 0, so that the zero expected later proves the reset turned the arrow.
    arrow->SetLocalEuler({0, 0, 90});
    eng::SceneObject* icon = world.CreateObject("IconItemBuy", guide);
    icon->AddComponent<eng::Image>();
    // The guide's parts start hidden, so the reset has to show them itself.
    for (auto* c : guide->Children())
        c->SetShown(false);
    Modules::panelGameGuide = guide;
    Modules::containMesItems = world.CreateObject("ContainMesItems");
    Modules::containButtonBuy = world.CreateObject("ContainButtonBuy");
    world.CreateObject("Panel", Modules::containMesItems.Get());
    world.CreateObject("Button", Modules::containButtonBuy.Get());
    Modules::panelViewEnemy = world.CreateObject("PanelViewEnemy");
    eng::SceneObject* xText = world.CreateObject("TextXPointPlay");
    Modules::textXPointPlay = xText->AddComponent<eng::Text>();
    Modules::dataMissionsUse = "1;a;0;3;1;2";
    Modules::runItemMissions = 2;
    // These values differ from what a reset leaves, so a forgotten member is noticed. xPointPlayer
    // is seen through its label, which must read x1 and not x4.
    Modules::speedGame = 1.4f, Modules::coinPlayer = 30, Modules::xPointPlayer = 4, Modules::useRocket = true;
    Modules::timeSaveMe = 3, Modules::statusGame = StatusGame::over, Modules::allowUseHoverbike = false;

    Modules::ResetGame();

    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);
    EXPECT_EQ(Modules::runItemMissions, 0) << "the mission's progress restarts";
    EXPECT_FALSE(Modules::panelViewEnemy->ShownSelf());
    EXPECT_EQ(Modules::textXPointPlay->text, "x1");
    EXPECT_TRUE(text->ShownSelf() && arrow->ShownSelf() && icon->ShownSelf());
    EXPECT_EQ(text->GetComponent<eng::Text>()->text, "Swipe left");
    EXPECT_NEAR(arrow->LocalEuler().z, 0.0f, 1e-4f);
    // The icon object is shown like its neighbours, but its picture is switched off: visibility of
    // the object and of the Image are separate.
    EXPECT_FALSE(icon->GetComponent<eng::Image>()->IsEnabled());
    // The children are counted after one more frame, even one of zero length, which allows for
    // removal that is completed during the frame.
    world.RunFrame(0);
    EXPECT_EQ(Modules::containMesItems->ChildCount(), 0u);
    EXPECT_EQ(Modules::containButtonBuy->ChildCount(), 0u);

    Modules::gameGuide = "NO";
    // Emptied by hand, because the first reset left Swipe left here and the second must not write
    // it again.
    text->GetComponent<eng::Text>()->text = "";
    Modules::ResetGame();
    EXPECT_EQ(text->GetComponent<eng::Text>()->text, "") << "no guide once it was done";
}

}  // namespace
}  // namespace zd
