/*
 * Plays generated sine clips through an OpenAL Soft loopback device and judges the backend by the
 * samples it renders, so no sound hardware is needed. Time moves only when a test pulls samples
 * with Render, which makes positions and endings exact enough to check. Frequency and Peak then
 * turn a rendered block into one number, a pitch or a loudness. Each fixture test gets its own
 * backend and is skipped when loopback is unavailable; the last test opens a named device instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/desktop/OpenAlAudio.h"

using namespace eng;

namespace {

constexpr int kRate = 44100;

// An amplitude of 12000 stays clear of the 16-bit limit, yet is far above both the -1000 that arms
// Frequency and the silence limit.
std::shared_ptr<const AudioClip> Sine(float hz, float seconds, int rate = kRate) {
    auto c = std::make_shared<AudioClip>();
    c->name = "sine";
    c->sampleRate = rate;
    size_t n = static_cast<size_t>(seconds * rate);
    c->samples.resize(n);
    for (size_t i = 0; i < n; ++i)
        c->samples[i] = static_cast<int16_t>(std::lround(12000 * std::sin(2 * M_PI * hz * i / rate)));
    return c;
}

// Frequency from the first and last rising zero crossings, interpolated between samples. A
// crossing counts only after the signal was well below zero, so the dither of the silent
// start does not count.
double Frequency(const std::vector<int16_t>& s, int rate) {
    std::vector<double> crossings;
    bool armed = false;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] < -1000) armed = true;
        if (armed && s[i - 1] < 0 && s[i] >= 0) {
            // The denominator is positive because the signal rises from below zero to zero or
            // more. With -300 at sample 10 and 100 at sample 11 the crossing is at 10 + 300/400 =
            // 10.75.
            crossings.push_back(i - 1 + double(-s[i - 1]) / (s[i] - s[i - 1]));
            armed = false;
        }
    }
    // One crossing spans no period, so silence and very short blocks report 0.
    if (crossings.size() < 2) return 0;
    // N crossings enclose N - 1 periods: crossings at 100, 200 and 300 give 2 * 44100 / 200 = 441
    // Hz.
    return (crossings.size() - 1) * rate / (crossings.back() - crossings.front());
}

// Silence here is the output's dither: a sample or two of +-1.
constexpr int kSilence = 8;

// Values are widened to int first, so -32768 counts as 32768; an empty block peaks at 0.
int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(int(v)));
    return peak;
}

class OpenAlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        al = OpenAlAudio::OpenLoopback(kRate);
        // Skipping in SetUp also skips the test body, so the tests never meet a null backend.
        if (!al) GTEST_SKIP() << "OpenAL Soft loopback is not available";
    }
    std::vector<int16_t> Render(float seconds) {
        std::vector<int16_t> out(static_cast<size_t>(seconds * kRate));
        al->Render(out.data(), static_cast<int>(out.size()));
        return out;
    }
    std::unique_ptr<OpenAlAudio> al;
};

TEST_F(OpenAlAudioTest, PitchScalesTheFrequency) {
    auto clip = Sine(440, 2);
    VoiceId v = al->CreateVoice();
    ASSERT_NE(v, 0u);
    // The same voice is played again while still busy, so Play must restart it with the new pitch.
    // Each round renders 0.55 s of a 2 s clip and cannot run out.
    for (float pitch : {1.0f, 0.75f, 0.95f}) {
        SCOPED_TRACE(pitch);
        al->Play(v, clip, pitch, 1, false);
        Render(0.05f);  // past the start
        EXPECT_NEAR(Frequency(Render(0.5f), kRate), 440.0 * pitch, 0.5);
    }
}

TEST_F(OpenAlAudioTest, AVoiceEndsAfterLengthOverPitchUnlessItLoops) {
    auto clip = Sine(440, 0.5f);
    VoiceId once = al->CreateVoice(), looped = al->CreateVoice();
    al->Play(once, clip, 2, 1, false);  // 0.25 s
    al->Play(looped, clip, 2, 1, true);
    // At pitch 2 these 0.2 s of output use up 0.4 s of the clip, which is the position expected
    // below.
    Render(0.2f);
    EXPECT_TRUE(al->IsPlaying(once));
    EXPECT_NEAR(al->Position(once), 0.4f, 0.02f);  // seconds into the clip
    Render(0.1f);
    EXPECT_FALSE(al->IsPlaying(once));
    EXPECT_EQ(al->Position(once), 0.0f);
    // By now 1.3 s are rendered, about five passes of 0.25 s for the looping voice.
    Render(1);
    EXPECT_TRUE(al->IsPlaying(looped));
    // Clearing the loop lets the current pass finish: about 0.2 s of it are left, so 0.3 s is
    // enough to end it.
    al->SetLoop(looped, false);
    Render(0.3f);
    EXPECT_FALSE(al->IsPlaying(looped));
    EXPECT_LE(Peak(Render(0.1f)), kSilence);  // and silence after
}

TEST_F(OpenAlAudioTest, VolumeScalesTheSignalLive) {
    auto clip = Sine(440, 2);
    VoiceId v = al->CreateVoice();
    al->Play(v, clip, 1, 1, false);
    Render(0.05f);
    int full = Peak(Render(0.2f));
    al->SetVolume(v, 0.5f);
    Render(0.05f);  // the change may ramp in over a few samples
    int half = Peak(Render(0.2f));
    // Guards the ratio below: with a silent output it would divide by zero.
    ASSERT_GT(full, 1000);
    EXPECT_NEAR(double(half) / full, 0.5, 0.02);
}

TEST_F(OpenAlAudioTest, PauseHoldsThePlaceAndSilences) {
    auto clip = Sine(440, 1);
    VoiceId v = al->CreateVoice();
    al->Play(v, clip, 1, 1, false);
    Render(0.3f);
    al->SetPaused(v, true);
    // Read after pausing, so it is the held place that is compared later.
    float at = al->Position(v);
    EXPECT_TRUE(al->IsPaused(v));
    EXPECT_FALSE(al->IsPlaying(v));
    // Drops whatever tail the pause leaves before silence is measured.
    Render(0.05f);
    EXPECT_LE(Peak(Render(0.5f)), kSilence);
    EXPECT_FLOAT_EQ(al->Position(v), at);
    al->SetPaused(v, false);
    Render(0.5f);
    // Only 0.8 s of the 1 s clip are used. Had the clip run on through the 0.55 s pause, it would
    // have ended by now.
    EXPECT_TRUE(al->IsPlaying(v));
}

TEST_F(OpenAlAudioTest, SoundPlayersPlayThroughIt) {
    // Ownership moves to AudioSystem on the next line, so the test keeps a plain pointer for
    // rendering; it is not used after the backend is replaced.
    OpenAlAudio* raw = al.get();
    AudioSystem::Use(std::move(al));
    {
        // The inner scope destroys the world and its players before their backend is taken away.
        World world;
        auto* a = world.CreateObject("A")->AddConfigured<SoundPlayer>(
            [](SoundPlayer& p) { p.clip = Sine(440, 1); });
        auto* b = world.CreateObject("B")->AddConfigured<SoundPlayer>(
            [](SoundPlayer& p) { p.clip = Sine(660, 1); });
        a->pitch = 0.75f;
        a->Play();
        std::vector<int16_t> out(kRate / 4);
        raw->Render(out.data(), static_cast<int>(out.size()));
        EXPECT_NEAR(Frequency(out, kRate), 330, 0.5);
        b->Play();
        a->Stop();
        // The first 1000 samples, about 23 ms, may mix the end of A with the start of B, so the
        // next render overwrites them.
        raw->Render(out.data(), 1000);
        raw->Render(out.data(), static_cast<int>(out.size()));
        EXPECT_NEAR(Frequency(out, kRate), 660, 0.5);
        EXPECT_FALSE(a->IsPlaying());
        EXPECT_TRUE(b->IsPlaying());
    }
    AudioSystem::Use(nullptr);
}

TEST_F(OpenAlAudioTest, BuffersOfClipsNoOneHoldsAreFreed) {
    VoiceId v = al->CreateVoice();
    auto first = Sine(440, 0.1f);
    al->Play(v, first, 1, 1, false);
    EXPECT_EQ(al->CachedBuffers(), 1u);
    // Only the test's own reference goes; the clip must stay cached while a voice can still play
    // it.
    first.reset();  // the voice still holds it
    al->Update(0.02f);
    EXPECT_EQ(al->CachedBuffers(), 1u);
    // The new clip is held by the voice alone and displaces the first, so after Update the count
    // is one again, not two.
    al->Play(v, Sine(220, 0.1f), 1, 1, false);
    al->Update(0.02f);
    EXPECT_EQ(al->CachedBuffers(), 1u);
    al->DestroyVoice(v);
    al->Update(0.02f);
    EXPECT_EQ(al->CachedBuffers(), 0u);
}

TEST_F(OpenAlAudioTest, ClipsItCannotPlayAreRefusedWithALogLine) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    auto clip = std::make_shared<AudioClip>();
    clip->name = "surround";
    clip->channels = 6;
    // 600 samples make 100 whole frames of six channels, so the channel count is the only odd
    // thing about the clip.
    clip->samples.assign(600, 100);
    VoiceId v = al->CreateVoice();
    al->Play(v, clip, 1, 1, false);
    // The sink refers to a local vector and is removed before any ASSERT can leave the test early.
    Log::SetSink(nullptr);
    EXPECT_FALSE(al->IsPlaying(v));
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(lines[0].rfind("AUDIO: ", 0), 0u);
}

// The caller gets a working object rather than null, and a single log line tells of the fallback.
TEST(OpenAlDeviceTest, AMissingDeviceFallsBackToSilence) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    std::unique_ptr<AudioBackend> backend = OpenAlAudio::OpenDevice("no such output device");
    Log::SetSink(nullptr);
    ASSERT_NE(backend, nullptr);
    EXPECT_STREQ(backend->Name(), "null");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("AUDIO: ", 0), 0u) << lines[0];
}

}  // namespace
