// The resume countdown and the pop-up panels on their own: a countdown dialog with a counting
// effect whose animation steps once a second of real time.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"
#include "game/state/Modules.h"
#include "game/ui/main/MessageTimeCount.h"
#include "game/ui/main/RunEffectPanel.h"
#include "game/ui/main/UpdateCountTime.h"
#include "tests/game/state/GameStateGuard.h"

namespace zd::test {

// Steps a countdown dialog and a self-removing pop-up through frames of a sixtieth of a second and
// checks what each shows and when it ends. The fixture builds the dialog and a hidden effect
// template; StartPaused stops game time, hands the template over and starts the count, which
// places a copy of the template under the dialog. Counting finds that copy, Shown reads its
// number, and Seconds runs frames until the copy's clip events have counted down and set the time
// scale back to 1. The pop-up tests need no fixture and use a world of their own.
class Countdown : public ::testing::Test {
public:
    void SetUp() override {
        world = std::make_unique<eng::World>();
        dialog = world->CreateObject("MesCountTime");
        caption = world->CreateObject("TextStartIn", dialog)->AddComponent<eng::Text>();
        count =
            dialog->AddConfigured<MessageTimeCount>([&](MessageTimeCount& m) { m.textStartIn = caption; });

        // The counting effect: hidden until copied, one step a second of real time.
        holder = world->CreateObject("Templates");
        holder->SetShown(false);
        effect = world->CreateObject("EffectCount", holder);
        effect->AddComponent<eng::Text>();
        effect->AddConfigured<eng::ClipPlayer>([](eng::ClipPlayer& p) {
            auto step = eng::MakeClip("CountStep", 1.0f, eng::WrapMode::loop);
            // The event sits at the very end of the looping one-second clip, so the starting
            // number stays up for a full second before the first step.
            step->events.push_back({1.0f, "UpdateValueCount", {}});
            p.AddClip(step);
            // StartPaused sets the time scale to 0; on scaled time the clip would never reach its
            // event and the count would hang.
            p.unscaledTime = true;
            p.defaultClip = "CountStep";
            p.playOnShow = true;
        });
        effect->AddComponent<UpdateCountTime>();
        Frame();
    }
    // Members are destroyed in reverse order, so without this the guard would go before the world.
    void TearDown() override { world.reset(); }

    void Frame() { world->RunFrame(1.0f / 60.0f); }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame: 0.15 s gives 9.5, cut to 9 frames.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            Frame();
    }
    eng::SceneObject* Counting() const {
        // The caption is a child too, hence the component test. A copy already marked for
        // destruction counts as gone.
        for (eng::SceneObject* child : dialog->Children())
            if (child->GetComponent<UpdateCountTime>() && !child->IsDestroyPending()) return child;
        return nullptr;
    }
    std::string Shown() const {
        eng::SceneObject* o = Counting();
        return o ? o->GetComponent<eng::Text>()->text : "<gone>";
    }
    // The number and the template must be set before StartCount uses them. The closing frame puts
    // later checks just past the whole second: after Seconds(1.0f), 61 frames have run.
    void StartPaused(int numberBegin) {
        eng::Time::SetScale(0);
        count->numberBegin = numberBegin;
        count->effectTimeShow = effect;
        count->StartCount();
        Frame();
    }

    std::unique_ptr<eng::World> world;
    eng::SceneObject* dialog = nullptr;
    eng::SceneObject* holder = nullptr;
    eng::SceneObject* effect = nullptr;
    eng::Text* caption = nullptr;
    MessageTimeCount* count = nullptr;
    GameStateGuard guard;
};

TEST_F(Countdown, ThreeStepsInRealTimeAndTheThirdResumesTheRun) {
    StartPaused(3);
    EXPECT_EQ(caption->text, AllLanguages::playStartIn[0]);
    ASSERT_NE(Counting(), nullptr);
    EXPECT_EQ(Counting()->LocalPosition(), eng::Vec3(0, -35, 0));
    EXPECT_EQ(Counting()->GetComponent<UpdateCountTime>()->parentMe.Get(), dialog);
    EXPECT_EQ(Shown(), "3");
    Seconds(1.0f);
    EXPECT_EQ(Shown(), "2");
    Seconds(1.0f);
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    // Only the frame in SetUp ran at normal scale, hence a single sixtieth.
    EXPECT_FLOAT_EQ(eng::Time::Now(), 0.0f + 1.0f / 60.0f);  // game time stood still
    Seconds(1.0f);
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_FALSE(dialog->ShownSelf());
    EXPECT_EQ(Counting(), nullptr);
}

TEST_F(Countdown, FromOneTheFirstStepResumes) {
    StartPaused(1);
    EXPECT_EQ(Shown(), "1");
    // With StartPaused's frame this makes 55 frames, about 0.92 s, just short of the event; the 9
    // below reach 64, about 1.07 s.
    Seconds(0.9f);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    Seconds(0.15f);
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_FALSE(dialog->ShownSelf());
}

TEST_F(Countdown, EachStartBringsAFreshEffect) {
    StartPaused(3);
    Seconds(3.05f);
    ASSERT_EQ(eng::Time::Scale(), 1.0f);
    // The finished count hid the dialog, so it must be shown again before the second start.
    dialog->SetShown(true);
    StartPaused(3);
    EXPECT_EQ(Shown(), "3");
    EXPECT_EQ(effect->GetComponent<UpdateCountTime>()->timeBegin, 3);  // the template is untouched
}

TEST_F(Countdown, WithoutAnEffectTheRunResumesAtOnce) {
    eng::Time::SetScale(0);
    count->effectTimeShow.Reset();
    // No frame runs after this call, so the resume has to happen inside StartCount itself.
    count->StartCount();
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_FALSE(dialog->ShownSelf());
}

TEST(PopUpPanel, OpensAndRemovesItself) {
    eng::World world;
    eng::SceneObject* popup = world.CreateObject("Popup");
    auto* machine = popup->AddComponent<eng::StateMachine>();
    auto* panel = popup->AddComponent<RunEffectPanel>();
    world.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(machine->IsTriggerSet("TriOpen"));
    panel->CallClose();
    EXPECT_TRUE(machine->IsTriggerSet("TriClose"));
    // The panel outlives its close request by a second: it is still there after 60 frames and gone
    // by 68, about 1.13 s.
    for (int i = 0; i < 60; ++i)
        world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(world.Find("Popup"), popup);
    for (int i = 0; i < 8; ++i)
        world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(world.Find("Popup"), nullptr);
}

TEST(PopUpPanel, OneThatIsNotToOpenStays) {
    eng::World world;
    eng::SceneObject* popup = world.CreateObject("Popup");
    auto* machine = popup->AddComponent<eng::StateMachine>();
    popup->AddConfigured<RunEffectPanel>([](RunEffectPanel& p) { p.startOpen = false; });
    for (int i = 0; i < 120; ++i)
        world.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(machine->IsTriggerSet("TriOpen"));
    EXPECT_EQ(world.Find("Popup"), popup);
}

}  // namespace zd::test
