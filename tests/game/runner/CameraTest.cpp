/*
 * Tests the damped spring behind the camera and the camera that follows the runner with it. The
 * spring is called directly with numbers; the camera runs in the full runner scene. It holds its
 * origin point until its menu animation has reached the run view, then follows the hero at an
 * offset, and can be parked for a time or sent back to the start. Camera tests therefore bring it
 * into the following state first, change a target, let seconds pass for the spring to settle and
 * compare with a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RunnerFixture.h"
#include "engine/anim/StateMachine.h"
#include "game/runner/CriticalSpring.h"

namespace zd::test {
namespace {

// Times are in seconds: smoothTime sets how quickly the spring closes in, step is the length of
// one frame.
struct SpringCase {
    float start;
    float target;
    float startVelocity;
    float smoothTime;
    float step;
};

// From rest, or moving in either direction, the spring reaches its target without once
// passing it, and stays there.
TEST(CriticalSpring, SettlesWithoutOvershoot) {
    // The rows include the hard ones: a step nearly as long as the smooth time (1/60 against
    // 0.02), a coarse step of 0.1, a start rushing at the target with 200, one moving away with
    // -50, and a start already on the target.
    const SpringCase cases[] = {
        {0, 10, 0, 0.25f, 1 / 60.0f}, {10, -3, 0, 1.0f, 1 / 60.0f},   {0, 10, 0, 0.02f, 1 / 60.0f},
        {0, 10, 0, 0.25f, 0.1f},      {0, 10, 200, 0.25f, 1 / 60.0f}, {0, 10, -50, 0.5f, 1 / 60.0f},
        {5, 5, 0, 0.25f, 1 / 60.0f},  {0, 1e-3f, 0, 3.0f, 1 / 30.0f},
    };
    for (const SpringCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.start << " -> " << c.target << " v " << c.startVelocity << " t " << c.smoothTime);
        float x = c.start, v = c.startVelocity;
        // Folds both directions into one test. For 10 -> -3 the side is -1: x = -2 gives (-2 + 3)
        // x -1 = -1, still short of the target, while x = -4 gives +1 and fails.
        const float side = c.target >= c.start ? 1.0f : -1.0f;
        // Runs for ten smooth times plus one second, 3.5 seconds for a smooth time of 0.25, so
        // slow springs also get the time to come to rest.
        for (float t = 0; t < 10 * c.smoothTime + 1; t += c.step) {
            x = SpringToward(x, c.target, v, c.smoothTime, c.step);
            ASSERT_LE((x - c.target) * side, 1e-6f) << "passed the target at t " << t;
        }
        EXPECT_NEAR(x, c.target, 1e-3f);
        EXPECT_NEAR(v, 0.0f, 1e-2f);
    }
}

TEST(CriticalSpring, ApproachesFasterWithAShorterTimeAndHoldsWithoutTime) {
    // The spring writes its velocity back through the reference, so each of the two needs its own
    // variable or the second would start with the speed of the first.
    float slowV = 0, fastV = 0;
    const float slow = SpringToward(0.0f, 10.0f, slowV, 1.0f, 0.1f);
    const float fast = SpringToward(0.0f, 10.0f, fastV, 0.1f, 0.1f);
    EXPECT_GT(fast, slow);
    float v = 0;
    // A step of 0 seconds returns the current value, 3, so a frame without elapsed time does not
    // move the camera.
    EXPECT_EQ(SpringToward(3.0f, 10.0f, v, 0.25f, 0.0f), 3.0f);
}

class Camera : public RunnerFixture {
public:
    // The camera's menu animation: it reaches "CameraMenuRun" on the trigger "TriPlay".
    void GiveMenuAnimation() {
        auto graph = std::make_shared<eng::StateMachineGraph>();
        graph->states = {{"CameraMenu", nullptr, 1}, {"CameraMenuRun", nullptr, 1}};
        graph->transitions = {{"CameraMenu", "CameraMenuRun", "TriPlay", 1}};
        graph->entry = "CameraMenu";
        machine =
            cameraObject->AddConfigured<eng::StateMachine>([&](eng::StateMachine& m) { m.graph = graph; });
        // Called after the state machine is attached, so that the camera's renewed wait for the
        // run view finds it.
        camera->CallStart();
    }
    void StartFollowing() {
        GiveMenuAnimation();
        machine->SetTrigger("TriPlay");
        // ASSERT leaves just this helper when it fails, and the calling test goes on. The wait is
        // needed because the camera notices the new state some frames after the trigger.
        ASSERT_TRUE(RunUntil([&] { return camera->mesStartFollow; }, 1.0f));
    }
    eng::StateMachine* machine = nullptr;
};

TEST_F(Camera, DoesNotFollowBeforeTheMenuAnimationReachesTheRunView) {
    GiveMenuAnimation();
    Seconds(1);
    EXPECT_FALSE(camera->mesStartFollow);
    EXPECT_EQ(cameraObject->Position(), camera->originPoint);
    // The hero moves while the camera still waits. The offset must not be taken from this place:
    // below it equals the origin point, so the camera ends at 5 plus its original x.
    hero->SetPosition({5, 0, 0});
    Seconds(0.5f);
    EXPECT_EQ(cameraObject->Position(), camera->originPoint);
    machine->SetTrigger("TriPlay");
    ASSERT_TRUE(RunUntil([&] { return camera->mesStartFollow; }, 0.5f));
    EXPECT_EQ(camera->objectFollow.Get(), hero);
    // Following and the menu animation both concern the camera's position, and from here on the
    // machine is off.
    EXPECT_FALSE(machine->IsEnabled());
    EXPECT_EQ(camera->deltaPoint, camera->originPoint);
    EXPECT_EQ(camera->originDeltaPoint, camera->originPoint);
    EXPECT_EQ(camera->deltaAngle, camera->originAngle);
    Seconds(2);
    EXPECT_NEAR(cameraObject->Position().x, 5 + camera->originPoint.x, 0.01f);
}

TEST_F(Camera, OnOpenTrackTheHeightOffsetIsConstantAndUnderCoverTheCameraClimbsLess) {
    StartFollowing();
    Modules::statusGame = StatusGame::start;  // the runner held up high, no run rules
    // Kinematic and without gravity, the hero stays at exactly y 10 for the whole wait, which the
    // height comparison relies on.
    body->isKinematic = true;
    body->useGravity = false;
    for (bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "under cover" : "open track");
        // Cover is signalled by the flag that forbids the hoverbike; the tunnel markers on the
        // track switch the same flag.
        Modules::allowUseHoverbike = !covered;
        hero->SetPosition({0, 10, 0});
        Seconds(3);
        // Under cover the height above heightBasic, divided by numConver, is taken off the offset.
        // The higher the runner, the further the camera stays behind; in the open the offset is
        // deltaPoint.y at any height.
        const float expectedOffset =
            covered ? camera->deltaPoint.y - (10 - camera->heightBasic) / camera->numConver
                    : camera->deltaPoint.y;
        EXPECT_NEAR(cameraObject->Position().y - 10, expectedOffset, 0.01f);
    }
}

TEST_F(Camera, StaysParkedThenFollowsAgain) {
    StartFollowing();
    // Parks the camera at a point and angle for 1.5 seconds and sets the follow time to 1.
    camera->SetPointAngle({0, 19.5f, -5.5f}, {25, 0, 0}, 1.5f, 1);
    EXPECT_FALSE(camera->allowFollow);
    EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);
    hero->SetPosition({5, 0, 0});
    // The two waits bracket the 1.5 seconds: after 1.4 the camera still stands exactly on the
    // point although the hero has moved, after 1.6 it may follow again.
    Seconds(1.4f);
    EXPECT_EQ(cameraObject->Position(), eng::Vec3(0, 19.5f, -5.5f));
    EXPECT_NEAR(cameraObject->Euler().x, 25.0f, 1e-3f);
    Seconds(0.2f);
    EXPECT_TRUE(camera->allowFollow);
    Seconds(0.2f);
    // Started from x 0 with the hero at 5, so any positive x shows that the camera is on its way.
    EXPECT_GT(cameraObject->Position().x, 0.0f);
}

TEST_F(Camera, AnglesTakeTheShortWayAcrossZero) {
    StartFollowing();
    camera->deltaAngle = {0, -10, 0};  // reads back as 350 degrees
    Seconds(3);
    EXPECT_NEAR(cameraObject->Euler().y, 350.0f, 0.05f);
    camera->deltaAngle = {0, 10, 0};
    float previous = 350;
    // Yaw is mapped to -180..180 first, so 350 reads as -10 and the short way to 10 is a steady
    // rise. A turn the long way would go from 350 to 340, that is from -10 to -20, and fail at
    // once.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        float yaw = cameraObject->Euler().y;
        float unwrapped = yaw > 180 ? yaw - 360 : yaw;
        float prev = previous > 180 ? previous - 360 : previous;
        ASSERT_GE(unwrapped, prev - 1e-3f) << "turned the long way round";
        previous = yaw;
    }
    EXPECT_NEAR(cameraObject->Euler().y, 10.0f, 0.05f);
}

TEST_F(Camera, TheRunnerLengthensTheFollowTimeInJumpsAndResetsIt) {
    runner->MoveUp(true);
    EXPECT_FLOAT_EQ(camera->timeFollow, runner->timeLerpJump);
    // Waits for the complete landing; the follow time stays lengthened until then and returns to
    // the original value afterwards.
    ASSERT_TRUE(
        RunUntil([&] { return runner->doneJumpHero && !runner->mesStartJump && !runner->checkFalling; }));
    EXPECT_FLOAT_EQ(camera->timeFollow, camera->originTimeFollow);
}

TEST_F(Camera, MenuResetPutsItBackAndWaitsForTheRunViewAgain) {
    StartFollowing();
    Seconds(1);
    camera->CallStart();
    EXPECT_EQ(cameraObject->Position(), camera->originPoint);
    // The offset is zeroed by the reset. It is taken anew from the origin point when following
    // starts again, which needs the pending check to find the run view.
    EXPECT_EQ(camera->deltaPoint, eng::Vec3(0.0f));
    EXPECT_TRUE(camera->IsCallPending("CheckDoneAnimation"));
}

}  // namespace
}  // namespace zd::test
