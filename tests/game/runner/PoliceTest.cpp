/*
 * Puts a police chaser behind the fixture's runner and checks how near it stays, when its mesh
 * shows, and how it copies the runner's path and clips after a delay. The distance level sits in
 * the shared Modules::distanceEnemy, which these tests read or set as 0, 1 or 2. Runner events
 * such as a stumble or a crash change that level at once, while the police reacts in its own
 * frames, so many checks run a frame in between.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "game/ui/main/PageMainGame.h"

namespace zd::test {
namespace {

class Police : public RunnerFixture {
public:
    // The base scene must exist first, because MakePolice adds to its world. The police then gets
    // one frame before ReStart(false) puts it in its opening state.
    void SetUp() override {
        RunnerFixture::SetUp();
        police = MakePolice();
        Frames(1);
        police->ReStart(false);
    }
    // Reads the mesh child that MakePolice creates first. Hiding touches that child and not the
    // police object, so its position can be checked while it is hidden.
    bool Shown() const { return police->Object().Child(0)->ShownSelf(); }
    float Z() const { return police->Object().Position().z; }

    EnemyController* police = nullptr;
};

TEST_F(Police, StartsCloseThenFallsBackAndHides) {
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_FLOAT_EQ(Z(), police->pointZNear);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(police->detalPoint, Pos() - police->Object().Position());
    // The extra 0.05 s is three frames: past the timer, yet still inside the depth move that the
    // next checks must catch under way.
    Seconds(static_cast<float>(Modules::timeFarEnemy) + 0.05f);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_TRUE(police->mesMoveNearFar);
    ASSERT_TRUE(RunUntil([&] { return !police->mesMoveNearFar; }, 3.0f));
    EXPECT_FLOAT_EQ(Z(), police->pointZFar);
    EXPECT_FALSE(Shown());
}

TEST_F(Police, AStumbleBringsItCloseAndItGoesBackLater) {
    Modules::distanceEnemy = 2;
    // Setting the level by hand moves nothing by itself. This call puts the police at the depth of
    // that level without waiting for a frame.
    police->SetNearFarPoint(false);
    Frames(2);
    EXPECT_FALSE(Shown());
    runner->ColliderObjectSlowSpeed();
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(police->sightCheckMove, 1);
    ASSERT_TRUE(RunUntil([&] { return !police->mesMoveNearFar; }, 3.0f));
    EXPECT_FLOAT_EQ(Z(), police->pointZNear);
    // The depth move above has already used up part of the wait, so no margin is added here.
    Seconds(static_cast<float>(Modules::timeFarEnemy));
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(Police, RepeatsTheRunnersPathTenStepsLate) {
    const float startX = police->Object().Position().x;
    // The target point is compared below instead of the position, so exact equality holds for as
    // long as no recorded step is old enough to use.
    runner->MoveRight(true);
    // Within the delay nothing of the move has reached the police.
    world->RunFrame(police->timeDelayFollow * eng::Time::kFixedDelta * 0.5f);
    EXPECT_EQ(police->pointNewEnemy.x, startX);
    ASSERT_TRUE(RunUntil([&] { return runner->doneMoveLeftRight; }, 1.0f));
    // The runner has arrived, but the police still has the delayed part of the path to replay.
    Seconds(0.5f);
    // detalPoint is runner minus police at the restart, so the police ends beside the lane by that
    // same offset.
    EXPECT_NEAR(police->Object().Position().x, LaneX(1) - police->detalPoint.x, 0.05f);
    // And its state: a jump is copied as a jump clip.
    runner->MoveUp(true);
    ASSERT_TRUE(RunUntil([&] { return police->mesRunAniNow == StatusHero::jump; }, 1.0f));
    EXPECT_EQ(police->aniEnemy->CurrentClip(), police->aniJump);
}

TEST_F(Police, WithoutEnoughRecordedStepsItDoesNotFollow) {
    police->ReStart(false);
    const eng::Vec3 before = police->pointNewEnemy;
    // The runner is moved before any step is run, so the first step recorded from here already
    // differs in x and the loop can count exactly.
    hero->SetPosition({3, Pos().y, 0});
    // One step short of the delay. With a delay of 10, nine steps leave the target alone and the
    // tenth moves it.
    for (int i = 0; i < police->timeDelayFollow - 1; ++i)
        world->RunFrame(eng::Time::kFixedDelta);
    EXPECT_EQ(police->pointNewEnemy.x, before.x);
    world->RunFrame(eng::Time::kFixedDelta);
    EXPECT_NE(police->pointNewEnemy.x, before.x);
}

TEST_F(Police, TheCatchPlacesItCloseBehindAndPlaysTheArrest) {
    Modules::distanceEnemy = 2;
    police->SetNearFarPoint(false);
    Frames(30);
    // An x of 2 lies off the runner's lane, which shows that the catch changes the depth only.
    police->Object().SetPosition({2, 0, police->pointZFar});
    runner->ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_EQ(Modules::distanceEnemy, 0);
    EXPECT_FLOAT_EQ(Z(), police->pointZNear);
    EXPECT_FLOAT_EQ(police->Object().Position().x, 2.0f);
    EXPECT_TRUE(Shown());
    // The level and the place were set inside the collision call; the clip and the overGame flag
    // need the police's own frame.
    Frames(1);
    EXPECT_TRUE(police->overGame);
    EXPECT_EQ(police->aniEnemy->CurrentClip(), police->aniAttack);
    EXPECT_FALSE(police->mesMoveNearFar);  // a change to level 0 starts no depth move
    // While the run is over it follows the lane the runner returns to.
    Seconds(0.5f);
    EXPECT_NEAR(police->Object().Position().x, runner->oldPointBefore.x, 0.05f);
}

TEST_F(Police, TheCatchTellsTheOfficerTheMainPageMade) {
    // A hidden main page (so that it does not set up a menu here) holding a second officer.
    eng::SceneObject* pageObject = world->CreateObject("MainPage");
    pageObject->SetShown(false);
    auto* page = pageObject->AddComponent<PageMainGame>();
    EnemyController* officer = MakePolice();
    Frames(1);
    // With this link set, the catch moves the linked officer to the near point and leaves the
    // first police at the far one.
    page->createEnemyLeft = &officer->Object();
    Modules::distanceEnemy = 2;
    police->SetNearFarPoint(false);
    officer->SetNearFarPoint(false);
    runner->ColliderWithBarrier(TypeFalling::policeCatch);
    EXPECT_FLOAT_EQ(officer->Object().Position().z, officer->pointZNear);
    EXPECT_FLOAT_EQ(Z(), police->pointZFar);
}

TEST_F(Police, ACrashPlaysTheStandingClipOnce) {
    runner->ColliderWithBarrier(TypeFalling::front);
    Frames(1);
    EXPECT_EQ(police->aniEnemy->CurrentClip(), police->aniStan);
    // Another clip is forced by hand. If the crash were handled again in the next frame, the
    // standing clip would replace it.
    police->aniEnemy->Play(police->aniRun);
    Frames(1);
    EXPECT_EQ(police->aniEnemy->CurrentClip(), police->aniRun);
}

TEST_F(Police, StandsStillWhilePaused) {
    Frames(30);
    const size_t recorded = police->stepHero.size();
    const eng::Vec3 at = police->Object().Position();
    eng::Time::SetScale(0);
    // The runner is moved during the pause, so any recording or following would show up as a
    // difference.
    hero->SetPosition({5, Pos().y, 0});
    Frames(30);
    EXPECT_EQ(police->stepHero.size(), recorded);
    EXPECT_EQ(police->Object().Position(), at);
    eng::Time::SetScale(1);
}

TEST_F(Police, NeverShownOnTheBonusRoad) {
    Modules::distanceEnemy = 2;
    police->SetNearFarPoint(false);
    Modules::useBonus = true;
    police->ShowMesh();
    EXPECT_FALSE(Shown());
    // Level 1 would normally bring the mesh back, as in the stumble test; the bonus road has to
    // win over it.
    Modules::distanceEnemy = 1;
    Frames(5);
    EXPECT_FALSE(Shown());
}

TEST_F(Police, MenuClipLength) {
    EXPECT_FLOAT_EQ(police->CallAniMenu(police->aniIdleStart, 2), 1.0f);  // length 2 at speed 2
    // An unknown clip gives a length of 0 and leaves the clip that is already playing, which the
    // last check reads.
    EXPECT_EQ(police->CallAniMenu("NoSuchClip", 1), 0.0f);
    EXPECT_EQ(police->aniEnemy->CurrentClip(), police->aniIdleStart);
}

}  // namespace
}  // namespace zd::test
