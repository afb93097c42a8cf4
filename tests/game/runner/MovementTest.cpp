/*
 * Checks how the runner moves: lane changes, jumps, rolls and falls, then obstacles, ground probes
 * and the tutorial. The runner stays near z 0 while the tests move barriers and trains past it. A
 * swipe acts at once, is refused, or is stored in addMoreMove and dealt with when the running move
 * ends. Tests over separate cases call Rebuild for each one, since static flags in Modules and a
 * half finished move would otherwise leak into the next.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"

namespace zd::test {
namespace {

using Movement = RunnerFixture;

// Puts the runner at rest in a lane, keeping its height. Both lane numbers, the position and
// oldPointBefore have to agree, or the next lane change would start from stale values;
// oldPointBefore is copied last because it takes the new position.
void PutInLane(HeroController& runner, int lane) {
    runner.numberLaneOld = runner.numberLaneNew = lane;
    runner.Object().SetPosition(
        {static_cast<float>(lane) * runner.moveLeftRight, runner.Object().Position().y, 0});
    runner.oldPointBefore = runner.Object().Position();
}

TEST_F(Movement, RestartStandsTheRunnerInTheMiddleLaneOnTheFloor) {
    // Starts in the right lane with a stored swipe, so that the restart has both a lane and a
    // swipe to clear.
    PutInLane(*runner, 1);
    runner->addMoreMove = 3;
    runner->ReStart();
    EXPECT_EQ(Pos().x, 0.0f);
    EXPECT_EQ(runner->numberLaneOld, 0);
    EXPECT_EQ(runner->addMoreMove, 0);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_TRUE(runner->IsCallPending("UpdateFarEnemy"));
    EXPECT_TRUE(runner->IsCallPending("CheckCeintBlock"));
    Settle();
    EXPECT_NEAR(Pos().y, 0.0f, 0.05f);
    EXPECT_EQ(runner->statusHero, StatusHero::run);
}

TEST_F(Movement, LaneChangeSlidesAtConstantSpeedAndSnapsOnArrival) {
    runner->MoveRight(true);
    EXPECT_EQ(runner->sightCheckMove, 1);
    Frames(3);
    // Speed multiplied by the time of three frames: the slide runs evenly from its first frame,
    // with no easing.
    const float expected = runner->numSpeedAct * runner->speedMoveLeftRight * 3 * kFrame;
    EXPECT_NEAR(Pos().x, expected, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return runner->doneMoveLeftRight; }, 1.0f));
    EXPECT_EQ(Pos().x, LaneX(1));
    EXPECT_EQ(Pos().z, 0.0f);
    EXPECT_EQ(runner->numberLaneOld, 1);
    EXPECT_EQ(runner->oldPointBefore.x, LaneX(1));
}

// A swipe toward the outside of an outer lane.
struct OuterSwipe {
    const char* name;
    int direction;  // -1 left from lane -1, +1 right from lane +1
    const char* guide;
    bool* flight;  // a power-up flag that refuses it, or nullptr
    bool starts;
};

TEST_F(Movement, OuterLaneSwipes) {
    const OuterSwipe cases[] = {
        {"left, nothing on", -1, "NO", nullptr, true},
        {"right, nothing on", +1, "NO", nullptr, true},
        {"left, tutorial", -1, "YES", nullptr, false},
        {"right, tutorial", +1, "YES", nullptr, false},
        {"left, jetpack", -1, "NO", &Modules::useRocket, false},
        {"right, hoverbike", +1, "NO", &Modules::useCable, false},
        {"left, trampoline", -1, "NO", &Modules::useJumper, false},
        {"right, bonus road", +1, "NO", &Modules::useBonus, false},
        {"left, sneakers", -1, "NO", &Modules::usePower, true},
    };
    for (const OuterSwipe& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        PutInLane(*runner, c.direction);
        Modules::gameGuide = c.guide;
        if (c.flight) *c.flight = true;
        if (c.direction < 0)
            runner->MoveLeft(true);
        else
            runner->MoveRight(true);
        EXPECT_EQ(runner->mesStartMove, c.starts);
        // An accepted swipe aims one lane beyond the outer one, so from lane -1 it goes to 2 * -1
        // = -2. A refused one keeps the lane and is not stored for later either, as addMoreMove
        // stays 0.
        EXPECT_EQ(runner->numberLaneNew, c.starts ? 2 * c.direction : c.direction);
        EXPECT_EQ(runner->addMoreMove, 0);
    }
}

TEST_F(Movement, AnOuterLaneChangeWithNothingInTheWayLeavesTheWorld) {
    PutInLane(*runner, -1);
    runner->MoveLeft(false);
    ASSERT_TRUE(RunUntil([&] { return runner->doneMoveLeftRight; }, 1.0f));
    // Lane -2 lies at x -10, on the very edge of the world. It takes a position past the edge,
    // such as the -10.01 set below, to end the run.
    EXPECT_EQ(Pos().x, -10.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);  // exactly on the edge is still in
    hero->SetPosition({-10.01f, Pos().y, 0});
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(Movement, FallingBelowTheWorldEndsTheRun) {
    floor->SetShown(false);
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::over; }, 5.0f));
    EXPECT_LT(Pos().y, -50.0f);
    // The run ends in the first frame that finds the runner below -50. The 10 units down to -60
    // leave room for the distance fallen in that frame.
    EXPECT_GT(Pos().y, -60.0f);
    EXPECT_FALSE(Modules::startViewOnline);
}

// In an online race the fall is a lost race: the run stops, no run-end offer follows.
TEST_F(Movement, FallingBelowTheWorldInARaceLosesIt) {
    Modules::startViewOnline = true;
    floor->SetShown(false);
    ASSERT_TRUE(RunUntil([] { return Modules::statusGame == StatusGame::stop; }, 5.0f));
    EXPECT_LT(Pos().y, -50.0f);
    EXPECT_GT(Pos().y, -60.0f);
}

// A second side swipe while a lane change is running, and what the arrival does with it.
struct Buffered {
    const char* name;
    int first;   // 1 left, 2 right
    int second;  // 1 left, 2 right
    bool checkMoreMove;
    int laneAfter;
};

// The codes 1 to 3 are also the values addMoreMove holds for a stored swipe, so tests compare it
// with the code they sent. Any other code is a roll.
void Swipe(HeroController& r, int code, bool check) {
    switch (code) {
        case 1:
            r.MoveLeft(check);
            break;
        case 2:
            r.MoveRight(check);
            break;
        case 3:
            r.MoveUp(check);
            break;
        default:
            r.MoveDown(check);
            break;
    }
}

TEST_F(Movement, SideSwipesDuringALaneChange) {
    const Buffered cases[] = {
        {"back again, kept", 1, 2, true, 0},
        {"back again, not kept", 1, 2, false, -1},
        {"on to the far lane, kept", 2, 2, true, 1},  // dropped: the runner is in the outer lane
        {"further out from the left lane, kept", 1, 1, true, -1},
    };
    for (const Buffered& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        Swipe(*runner, c.first, true);
        Frames(2);
        Swipe(*runner, c.second, c.checkMoreMove);
        EXPECT_EQ(runner->addMoreMove, c.checkMoreMove ? c.second : 0);
        const int firstLane = c.first == 1 ? -1 : 1;
        // Arrival in the first lane is waited for on its own, because a stored swipe starts the
        // second change there. Where no change follows, the next wait has nothing left to wait
        // for.
        ASSERT_TRUE(RunUntil([&] { return runner->numberLaneOld == firstLane; }, 1.0f));
        ASSERT_TRUE(RunUntil([&] { return runner->doneMoveLeftRight; }, 1.0f));
        EXPECT_EQ(runner->numberLaneOld, c.laneAfter);
        EXPECT_EQ(runner->addMoreMove, 0);
    }
}

// A jump or roll runs alongside the slide: it starts at once, nothing is stored, and the slide
// still ends in its lane.
TEST_F(Movement, JumpsAndRollsDoNotWaitForALaneChange) {
    for (int second : {3, 4}) {
        SCOPED_TRACE(second == 3 ? "jump" : "roll");
        Rebuild();
        runner->MoveRight(true);
        Frames(2);
        Swipe(*runner, second, true);
        EXPECT_EQ(runner->addMoreMove, 0);
        EXPECT_EQ(runner->mesStartJump, second == 3);
        EXPECT_EQ(runner->isDown, second == 4);
        ASSERT_TRUE(RunUntil([&] { return runner->doneMoveLeftRight; }, 1.0f));
        EXPECT_EQ(Pos().x, LaneX(1));
    }
}

TEST_F(Movement, ASecondEarlySwipeReplacesTheFirst) {
    runner->MoveLeft(true);
    Frames(1);
    runner->MoveLeft(true);   // would be dropped on arrival in the left lane
    runner->MoveRight(true);  // replaces it
    EXPECT_EQ(runner->addMoreMove, 2);
    ASSERT_TRUE(RunUntil([&] { return runner->numberLaneOld == -1; }, 1.0f));
    // The arrival in lane -1 has already started the stored swipe to the right, whose target is
    // lane 0.
    EXPECT_TRUE(runner->mesStartMove);
    EXPECT_EQ(runner->numberLaneNew, 0);
}

// Highest point of the jump under way. The condition passed to RunUntil records the height each
// time it is asked, and mesStartJump turns false when rise and hang are over. If that takes more
// than 3 seconds, the highest point so far is returned.
float JumpTop(RunnerFixture& f, HeroController& r) {
    float top = r.Object().Position().y;
    f.RunUntil(
        [&] {
            top = std::max(top, r.Object().Position().y);
            return !r.mesStartJump;
        },
        3.0f);
    return top;
}

TEST_F(Movement, APlainJumpRisesByItsHeightHangsAndLands) {
    runner->MoveUp(true);
    EXPECT_EQ(runner->statusHero, StatusHero::jump);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::jumpNormal);
    // Gravity is off while the jump itself sets the height, otherwise it would pull against the
    // rise.
    EXPECT_FALSE(body->useGravity);
    const float top = JumpTop(*this, *runner);
    EXPECT_NEAR(top, runner->jumpNormalHeight, 0.05f);
    EXPECT_TRUE(runner->checkFalling);
    ASSERT_TRUE(RunUntil([&] { return runner->doneJumpHero; }, 2.0f));
    EXPECT_FALSE(runner->checkFalling);
    EXPECT_EQ(runner->statusHero, StatusHero::run);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_NEAR(Pos().y, 0.0f, 0.05f);
}

TEST_F(Movement, ASwipeUpDuringARiseOrFallIsReplayedOnLandingOnlyWhenKept) {
    for (bool keep : {true, false}) {
        for (bool duringFall : {false, true}) {
            SCOPED_TRACE(std::string(keep ? "kept" : "not kept") +
                         (duringFall ? ", in the fall" : ", in the rise"));
            Rebuild();
            runner->MoveUp(true);
            Frames(3);
            if (duringFall) {
                ASSERT_TRUE(RunUntil([&] { return runner->checkFalling; }, 2.0f));
            }
            // The second swipe must not disturb the jump in progress. With keep it is stored as 3,
            // without it is forgotten, and the landing shows the difference.
            runner->MoveUp(keep);
            EXPECT_TRUE(runner->mesStartJump || runner->checkFalling);
            EXPECT_EQ(runner->addMoreMove, keep ? 3 : 0);
            ASSERT_TRUE(RunUntil([&] { return runner->checkFalling; }, 2.0f));
            ASSERT_TRUE(RunUntil([&] { return !runner->checkFalling; }, 2.0f));
            // Landing replays the kept swipe at once.
            EXPECT_EQ(runner->mesStartJump, keep);
        }
    }
}

TEST_F(Movement, ARollInMidAirPushesDownAndEndsTheRise) {
    runner->MoveUp(true);
    Frames(5);
    ASSERT_TRUE(runner->mesStartJump);
    runner->MoveDown(true);
    EXPECT_FALSE(runner->mesStartJump);
    EXPECT_TRUE(runner->doneJumpHero);
    EXPECT_TRUE(runner->isDown);
    EXPECT_NEAR(body->velocity.y, -20.0f * Modules::speedGame * runner->numSpeedAct, 1e-4f);
    EXPECT_TRUE(body->useGravity);
    EXPECT_FLOAT_EQ(colliderObject->LocalScale().y, runner->originScaleY * 0.5f);
    // Height and centre are halved together so that the foot of the collider stays in place. For
    // example, a box 2 high centred at 1 spans 0 to 2, and one 1 high centred at 0.5 spans 0 to 1.
    // Halving the height alone would lift the foot off the ground.
    EXPECT_FLOAT_EQ(colliderObject->LocalPosition().y, runner->originPointY * 0.5f);
    ASSERT_TRUE(RunUntil([&] { return Pos().y < 0.05f; }, 1.0f));
}

TEST_F(Movement, AJumpOrLaneChangeDuringARollEndsItAtOnce) {
    for (int second : {2, 3}) {
        SCOPED_TRACE(second == 2 ? "lane change" : "jump");
        Rebuild();
        runner->MoveDown(true);
        ASSERT_TRUE(runner->isDown);
        Frames(2);
        Swipe(*runner, second, true);
        EXPECT_FALSE(runner->isDown);
        EXPECT_FLOAT_EQ(colliderObject->LocalScale().y, runner->originScaleY);
        EXPECT_FLOAT_EQ(colliderObject->LocalPosition().y, runner->originPointY);
    }
}

TEST_F(Movement, TheRollEndsWithItsClip) {
    runner->MoveDown(true);
    ASSERT_TRUE(runner->isDown);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::downNormal);
    // No input ends the roll here. It is still on after half a second and has to end by itself
    // within the next second.
    Seconds(0.5f);
    EXPECT_TRUE(runner->isDown);
    ASSERT_TRUE(RunUntil([&] { return !runner->isDown; }, 1.0f));
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
}

struct Ceiling {
    const char* name;
    float bottom;  // underside of a roof over the runner; 0 = none
    float expectedTop;
};

// The height is chosen when the swipe comes: the sneakers need 7 + 3.6 = 10.6 of free room. A roof
// at 11 leaves enough, while one at 10 brings the jump down to the plain height of 5.
TEST_F(Movement, SneakerJumpsNeedRoomAboveTheirTop) {
    // Sneakers rise 7; under a roof lower than 3.6 above that top the jump is a plain one.
    const Ceiling cases[] = {
        {"open sky", 0, 7},
        {"roof at 11 (just over 7 + 3.6)", 11.0f, 7},
        {"roof at 10", 10.0f, 5},
    };
    for (const Ceiling& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        // The box is 1 high and placed by its centre, so half a unit is added to put its underside
        // at the given height.
        if (c.bottom > 0) MakeBox("Roof", {0, c.bottom + 0.5f, 0}, {12, 1, 40});
        Modules::usePower = true;
        runner->MoveUp(true);
        EXPECT_NEAR(runner->maxHeightJump, c.expectedTop, 1e-3f);
        EXPECT_NEAR(JumpTop(*this, *runner), c.expectedTop, 0.05f);
    }
}

TEST_F(Movement, ALaneChangeStopsWhereItIsWhenABalloonOrBonusRoadTakesOver) {
    for (StatusGame s : {StatusGame::flyScene, StatusGame::bonusEffect}) {
        Rebuild();
        runner->MoveRight(true);
        Frames(2);
        const float x = Pos().x;
        Modules::statusGame = s;
        Frames(5);
        EXPECT_FALSE(runner->mesStartMove);
        EXPECT_EQ(Pos().x, x);
    }
}

// The scene's tuning against our obstacles: a low barrier (1.5 high) is cleared by a plain
// jump taken a few units before it; rolling passes under a high barrier's gap.
TEST_F(Movement, APlainJumpClearsALowBarrierComingAtTrackSpeed) {
    eng::SceneObject* barrier = MakeBarrier("LowBarrier", {0, 0.75f, 30}, {4, 1.5f, 1});
    // The distance the track covers in one frame. The runner keeps its z, so the barrier is moved
    // toward it by this much before each frame.
    const float perFrame = 35.0f * Modules::speedGame * kFrame;
    bool jumped = false;
    for (int i = 0; i < 200 && barrier->Position().z > -5; ++i) {
        if (!jumped && barrier->Position().z < 4.0f) {
            runner->MoveUp(true);
            jumped = true;
        }
        MoveTrack({barrier}, perFrame);
        Frames(1);
        ASSERT_EQ(Modules::statusGame, StatusGame::play) << "hit the barrier at z " << barrier->Position().z;
    }
    EXPECT_TRUE(jumped);
    ASSERT_TRUE(RunUntil([&] { return !runner->mesStartJump && !runner->checkFalling; }, 2.0f));
    EXPECT_EQ(runner->statusHero, StatusHero::run);
}

TEST_F(Movement, ARollPassesUnderAHighBarrier) {
    // A bar from 1.4 up: the rolling runner is 1 high.
    eng::SceneObject* bar = MakeBarrier("HighBarrier", {0, 2.4f, 25}, {4, 2, 1});
    const float perFrame = 35.0f * Modules::speedGame * kFrame;
    bool rolled = false;
    for (int i = 0; i < 200 && bar->Position().z > -5; ++i) {
        if (!rolled && bar->Position().z < 5.0f) {
            runner->MoveDown(true);
            rolled = true;
        }
        MoveTrack({bar}, perFrame);
        Frames(1);
        ASSERT_EQ(Modules::statusGame, StatusGame::play) << "hit the bar at z " << bar->Position().z;
    }
    EXPECT_TRUE(rolled);
}

// A ramp up onto a standing train, built as our pieces build them (a slab turned about x,
// colliders sized through Collider::size): the runner runs up, along the roof and drops off
// the far end without a crash.
TEST_F(Movement, UpARampOntoATrainAndDownItsFarEnd) {
    auto part = [&](const char* name, eng::Vec3 at, eng::Vec3 size, float pitch) {
        eng::SceneObject* o = world->CreateObject(name);
        o->layer = eng::Layers::Get("QRT-Barrier");
        o->SetPosition(at);
        o->SetEuler({pitch, 0, 0});
        o->AddConfigured<eng::Collider>([&](eng::Collider& c) { c.size = size; });
        o->AddConfigured<BarrierInformation>([](BarrierInformation& i) {
            i.typeBarrier = TypeBarrier::neverFall;
            i.neverDestroy = true;
            i.typeFalling = TypeFalling::front;
        });
        return o;
    };
    // The slab is 12.649 long and pitched by 18.435 degrees, so it rises 4 over a length of 12.
    // Its centre is set so that the top face runs from height 0 at z 14 to height 4 at z 26. The
    // train is 20 long and centred at 36, so its roof begins right there, also at height 4.
    eng::SceneObject* slope = part("Slope", {0, 1.81f, 20.063f}, {3.6f, 0.4f, 12.649f}, -18.435f);
    eng::SceneObject* train = part("Train", {0, 2, 36}, {3.6f, 4, 20}, 0);
    const float perFrame = 35.0f * Modules::speedGame * kFrame;
    float highest = 0;
    for (int i = 0; i < 200 && train->Position().z > -14; ++i) {
        MoveTrack({slope, train}, perFrame);
        Frames(1);
        ASSERT_EQ(Modules::statusGame, StatusGame::play) << "crashed at frame " << i << ", y " << Pos().y;
        // The train reaches 10 to either side of its centre, so within 8 the runner is well on the
        // roof and the ramp's edge does not count.
        if (std::fabs(train->Position().z) < 8) highest = std::max(highest, Pos().y);
    }
    EXPECT_NEAR(highest, 4.0f, 0.1f);
    Settle();
    EXPECT_NEAR(Pos().y, 0.0f, 0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// The steps build on each other in one scene: left, right, up, down. A swipe that is not the one
// asked for still moves the runner but leaves step, text and arrow as they were.
TEST_F(Movement, TutorialStepsAdvanceOnlyWithTheExpectedSwipe) {
    eng::SceneObject* guide = world->CreateObject("GameGuide");
    auto* text = world->CreateObject("TextGuide", guide)->AddComponent<eng::Text>();
    eng::SceneObject* arrow = world->CreateObject("ArrowGuide", guide);
    Modules::panelGameGuide = guide;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    AllLanguages::playSwipeRight[0] = "Swipe right";
    AllLanguages::playSwipeUp[0] = "Swipe up";
    AllLanguages::playSwipeDown[0] = "Swipe down";
    AllLanguages::playUseHoverboard[0] = "Double tap";

    struct Step {
        int swipe;
        int stepAfter;
        const char* textAfter;
        float arrowZ;
    };
    const Step steps[] = {
        {2, 0, "", 0},  // right first: moves, but the guide waits for a left
        {1, 1, "Swipe right", 180},
        {2, 2, "Swipe up", 270},
        {4, 2, "Swipe up", 270},  // a roll where a jump is asked for
        {3, 3, "Swipe down", 90},
        {4, 4, "Double tap", 90},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.swipe);
        // A swipe sent during another move could be refused, so the last one has to be finished
        // first. The swipes are sent with false, so none is stored and played later.
        ASSERT_TRUE(RunUntil(
            [&] { return runner->doneMoveLeftRight && runner->doneJumpHero && !runner->isDown; }, 3.0f));
        Settle();
        Swipe(*runner, s.swipe, false);
        EXPECT_EQ(Modules::stepGuide, s.stepAfter);
        EXPECT_EQ(text->text, s.textAfter);
        EXPECT_NEAR(arrow->LocalEuler().z, s.arrowZ, 1e-3f);
    }
    EXPECT_FALSE(arrow->ShownSelf());
    for (auto* table : {&AllLanguages::playSwipeRight, &AllLanguages::playSwipeUp,
                        &AllLanguages::playSwipeDown, &AllLanguages::playUseHoverboard})
        (*table)[0].clear();
}

TEST_F(Movement, GroundNearLooksUnderTheMiddleLaneThroughObstaclesThatCanBeCleared) {
    // The runner high up in the right lane: the probe still looks down the middle lane, from
    // the runner's ray height (11). A clearable barrier is looked through, a train roof that
    // stays is ground.
    body->isKinematic = true;
    hero->SetPosition({LaneX(1), 10, 0});
    // This barrier spans heights 6 to 7, between the ray's start at 11 and the floor, and the
    // answer is still the floor at 0.
    MakeBarrier("Barrier", {0, 6.5f, 0}, {3, 1, 3});
    EXPECT_NEAR(runner->GetGroundNear(), 0.0f, 1e-4f);
    // Centred at 3.5 and 1 high, the roof has its top at 4, which becomes the answer. The ray ends
    // there, so hiding the floor below changes nothing.
    MakeBarrier("TrainRoof", {0, 3.5f, 0}, {3, 1, 3}, [](BarrierInformation& i) { i.neverDestroy = true; });
    EXPECT_NEAR(runner->GetGroundNear(), 4.0f, 1e-4f);
    floor->SetShown(false);
    EXPECT_NEAR(runner->GetGroundNear(), 4.0f, 1e-4f);
}

TEST_F(Movement, GroundNearGivesUpAfterSixObstacles) {
    body->isKinematic = true;
    hero->SetPosition({0, 20, 0});
    // The six barriers are centred at heights 17.5 down to 7.5, 2 apart, and the ground under them
    // has its top at 3. Finding it would take one more look past the sixth barrier, so the answer
    // is 0 and not 3.
    for (int i = 0; i < 6; ++i)
        MakeBarrier("Stack", {0, 17.5f - 2.0f * static_cast<float>(i), 0}, {3, 1, 3});
    MakeBox("Ground", {0, 2.5f, 0}, {3, 1, 3});
    EXPECT_EQ(runner->GetGroundNear(), 0.0f);
}

TEST_F(Movement, OpenSkyCheckAllowsTheHoverbikeOnlyUnderOpenSky) {
    Modules::allowUseHoverbike = false;
    // Called directly instead of waiting for the timed call that ReStart sets up, so the flag can
    // be read at once.
    runner->CheckCeintBlock();
    EXPECT_TRUE(Modules::allowUseHoverbike);
    eng::SceneObject* roof = MakeBox("TunnelRoof", {0, 8, 0}, {20, 1, 20});
    runner->CheckCeintBlock();
    EXPECT_FALSE(Modules::allowUseHoverbike);
    roof->layer = 0;  // scenery on the default layer changes nothing
    // Raised by hand, so that a check that took this roof for a ceiling would show by clearing it.
    Modules::allowUseHoverbike = true;
    runner->CheckCeintBlock();
    EXPECT_TRUE(Modules::allowUseHoverbike);
    // In the tutorial the check leaves the flag alone, so it stays true although the roof is
    // terrain again.
    Modules::gameGuide = "YES";
    roof->layer = eng::Layers::Get("QRT-Terrain");
    runner->CheckCeintBlock();
    EXPECT_TRUE(Modules::allowUseHoverbike);
}

TEST_F(Movement, MenuModelsIgnoreTheRunAndLoseTheirPhysics) {
    runner->SetupShowMenu(1);
    // The body and collider get one frame to go. After that, restart and swipe have to leave the
    // model where it stands.
    Frames(1);
    EXPECT_EQ(hero->GetComponent<eng::Body>(), nullptr);
    EXPECT_EQ(hero->FindChild("Collider"), nullptr);
    const eng::Vec3 before = Pos();
    runner->ReStart();
    runner->MoveRight(true);
    Frames(10);
    EXPECT_EQ(Pos(), before);
}

}  // namespace
}  // namespace zd::test
