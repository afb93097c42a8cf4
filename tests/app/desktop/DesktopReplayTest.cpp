// The desktop's way of playing, recorded and played again: keys through GameControls (presses
// and gestures injected at the touch layer), frame times that wander as a real frame loop's
// do, kept to 0.1 ms. The replay ends in the same state.

#if ZD_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "app/desktop/GameControls.h"
#include "content/MainScene.h"
#include "content/replay/ReplayPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Input.h"
#include "game/state/Modules.h"
#include "game/tools/ReplayRecorder.h"

namespace {

using C = eng::DesktopCommand;

// A frame time as a busy desktop gives it: around 1/60 s, now and then a long one.
float Wandering(int frame) {
    const double jitter = ((frame * 37) % 23 - 11) * 0.00021 + (frame % 97 == 0 ? 0.03 : 0.0);
    return static_cast<float>(std::nearbyint((1.0 / 60.0 + jitter) * 1e4) / 1e4);
}

TEST(DesktopReplayTest, KeysAndWanderingFrameTimesReplayToTheSameState) {
    eng::Device::ResetOverrides();
    eng::Device::OverrideClock(std::chrono::system_clock::time_point(std::chrono::seconds(1767614400)));
    eng::Device::OverrideUniqueIdentifier("desktop-replay-0001");
    eng::Device::OverrideLanguage("English");
    eng::Device::OverrideTerritory("");
    eng::Device::OverrideInternetReachable(false);
    eng::Device::OverrideLocationEnabled(false);
    eng::FakeHttp::Install();
    eng::Preferences::Use(std::make_unique<eng::MemoryPreferenceStore>());
    zd::Modules::ResetToInitialValues();
    eng::Input::Reset();
    eng::Input::SetScreenSize(540, 960);
    eng::Random::Seed(11);

    zd::ReplayRecorder recorder;
    recorder.Start(11, zd::DefaultContentDir());
    auto world = std::make_unique<eng::World>();
    zd::SceneOptions scene;
    scene.contentDir = zd::DefaultContentDir();
    world->LoadScene([scene](eng::World& w) { zd::BuildMainScene(w, scene); });
    app::GameControls controls;
    // The first run's guide asks for each move in turn, then a tap on its button; then the
    // player swipes now and then, pauses once and resumes.
    const C guide[] = {C::swipeLeft, C::swipeRight, C::swipeUp, C::swipeDown, C::doubleTap};
    double clock = 0;
    int64_t millis = 0;
    int guideDoneAt = -1;
    for (int frame = 0; frame < 2400; ++frame) {
        using zd::Modules;
        if (frame == 60) controls.Apply(C::swipeUp, *world);  // play
        const bool playing = Modules::statusGame == zd::StatusGame::play;
        if (playing && guideDoneAt < 0 && frame % 30 == 0) {
            if (Modules::stepGuide < 5)
                controls.Apply(guide[Modules::stepGuide], *world);
            else if (Modules::stepGuide == 5)
                zd::ReplayRecorder::PressNamed("ClickButton");
            else
                guideDoneAt = frame;
        }
        if (guideDoneAt > 0) {
            const int after = frame - guideDoneAt;
            if (after % 45 == 0) controls.Apply(after % 90 ? C::swipeLeft : C::swipeRight, *world);
            if (after == 300) controls.Apply(C::pause, *world);
            if (after == 360 || after == 390) controls.Apply(C::back, *world);
        }
        const float dt = Wandering(frame);
        recorder.BeforeFrame(dt);
        world->RunFrame(dt);
        clock += dt;
        const auto now = static_cast<int64_t>(std::floor(clock * 1000.0));
        eng::Device::AdvanceClock(std::chrono::milliseconds(now - millis));
        millis = now;
        recorder.AfterFrame();
    }
    EXPECT_GT(guideDoneAt, 0) << "the guide was followed through";
    const uint64_t hash = zd::ReplayPlayer::Hash(*world);
    const float score = zd::Modules::scorePlayer;
    const std::vector<uint8_t> file = recorder.Current().Encode();
    recorder.Stop();
    world.reset();

    zd::Replay read;
    std::string why;
    ASSERT_TRUE(zd::Replay::Decode(file, read, why)) << why;
    size_t presses = 0, pointers = 0;
    for (const zd::ReplayFrame& f : read.frames)
        presses += f.presses.size(), pointers += f.pointers.size();
    EXPECT_GE(presses, 4u) << "play, the guide's button, pause and resume";
    EXPECT_GT(pointers, 20u) << "the gestures";
    const zd::ReplayOutcome again =
        zd::ReplayPlayer::PlayHeadless(read, zd::DefaultContentDir(), std::chrono::hours(1));
    EXPECT_TRUE(again.complete) << again.why;
    EXPECT_EQ(again.score, score);
    EXPECT_EQ(again.hash, hash);
    EXPECT_GT(score, 0);
}

}  // namespace
#endif
