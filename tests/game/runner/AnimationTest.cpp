/*
 * Checks which animation type the runner reports, and at what speed, after moves, crashes and
 * stops, in both ways of animating it: playing clips directly or firing triggers on a state
 * machine. Setting AnimatorHero on the runner switches to the second way. Tests call an action,
 * let frames pass where the result comes later, then read mesAniRunNow together with the clip
 * player or the trigger. The two ways differ in what ends an action, which is why several tests
 * wait for a landing, a message or one more frame.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"

namespace zd::test {
namespace {

using Animation = RunnerFixture;

// Reads the speed from the state of the clip that is current now, so it must be called after the
// action has started its clip and before another one replaces it. The state is dereferenced
// without a check: a current clip has to exist.
float Speed(HeroController& r) {
    return r.aniHero->State(r.aniHero->CurrentClip())->speed;
}

struct SpeedCase {
    const char* name;
    std::function<void(HeroController&)> act;
    TypeAniRun type;
    float speed;
};

TEST_F(Animation, ClipSpeedsOfEachAction) {
    // numSpeedAni 3: side moves 3 x 0.75, jumps 3 x 1.75 or 3 x 2, one-off clips 3, run
    // clips 3 + moreSpeedAni at most maxSpeedAni, rolls always 1.
    const SpeedCase cases[] = {
        {"side move", [](HeroController& r) { r.MoveRight(true); }, TypeAniRun::moveNormalRight, 2.25f},
        {"plain jump", [](HeroController& r) { r.MoveUp(true); }, TypeAniRun::jumpNormal, 5.25f},
        {"sneaker jump",
         [](HeroController& r) {
             // Must be set before the jump starts, because it selects both the clip type and the
             // factor: 3 x 2 = 6 here against 3 x 1.75 = 5.25 in the plain row.
             Modules::usePower = true;
             r.MoveUp(true);
         },
         TypeAniRun::jumpPower, 6.0f},
        {"roll", [](HeroController& r) { r.MoveDown(true); }, TypeAniRun::downNormal, 1.0f},
        {"crash", [](HeroController& r) { r.ColliderWithBarrier(TypeFalling::front); }, TypeAniRun::dieFront,
         3.0f},
        {"run clip, capped", [](HeroController& r) { r.ReStart(); }, TypeAniRun::runNormal, 1.75f},
        {"run clip, faster cap",
         [](HeroController& r) {
             // With the cap raised to 10 the sum itself shows: 3 + 0.5 = 3.5. In the row above the
             // same sum is cut down to 1.75.
             Modules::maxSpeedAni = 10;
             Modules::moreSpeedAni = 0.5f;
             r.ReStart();
         },
         TypeAniRun::runNormal, 3.5f},
        {"stop idles at speed 1 at most", [](HeroController& r) { r.SetStopGame(); }, TypeAniRun::idleMenu,
         1.0f},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a new runner, since the actions leave a move, a crash or a stopped game
        // behind that would change how the next one is taken.
        Rebuild();
        c.act(*runner);
        EXPECT_EQ(runner->mesAniRunNow, c.type);
        EXPECT_FLOAT_EQ(Speed(*runner), c.speed);
    }
}

TEST_F(Animation, AMissingClipStartsNothingInEitherMode) {
    for (bool machine : {false, true}) {
        SCOPED_TRACE(machine ? "state machine" : "clip player");
        Rebuild();
        if (machine) {
            auto graph = std::make_shared<eng::StateMachineGraph>();
            // The graph has one state without a clip, enough for the runner to work in state
            // machine mode.
            graph->states = {{"Run", nullptr, 1}};
            runner->AnimatorHero =
                hero->AddConfigured<eng::StateMachine>([&](eng::StateMachine& m) { m.graph = graph; });
        }
        // An empty clip name must not block the move itself: the lane change starts, while the
        // reported type stays at the run clip set in the next line.
        runner->aniLeftNormal.clear();
        runner->mesAniRunNow = TypeAniRun::runNormal;
        runner->MoveLeft(true);
        EXPECT_TRUE(runner->mesStartMove);
        EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
        runner->aniRightNormal = "NoSuchClip";
        Settle();
        // The first lane change has to be over before the opposite move, so that the second half
        // tests a fresh start.
        RunUntil([&] { return runner->doneMoveLeftRight; });
        // Checked with the clip player alone, where a name has to resolve to a clip. State machine
        // mode fires the name as a trigger instead.
        if (!machine) {
            runner->MoveRight(true);
            EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
        }
    }
}

TEST_F(Animation, StateMachineModeFiresTriggersNamedLikeTheClips) {
    auto graph = std::make_shared<eng::StateMachineGraph>();
    // Both states have a null clip, so no clip end can bring the run trigger back; what follows
    // comes from the runner's own update.
    graph->states = {{"Run", nullptr, 1}, {"Fall", nullptr, 1}};
    auto* m = hero->AddConfigured<eng::StateMachine>([&](eng::StateMachine& s) { s.graph = graph; });
    runner->AnimatorHero = m;
    runner->MoveRight(true);
    EXPECT_TRUE(m->IsTriggerSet(runner->aniRightNormal));
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::moveNormalRight);
    // The run trigger follows in the next frame, without waiting for a clip to end.
    Frames(1);
    EXPECT_TRUE(m->IsTriggerSet(runner->aniRunNormal));
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
    // The catch clip is played as the backward fall.
    runner->mesAniRunNow = TypeAniRun::runNormal;
    runner->CallAniNew("MaxFall-Catch", TypeAniRun::dieCatch, false, 1, 0, -1);
    EXPECT_TRUE(m->IsTriggerSet("MaxFall-Back"));
    // The call was given dieCatch but leaves the type alone: it still reads the runNormal set just
    // before the call.
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
}

TEST_F(Animation, InStateMachineModeARollWaitsForItsEndEvent) {
    auto graph = std::make_shared<eng::StateMachineGraph>();
    graph->states = {{"Run", nullptr, 1}};
    runner->AnimatorHero =
        hero->AddConfigured<eng::StateMachine>([&](eng::StateMachine& s) { s.graph = graph; });
    runner->MoveDown(true);
    EXPECT_TRUE(runner->IsDown_Bool_Reset);
    // Two seconds of frames leave the roll going, so its end does not come from a timer shorter
    // than that.
    Seconds(2);
    EXPECT_TRUE(runner->isDown);
    hero->SendMessage("ResetDown_Bool");
    EXPECT_FALSE(runner->IsDown_Bool_Reset);
    // The message clears the waiting flag at once. The roll itself is checked a frame later, after
    // the runner's update has seen the cleared flag.
    Frames(1);
    EXPECT_FALSE(runner->isDown);
}

TEST_F(Animation, AJumpClipWaitsForTheLandingBeforeTheRunClipReturns) {
    runner->jumpNormalHeight = 25;  // still rising when the jump clip is over
    runner->MoveUp(true);
    Seconds(1.0f);
    ASSERT_TRUE(runner->mesStartJump);
    // The clip has run out but the jump has not. The type must stay jumpNormal through this gap,
    // or the run clip would start in mid-air.
    EXPECT_FALSE(runner->aniHero->IsPlaying());
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::jumpNormal);
    // Landed means all three together: no fall going on, the jump marked done and no rise in
    // progress. One flag alone can already hold while the runner is in the air.
    ASSERT_TRUE(
        RunUntil([&] { return !runner->checkFalling && runner->doneJumpHero && !runner->mesStartJump; }));
    Frames(1);
    EXPECT_EQ(runner->mesAniRunNow, TypeAniRun::runNormal);
}

TEST_F(Animation, MenuClipsReturnTheirLengthAtThatSpeed) {
    const TypeAniRun before = runner->mesAniRunNow;
    // The returned length is the playing time at the given speed: a clip of 2 seconds at speed 0.5
    // takes 2 / 0.5 = 4 seconds.
    EXPECT_FLOAT_EQ(runner->CallAniMenu(runner->aniIdleMenu, 0.5f, true), 4.0f);
    EXPECT_EQ(runner->aniHero->CurrentClip(), runner->aniIdleMenu);
    // Menu clips bypass the run type, so code that reads mesAniRunNow does not notice them.
    EXPECT_EQ(runner->mesAniRunNow, before);
    // An empty name gives length 0, so a caller that waits for the result waits no time.
    EXPECT_EQ(runner->CallAniMenu("", 1, true), 0.0f);
}

TEST_F(Animation, FallClipsOnlyInModesThatHaveOne) {
    struct Fall {
        TypeAniRun mode;
        TypeAniRun clip;
    };
    for (const Fall& f : {Fall{TypeAniRun::runNormal, TypeAniRun::fallNormal},
                          Fall{TypeAniRun::runSkisMagnet, TypeAniRun::fallSkisMagnet},
                          Fall{TypeAniRun::runRocket, TypeAniRun::none}}) {
        Rebuild();
        // Cleared first, so that none in the rocket row proves that no fall clip was started, not
        // that an old value was kept.
        runner->mesAniRunNow = TypeAniRun::none;
        runner->typeAniRun = f.mode;
        runner->SetAniFalling();
        // The status turns to fall in each of the three modes, the rocket included; the clip is
        // the part that depends on the mode.
        EXPECT_EQ(runner->statusHero, StatusHero::fall);
        EXPECT_EQ(runner->mesAniRunNow, f.clip);
    }
}

}  // namespace
}  // namespace zd::test
