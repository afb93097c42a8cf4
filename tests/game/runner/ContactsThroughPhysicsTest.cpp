// Obstacles carried into the runner the way the track carries them, so that the contacts the
// runner reacts to are the ones the physics reports, not hand-built ones.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "RunnerFixture.h"

namespace zd::test {
namespace {

class ContactsThroughPhysics : public RunnerFixture {
public:
    // The track's distance of one frame: it stands still while a stumble holds it and stops
    // carrying obstacles once the run is no longer in play.
    float TrackStep() const {
        if (Modules::statusGame != StatusGame::play) return 0.0f;
        return 35.0f * Modules::speedGame * Modules::speedAddMoreUse * kFrame;
    }

    // Carries the obstacles toward the runner, frame by frame, until `done` holds (true) or
    // `maxFrames` pass (false). `beforeFrame` may swipe.
    bool Drive(std::initializer_list<eng::SceneObject*> obstacles, const std::function<bool()>& done,
               int maxFrames = 240, const std::function<void()>& beforeFrame = {}) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (beforeFrame) beforeFrame();
            MoveTrack(obstacles, TrackStep());
            Frames(1);
        }
        return done();
    }

    void GiveBoard() {
        Modules::totalSkis = 3;
        runner->UseSkis();
        ASSERT_TRUE(Modules::useSkis);
        Seconds(0.6f);  // the board's panel starts its clock and the call-board clip ends
    }

    static bool IsOver() { return Modules::statusGame == StatusGame::over; }
};

const char* FallName(TypeFalling f) {
    switch (f) {
        case TypeFalling::front:
            return "front";
        case TypeFalling::back:
            return "back";
        case TypeFalling::backScene:
            return "backScene";
        case TypeFalling::policeCatch:
            return "policeCatch";
    }
    return "?";
}

TEST_F(ContactsThroughPhysics, AHeadOnHitEndsTheRunAsTheObstacleSays) {
    struct Case {
        TypeBarrier barrier;
        TypeFalling fall;
        StatusHero hero;
        TypeAniRun clip;
    };
    const Case cases[] = {
        {TypeBarrier::normal, TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront},
        {TypeBarrier::normal, TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack},
        {TypeBarrier::normal, TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene},
        {TypeBarrier::alwaysFall, TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront},
        {TypeBarrier::alwaysFall, TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.barrier == TypeBarrier::normal ? "normal, " : "alwaysFall, ") +
                     FallName(c.fall));
        Rebuild();
        eng::SceneObject* barrier = MakeBarrier("Barrier", {0, 2, 20}, {4, 4, 1}, [&](BarrierInformation& i) {
            i.typeBarrier = c.barrier;
            i.typeFalling = c.fall;
        });
        ASSERT_TRUE(Drive({barrier}, IsOver))
            << "still running with the barrier at z " << barrier->Position().z;
        EXPECT_EQ(runner->typeCollider, TypeCollider::front);
        EXPECT_EQ(runner->statusHero, c.hero);
        EXPECT_EQ(runner->mesAniRunNow, c.clip);
        // Met at its face: the barrier had not reached the runner's middle.
        EXPECT_GT(barrier->Position().z, 0.0f);
    }
}

TEST_F(ContactsThroughPhysics, ASlowingObstacleStopsTheTrackAndBringsThePoliceCloser) {
    struct Case {
        const char* name;
        int distanceBefore;
        int distanceAfter;
        StatusGame status;
    };
    const Case cases[] = {
        {"police far", 2, 1, StatusGame::play},
        {"police close: caught", 1, 0, StatusGame::over},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        Modules::distanceEnemy = c.distanceBefore;
        eng::SceneObject* slow = MakeBarrier("Slow", {0, 2, 20}, {4, 4, 1}, [](BarrierInformation& i) {
            i.typeBarrier = TypeBarrier::slowSpeed;
            i.typeFalling = TypeFalling::front;
        });
        ASSERT_TRUE(Drive({slow}, [&] { return runner->typeCollider == TypeCollider::slower; }));
        EXPECT_EQ(Modules::distanceEnemy, c.distanceAfter);
        EXPECT_EQ(Modules::statusGame, c.status);
        if (c.status == StatusGame::play) {
            EXPECT_EQ(Modules::speedAddMoreUse, 0.0f);
            const float z = slow->Position().z;
            Drive(
                {slow}, [] { return false; }, 30);
            EXPECT_EQ(slow->Position().z, z);  // the track stands still
            EXPECT_EQ(Modules::statusGame, StatusGame::play);
            EXPECT_EQ(Modules::distanceEnemy, c.distanceAfter);  // one stumble, not one per frame
        } else {
            EXPECT_EQ(runner->statusHero, StatusHero::fallC);
        }
    }
}

TEST_F(ContactsThroughPhysics, LandingOnAnObstacleFromAJump) {
    struct Case {
        const char* name;
        eng::Vec3 size;
        TypeBarrier barrier;
        bool dies;
    };
    const Case cases[] = {
        {"low normal barrier", {4, 1.5f, 20}, TypeBarrier::normal, false},
        {"train-high normal barrier", {3.6f, 4, 20}, TypeBarrier::normal, false},
        {"low always-fall barrier", {4, 1.5f, 20}, TypeBarrier::alwaysFall, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        // Jumped early enough to be above the top as the near end comes by: the runner comes
        // down on the top.
        eng::SceneObject* barrier = MakeBarrier("Barrier", {0, c.size.y * 0.5f, 30 + c.size.z * 0.5f}, c.size,
                                                [&](BarrierInformation& i) {
                                                    i.typeBarrier = c.barrier;
                                                    i.typeFalling = TypeFalling::front;
                                                });
        bool jumped = false;
        auto swipe = [&] {
            if (!jumped && barrier->Position().z - c.size.z * 0.5f < 12.0f) {
                runner->MoveUp(true);
                jumped = true;
            }
        };
        const int top = barrier->InstanceId();
        Drive(
            {barrier}, [&] { return IsOver() || runner->checkEnterExitCol == top; }, 240, swipe);
        ASSERT_TRUE(jumped);
        if (c.dies) {
            EXPECT_TRUE(IsOver());
            EXPECT_EQ(runner->typeCollider, TypeCollider::front);
            continue;
        }
        ASSERT_EQ(runner->checkEnterExitCol, top)
            << "never stood on it; status " << static_cast<int>(Modules::statusGame);
        EXPECT_EQ(runner->typeCollider, TypeCollider::bottom);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_NEAR(Pos().y, c.size.y, 0.1f);
        EXPECT_EQ(Pos().x, 0.0f);
        // Along its top and off its far end, back on the floor still running.
        Drive(
            {barrier}, [&] { return barrier->Position().z < -c.size.z; }, 240);
        Settle();
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_NEAR(Pos().y, 0.0f, 0.05f);
        EXPECT_EQ(Pos().x, 0.0f);
    }
}

TEST_F(ContactsThroughPhysics, ChangingLanesIntoTheSideOfAnObstacleBouncesBack) {
    struct Case {
        const char* name;
        int side;  // -1 left, 1 right
        TypeBarrier barrier;
    };
    const Case cases[] = {
        {"right, normal", 1, TypeBarrier::normal},
        {"left, normal", -1, TypeBarrier::normal},
        {"right, a train one can run on", 1, TypeBarrier::neverFall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        Modules::distanceEnemy = 2;
        // A long obstacle in the next lane; the swipe comes once it is alongside the runner.
        eng::SceneObject* side =
            MakeBarrier("Side", {LaneX(c.side), 2, 25}, {3.6f, 4, 30}, [&](BarrierInformation& i) {
                i.typeBarrier = c.barrier;
                i.typeFalling = TypeFalling::front;
            });
        ASSERT_TRUE(Drive({side}, [&] { return side->Position().z < 5.0f; }));
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        if (c.side > 0)
            runner->MoveRight(true);
        else
            runner->MoveLeft(true);
        ASSERT_TRUE(Drive(
            {side}, [&] { return !runner->doneBackHero || IsOver(); }, 60));
        EXPECT_EQ(runner->typeCollider, c.side > 0 ? TypeCollider::right : TypeCollider::left);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 1);
        EXPECT_EQ(Modules::speedAddMoreUse, 0.0f);
        ASSERT_TRUE(Drive(
            {side}, [&] { return runner->doneBackHero; }, 60));
        EXPECT_EQ(Pos().x, 0.0f);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    }
}

TEST_F(ContactsThroughPhysics, OnTheHoverboardAHeadOnHitCostsTheBoardNotTheRun) {
    GiveBoard();
    Modules::distanceEnemy = 1;
    eng::SceneObject* barrier = MakeBarrier("Barrier", {0, 2, 20}, {4, 4, 1});
    ASSERT_TRUE(Drive({barrier}, [&] { return !barrier->ShownSelf() || IsOver(); }));
    EXPECT_EQ(runner->typeCollider, TypeCollider::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    Seconds(0.5f);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(PanelCount(TypeItems::hoverboard), 0);
    EXPECT_EQ(runner->statusHero, StatusHero::run);
    EXPECT_EQ(Pos().x, 0.0f);
}

// A parked train car standing on the ground in the runner's own lane, without a ramp up to it,
// is an obstacle like any other: running into its end is a crash. (Cars the runner may run
// onto are fed by a ramp, which the track's own tests check; a head-on touch of one of those
// counts as ground, which alone would leave the runner shoved between lanes here.)
TEST_F(ContactsThroughPhysics, RunningIntoAParkedTrainEndsTheRun) {
    eng::SceneObject* train = MakeBarrier("Train", {0, 2, 20}, {3.6f, 4, 20}, [](BarrierInformation& i) {
        i.typeBarrier = TypeBarrier::normal;
        i.typeFalling = TypeFalling::front;
    });
    Drive(
        {train}, [&] { return IsOver() || train->Position().z < -15.0f; }, 240);
    EXPECT_TRUE(IsOver());
    EXPECT_EQ(runner->typeCollider, TypeCollider::front);
    EXPECT_EQ(runner->statusHero, StatusHero::fallA);
}

}  // namespace
}  // namespace zd::test
