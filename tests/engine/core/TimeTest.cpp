/*
 * Checks how a World's frames drive physics steps, named timed calls and coroutine routines, in
 * game time and in real time. The fixture gives each test a World with one Counter component, and
 * Frames advances it by 1/60 s a frame unless told otherwise. Tests start calls or routines on
 * that component, run a number of frames and compare counts or recorded times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

class Counter : public Behaviour<Counter> {
public:
    int steps = 0, frames = 0;
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override { ++frames; }
};

struct TimeFixture : ::testing::Test {
    World world;
    // Uses world, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    Counter* c = world.CreateObject("c")->AddComponent<Counter>();
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
};

TEST_F(TimeFixture, PhysicsStepsFollowGameTimeAtFiftyPerSecond) {
    Frames(60);
    EXPECT_EQ(c->frames, 60);
    // 60 frames of 1/60 s make one second, which holds 50 steps of 0.02 s.
    EXPECT_EQ(c->steps, 50);
    EXPECT_NEAR(Time::Now(), 1.0f, 1e-5f);
}

TEST_F(TimeFixture, TimeScaleZeroStopsGameTimePhysicsAndGameTimers) {
    int game = 0, real = 0;
    c->CallRepeating("game", 0.1f, 0.1f, [&] { ++game; });
    c->CallRepeating(
        "real", 0.1f, 0.1f, [&] { ++real; }, TimeKind::real);
    Time::SetScale(0);
    Frames(60);
    EXPECT_EQ(c->steps, 0);
    EXPECT_EQ(c->frames, 60) << "frames still run while paused";
    EXPECT_FLOAT_EQ(Time::Now(), 0.0f);
    EXPECT_NEAR(Time::RealNow(), 1.0f, 1e-5f);
    EXPECT_EQ(game, 0);
    // Due at 0.1, 0.2 and so on up to 1.0 s of real time, which makes ten calls.
    EXPECT_EQ(real, 10);
    Time::SetScale(1);
    Frames(60);
    EXPECT_EQ(game, 10);
    // Still 50 and not 100: the second spent paused is not caught up afterwards.
    EXPECT_EQ(c->steps, 50);
}

TEST_F(TimeFixture, RoutineWaitsInTheRightClock) {
    std::vector<float> at;
    // The lambda has a name because a coroutine reads its captures through the lambda object,
    // which must outlive the routine's last resume.
    auto body1 = [&]() -> Routine {
        co_await WaitSeconds{0.5f};
        at.push_back(Time::Now());
        co_await WaitRealSeconds{0.5f};
        at.push_back(Time::RealNow());
    };
    c->StartRoutine(body1());
    Frames(30);
    ASSERT_EQ(at.size(), 1u);
    Time::SetScale(0);
    // The real-time wait began at about 0.5 s and needs 30 frames; one more allows for rounding.
    Frames(31);
    ASSERT_EQ(at.size(), 2u) << "a real-time wait ends while paused";
    EXPECT_NEAR(at[1], 1.0f, 0.02f);
}

TEST_F(TimeFixture, CancelByNameLeavesOtherCallsAlone) {
    int a = 0, b = 0;
    c->CallAfter("A", 0.1f, [&] { ++a; });
    c->CallAfter("B", 0.1f, [&] { ++b; });
    c->CallRepeating("A", 0.05f, 0.05f, [&] { ++a; });
    EXPECT_TRUE(c->IsCallPending("A"));
    c->CancelCall("A");
    EXPECT_FALSE(c->IsCallPending("A"));
    // Half a second, well past the due times of both calls named A, the single one and the
    // repeating one.
    Frames(30);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(TimeFixture, CallsAndRoutinesEndWithTheirComponent) {
    int calls = 0, resumes = 0;
    c->CallRepeating("tick", 0.0f, 0.02f, [&] { ++calls; });
    auto body2 = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++resumes;
        }
    };
    c->StartRoutine(body2());
    Frames(2);
    int callsBefore = calls, resumesBefore = resumes;
    world.Destroy(&c->Object());
    // These frames cover about 0.083 s, time for several calls 0.02 s apart if the component were
    // still alive.
    Frames(5);
    EXPECT_EQ(calls, callsBefore + 1) << "the frame of the destroy still runs its due call";
    EXPECT_LE(resumes, resumesBefore + 1);
}

TEST_F(TimeFixture, HidingStopsRoutinesButNotTimedCalls) {
    int calls = 0, resumes = 0;
    c->CallRepeating("tick", 0.0f, 1.0f / 60.0f, [&] { ++calls; });
    auto body3 = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++resumes;
        }
    };
    c->StartRoutine(body3());
    c->Object().SetShown(false);
    Frames(5);
    EXPECT_EQ(resumes, 0);
    EXPECT_GE(calls, 5);
}

TEST_F(TimeFixture, ChildRoutineRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<int> order;
    auto child = [&]() -> Routine {
        order.push_back(1);
        co_await WaitSeconds{0.1f};
        order.push_back(2);
    };
    auto body4 = [&]() -> Routine {
        co_await child();
        order.push_back(3);
    };
    c->StartRoutine(body4());
    // No frame has run yet: starting a routine runs it, and the child it awaits, up to the first
    // wait.
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frames(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimeFixture, WaitUntilTestsOncePerFrame) {
    bool flag = false;
    int done = 0;
    auto body5 = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        ++done;
    };
    c->StartRoutine(body5());
    Frames(3);
    EXPECT_EQ(done, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(done, 1);
}

}  // namespace
