/*
 * Checks when a SoundPlayer counts as playing, where it is in its clip and how many voices it
 * holds, using a NullAudio back end in place of real sound output. The fixture installs the back
 * end before each test; Player makes an object with a clip, and Run moves the world on in 0.05 s
 * frames, which is what advances playback. Checks are placed shortly before and after the moment a
 * clip should end, so frame size and rounding don't decide the result. The last test calls the
 * clamping functions directly and needs no world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// A silent clip whose length comes from its sample count: 0.3 s at rate 1000 gives 300 samples,
// and 0 s gives a clip with no samples at all.
std::shared_ptr<const AudioClip> Clip(float seconds, int rate = 1000) {
    auto c = std::make_shared<AudioClip>();
    c->name = "clip";
    c->sampleRate = rate;
    c->samples.assign(static_cast<size_t>(seconds * rate), 0);
    return c;
}

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { AudioSystem::Use(std::make_unique<NullAudio>()); }
    // The world is a fixture member and is destroyed after TearDown, so players still alive at
    // that point outlast the back end they played on.
    void TearDown() override { AudioSystem::Use(nullptr); }

    SoundPlayer* Player(std::shared_ptr<const AudioClip> clip) {
        return world.CreateObject("Sound")->AddConfigured<SoundPlayer>(
            [&](SoundPlayer& p) { p.clip = clip; });
    }
    // Frames of 0.05 s real time; returns seconds run.
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count. Without it a quotient such
        // as 17.9999 for 0.9 s would lose a whole frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i)
            world.RunFrame(0.05f);
    }
    // The cast holds only while every back end installed in these tests is a NullAudio. It looks
    // up the current one on each call, so it also follows a swap made in the middle of a test.
    NullAudio& Null() { return static_cast<NullAudio&>(AudioSystem::Backend()); }

    World world;
};

// The two times are real seconds since Play and lie on either side of length / pitch, e.g. 0.3 /
// 0.75 = 0.4 between 0.35 and 0.45. A negative stoppedBy means the sound must not end.
struct LifetimeCase {
    const char* what;
    float length, pitch;
    bool loop;
    float stillPlayingAt, stoppedBy;
};

TEST_F(SoundPlayerTest, LifetimesFollowRealTimeEvenWhenTheGameIsPaused) {
    const LifetimeCase cases[] = {
        {"one second", 1, 1, false, 0.9f, 1.1f},
        {"twice as fast", 1, 2, false, 0.4f, 0.6f},
        {"coin pitch 0.75", 0.3f, 0.75f, false, 0.35f, 0.45f},
        {"looping", 0.5f, 1, true, 10, -1},
    };
    for (const LifetimeCase& c : cases) {
        SCOPED_TRACE(c.what);
        SoundPlayer* p = Player(Clip(c.length));
        p->pitch = c.pitch;
        p->loop = c.loop;
        Time::SetScale(0);  // the pause dialog is open
        p->Play();
        Run(c.stillPlayingAt);
        EXPECT_TRUE(p->IsPlaying());
        if (c.stoppedBy > 0) {
            Run(c.stoppedBy - c.stillPlayingAt);
            EXPECT_FALSE(p->IsPlaying());
            EXPECT_EQ(p->Time(), 0.0f);
        }
        // Holds for every case, not just the first: the scale is 0 during Run, and the cleanup
        // frame below has no length.
        EXPECT_EQ(Time::Now(), 0.0f);  // no game time passed
        Time::SetScale(1);
        world.Destroy(&p->Object());
        // Destroy only marks the object. This frame removes it, so the next case starts without
        // the old player.
        world.RunFrame(0);
    }
}

TEST_F(SoundPlayerTest, PlayRestartsFromTheBeginning) {
    SoundPlayer* p = Player(Clip(1));
    p->Play();
    Run(0.6f);
    EXPECT_NEAR(p->Time(), 0.6f, 1e-4f);
    p->Play();
    EXPECT_EQ(p->Time(), 0.0f);
    // Together with the first 0.6 s this makes 1.2 s, longer than the clip, so it would have ended
    // had Play carried on from the old place.
    Run(0.6f);  // a fresh second: still going at 0.6
    EXPECT_TRUE(p->IsPlaying());
    Run(0.5f);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(SoundPlayerTest, PitchAndVolumeChangesApplyWhilePlaying) {
    SoundPlayer* p = Player(Clip(1));
    p->Play();
    Run(0.5f);
    p->pitch = 0.5f;  // the rest of the clip now takes a second
    p->volume = 0.25f;
    Run(0.9f);
    EXPECT_TRUE(p->IsPlaying());
    // Time is the place in the clip, not the time since Play: 0.9 s at half pitch covers 0.45 s of
    // clip. The remaining 0.05 s takes 0.1 s, so the 0.2 s below is enough to finish.
    EXPECT_NEAR(p->Time(), 0.5f + 0.45f, 1e-4f);
    Run(0.2f);
    EXPECT_FALSE(p->IsPlaying());

    p->Play();
    p->SetVolume(0.5f);  // the setters reach the voice at once
    p->SetPitch(1.5f);
    // One live voice after two plays: the finished one has left none behind. No frame runs before
    // these checks, unlike above, where the plain fields were picked up during Run.
    ASSERT_EQ(Null().LiveVoices(), 1u);
    EXPECT_EQ(Null().Volume(1), 0.5f);
    EXPECT_EQ(Null().Pitch(1), 1.5f);
}

TEST_F(SoundPlayerTest, PauseKeepsThePlaceAndIsNotPlaying) {
    SoundPlayer* p = Player(Clip(1));
    p->Play();
    Run(0.3f);
    p->Pause();
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsPaused());
    // Far longer than the clip, so a pause that let time run on would show. Afterwards 0.3 + 0.8 s
    // passes the end at 1 s.
    Run(5);
    EXPECT_NEAR(p->Time(), 0.3f, 1e-4f);
    p->UnPause();
    EXPECT_TRUE(p->IsPlaying());
    Run(0.8f);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(SoundPlayerTest, LoopTurnedOffEndsAtTheEndOfTheCurrentPass) {
    SoundPlayer* p = Player(Clip(0.5f));
    p->loop = true;
    p->Play();
    Run(1.1f);  // third pass, 0.1 s in
    EXPECT_NEAR(p->Time(), 0.1f, 1e-3f);
    p->loop = false;
    // Takes the pass from 0.1 to 0.45 s, just short of its end at 0.5 s; the next 0.1 s crosses
    // it.
    Run(0.35f);
    EXPECT_TRUE(p->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(SoundPlayerTest, NothingOrAnEmptyClipPlaysNothing) {
    SoundPlayer* none = Player(nullptr);
    none->Play();
    EXPECT_FALSE(none->IsPlaying());
    SoundPlayer* empty = Player(Clip(0));
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
    SoundPlayer* bad = Player(nullptr);
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 0;  // a broken clip
    // There are samples here, so the zero rate alone has to make the length 0 instead of a
    // division by zero.
    clip->samples.assign(100, 1);
    bad->clip = clip;
    bad->Play();
    EXPECT_FALSE(bad->IsPlaying());
    EXPECT_EQ(clip->Length(), 0.0f);
}

TEST_F(SoundPlayerTest, HidingStopsAndPlayOnShowStartsAgain) {
    SoundPlayer* music = Player(Clip(10));
    // The object was already shown when the player was made, so the flag takes effect only at the
    // next show; hence the hide and show.
    music->playOnShow = true;
    music->Object().SetShown(false);
    music->Object().SetShown(true);
    EXPECT_TRUE(music->IsPlaying());
    music->Object().SetShown(false);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundPlayerTest, VoicesAreFreedWithTheirPlayersAndNotSharedByCopies) {
    SoundPlayer* p = Player(Clip(1));
    p->Play();
    SceneObject* copy = world.Clone(p->Object());
    auto* q = copy->GetComponent<SoundPlayer>();
    EXPECT_FALSE(q->IsPlaying());  // a copy starts silent
    q->Play();
    EXPECT_EQ(Null().LiveVoices(), 2u);
    world.Destroy(&p->Object());
    // The voice goes when the object is removed at the end of this frame, not at the call to
    // Destroy.
    world.RunFrame(0.05f);
    EXPECT_EQ(Null().LiveVoices(), 1u);
    EXPECT_TRUE(q->IsPlaying());
}

TEST_F(SoundPlayerTest, ANewBackEndLeavesOldPlayersStoppedButPlayable) {
    SoundPlayer* p = Player(Clip(1));
    p->Play();
    // The voice belonged to the back end that is replaced here. The player must notice that it is
    // gone, report itself stopped at 0, and get a new voice from the new back end on the next
    // Play.
    AudioSystem::Use(std::make_unique<NullAudio>());
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(p->Time(), 0.0f);
    p->Play();
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(Null().LiveVoices(), 1u);
}

TEST(AudioBackendTest, PitchAndVolumeAreClamped) {
    EXPECT_EQ(AudioBackend::ClampPitch(0), AudioBackend::kMinPitch);
    EXPECT_EQ(AudioBackend::ClampPitch(-2), AudioBackend::kMinPitch);
    EXPECT_EQ(AudioBackend::ClampPitch(100), AudioBackend::kMaxPitch);
    // NaN fails every comparison, so limits alone would not catch it. It gets a fixed fallback:
    // normal pitch, and silence for volume.
    EXPECT_EQ(AudioBackend::ClampPitch(NAN), 1.0f);
    EXPECT_EQ(AudioBackend::ClampVolume(1.5f), 1.0f);
    EXPECT_EQ(AudioBackend::ClampVolume(-1), 0.0f);
    EXPECT_EQ(AudioBackend::ClampVolume(NAN), 0.0f);
}

}  // namespace
