/*
 * Runs small scenes of boxes and a runner body step by step, and checks which contact and trigger
 * events come out, how often and in what order, and where the body ends up. Scenes are advanced
 * with Steps and read back through Log, which gives one object's events, and Journal, the single
 * list that the loggers share. Log needs an EventLog on its object: Runner adds one itself, while
 * other objects have to go through Logged first. Where the runner settles before it meets an
 * obstacle, the floor is begins[0] and the obstacle is begins[1].
 */
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BoxLandingOnAFloorBeginsOnceAndRestsWithoutFlicker) {
    SceneObject* floor = Logged(Box("floor", {0, -0.5f, 0}, {15, 1, 60}));
    // The collider is 2 high, so its bottom starts at y = 2 and its centre has to come to rest at
    // y = 1 above a floor whose top is at 0.
    Body* runner = Runner({0, 3, 0});
    Steps(60);

    EventLog& log = Log(runner);
    ASSERT_EQ(log.begins.size(), 1u);
    // Refers into the begins vector, so it may be read only until a step that could append another
    // contact; the loop at the end leaves it alone.
    const Contact& c = log.begins[0];
    EXPECT_EQ(c.object, floor);
    EXPECT_EQ(c.collider, floor->GetComponent<Collider>());
    EXPECT_EQ(c.ownCollider, runner->Object().GetComponent<Collider>());
    // The last point is the centre of the touching region, so x is near 0 although the corners of
    // that region lie 0.5 to either side.
    Vec3 local = LastPointLocal(c);
    EXPECT_LT(local.y, -0.4f) << "a landing reads as a contact from below";
    EXPECT_NEAR(local.x, 0, 0.05f);
    EXPECT_NEAR(c.Last()->normal.y, 1, 1e-5f);
    EXPECT_NEAR(runner->Object().Position().y, 1, 0.02f);

    // The floor hears of it too, with the runner's collider as the other party.
    ASSERT_EQ(Log(floor).begins.size(), 1u);
    EXPECT_EQ(Log(floor).begins[0].collider, c.ownCollider);
    // The normal points toward the object that receives the event: up for the runner, down for the
    // floor.
    EXPECT_NEAR(Log(floor).begins[0].Last()->normal.y, -1, 1e-5f);

    // Losing the floor for even one step would add an end and a second begin to the log.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        ASSERT_NEAR(runner->Object().Position().y, 1, 0.02f) << "step " << i;
    }
    EXPECT_EQ(log.begins.size(), 1u);
    EXPECT_TRUE(log.ends.empty());
}

TEST_F(ContactTest, HeadOnHitReportsAPointInFrontAndDoesNotPushSideways) {
    Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    Body* runner = Runner({0, 1.01f, 0});
    Steps(5);
    SceneObject* train = Logged(Box("train", {0, 2, 16}, {3, 4, 20}));
    // The near face starts at 16 - 10 = 6 and the runner's front is at 0.5, so closing 5.5 units
    // at 0.5 a step takes about 11 steps. The floor is the first begin; stopping at the second
    // keeps the checks on the first touch, before the train drives in deeper.
    for (int i = 0; i < 40 && Log(runner).begins.size() < 2; ++i) {
        train->Translate({0, 0, -0.5f});
        Steps(1);
    }
    ASSERT_EQ(Log(runner).begins.size(), 2u);
    const Contact& hit = Log(runner).begins[1];
    ASSERT_EQ(hit.object, train);
    Vec3 local = LastPointLocal(hit);
    EXPECT_GT(local.z, 0.2f);
    EXPECT_LE(std::fabs(local.x), 0.05f);
    EXPECT_GE(local.y, -0.4f);
    // Its z is frozen: a hit on the face is not shoved aside, up or down (where the point
    // would read as a side or a top).
    EXPECT_EQ(runner->Object().Position().x, 0.0f);
    EXPECT_NEAR(runner->Object().Position().y, 1, 0.02f);
}

TEST_F(ContactTest, SideHitReportsAPointAtTheSideAndStopsAtTheFace) {
    Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    Body* runner = Runner({0, 1.01f, 0});
    Steps(5);
    SceneObject* train = Box("train", {2.55f, 2, 0}, {3, 4, 20});  // face at x = 1.05
    for (int i = 0; i < 10; ++i) {
        // Stopping at the face zeroes the inward speed, so it is set again before every step to
        // keep the runner pressing. Still only one begin may come of it.
        runner->velocity.x = 10;
        Steps(1);
    }
    ASSERT_EQ(Log(runner).begins.size(), 2u);
    ASSERT_EQ(Log(runner).begins[1].object, train);
    Vec3 local = LastPointLocal(Log(runner).begins[1]);
    EXPECT_GT(local.x, 0.05f);
    EXPECT_GT(local.y, -0.4f);
    // The face at 1.05 less the runner's half width of 0.5.
    EXPECT_NEAR(runner->Object().Position().x, 0.55f, 1e-4f);
    EXPECT_EQ(runner->velocity.x, 0.0f);

    // And from the other side.
    SceneObject* wall = Box("wall", {-3, 2, 0}, {3, 4, 20});  // face at x = -1.5
    for (int i = 0; i < 20; ++i) {
        runner->velocity.x = -10;
        Steps(1);
    }
    // The number of begins is not checked on this side; back() takes the newest, which has to be
    // the wall at -1.5, leaving the centre at -1.5 + 0.5 = -1.
    ASSERT_EQ(Log(runner).begins.back().object, wall);
    EXPECT_LT(LastPointLocal(Log(runner).begins.back()).x, -0.05f);
    EXPECT_NEAR(runner->Object().Position().x, -1.0f, 1e-4f);
}

TEST_F(ContactTest, ABodyDeepInsideAnObstacleIsNotPushedThroughTheFloor) {
    Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    Body* runner = Runner({0, 1.01f, 0});
    Steps(5);
    // A train laid over the runner: down (2) is as short as sideways (2), but leads through the floor.
    Box("train", {0, 2, 0}, {3, 4, 20});
    Steps(5);
    EXPECT_GT(runner->Object().Position().y, 0.98f);
    // Getting out sideways means a centre 1.5 + 0.5 = 2 from the train's middle. Left and right
    // are equally short, so either sign is accepted.
    EXPECT_NEAR(std::fabs(runner->Object().Position().x), 2, 1e-4f) << "out by the side";
}

TEST_F(ContactTest, WalkingOffALedgeEndsTheContactOnceAndTheBodyFalls) {
    SceneObject* ledge = Box("ledge", {0, -0.5f, 0}, {3, 1, 4});
    Body* runner = Runner({0, 1.01f, 0});
    Steps(5);
    ASSERT_EQ(Log(runner).begins.size(), 1u);
    // The ledge spans z from -2 to 2 and the runner's back is at -0.5. After 10 moves the ledge's
    // edge is level with it at 2 - 2.5 = -0.5, after 11 it is at -0.75 and the runner has nothing
    // under it.
    for (int i = 0; i < 12; ++i) {
        ledge->Translate({0, 0, -0.25f});
        Steps(1);
    }
    ASSERT_EQ(Log(runner).ends.size(), 1u);
    EXPECT_EQ(Log(runner).ends[0].object, ledge);
    // An end carries no points, so a handler must not read a position or normal from it.
    // LastPointLocal expects at least one point.
    EXPECT_EQ(Log(runner).ends[0].pointCount, 0);
    Steps(20);
    EXPECT_LT(runner->Object().Position().y, 0.0f);
    EXPECT_EQ(Log(runner).ends.size(), 1u);
}

TEST_F(ContactTest, EndsComeBeforeBeginsAndTheBodysSideBeforeTheOther) {
    SceneObject* a = Logged(Box("a", {0, -0.5f, 0}, {3, 1, 4}));
    SceneObject* b = Logged(Box("b", {0, -0.5f, 5.3f}, {3, 1, 4}));  // 1.3 behind a
    Runner({0, 1.01f, 0});
    Steps(3);
    ASSERT_EQ(Journal(), (std::vector<std::string>{"runner:begin:a", "a:begin:runner"}));
    // Drops the landing, so that only the handover from a to b is compared.
    Journal().clear();
    // The gap of 1.3 is wider than the runner, yet both changes fall in one step. After five moves
    // a's edge is at -0.5, level with the runner's back, and b's front is at 0.8; after the sixth
    // they are at -1 and 0.3, so a is left and b is reached together.
    for (int i = 0; i < 6; ++i) {
        a->Translate({0, 0, -0.5f});
        b->Translate({0, 0, -0.5f});
        Steps(1);
    }
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"runner:end:a", "a:end:runner", "runner:begin:b", "b:begin:runner"}));
}

TEST_F(ContactTest, KinematicAndSleepingBodiesReportButAreNotMoved) {
    SceneObject* floor = Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    Body* runner = Runner({0, 0.8f, 0});  // 0.2 into the floor
    // Overlaps of a kinematic body are still found and reported, but neither gravity nor the push
    // out of the floor may change its position, hence the exact comparison.
    runner->isKinematic = true;
    Steps(10);
    ASSERT_EQ(Log(runner).begins.size(), 1u);
    EXPECT_EQ(Log(runner).begins[0].object, floor);
    EXPECT_EQ(runner->Object().Position(), Vec3(0, 0.8f, 0));

    runner->isKinematic = false;
    runner->Object().SetPosition({0, 4, 0});
    runner->Sleep();
    SceneObject* coin = Box("coin", {0, 4, 3}, {1, 1, 1}, nullptr, true);
    // The coin goes from z = 3 to -3, right through the sleeping runner. It has no body of its
    // own, so the pair is found only if sleeping bodies are still tested.
    for (int i = 0; i < 12; ++i) {
        coin->Translate({0, 0, -0.5f});
        Steps(1);
    }
    EXPECT_EQ(runner->Object().Position(), Vec3(0, 4, 0));
    EXPECT_EQ(Log(runner).triggers.size(), 1u);

    runner->WakeUp();
    Steps(5);
    EXPECT_LT(runner->Object().Position().y, 4.0f);
}

TEST_F(ContactTest, TriggerIsEnteredOnceUntilLeftAndNeverPushes) {
    Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    Body* runner = Runner({0, 1.01f, 0});
    Steps(5);
    const Vec3 rest = runner->Object().Position();
    SceneObject* coin = Logged(Box("coin", {0, 1, 4}, {1, 1, 1}, nullptr, true));
    // Sixteen moves of 0.5 carry the coin 8 units, from z = 4 to -4 or back. It overlaps the
    // runner for several steps around z = 0, which must give one entry and not one per step.
    auto sweep = [&](float dz) {
        for (int i = 0; i < 16; ++i) {
            coin->Translate({0, 0, dz});
            Steps(1);
        }
    };
    sweep(-0.5f);
    ASSERT_EQ(Log(runner).triggers.size(), 1u);
    EXPECT_EQ(Log(runner).triggers[0], coin->GetComponent<Collider>());
    ASSERT_EQ(Log(coin).triggers.size(), 1u);
    EXPECT_EQ(Log(coin).triggers[0], runner->Object().GetComponent<Collider>());
    EXPECT_EQ(Log(runner).begins.size(), 1u) << "a trigger is no contact";
    EXPECT_NEAR(runner->Object().Position().x, rest.x, 1e-6f);
    EXPECT_NEAR(runner->Object().Position().y, rest.y, 0.02f);
    sweep(0.5f);  // back through it: a second entry
    EXPECT_EQ(Log(runner).triggers.size(), 2u);
}

TEST_F(ContactTest, TwoBodiesMeetOnceAndNeitherPushesTheOther) {
    Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    Body* runner = Runner({0, 1.01f, 0});
    // The chaser: a kinematic body with a trigger volume, moved by code alongside.
    SceneObject* chaser =
        Logged(Box("chaser", {-4, 1.1f, 0}, {1, 2, 1}, nullptr, true));  // clear of the floor
    // Added after the collider, which the new body then takes as its own. Both sides of the pair
    // now have a body, and still each may hear of the meeting just once.
    Body* chaserBody = chaser->AddComponent<Body>();
    chaserBody->isKinematic = true;
    for (int i = 0; i < 8; ++i) {
        chaser->Translate({0.5f, 0, 0});
        Steps(1);
    }
    ASSERT_EQ(Log(runner).triggers.size(), 1u);
    EXPECT_EQ(Log(runner).triggers[0], chaser->GetComponent<Collider>());
    ASSERT_EQ(Log(chaser).triggers.size(), 1u);
    EXPECT_EQ(Log(chaser).triggers[0], runner->Object().GetComponent<Collider>());
    EXPECT_NEAR(runner->Object().Position().x, 0, 1e-6f);
    // Eight moves of 0.5 from x = -4 end exactly on the runner, so full overlap is covered too.
    EXPECT_EQ(chaser->Position(), Vec3(0, 1.1f, 0));
}

TEST_F(ContactTest, HiddenOrDestroyedCollidersEndTheirContactsSilently) {
    // Both passes use the same world, so whatever the first one leaves behind would disturb the
    // second.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        SceneObject* floor = Logged(Box("floor", {0, -0.5f, 0}, {15, 1, 60}));
        Body* runner = Runner({0, 1.01f, 0});
        Steps(3);
        ASSERT_EQ(Log(runner).begins.size(), 1u);
        if (destroy)
            world.Destroy(floor);
        else
            floor->SetShown(false);
        Steps(10);
        // Code that pairs begins with ends can't count on an end here: a collider that is hidden
        // or destroyed drops its contacts without telling either side.
        EXPECT_TRUE(Log(runner).ends.empty());
        // After Destroy the floor pointer may no longer be used, so its log is read only in the
        // hidden pass.
        if (!destroy) {
            EXPECT_TRUE(Log(floor).ends.empty());
        }
        EXPECT_LT(runner->Object().Position().y, 0.5f) << "nothing holds it up any more";
        world.Destroy(&runner->Object());
        if (!destroy) world.Destroy(floor);
        Steps(1);
    }
}

TEST_F(ContactTest, CollidersInTheBodysSubtreeAreItsOwn) {
    // The runner's collider sits on a child object, as a rolling runner's does.
    SceneObject* floor = Box("floor", {0, -0.5f, 0}, {15, 1, 60});
    // The log sits on the body's object, which has no collider itself, so this also checks that
    // events of a child's collider reach the body's object.
    SceneObject* root = Logged(world.CreateObject("runner"));
    root->SetPosition({0, 3, 0});
    Body* body = root->AddComponent<Body>();
    SceneObject* shape = Box("shape", {0, 0.5f, 0}, {1, 1, 1}, root);
    shape->SetLocalScale({1, 2, 1});
    Steps(40);
    EXPECT_EQ(shape->GetComponent<Collider>()->AttachedBody(), body);
    EXPECT_EQ(floor->GetComponent<Collider>()->AttachedBody(), nullptr);
    ASSERT_EQ(Log(root).begins.size(), 1u);
    // Local to the shape, whose y scale is 2: the bottom is 1 below its centre in the world but
    // 0.5 in its own frame.
    EXPECT_LT(LastPointLocal(Log(root).begins[0]).y, -0.4f);
    EXPECT_NEAR(root->Position().y, 0.5f, 0.02f);  // the shape's bottom on the floor

    // Halving the shape (a roll) is taken in at the next step; the body then falls onto it.
    shape->SetLocalScale({1, 1, 1});
    shape->SetLocalPosition({0, 0.25f, 0});
    Steps(20);
    // The bottom is now at root y + 0.25 - 0.5, so the root sinks from 0.5 to 0.25.
    EXPECT_NEAR(root->Position().y + 0.25f - 0.5f, 0.0f, 0.02f);
}

}  // namespace
}  // namespace physics_test
