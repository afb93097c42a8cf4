/*
 * Drives a StateMachine frame by frame inside a World and checks which state it is in, how far the
 * clip has played and which clip events reach the object. The tests build a graph, have Make put
 * the machine beside a MessageLog on a new object, then set triggers and run frames of 0.25 s.
 * Frame counts matter: the frame that takes a trigger transition leaves the new state at time 0,
 * and its clip first advances in the frame after. Objects made by Make write to one log per test,
 * so a count covers all of them together.
 */
#include "engine/anim/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace eng;
using animtest::ClipWithEvents;
using animtest::MessageLog;
using Graph = StateMachineGraph;

namespace {

std::shared_ptr<AnimationClip> Clip(std::string name, float length, WrapMode wrap = WrapMode::once) {
    return MakeClip(std::move(name), length, wrap);
}

class StateMachineTest : public ::testing::Test {
protected:
    // Puts a MessageLog and a StateMachine on one new object, so the events of the clips land in
    // the log and "DeactiveBox" hides the object. The graph is set inside the configure callback
    // because the machine enters its entry state as it wakes: callers read the current state
    // straight after Make, with no frame run.
    StateMachine* Make(std::shared_ptr<const Graph> g, std::string name = "panel") {
        SceneObject* o = world.CreateObject(std::move(name));
        o->AddConfigured<MessageLog>([&](MessageLog& m) {
            m.out = &log;
            m.hideOn = "DeactiveBox";
        });
        return o->AddConfigured<StateMachine>([&](StateMachine& m) { m.graph = std::move(g); });
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    int Count(const std::string& msg) const {
        return static_cast<int>(std::count(log.begin(), log.end(), msg));
    }

    // A dialog: closed at rest, "TriOpen" opens it from anywhere (sounding on the way in),
    // "TriClose" plays the close clip, whose last event hides the dialog.
    static std::shared_ptr<Graph> Dialog() {
        auto g = std::make_shared<Graph>();
        // A state is a name, a clip and a speed. Idle has no clip, so the machine can rest there
        // without playing anything.
        g->states = {{"Idle", nullptr, 1},
                     {"Open", ClipWithEvents("open", 0.5f, WrapMode::once, {{0, "PlayAudioShow"}}), 1},
                     {"Close", ClipWithEvents("close", 0.5f, WrapMode::once, {{0.5f, "DeactiveBox"}}), 1}};
        // A transition is from, to, trigger and exit time. An empty "from" matches any state, Open
        // itself included, which is why TriOpen can restart an open dialog; TriClose counts only
        // in Open.
        g->transitions = {{"", "Open", "TriOpen", 1}, {"Open", "Close", "TriClose", 1}};
        g->entry = "Idle";
        return g;
    }

    World world;
    std::vector<std::string> log;
};

TEST_F(StateMachineTest, EntersItsEntryStateWhenShown) {
    auto g = Dialog();
    StateMachine* m = Make(g);
    EXPECT_EQ(m->CurrentStateName(), "Idle");
    auto g2 = std::make_shared<Graph>(*g);
    g2->entry.clear();  // no entry named: the first state
    // Idle is still in the list but now second, so getting "First" shows that the fallback goes by
    // position.
    g2->states.insert(g2->states.begin(), {"First", nullptr, 1});
    EXPECT_EQ(Make(g2, "other")->CurrentStateName(), "First");
    EXPECT_EQ(Make(nullptr, "empty")->CurrentStateName(), "");
}

TEST_F(StateMachineTest, TriggerIsConsumedOnceByTheTransitionThatUsesIt) {
    StateMachine* m = Make(Dialog());
    m->SetTrigger("TriOpen");
    m->SetTrigger("TriOpen");  // setting twice is still one trigger
    world.RunFrame(0.25f);
    EXPECT_TRUE(m->IsInState("Open"));
    EXPECT_FALSE(m->IsTriggerSet("TriOpen"));
    uint64_t taken = m->TransitionCount();
    // Four frames are one second, twice the length of the open clip, so the state is also checked
    // well after its clip has ended.
    Frames(4);
    EXPECT_TRUE(m->IsInState("Open"));
    EXPECT_EQ(m->TransitionCount(), taken);  // nothing re-opened it

    // Set again while open: the any-state transition restarts the open clip.
    m->SetTrigger("TriOpen");
    world.RunFrame(0.25f);
    EXPECT_EQ(m->TransitionCount(), taken + 1);
    EXPECT_EQ(m->CurrentState().time, 0);
    // The event at time 0 goes out when the clip first advances, not on entry, so one more frame
    // is needed before the second sound can be counted.
    world.RunFrame(0.25f);
    EXPECT_EQ(Count("PlayAudioShow"), 2);
}

TEST_F(StateMachineTest, UnusedTriggerWaitsForAStateThatUsesItOrAReset) {
    auto g = std::make_shared<Graph>();
    g->states = {{"A", Clip("a", 0.5f), 1}, {"B", Clip("b", 5), 1}, {"C", Clip("c", 5), 1}};
    // The first transition has no trigger and fires on exit time 1, the end of clip A: 0.5 s, or
    // two frames. B runs 5 s, so only "Go" can take the machine out of it during this test.
    g->transitions = {{"A", "B", "", 1}, {"B", "C", "Go", 1}};
    StateMachine* m = Make(g);
    m->SetTrigger("Go");  // A has no use for it
    world.RunFrame(0.25f);
    EXPECT_TRUE(m->IsInState("A"));
    EXPECT_TRUE(m->IsTriggerSet("Go"));
    world.RunFrame(0.25f);  // A reaches its exit time
    EXPECT_TRUE(m->IsInState("B"));
    world.RunFrame(0.25f);
    EXPECT_TRUE(m->IsInState("C"));
    EXPECT_FALSE(m->IsTriggerSet("Go"));

    // Play jumps to B without a transition. The trigger is then set and reset before any frame
    // runs, so B never gets to see it.
    m->Play("B");
    m->SetTrigger("Go");
    m->ResetTrigger("Go");
    Frames(3);
    EXPECT_TRUE(m->IsInState("B"));
}

TEST_F(StateMachineTest, ExitTimeTransitionsFollowNormalizedTimeAndSpeeds) {
    auto g = std::make_shared<Graph>();
    g->states = {{"Intro", Clip("intro", 1), 1},
                 {"Loop", Clip("loop", 0.5f, WrapMode::loop), 1},
                 {"Out", Clip("out", 9), 1}};
    // Exit times are fractions of the clip. Intro leaves at 0.5 of 1 s, after two frames; Loop
    // leaves at 1 of 0.5 s, again after two frames.
    g->transitions = {{"Intro", "Loop", "", 0.5f}, {"Loop", "Out", "", 1}};
    StateMachine* m = Make(g);
    world.RunFrame(0.25f);
    EXPECT_TRUE(m->IsInState("Intro"));
    EXPECT_FLOAT_EQ(m->NormalizedTime(), 0.25f);
    world.RunFrame(0.25f);
    EXPECT_TRUE(m->IsInState("Loop"));
    Frames(1);
    EXPECT_TRUE(m->IsInState("Loop"));  // a looping state leaves when its first loop is done
    Frames(1);
    EXPECT_TRUE(m->IsInState("Out"));

    // Machine speed and state speed multiply.
    auto fast = std::make_shared<Graph>(*g);
    // 2 times 0.5 gives normal speed, so one frame moves the 1 s intro by 0.25. Either factor used
    // alone would give 0.5 or 0.125.
    fast->states[0].speed = 2;
    StateMachine* f = Make(fast, "fast");
    f->speed = 0.5f;
    world.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(f->NormalizedTime(), 0.25f);
    f->speed = 0;  // holds
    Frames(8);
    EXPECT_TRUE(f->IsInState("Intro"));
    EXPECT_FLOAT_EQ(f->NormalizedTime(), 0.25f);
}

TEST_F(StateMachineTest, DialogOpensSoundsClosesAndEndsHidden) {
    StateMachine* m = Make(Dialog());
    SceneObject& dialog = m->Object();
    m->SetTrigger("TriOpen");
    // One frame takes the transition and two play the 0.5 s clip to its end.
    Frames(3);
    EXPECT_TRUE(m->IsInState("Open"));
    EXPECT_EQ(Count("PlayAudioShow"), 1);

    m->SetTrigger("TriClose");
    world.RunFrame(0.25f);
    EXPECT_TRUE(m->IsInState("Close"));
    EXPECT_TRUE(dialog.ShownSelf());
    // The close clip was entered at time 0 in the frame above. These two frames bring it to 0.5 s,
    // where its event hides the object.
    Frames(2);
    EXPECT_FALSE(dialog.ShownSelf());
    EXPECT_EQ(Count("DeactiveBox"), 1);

    // Shown again and opened again, it starts over from rest.
    dialog.SetShown(true);
    // No frame has run since SetShown: being shown is itself what puts the machine back in its
    // entry state.
    EXPECT_TRUE(m->IsInState("Idle"));
    m->SetTrigger("TriOpen");
    Frames(2);
    EXPECT_TRUE(m->IsInState("Open"));
    EXPECT_EQ(Count("PlayAudioShow"), 2);
}

TEST_F(StateMachineTest, PauseDialogRunsInRealTimeWhileTheGameIsStopped) {
    StateMachine* pause = Make(Dialog(), "pause");
    pause->unscaledTime = true;
    StateMachine* game = Make(Dialog(), "hud");
    Time::SetScale(0);
    pause->SetTrigger("TriOpen");
    game->SetTrigger("TriOpen");
    Frames(2);
    // A trigger transition needs no time; the clip then plays only on the real clock.
    EXPECT_TRUE(pause->IsInState("Open"));
    EXPECT_TRUE(game->IsInState("Open"));
    EXPECT_FLOAT_EQ(pause->CurrentState().time, 0.25f);
    EXPECT_EQ(game->CurrentState().time, 0);
    // Both machines log to the same list. The count of 1 is the pause dialog's sound; the other
    // machine entered Open too, but its clip never advanced, so its event at time 0 stayed unsent.
    EXPECT_EQ(Count("PlayAudioShow"), 1);

    pause->SetTrigger("TriClose");
    Frames(4);
    EXPECT_FALSE(pause->Object().ShownSelf());
    EXPECT_TRUE(game->Object().ShownSelf());
}

TEST_F(StateMachineTest, PlayStateSendsItsLastEventOnce) {
    auto g = std::make_shared<Graph>();
    g->states = {{"Menu", Clip("menu", 1, WrapMode::loop), 1},
                 {"Play", ClipWithEvents("play", 0.75f, WrapMode::once, {{0.75f, "StartMainGame"}}), 1}};
    g->transitions = {{"Menu", "Play", "TriPlay", 1}};
    StateMachine* page = Make(g, "page");
    page->SetTrigger("TriPlay");
    // One frame for the transition, three to reach 0.75 s, and eight more in which an event
    // sitting exactly on the clip's end must not be sent again.
    Frames(12);
    EXPECT_EQ(Count("StartMainGame"), 1);
    EXPECT_TRUE(page->IsInState("Play"));
    EXPECT_FLOAT_EQ(page->NormalizedTime(), 1);
}

TEST_F(StateMachineTest, OnlyTheCurrentStatesEventsAreSent) {
    auto g = std::make_shared<Graph>();
    g->states = {{"A", ClipWithEvents("a", 1, WrapMode::loop, {{0.5f, "FromA"}}), 1},
                 {"B", ClipWithEvents("b", 1, WrapMode::loop, {{0.5f, "FromB"}}), 1}};
    g->transitions = {{"", "B", "ToB", 1}};
    StateMachine* m = Make(g);
    // A stands at 0.75 s, past its event at 0.5 s.
    Frames(3);
    m->SetTrigger("ToB");
    // One frame switches to B and seven play it for 1.75 s, passing its event at 0.5 s and 1.5 s.
    // A would have passed its own event again by then if it were still playing.
    Frames(8);
    EXPECT_EQ(Count("FromA"), 1);
    EXPECT_EQ(Count("FromB"), 2);
}

TEST_F(StateMachineTest, SwitchedOffItHoldsAndKeepsItsTriggers) {
    StateMachine* m = Make(Dialog());
    m->SetTrigger("TriOpen");
    Frames(2);  // opened in the first, a quarter second into the clip in the second
    m->SetEnabled(false);
    m->SetTrigger("TriClose");
    Frames(4);
    EXPECT_TRUE(m->IsInState("Open"));
    EXPECT_TRUE(m->IsTriggerSet("TriClose"));
    EXPECT_FLOAT_EQ(m->CurrentState().time, 0.25f);

    // Switched on again it starts over from its entry state; the trigger is still waiting.
    m->SetEnabled(true);
    EXPECT_TRUE(m->IsInState("Idle"));
    EXPECT_TRUE(m->IsTriggerSet("TriClose"));

    m->keepStateOnHide = true;
    m->SetTrigger("TriOpen");
    // Just one frame: TriClose is still set from before, and a further frame in Open could use it.
    // The hide and show that follow need no frame.
    world.RunFrame(0.25f);
    m->Object().SetShown(false);
    m->Object().SetShown(true);
    EXPECT_TRUE(m->IsInState("Open"));
}

TEST_F(StateMachineTest, ClonedMachineRunsIndependentlyOfItsTemplate) {
    StateMachine* tmpl = Make(Dialog(), "template");
    tmpl->SetTrigger("TriOpen");
    world.RunFrame(0.25f);
    tmpl->SetTrigger("TriOpen");  // left pending on the template

    SceneObject* copyObject = world.Clone(tmpl->Object());
    auto* copy = copyObject->GetComponent<StateMachine>();
    ASSERT_NE(copy, tmpl);
    // The copy gets neither the template's current state nor its pending trigger, only its setup.
    EXPECT_TRUE(copy->IsInState("Idle"));
    EXPECT_FALSE(copy->IsTriggerSet("TriOpen"));
    EXPECT_EQ(copy->graph, tmpl->graph);  // the graph is shared data

    world.RunFrame(0.25f);
    EXPECT_TRUE(copy->IsInState("Idle"));
    copy->SetTrigger("TriOpen");
    tmpl->SetTrigger("TriClose");
    // For the template this is one frame to enter Close and two to reach the event that hides it.
    // The copy enters Open in the first of them and stays.
    Frames(3);
    EXPECT_TRUE(copy->IsInState("Open"));
    EXPECT_FALSE(tmpl->Object().ShownSelf());  // the template closed and hid itself
    EXPECT_TRUE(copyObject->ShownSelf());
}

TEST_F(StateMachineTest, BadGraphDataIsSkippedNotFatal) {
    auto g = Dialog();
    // Placed first, so the machine meets the transition to a missing state before the good one
    // that uses the same trigger.
    g->transitions.insert(g->transitions.begin(), {"", "Nowhere", "TriOpen", 1});
    StateMachine* m = Make(g);
    m->SetTrigger("TriOpen");
    world.RunFrame(0.25f);
    EXPECT_TRUE(m->IsInState("Open"));  // the next transition with that trigger applies
    EXPECT_FALSE(m->Play("Nowhere"));
    // The second argument is a fraction of the clip: 0.5 of the 0.5 s close clip starts at 0.25 s.
    EXPECT_TRUE(m->Play("Close", 0.5f));
    EXPECT_FLOAT_EQ(m->CurrentState().time, 0.25f);
}

}  // namespace
