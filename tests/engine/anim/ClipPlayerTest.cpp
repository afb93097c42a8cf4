/*
 * Runs ClipPlayer inside a real World, frame by frame, and checks the poses it writes and the
 * event messages it sends. Each test adds clips, starts one with Play and advances the world; the
 * player then moves the clip's time, samples its tracks onto the object and its children, and
 * sends the events passed on the way. A MessageLog on the same object collects those messages in
 * order. Most frame steps and key times are binary fractions such as 0.25, so the sums are exact
 * and events fall precisely on frame ends.
 */
#include "engine/anim/ClipPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace eng;
using animtest::ClipWithEvents;
using animtest::MessageLog;

namespace {

// Gives each test a fresh world with one object that carries both the player and the message
// recorder. The recorder must sit on the player's object, as that is where the events arrive.
class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        model = world.CreateObject("model");
        model->AddConfigured<MessageLog>([&](MessageLog& m) { m.out = &log; });
        player = model->AddComponent<ClipPlayer>();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    int Count(const std::string& msg) const {
        return static_cast<int>(std::count(log.begin(), log.end(), msg));
    }

    World world;
    std::vector<std::string> log;
    SceneObject* model;
    ClipPlayer* player;
};

TEST_F(ClipPlayerTest, OnceClipSendsEachEventOnceAndEndsOnItsLastPose) {
    auto clip = ClipWithEvents("jump", 1, WrapMode::once, {{0, "Start"}, {0.5f, "Mid"}, {1, "End"}});
    clip->tracks.push_back(MakeTrack("", AnimProperty::localPosition, {{0, Vec4(0)}, {1, Vec4(0, 4, 0, 0)}}));
    player->AddClip(clip);
    ASSERT_TRUE(player->Play("jump"));
    EXPECT_TRUE(player->IsPlaying("jump"));

    // Two frames reach 0.5, exactly on "Mid", so an event on the frame's end belongs to that
    // frame. The pose is halfway from 0 to 4, hence 2.
    Frames(2, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Mid"}));
    EXPECT_FLOAT_EQ(model->LocalPosition().y, 2);

    Frames(6, 0.25f);  // well past the end
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Mid", "End"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPlaying("jump"));
    EXPECT_TRUE(player->State("jump")->Ended());
    EXPECT_FLOAT_EQ(model->LocalPosition().y, 4);
    EXPECT_EQ(player->CurrentClip(), "jump");

    // Playing again restarts from 0 and sends every event again.
    player->Play("jump");
    // Five frames make 1.25 seconds, enough to pass the end of the one-second clip once.
    Frames(5, 0.25f);
    EXPECT_EQ(Count("Start"), 2);
    EXPECT_EQ(Count("End"), 2);
}

TEST_F(ClipPlayerTest, LoopSendsEventsAtEveryWrapEvenSeveralInOneFrame) {
    player->AddClip(ClipWithEvents("run", 0.125f, WrapMode::loop, {{0, "Step"}, {0.0625f, "Half"}}));
    player->Play("run");
    // The steps fall at 0, 0.125 and 0.25, the halves at 0.0625 and 0.1875. The step at 0.25 lies
    // on the frame's end and must not be sent again by the next frame, which therefore adds two of
    // each.
    world.RunFrame(0.25f);  // 0 .. 0.25 holds the start, two wraps and two halves
    EXPECT_EQ(Count("Step"), 3);
    EXPECT_EQ(Count("Half"), 2);
    world.RunFrame(0.25f);
    EXPECT_EQ(Count("Step"), 5);
    EXPECT_EQ(Count("Half"), 4);
    EXPECT_TRUE(player->IsPlaying());
    // The normalized time goes on counting through the wraps: 0.5 seconds over a length of 0.125
    // gives 4.
    EXPECT_FLOAT_EQ(player->State("run")->NormalizedTime(), 4);
    // In order of time within the frame.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5),
              (std::vector<std::string>{"Step", "Half", "Step", "Half", "Step"}));
}

TEST_F(ClipPlayerTest, HugeFrameOverATinyLoopSendsABoundedNumberOfEvents) {
    player->AddClip(ClipWithEvents("blink", 0.0001f, WrapMode::loop, {{0.00005f, "Tick"}}));
    player->Play("blink");
    world.RunFrame(0.25f);  // 2500 wraps
    EXPECT_GT(Count("Tick"), 0);
    // The limit applies to the wraps handled in one advance; the extra one allows for a tick in
    // the unfinished pass.
    EXPECT_LE(Count("Tick"), ClipState::kMaxWrapsPerAdvance + 1);
}

TEST_F(ClipPlayerTest, PingPongAndClampForever) {
    auto pp = ClipWithEvents("sway", 1, WrapMode::pingPong, {{0.25f, "Quarter"}});
    pp->tracks.push_back(MakeTrack("", AnimProperty::localPosition, {{0, Vec4(0)}, {1, Vec4(8, 0, 0, 0)}}));
    player->AddClip(pp);
    player->Play("sway");
    // At 1.5 the clip has come back to 0.5, so x is 8 * 0.5 = 4. The event at 0.25 is crossed at
    // 0.25 and again at 1.75.
    Frames(6, 0.25f);  // time 1.5: on the way back
    EXPECT_FLOAT_EQ(model->LocalPosition().x, 4);
    Frames(2, 0.25f);  // 2.0: back at the start, the quarter crossed going both ways
    EXPECT_EQ(Count("Quarter"), 2);
    EXPECT_FLOAT_EQ(model->LocalPosition().x, 0);

    player->AddClip(ClipWithEvents("hold", 0.5f, WrapMode::clampForever, {{0.5f, "AtEnd"}}));
    player->Play("hold");
    Frames(8, 0.25f);
    EXPECT_EQ(Count("AtEnd"), 1);
    EXPECT_TRUE(player->IsPlaying("hold"));   // never ends by itself
    EXPECT_FALSE(player->IsPlaying("sway"));  // Play stopped the other
}

TEST_F(ClipPlayerTest, SpeedScalesTimeAndZeroHolds) {
    player->AddClip(ClipWithEvents("side", 1, WrapMode::once, {{0.75f, "Late"}}));
    // The state is fetched once and used across both plays, so Play has to keep the same state
    // object for the clip.
    ClipState* s = player->State("side");
    player->Play("side");
    s->speed = 2;
    // At speed 2 the two frames cover the full second, which passes "Late" at 0.75 and ends the
    // clip.
    Frames(2, 0.25f);
    EXPECT_EQ(Count("Late"), 1);
    EXPECT_FALSE(player->IsPlaying());

    player->Play("side");
    s->speed = 0;
    Frames(20, 0.25f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(s->time, 0);
    EXPECT_EQ(Count("Late"), 1);
    s->speed = 1;
    Frames(3, 0.25f);
    EXPECT_EQ(Count("Late"), 2);
}

TEST_F(ClipPlayerTest, UnscaledPlayerRunsWhileTheGameIsPaused) {
    SceneObject* other = world.CreateObject("paused");
    auto* gamePlayer = other->AddComponent<ClipPlayer>();
    gamePlayer->AddClip(ClipWithEvents("pop", 0.5f, WrapMode::once, {}));
    // Only this player ignores the time scale; the one on the other object keeps the default and
    // stands still while the scale is 0.
    player->unscaledTime = true;
    player->AddClip(ClipWithEvents("count", 0.5f, WrapMode::loop, {{0.25f, "Tick"}}));
    gamePlayer->Play("pop");
    player->Play("count");

    auto pose = MakeClip("pose", 1);
    pose->tracks.push_back(MakeTrack("", AnimProperty::localPosition, {{0, Vec4(3)}, {1, Vec4(0)}}));
    gamePlayer->AddClip(pose);

    Time::SetScale(0);
    Frames(4, 0.25f);
    // Four frames give one second of unscaled time, two rounds of the 0.5 loop, with ticks at 0.25
    // and 0.75.
    EXPECT_EQ(Count("Tick"), 2);
    gamePlayer->Play("pose");  // started while paused: shows its first pose, goes no further
    world.RunFrame(0.25f);
    EXPECT_EQ(other->LocalPosition(), Vec3(3));
    EXPECT_EQ(gamePlayer->State("pose")->time, 0);
    gamePlayer->Play("pop");
    EXPECT_TRUE(gamePlayer->IsPlaying());
    EXPECT_EQ(gamePlayer->State("pop")->time, 0);

    // The scale is global, so it must be put back, both for the last check and for the tests that
    // run afterwards.
    Time::SetScale(1);
    Frames(2, 0.25f);
    EXPECT_FALSE(gamePlayer->IsPlaying());
}

TEST_F(ClipPlayerTest, TracksPoseChildrenByPathAndSkipMissingParts) {
    SceneObject* arm = world.CreateObject("Arm", model);
    SceneObject* hand = world.CreateObject("Hand", arm);
    SceneObject* hat = world.CreateObject("Hat", model);
    auto clip = MakeClip("wave", 1);
    clip->tracks.push_back(
        MakeTrack("Arm/Hand", AnimProperty::localEuler, {{0, Vec4(0)}, {1, Vec4(0, 0, 90, 0)}}));
    clip->tracks.push_back(MakeTrack("Arm", AnimProperty::localScale, {{0, Vec4(1)}, {1, Vec4(3)}}));
    clip->tracks.push_back(MakeTrack("Hat", AnimProperty::shown, {{0, Vec4(1)}, {0.5f, Vec4(0)}}));
    clip->tracks.push_back(
        MakeTrack("Tail", AnimProperty::localPosition, {{0, Vec4(5)}}));  // not on this model
    player->AddClip(clip);
    player->Play("wave");
    // At the middle of the clip the angle is 45 and the scale 2, while the hat's key at 0.5 has
    // just been reached, so it is hidden.
    Frames(2, 0.25f);
    EXPECT_NEAR(hand->LocalEuler().z, 45, 1e-3);
    EXPECT_FLOAT_EQ(arm->LocalScale().x, 2);
    EXPECT_FALSE(hat->ShownSelf());
    EXPECT_EQ(model->LocalPosition(), Vec3(0));  // the missing part moved nothing else

    // A part added later is found on the next sample.
    SceneObject* tail = world.CreateObject("Tail", model);
    world.RunFrame(0.25f);
    EXPECT_EQ(tail->LocalPosition(), Vec3(5));
}

TEST_F(ClipPlayerTest, CustomPropertiesGoThroughTheBindings) {
    // The binding has no captures, so it can reach the vector only because that is static. Being
    // static, the vector also outlives the test, which is why it is cleared before use.
    static std::vector<float> written;
    static AnimationBindings::Registrar reg("testFill", [](SceneObject& o, const Vec4& v) {
        if (o.name != "model") return false;
        written.push_back(v.x);
        return true;
    });
    written.clear();
    auto clip = MakeClip("fill", 1);
    AnimationTrack t = MakeTrack("", AnimProperty::custom, {{0, Vec4(0)}, {1, Vec4(1)}});
    t.propertyName = "testFill";
    clip->tracks.push_back(t);
    // A property without a binding must not disturb the clip: the known track is still written
    // once per frame.
    AnimationTrack unknown = MakeTrack("", AnimProperty::custom, {{0, Vec4(0)}});
    unknown.propertyName = "nobodyKnowsThis";
    clip->tracks.push_back(unknown);
    player->AddClip(clip);
    player->Play("fill");
    Frames(2, 0.25f);
    EXPECT_EQ(written, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(ClipPlayerTest, ClipWithoutTracksStillLastsAndEnds) {
    player->AddClip(MakeClip("placeholder", 0.5f));
    player->Play("placeholder");
    world.RunFrame(0.25f);
    EXPECT_TRUE(player->IsPlaying());
    // The clip ends on the frame whose time reaches its length exactly, with no further frame
    // needed.
    world.RunFrame(0.25f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->Play("absent"));
    EXPECT_EQ(player->State("absent"), nullptr);
}

TEST_F(ClipPlayerTest, CrossFadeKeepsAPlayingClipAndRestartsAStoppedOne) {
    player->AddClip(ClipWithEvents("run", 1, WrapMode::loop, {}));
    player->AddClip(ClipWithEvents("roll", 1, WrapMode::once, {}));
    player->Play("run");
    world.RunFrame(0.25f);
    // Run is already playing, so its time stays at 0.25. Fading to another clip stops it at once
    // and starts the new one from 0.
    player->CrossFade("run");
    EXPECT_FLOAT_EQ(player->State("run")->time, 0.25f);
    player->CrossFade("roll");
    EXPECT_EQ(player->CurrentClip(), "roll");
    EXPECT_FALSE(player->IsPlaying("run"));
    EXPECT_EQ(player->State("roll")->time, 0);
}

// Events may restart, switch or hide: the advance in progress must stop cleanly.
class Reactor : public Behaviour<Reactor> {
public:
    bool OnMessage(std::string_view name, const MessageValue&) override {
        auto* p = GetComponent<ClipPlayer>();
        if (name == "Again") p->Play("a");
        if (name == "Switch") p->Play("b");
        if (name == "Close") Object().SetShown(false);
        return true;
    }
};

TEST_F(ClipPlayerTest, EventsThatRestartSwitchOrHideStopTheAdvanceCleanly) {
    model->AddComponent<Reactor>();
    // Both events share one time, and the first switches to the other clip. The second must then
    // be dropped, because the clip it belongs to is no longer playing.
    player->AddClip(ClipWithEvents("a", 0.5f, WrapMode::once, {{0.25f, "Switch"}, {0.25f, "NotSent"}}));
    player->AddClip(
        ClipWithEvents("b", 0.5f, WrapMode::once, {{0, "BStart"}, {0.5f, "Close"}, {0.5f, "AfterClose"}}));
    player->Play("a");
    world.RunFrame(0.25f);
    EXPECT_EQ(player->CurrentClip(), "b");
    EXPECT_EQ(Count("NotSent"), 0);
    // The end of b is reached in the second of these frames; the third shows that nothing more is
    // sent once the object is hidden.
    Frames(3, 0.25f);
    EXPECT_EQ(Count("BStart"), 1);
    EXPECT_FALSE(model->ShownSelf());
    EXPECT_EQ(Count("AfterClose"), 0);  // the object was hidden by the event before it

    // A clip that restarts itself from its last event loops by hand without double sends.
    model->SetShown(true);
    // Adding a clip under a name already in use replaces the earlier one. Each frame now covers
    // the whole clip, so four frames send exactly four events.
    player->AddClip(ClipWithEvents("a", 0.25f, WrapMode::once, {{0.25f, "Again"}}));
    player->Play("a");
    Frames(4, 0.25f);
    EXPECT_EQ(Count("Again"), 4);
}

TEST_F(ClipPlayerTest, PlayOnShowAndClonesPlayTheirOwnParts) {
    SceneObject* tmpl = world.CreateObject("template");
    SceneObject* part = world.CreateObject("Part", tmpl);
    auto clip = MakeClip("bob", 1, WrapMode::loop);
    clip->tracks.push_back(
        MakeTrack("Part", AnimProperty::localPosition, {{0, Vec4(0)}, {1, Vec4(0, 1, 0, 0)}}));
    // The clip and settings are filled in through the callback, so they are in place when the
    // component first comes up, and it is playing straight away.
    auto* p = tmpl->AddConfigured<ClipPlayer>([&](ClipPlayer& cp) {
        cp.AddClip(clip);
        cp.defaultClip = "bob";
        cp.playOnShow = true;
    });
    EXPECT_TRUE(p->IsPlaying("bob"));
    world.RunFrame(0.25f);

    SceneObject* copy = world.Clone(*tmpl);
    SceneObject* copyPart = copy->FindChild("Part");
    auto* cp = copy->GetComponent<ClipPlayer>();
    ASSERT_NE(cp, p);
    EXPECT_TRUE(cp->IsPlaying("bob"));  // shown: it plays on show, from its start
    EXPECT_EQ(cp->State("bob")->time, 0);
    // With the template stopped, the next frame moves the copy alone. Both parts then read 0.25,
    // the template's from before the stop and the copy's from its own first frame.
    p->Stop();
    world.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(copyPart->LocalPosition().y, 0.25f);
    EXPECT_FLOAT_EQ(part->LocalPosition().y, 0.25f);  // the template's part stays where it stopped
}

}  // namespace
