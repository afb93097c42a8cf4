/*
 * Checks what taking an item does to the runner: flags, counters and stocks in Modules, worn
 * models, item panels, and the running mode and clip. A test takes an item, lets frames or seconds
 * pass where the effect needs them, and reads the shared state back. Modules is static data that
 * outlives a test, so loops that need a clean start call SetUp again and count on it to put the
 * flags back. The longer tests follow a flight, the bonus road or a balloon ride phase by phase,
 * and stop at a phase that is not reached in time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RunnerFixture.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/runner/PanelShowUseItem.h"
#include "game/state/ItemAddHero.h"

namespace zd::test {
namespace {

class Items : public RunnerFixture {
public:
    // The base class has to run first, as it makes the world, hero and runner used here. Some
    // tests call this again in a loop, so scene pointers taken before such a call must not be used
    // after it.
    void SetUp() override {
        RunnerFixture::SetUp();
        // A bone to wear things on, and item models that go there.
        world->CreateObject("Bone", hero);
        auto model = [&](const char* name) {
            eng::SceneObject* o = world->CreateObject(name);
            o->AddComponent<ItemAddHero>()->setupItem = {
                SetupItemBody("N01", "Bone", eng::Vec3(0.0f), eng::Vec3(0.0f), eng::Vec3(1.0f))};
            o->SetShown(false);
            return o;
        };
        Modules::itemShoeLeft = model("ShoeModelL");
        Modules::itemShoeRight = model("ShoeModelR");
        Modules::itemMagnet = model("MagnetModel");
        Modules::itemRocket = model("RocketModel");
        Modules::itemCable = model("CableModel");
        runner->mySkis = model("BoardModel");
        xpointText = world->CreateObject("XPoint")->AddComponent<eng::Text>();
        Modules::textXPointPlay = xpointText;
        // Short flights keep the tests quick.
        Modules::timeUseRocket = Modules::timeUseCable = {3, 3};
    }

    // Counts the models of this name on the bone. Those already marked for destruction are left
    // out, since a dropped model can stay among the children until it is really gone. Needs the
    // bone made in SetUp.
    int Worn(const char* name) const {
        int n = 0;
        for (eng::SceneObject* o : hero->FindChild("Bone")->Children())
            if (o->name == name && !o->IsDestroyPending()) ++n;
        return n;
    }
    // Takes an item as one found on the track; the last argument is true for a bought one, which
    // the score booster treats differently. x is the item's place across the track, from which a
    // flight picks its lane.
    void Take(TypeItems item, float x = 0) { runner->RunFunctionItem(item, x, false); }

    eng::Text* xpointText = nullptr;
};

// Reads the same panel before and after the second pickup. Its runTimeCool grows with time, so a
// smaller value later means that the count began again.
TEST_F(Items, ASecondPickupOfTheSamePowerUpWearsOneModelAndRestartsItsPanel) {
    struct Case {
        TypeItems item;
        const char* model;
        bool* flag;
    };
    for (const Case& c : {Case{TypeItems::sneaker, "ShoeLeft", &Modules::usePower},
                          Case{TypeItems::magnet, "Magnet", &Modules::useMagnet}}) {
        SCOPED_TRACE(c.model);
        // A fresh scene makes this item's panel the first child of panels. Otherwise the magnet's
        // pass could read the panel left by the sneakers.
        SetUp();
        Take(c.item);
        Frames(1);
        Seconds(1);
        auto* panel = panels->Child(0)->GetComponent<PanelShowUseItem>();
        ASSERT_NE(panel, nullptr);
        const int counted = panel->runTimeCool;
        EXPECT_GT(counted, 0);
        Take(c.item);
        Frames(1);
        EXPECT_EQ(Worn(c.model), 1);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(PanelCount(c.item), 1);
        EXPECT_LT(panel->runTimeCool, counted);
    }
}

// Starting from 3, the first pickup gives 6, the second leaves 6, and taking the item off gives 3
// again. Doubling at each pickup would reach 12.
TEST_F(Items, TheMultiplierDoublesOnceWhateverTheNumberOfPickups) {
    Modules::xPointPlayer = 3;
    Take(TypeItems::xpoint);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    EXPECT_EQ(Modules::numberXpoint, 3);
    Take(TypeItems::xpoint);
    EXPECT_EQ(Modules::xPointPlayer, 6);
    Seconds(0.35f);
    EXPECT_EQ(xpointText->text, "x6");
    runner->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, 3);
    EXPECT_EQ(xpointText->text, "x3");
    runner->RemoveXPointItem();  // already off: nothing more is taken
    EXPECT_EQ(Modules::xPointPlayer, 3);
}

// Each stock starts one below its cap, so the first pickup fills it and the second has to change
// nothing.
TEST_F(Items, StocksStopAtTheirCaps) {
    struct Stock {
        const char* name;
        TypeItems item;
        int* total;
        int cap;
    };
    const Stock cases[] = {
        {"hoverboards", TypeItems::hoverboard, &Modules::totalSkis, Modules::maxHoverboard},
        {"score boosters", TypeItems::scoreBooster, &Modules::totalScoreBooster, Modules::maxScorebooster},
        {"head starts", TypeItems::headStart, &Modules::totalHeadStart, Modules::maxHeadstart},
    };
    for (const Stock& s : cases) {
        SCOPED_TRACE(s.name);
        *s.total = s.cap - 1;
        Take(s.item);
        EXPECT_EQ(*s.total, s.cap);
        Take(s.item);
        EXPECT_EQ(*s.total, s.cap);
    }
    EXPECT_FALSE(Modules::useSkis);  // a found board goes to the stock, not under the feet
}

// The stock is set to 2 so that a booster added or spent would show. A bought one leaves it alone
// and acts on the multiplier.
TEST_F(Items, ABoughtScoreBoosterRaisesTheMultiplierInstead) {
    Modules::totalScoreBooster = 2;
    runner->RunFunctionItem(TypeItems::scoreBooster, 0, true);
    EXPECT_EQ(Modules::xPointPlayer, 2);
    EXPECT_EQ(Modules::totalScoreBooster, 2);
}

// Counters and label are read with no frame in between, so they have to change within the pickup
// call. One key gives 11 because the fixture starts the player with 10.
TEST_F(Items, CoinsKeysAndBoxesCount) {
    auto* coins = world->CreateObject("Coins")->AddComponent<eng::Text>();
    Modules::textCoinPlay = coins;
    Take(TypeItems::coin);
    Take(TypeItems::coin);
    Take(TypeItems::key);
    Take(TypeItems::mysteryBox);
    EXPECT_EQ(Modules::coinPlayer, 2);
    EXPECT_EQ(coins->text, "2");
    EXPECT_EQ(Modules::totalKey, 11);
    EXPECT_EQ(Modules::totalMysteryBox, 1);
}

// The rounded x decides the lane: -2 or less is left, 2 or more is right, and -1 to 1 is the
// middle. So -1.4 rounds to -1 and stays in the middle, 0.5 rounds to 0, and 2.5 rounds to 2 and
// goes right.
TEST_F(Items, FlightsPutTheRunnerIntoTheItemsLane) {
    struct Lane {
        float x;
        int lane;
    };
    // Nearest whole number, halves to even: -1.5 is -2 (left lane), 1.5 is 2 (right lane).
    const Lane cases[] = {{-5, -1},  {-2, -1},  {-1.5f, -1}, {-1.4f, 0},
                          {0.5f, 0}, {1.5f, 1}, {2.5f, 1},   {7, 1}};
    for (const Lane& c : cases) {
        SCOPED_TRACE(c.x);
        runner->SetLaneFollowItem(c.x);
        EXPECT_EQ(runner->numberLaneOld, c.lane);
        EXPECT_EQ(runner->numberLaneNew, c.lane);
        EXPECT_EQ(Pos().x, LaneX(c.lane));
        EXPECT_EQ(runner->oldPointBefore.x, LaneX(c.lane));
    }
}

TEST_F(Items, AJetpackFlightRisesHoldsWhileItsPanelLastsThenFallsAndEnds) {
    Modules::distanceEnemy = 1;
    Take(TypeItems::jetpack, 4.8f);
    EXPECT_TRUE(Modules::useRocket);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedAddUseRocket);
    EXPECT_EQ(runner->typeAniRun, TypeAniRun::runRocket);
    EXPECT_EQ(Worn("Rocket"), 1);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FLOAT_EQ(colliderObject->LocalScale().x, runner->originScaleX * 2);
    EXPECT_EQ(Pos().x, LaneX(1));
    ASSERT_TRUE(RunUntil([&] { return Pos().y >= runner->jumpRocketHeight; }, 3.0f));
    Seconds(0.5f);
    EXPECT_TRUE(runner->mesStartJump);  // held at the top while the panel is shown
    EXPECT_FLOAT_EQ(Pos().y, runner->jumpRocketHeight);
    ASSERT_TRUE(RunUntil([&] { return !Modules::useRocket; }, 3.0f));
    EXPECT_TRUE(runner->checkFalling);
    // Clip and mode part here: the falling clip plays while typeAniRun is already back to the
    // normal run.
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::fallRocket);
    EXPECT_EQ(runner->typeAniRun, TypeAniRun::runNormal);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FLOAT_EQ(colliderObject->LocalScale().x, runner->originScaleX);
    Frames(1);
    EXPECT_EQ(Worn("Rocket"), 0);
    ASSERT_TRUE(RunUntil([&] { return !runner->checkFalling; }, 3.0f));
    EXPECT_EQ(runner->statusHero, StatusHero::run);
    EXPECT_NEAR(Pos().y, 0.0f, 0.05f);
}

TEST_F(Items, TheTrampolineHangsTwoSecondsAtTheTop) {
    Take(TypeItems::trampoline);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedAddUseRocket * 0.75f);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runJumper);
    ASSERT_TRUE(RunUntil([&] { return Pos().y >= runner->jumpJumperHeight; }, 3.0f));
    Seconds(2.1f);
    EXPECT_TRUE(Modules::useJumper);
    Seconds(0.2f);
    EXPECT_FALSE(Modules::useJumper);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::fallJumper);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
}

TEST_F(Items, DuringAFlightSideSwipesChangeLanesAndJumpsAndRollsWaitForTheLanding) {
    Take(TypeItems::hoverbike);
    Frames(5);
    runner->MoveRight(true);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::moveCableRight);
    ASSERT_TRUE(RunUntil([&] { return runner->doneMoveLeftRight; }, 1.0f));
    EXPECT_EQ(Pos().x, LaneX(1));
    runner->MoveDown(false);
    EXPECT_FALSE(runner->isDown);
    runner->MoveUp(true);
    EXPECT_EQ(runner->addMoreMove, 3);
    // The end of the flight is not yet the landing. The stored swipe is played after the fall, so
    // the two are waited for in turn.
    ASSERT_TRUE(RunUntil([&] { return !Modules::useCable; }, 4.0f));
    ASSERT_TRUE(RunUntil([&] { return !runner->checkFalling; }, 3.0f));
    EXPECT_TRUE(runner->mesStartJump);  // the kept swipe up, replayed on landing
}

TEST_F(Items, OneFlightAtATime) {
    Take(TypeItems::jetpack);
    Frames(2);
    Take(TypeItems::hoverbike);
    Frames(2);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_TRUE(Modules::useCable);
    EXPECT_EQ(Worn("Rocket"), 0);
    EXPECT_EQ(Worn("Cable"), 1);
    EXPECT_EQ(runner->typeAniRun, TypeAniRun::runCable);
    // The old panel gets a further 0.4 seconds to go before the panels are counted.
    Seconds(0.4f);
    EXPECT_EQ(PanelCount(TypeItems::jetpack), 0);
    EXPECT_EQ(PanelCount(TypeItems::hoverbike), 1);
}

// The end of a jetpack flight sets the speed factor back to 1 and the collider to its own width.
// Here the jetpack ends because the trampoline begins, so that has to happen before the trampoline
// sets its values, or its 0.75 of the rocket speed and the double width would be lost. No frame
// passes, so the order has to hold within the pickup call.
TEST_F(Items, ATrampolineTakenDuringAJetpackFlightKeepsItsOwnFlightEffect) {
    Take(TypeItems::jetpack);
    Frames(5);
    Take(TypeItems::trampoline);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedAddUseRocket * 0.75f);
    EXPECT_FLOAT_EQ(colliderObject->LocalScale().x, runner->originScaleX * 2);
}

TEST_F(Items, PowerUpsStackWithAFlight) {
    Take(TypeItems::sneaker);
    Take(TypeItems::magnet);
    Take(TypeItems::xpoint);
    Take(TypeItems::jetpack);
    EXPECT_TRUE(Modules::usePower && Modules::useMagnet && Modules::useXPoint && Modules::useRocket);
    EXPECT_EQ(runner->typeAniRun, TypeAniRun::runRocketMagnet);
}

// Taking the magnet turns a mode into its magnet twin and removing it turns it back. The
// trampoline mode has no twin, so it stays the same both ways.
TEST_F(Items, TheMagnetSwitchesTheRunningModeBothWays) {
    struct Modes {
        TypeAniRun before, withMagnet;
    };
    for (const Modes& m : {Modes{TypeAniRun::runNormal, TypeAniRun::runMagnet},
                           Modes{TypeAniRun::runSkis, TypeAniRun::runSkisMagnet},
                           Modes{TypeAniRun::runCable, TypeAniRun::runCableMagnet},
                           Modes{TypeAniRun::runJumper, TypeAniRun::runJumper}}) {
        runner->typeAniRun = m.before;
        Take(TypeItems::magnet);
        EXPECT_EQ(runner->typeAniRun, m.withMagnet);
        runner->RemoveMagnetItem(true);
        EXPECT_EQ(runner->typeAniRun, m.before);
        EXPECT_FALSE(Modules::useMagnet);
    }
}

struct SkisCase {
    const char* name;
    std::function<void()> prepare;
    bool puts;
};

TEST_F(Items, WhenTheHoverboardCanBePutOn) {
    const SkisCase cases[] = {
        {"in play with boards", [] {}, true},
        {"no boards", [] { Modules::totalSkis = 0; }, false},
        {"already on one", [] { Modules::useSkis = true; }, false},
        {"flying", [] { Modules::useRocket = true; }, false},
        {"on the bonus road", [] { Modules::useBonus = true; }, false},
        {"not in play", [] { Modules::statusGame = StatusGame::flyScene; }, false},
        {"tutorial, step 3", [] { Modules::gameGuide = "YES", Modules::stepGuide = 3; }, false},
        {"tutorial, step 4", [] { Modules::gameGuide = "YES", Modules::stepGuide = 4; }, true},
        {"tutorial, step 5", [] { Modules::gameGuide = "YES", Modules::stepGuide = 5; }, true},
    };
    for (const SkisCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set before prepare runs, because the case without boards overwrites it with 0.
        Modules::totalSkis = 2;
        c.prepare();
        // In the case "already on one" the flag is true from the start, so it cannot tell whether
        // a board was put on. The count of worn models can, as that case sets the flag and hangs
        // no model on the bone.
        const bool wasOn = Modules::useSkis;
        runner->UseSkis();
        EXPECT_EQ(Modules::useSkis, c.puts || wasOn);
        EXPECT_EQ(Modules::totalSkis, c.puts ? 1 : (Modules::totalSkis));
        EXPECT_EQ(Worn("Skis"), c.puts ? 1 : 0);
        if (c.puts) {
            EXPECT_EQ(runner->typeAniRun, TypeAniRun::runSkis);
            EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::callSkis);
        }
    }
}

// With no head start in stock the board step ends the guide, and a delayed RemoveGuide hides it.
// With 2 in stock the guide stays open and asks for one.
TEST_F(Items, TheTutorialsBoardStepEndsTheGuideOrAsksForTheHeadStart) {
    for (int headStarts : {0, 2}) {
        SCOPED_TRACE(headStarts);
        SetUp();
        eng::SceneObject* guide = world->CreateObject("GameGuide");
        auto* text = world->CreateObject("TextGuide", guide)->AddComponent<eng::Text>();
        Modules::panelGameGuide = guide;
        Modules::gameGuide = "YES";
        Modules::stepGuide = 4;
        Modules::totalHeadStart = headStarts;
        Modules::allowUseHoverbike = false;
        AllLanguages::playBeginMove[0] = "Go";
        AllLanguages::playUseHoverbike[0] = "Head start";
        runner->UseSkis();
        EXPECT_EQ(Modules::stepGuide, 5);
        EXPECT_EQ(Modules::gameGuide, headStarts == 0 ? "NO" : "YES");
        EXPECT_EQ(text->text, headStarts == 0 ? "Go" : "Head start");
        EXPECT_EQ(runner->IsCallPending("RemoveGuide"), headStarts == 0);
        Seconds(1.1f);
        EXPECT_EQ(guide->ShownSelf(), headStarts != 0);
    }
    // The text tables are static and would carry these words into later tests. The checks above
    // are EXPECT, which do not leave the function, so a failed one does not skip this.
    AllLanguages::playBeginMove[0].clear();
    AllLanguages::playUseHoverbike[0].clear();
}

TEST_F(Items, TheBoardCallClipHandsOverToTheBoardsRunClip) {
    Modules::totalSkis = 1;
    runner->UseSkis();
    ASSERT_TRUE(RunUntil([&] { return runner->mesAniRunNow == TypeAniRun::runSkis; }, 2.0f));
    EXPECT_EQ(runner->statusHero, StatusHero::run);
    runner->RemoveSkisItem(true);
    EXPECT_EQ(runner->typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
    Frames(1);
    EXPECT_EQ(Worn("Skis"), 0);
}

TEST_F(Items, FlightsHideTheBoardAndTheRunClipShowsItAgain) {
    Modules::totalSkis = 1;
    runner->UseSkis();
    Seconds(1);
    Take(TypeItems::trampoline);
    eng::SceneObject* board = hero->FindChild("Bone")->FindChild("Skis");
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->ShownSelf());
    EXPECT_EQ(runner->skisHide.Get(), board);
    // The mode returns to the board as soon as the flight ends, but the board itself is shown
    // again with the run clip, so that clip is waited for as well.
    ASSERT_TRUE(RunUntil([&] { return !Modules::useJumper; }, 6.0f));
    EXPECT_EQ(runner->typeAniRun, TypeAniRun::runSkis);
    ASSERT_TRUE(RunUntil([&] { return runner->mesAniRunNow == TypeAniRun::runSkis; }, 4.0f));
    EXPECT_TRUE(board->ShownSelf());
}

TEST_F(Items, TheResetAfterARevive) {
    Take(TypeItems::sneaker);
    Take(TypeItems::magnet);
    Take(TypeItems::xpoint);
    Take(TypeItems::jetpack);
    runner->ResetItemUse();
    Frames(1);
    EXPECT_EQ(hero->FindChild("Bone")->ChildCount(), 0u);
    EXPECT_EQ(Modules::xPointPlayer, 1);
}

// The four stocks start at 0, so their sum is the prize. Off the bonus road it has to stay 0 while
// the game goes on.
TEST_F(Items, ThePrizeBoxPaysOnlyOnTheBonusRoad) {
    Modules::totalKey = 0;
    Modules::totalSkis = 0;
    Modules::totalHeadStart = 0;
    Modules::totalScoreBooster = 0;
    Take(TypeItems::boxBonus);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster,
              0);
    Modules::useBonus = true;
    Take(TypeItems::boxBonus);
    const int paid =
        Modules::totalKey + Modules::totalSkis + Modules::totalHeadStart + Modules::totalScoreBooster;
    EXPECT_TRUE(paid == 15 || paid == 10 || paid == 7) << paid;
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::idleMenu);
}

TEST_F(Items, TheBonusRoadFromPadToDrop) {
    Take(TypeItems::sneaker);
    Take(TypeItems::magnet);
    Modules::totalSkis = 1;
    runner->UseSkis();
    Frames(1);
    Take(TypeItems::roadBonus, 5);
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(Modules::useBonus);
    EXPECT_FALSE(Modules::usePower || Modules::useMagnet || Modules::useSkis);
    EXPECT_EQ(runner->typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runBonus);
    // Launched to the bonus height and held there until the track is ready.
    ASSERT_TRUE(RunUntil([&] { return runner->hideMeshBonus; }, 3.0f));
    EXPECT_FLOAT_EQ(Pos().y, runner->jumpBonusHeight);
    EXPECT_EQ(Pos().x, 0.0f);
    EXPECT_FALSE(colliderObject->ShownSelf());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Pos().y, runner->jumpBonusHeight);
    Modules::startBonusRoad = true;
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(runner->hideMeshBonus);
    EXPECT_TRUE(colliderObject->ShownSelf());
    // Falls onto the road; below -5 the road ends and the runner drops back from up high.
    floor->SetShown(false);
    // With the floor hidden nothing stops the fall. The status passes through bonusEffect before
    // it is play again, so each change gets its own wait.
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::bonusEffect; }, 3.0f));
    EXPECT_TRUE(runner->overBonusRoad);
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 1.0f));
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_FALSE(runner->overBonusRoad);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    // The runner is already falling from the hoverbike's height, hence the margin of 1.
    EXPECT_NEAR(Pos().y, runner->jumpCableHeight, 1.0f);
    EXPECT_TRUE(runner->checkFalling);
}

TEST_F(Items, TheBalloonRide) {
    runner->balloonHeight = 30;
    eng::SceneObject* balloon = MakeItem(TypeItems::balloon, {5, 0.5f, 0.2f});
    Modules::distanceEnemy = 1;
    runner->OnTriggerEnter(*balloon->GetComponent<eng::Collider>());
    EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FALSE(balloon->ShownSelf());
    ASSERT_TRUE(runner->myHotAirBalloon);
    EXPECT_EQ(runner->myHotAirBalloon->Parent(), hero);
    EXPECT_FALSE(runner->myHotAirBalloon->GetComponent<eng::Collider>()->IsEnabled());
    // The camera sits 3 higher during the rise and has to be exactly at its first offset again at
    // the top.
    EXPECT_EQ(camera->deltaPoint.y, camera->originDeltaPoint.y + 3);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::balloonUp);
    // The take-off clip, then the rise with the driving clip.
    ASSERT_TRUE(RunUntil([&] { return runner->mesFlyBalloon; }, 2.0f));
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::balloonDriver);
    ASSERT_TRUE(RunUntil([&] { return !runner->mesFlyBalloon; }, 3.0f));
    EXPECT_FLOAT_EQ(Pos().y, 30.0f);
    EXPECT_EQ(camera->deltaPoint, camera->originDeltaPoint);
    // Down again onto the track, the landing clip, then play.
    ASSERT_TRUE(RunUntil([&] { return runner->mesAniRunNow == TypeAniRun::balloonDown; }, 3.0f));
    // On landing the copy passes from the hero to the floor, and 3 seconds after play resumes it
    // has to be gone.
    EXPECT_EQ(runner->myHotAirBalloon->Parent(), floor);
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 2.0f));
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
    Seconds(3);
    EXPECT_FALSE(runner->myHotAirBalloon);
}

// A landed copy is removed after a delay. A second ride begun within that delay must not lose its
// own copy to the removal left over from the first landing.
TEST_F(Items, ASecondBalloonSoonAfterALandingKeepsItsCopy) {
    runner->balloonHeight = 10;
    eng::SceneObject* first = MakeItem(TypeItems::balloon, {0, 0.5f, 0.2f});
    runner->OnTriggerEnter(*first->GetComponent<eng::Collider>());
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::play; }, 8.0f));
    eng::Ref<eng::SceneObject> landedCopy = runner->myHotAirBalloon;
    ASSERT_TRUE(landedCopy);
    eng::SceneObject* second = MakeItem(TypeItems::balloon, {0, 0.5f, 0.2f});
    runner->OnTriggerEnter(*second->GetComponent<eng::Collider>());
    Frames(1);
    EXPECT_FALSE(landedCopy);  // the earlier copy goes at once
    eng::Ref<eng::SceneObject> carried = runner->myHotAirBalloon;
    // Waits past the first landing's delay. A removal aimed at whatever copy the runner holds by
    // then would strike here.
    Seconds(3.1f);
    EXPECT_TRUE(carried);
}

}  // namespace
}  // namespace zd::test
