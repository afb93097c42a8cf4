// Obstacles: shown or replaced when laid, moving trains, the horn, hiding far behind.

#include "game/track/BarrierController.h"
#include "game/track/BarrierInformation.h"
#include "game/track/ItemInformation.h"
#include "tests/game/track/TrackFixture.h"

namespace zd::test {
namespace {

// Obstacles are laid by calling CallStart by hand, as the track would, and then advanced with
// Step. Their fate depends on the shared Modules values, which the tests set before laying them.
class BarrierTest : public TrackWorld {
protected:
    void SetUp() override {
        TrackWorld::SetUp();
        // Play is the state in which an obstacle may stand right at the runner, so the rule that
        // clears the track ahead does not disturb the other tests. It is set after the base setup
        // so that it has the last word.
        Modules::statusGame = StatusGame::play;
    }
    // Here z is the centre, and the distance rules use the ends, half a length away. With z 160
    // and length 20, the near end is at 150. The default length of 2 counts as short for the
    // flying rule.
    BarrierController* Obstacle(float z, float length = 2, float x = 0) {
        eng::SceneObject* o = world_.CreateObject("Obstacle");
        o->SetPosition({x, 0, z});
        return o->AddConfigured<BarrierController>([&](BarrierController& b) { b.lengthBarrier = length; });
    }
    // Each call makes a new hero and points Modules::mainCharacter at it, so the latest one is the
    // runner that obstacles look at.
    eng::SceneObject* Runner(float x, float y) {
        eng::SceneObject* hero = world_.CreateObject("Hero");
        hero->SetPosition({x, y, 0});
        Modules::mainCharacter = hero;
        return hero;
    }
};

TEST_F(BarrierTest, FullChanceAlwaysShowsAndZeroAlwaysGivesWayToTheAlternative) {
    auto* shown = Obstacle(50);
    auto* never = Obstacle(60);
    never->percentShow = 0;
    eng::SceneObject* other = world_.CreateObject("Other");
    other->SetShown(false);
    auto* otherItem = other->AddComponent<ItemInformation>();
    never->objectOther = other;
    // Repeating the laying guards both ends of the chance: 0 must not show the obstacle even once,
    // and the untouched default must not fail even once. Both obstacles are shown again first,
    // since a hidden result would otherwise carry over.
    for (int i = 0; i < 50; ++i) {
        shown->Object().SetShown(true);
        shown->CallStart();
        EXPECT_TRUE(shown->Object().ShownSelf());
        EXPECT_TRUE(shown->startNow);
        never->Object().SetShown(true);
        never->CallStart();
        EXPECT_FALSE(never->Object().ShownSelf());
        EXPECT_TRUE(other->ShownSelf());
        EXPECT_TRUE(otherItem->startNow);
    }
}

TEST_F(BarrierTest, AlternativeGroupShowsAndRestartsEachChild) {
    auto* b = Obstacle(60);
    b->percentShow = 0;
    eng::SceneObject* group = world_.CreateObject("Coins");
    group->SetShown(false);
    std::vector<ItemInformation*> coins;
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject* c = world_.CreateObject("Coin", group);
        // The coins are hidden individually as well, so showing the group alone would not be
        // enough. Each child must be shown and have its own startNow set.
        c->SetShown(false);
        coins.push_back(c->AddComponent<ItemInformation>());
    }
    b->objectOther = group;
    b->CallStart();
    EXPECT_TRUE(group->ShownSelf());
    for (auto* c : coins)
        EXPECT_TRUE(c->Object().ShownSelf() && c->startNow);
}

TEST_F(BarrierTest, ShortObstaclesVanishWhileFlying) {
    struct Case {
        float length;
        bool shown;
    };
    for (bool cable : {false, true}) {
        Modules::useRocket = !cable;
        Modules::useCable = cable;
        // The limit lies between 3 and 4: a length of 3 still vanishes and 4 stays. Rocket and
        // cable are tried one at a time, so either of them alone must trigger the rule.
        for (Case c : {Case{2, false}, Case{3, false}, Case{4, true}}) {
            auto* b = Obstacle(60, c.length);
            b->CallStart();
            EXPECT_EQ(b->Object().ShownSelf(), c.shown) << c.length;
        }
    }
}

TEST_F(BarrierTest, StandingRunnerKeepsThirtyUnitsAheadClear) {
    struct Case {
        StatusGame status;
        bool useBonus;
        float nearEnd;
        bool shown;
    };
    // Thirty itself is still cleared, while 30.5 is shown. The bonus effect clears the track only
    // while useBonus is off. Play allows an obstacle even at 0, and over and stop hide it even at
    // 80, far outside the cleared stretch.
    const Case cases[] = {
        {StatusGame::menu, false, 30, false},        {StatusGame::menu, false, 30.5f, true},
        {StatusGame::start, false, 10, false},       {StatusGame::flyScene, false, 31, true},
        {StatusGame::bonusEffect, false, 20, false}, {StatusGame::bonusEffect, true, 20, true},
        {StatusGame::play, false, 0, true},          {StatusGame::over, false, 80, false},
        {StatusGame::stop, false, 80, false},
    };
    for (const Case& c : cases) {
        Modules::statusGame = c.status;
        Modules::useBonus = c.useBonus;
        auto* b = Obstacle(c.nearEnd + 1, 2);  // the near end is one unit before the centre
        b->CallStart();
        EXPECT_EQ(b->Object().ShownSelf(), c.shown) << int(c.status) << " at " << c.nearEnd;
    }
}

TEST_F(BarrierTest, GuideHidesEveryObstacle) {
    Modules::gameGuide = "YES";
    // At 80 during play the obstacle would normally be shown, so only the guide can be what hides
    // it.
    auto* b = Obstacle(80);
    b->CallStart();
    EXPECT_FALSE(b->Object().ShownSelf());
}

TEST_F(BarrierTest, MovingObstacleStandsStillUntilItsNearEndIsWithinAHundred) {
    auto* train = Obstacle(160, 20);  // near end at 150
    train->speedMove = -0.5f;
    Modules::speedGame = 1;
    train->CallStart();
    Step();
    EXPECT_FLOAT_EQ(train->Object().Position().z, 160);
    train->Object().SetPosition({0, 0, 110.2f});  // the track brought it to a near end of 100.2
    Step();
    EXPECT_FLOAT_EQ(train->Object().Position().z, 110.2f);
    // The near end is now at exactly 100, which already counts as within reach. One step adds -0.5
    // times the game speed of 1, giving 109.5; at speed 1.5 the next step takes 0.75 and gives
    // 108.75.
    train->Object().SetPosition({0, 0, 110});
    Step();
    EXPECT_FLOAT_EQ(train->Object().Position().z, 109.5f);  // per step, times the game speed
    Modules::speedGame = 1.5f;
    Step();
    EXPECT_FLOAT_EQ(train->Object().Position().z, 108.75f);
    // The near end is at 98.75, well within reach, so standing still afterwards is due to the
    // reset and not to the distance.
    train->ResetBarrier();
    Step();
    EXPECT_FLOAT_EQ(train->Object().Position().z, 108.75f);
}

TEST_F(BarrierTest, HidesOnceItsFarEndIsTenPlusItsExtraBehind) {
    auto* b = Obstacle(0, 4);
    b->farMoreHide = 5;
    b->CallStart();
    b->Object().SetPosition({0, 0, -16.9f});  // near end -18.9: far end 14.9 behind
    Step();
    EXPECT_TRUE(b->Object().ShownSelf());
    // With length 4, the far end is at -17 + 2 = -15, which is exactly 10 plus the extra 5.
    // Reaching the limit is enough to hide it.
    b->Object().SetPosition({0, 0, -17});
    Step();
    EXPECT_FALSE(b->Object().ShownSelf());
}

// Two things are told apart here: statusPlay records that the decision was taken, and the lights
// show whether it was a yes. A no is therefore just as final as a yes until the train is laid
// again.
TEST_F(BarrierTest, HornIsDecidedOncePerPassInTheRunnersLane) {
    eng::SceneObject* hero = Runner(5, 0);  // in another lane
    auto* train = Obstacle(75, 20, 0);
    eng::SceneObject* lights = world_.CreateObject("Lights", &train->Object());
    train->listLights = lights;
    train->CallStart();
    EXPECT_FALSE(lights->ShownSelf());
    Step();
    EXPECT_FALSE(train->statusPlay);
    // The near end moves from 65 to 60, and 60 is where the decision is taken. The runner is at x
    // 5 and the train at 0, so the answer is no.
    train->Object().SetPosition({0, 0, 70});
    Step();
    EXPECT_TRUE(train->statusPlay);
    EXPECT_FALSE(lights->ShownSelf());
    hero->SetPosition({0, 0, 0});  // changes into its lane afterwards
    Step();
    EXPECT_FALSE(lights->ShownSelf());

    // CallStart clears statusPlay, so the next step decides afresh. The train is still at 70, but
    // the runner now shares its lane and the lights come on.
    train->CallStart();  // laid again: a new pass
    EXPECT_FALSE(train->statusPlay);
    Step();
    EXPECT_TRUE(lights->ShownSelf());
}

TEST_F(BarrierTest, HornNeedsTheRunnerWithinSevenInHeightAndItsChance) {
    // A height difference of exactly 7 is already too much, while 6.9 below is accepted.
    Runner(0, 7);
    auto* high = Obstacle(70, 20);
    eng::SceneObject* lights = world_.CreateObject("Lights", &high->Object());
    high->listLights = lights;
    high->CallStart();
    Step();
    EXPECT_FALSE(lights->ShownSelf());

    Runner(0, 6.9f);
    auto* silent = Obstacle(70, 20);
    eng::SceneObject* lights2 = world_.CreateObject("Lights", &silent->Object());
    silent->listLights = lights2;
    // With no chance of playing, the decision is still marked as taken, so the train does not try
    // again on each step.
    silent->percentPlay = 0;
    silent->CallStart();
    Step();
    EXPECT_TRUE(silent->statusPlay);
    EXPECT_FALSE(lights2->ShownSelf());
}

TEST_F(BarrierTest, InformationDefaultsToItsOwnObjectAsTheWholeObstacle) {
    eng::SceneObject* part = world_.CreateObject("Part");
    auto* info = part->AddComponent<BarrierInformation>();
    EXPECT_EQ(info->parentBarrier.Get(), part);
    eng::SceneObject* root = world_.CreateObject("Root");
    eng::SceneObject* part2 = world_.CreateObject("Part2");
    // A parent set while configuring must survive; the component falls back to its own object only
    // when none was given.
    auto* info2 =
        part2->AddConfigured<BarrierInformation>([&](BarrierInformation& b) { b.parentBarrier = root; });
    EXPECT_EQ(info2->parentBarrier.Get(), root);
}

}  // namespace
}  // namespace zd::test
