// The synthesiser's parts: note names, the pitch a tone really has, glides, envelopes, the
// wrap of looping buffers, the echo, scaling to 16 bits, and the step patterns of the tunes.

#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/Music.h"
#include "content/sounds/Synth.h"
#include "engine/audio/AudioClip.h"

namespace zd {
namespace {

using Tone = Synth::Tone;
using Wave = Synth::Wave;

// Frequency from rising zero crossings between two times.
double MeasuredHz(const std::vector<float>& s, double from, double to) {
    // A wave rises through zero once a period, so the count over the time is its frequency. One
    // crossing more or less shifts the result by 1.25 Hz over 0.8 s and by 5 Hz over 0.2 s, hence
    // the wider tolerances for short windows. The end is not cut to the buffer, so callers must
    // stay inside it.
    const size_t a = size_t(from * Synth::kSampleRate), b = size_t(to * Synth::kSampleRate);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings / (to - from);
}

// Volume, attack and release keep the defaults of Tone. The checks below count on a default volume
// of 0.5.
Tone Sine(float freq, float start, float length) {
    Tone t;
    t.wave = Wave::sine;
    t.freq = freq;
    t.start = start;
    t.length = length;
    return t;
}

TEST(Synth, NoteNames) {
    struct Case {
        const char* note;
        float hz;
    };
    // C#5 and Db5 are two spellings of one pitch and must give the same frequency.
    const Case cases[] = {{"A4", 440.0f},    {"A3", 220.0f},  {"C4", 261.626f}, {"C#5", 554.365f},
                          {"Db5", 554.365f}, {"B0", 30.868f}, {"G8", 6271.93f}, {"E2", 82.407f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Synth::NoteHz(c.note), c.hz, 0.01f) << c.note;
    // A malformed name gives 0 Hz: no octave, a letter outside A to G, lower case, an octave of 9,
    // a double sharp or trailing text. The hold and rest signs of the step patterns are not notes
    // either.
    for (const char* bad : {"", "A", "H4", "a4", "A9", "A#", "C##4", "C4x", "-", "."})
        EXPECT_EQ(Synth::NoteHz(bad), 0.0f) << bad;
}

TEST(Synth, TonesHaveTheirPitchAndGlideToTheEnd) {
    for (Wave w : {Wave::sine, Wave::square, Wave::saw, Wave::triangle}) {
        Synth s(1.0f);
        Tone t = Sine(440, 0, 1);
        t.wave = w;
        s.Add(t);
        // Measuring from 0.1 to 0.9 s keeps clear of the rise and the fade at the tone's ends.
        EXPECT_NEAR(MeasuredHz(s.Samples(), 0.1, 0.9), 440, 3) << int(w);
    }
    Synth glide(2.0f);
    Tone g = Sine(200, 0, 2);
    g.freqEnd = 800;
    glide.Add(g);
    // An exponential glide: a quarter of the way up in pitch after a quarter of the time.
    EXPECT_NEAR(MeasuredHz(glide.Samples(), 0.0, 0.2), 200 * std::pow(4.0, 0.05), 12);
    // The window's middle, 1.9 s, is 95 percent of the way through the glide: 200 * 4^0.95 is
    // about 746 Hz. A glide that was linear in Hz would be at 770 there.
    EXPECT_NEAR(MeasuredHz(glide.Samples(), 1.8, 2.0), 200 * std::pow(4.0, 0.95), 25);
}

TEST(Synth, ASineToneIsASine) {
    Synth s(0.5f);
    Tone t = Sine(1234.5f, 0, 0.5f);
    // At volume 1 the samples can be compared with sin() directly, without a scale factor.
    t.volume = 1;
    s.Add(t);
    // Held at full level between the rise and the fade: the samples are the sine itself.
    double worst = 0;
    for (size_t i = 1000; i < 10000; ++i)
        worst = std::max(
            worst, std::abs(s.Samples()[i] - std::sin(6.283185307179586 * 1234.5 * i / Synth::kSampleRate)));
    // So tight a limit also catches phase drift: near a zero crossing, an error of 0.0001 radians
    // moves the sample by about as much.
    EXPECT_LT(worst, 1e-4);
}

TEST(Synth, EnvelopesRiseHoldAndFade) {
    Synth s(1.0f);
    // The tone runs from 0.2 to 0.7 s: it rises until 0.3, holds until 0.6 and fades until 0.7.
    Tone t = Sine(1000, 0.2f, 0.5f);
    t.attack = 0.1f;
    t.release = 0.1f;
    s.Add(t);
    const auto& x = s.Samples();
    // At 1000 Hz even the shortest window used, 5 ms, holds five periods, so the largest sample in
    // it is close to the envelope's level.
    auto loudest = [&](double from, double to) {
        float m = 0;
        for (size_t i = size_t(from * Synth::kSampleRate); i < size_t(to * Synth::kSampleRate); ++i)
            m = std::max(m, std::abs(x[i]));
        return m;
    };
    EXPECT_EQ(loudest(0, 0.2), 0.0f) << "nothing before the start";
    EXPECT_NEAR(loudest(0.2, 0.25), 0.25f, 0.03f) << "halfway up the rise";
    EXPECT_NEAR(loudest(0.35, 0.55), 0.5f, 0.01f) << "the tone's volume while held";
    EXPECT_LT(loudest(0.695, 0.7), 0.03f) << "faded at the end";
    // At 0.64 s, the loudest point of this window, 60 percent of the fade is left: 0.6 * 0.5 =
    // 0.3.
    EXPECT_NEAR(loudest(0.64, 0.66), 0.3f, 0.03f) << "partway down the fade";
    EXPECT_EQ(loudest(0.71, 1.0), 0.0f) << "nothing after the end";
}

TEST(Synth, ALoopingBufferWrapsWhatRunsPastItsEnd) {
    Synth once(1.0f), loop(1.0f, true);
    // The tone would end at 1.2 s in a buffer of 1 s. The plain buffer drops the last 0.2 s, and
    // the looping one adds them at its start.
    once.Add(Sine(500, 0.9f, 0.3f));
    loop.Add(Sine(500, 0.9f, 0.3f));
    EXPECT_EQ(once.Samples()[size_t(0.1 * Synth::kSampleRate)], 0.0f);
    EXPECT_GT(MeasuredHz(loop.Samples(), 0.0, 0.15), 450) << "the tail came round to the start";
    // The echo of a looping buffer comes round too.
    Synth echo(1.0f, true);
    Tone click = Sine(2000, 0.9f, 0.05f);
    echo.Add(click);
    // The echo comes 0.3 s after the click at 0.9, so at 1.2, which wraps to 0.2 s. Half of the
    // click's 0.5 gives the 0.25 expected, and the click itself lies outside the window searched.
    echo.Echo(0.3f, 0.5f);
    float early = 0;
    for (size_t i = size_t(0.18 * Synth::kSampleRate); i < size_t(0.3 * Synth::kSampleRate); ++i)
        early = std::max(early, std::abs(echo.Samples()[i]));
    EXPECT_NEAR(early, 0.25f, 0.03f);
}

TEST(Synth, NoiseIsTheSameForTheSameSeedAndDiffersForAnother) {
    Synth a(0.2f), b(0.2f), c(0.2f);
    Tone n;
    n.wave = Wave::noise;
    n.freq = 0;
    n.length = 0.2f;
    a.Add(n);
    b.Add(n);
    // a and b were made with the default seed. Changing nothing but the seed shows that it alone
    // sets the noise.
    n.seed = 2;
    c.Add(n);
    EXPECT_EQ(a.Samples(), b.Samples());
    EXPECT_NE(a.Samples(), c.Samples());
}

TEST(Synth, ClipsAreScaledToTheirPeakAndSilenceStaysSilent) {
    Synth s(0.5f);
    Tone t = Sine(300, 0, 0.5f);
    t.volume = 3;  // far past full scale before scaling
    s.Add(t);
    s.Add(Sine(450, 0, 0.5f));
    const auto clip = s.ToClip("x", 0.5f);
    int peak = 0;
    for (int16_t v : clip->samples)
        peak = std::max(peak, std::abs(int(v)));
    // The two tones together go far past 1, yet the clip's peak lands on the 0.5 asked for: half
    // of 32768, give or take rounding.
    EXPECT_NEAR(peak, 16384, 2);
    EXPECT_EQ(clip->sampleRate, Synth::kSampleRate);
    EXPECT_EQ(clip->Frames(), s.Samples().size());
    // Silence has a peak of 0, which cannot be scaled up by division, and a buffer of no length
    // has no peak to find. Both must still give a clip.
    const auto silent = Synth(0.1f).ToClip("quiet");
    EXPECT_EQ(silent->samples, std::vector<int16_t>(silent->samples.size(), 0));
    EXPECT_EQ(Synth(0).ToClip("empty")->samples.size(), 0u);
}

TEST(Music, StepPatternsHoldNotesAndSkipRests) {
    Synth s(1.0f);
    // Pitch, start and length are left at 0 because Notes sets them for each note. The short
    // release keeps A4 from sounding on into the rest.
    Tone instrument = Sine(0, 0, 0);
    instrument.release = 0.002f;
    // Steps of 0.1 s: A4 for two steps, a rest, E5 for one.
    EXPECT_EQ(Music::Notes(s, "A4 - . E5", 0.2f, 0.1f, instrument), 4);
    // Starting at 0.2 s, A4 fills 0.2 to 0.4, the rest 0.4 to 0.5 and E5 0.5 to 0.6. The value
    // returned counts the 4 steps, not the 2 notes.
    EXPECT_NEAR(MeasuredHz(s.Samples(), 0.2, 0.4), 440, 10);
    EXPECT_NEAR(MeasuredHz(s.Samples(), 0.5, 0.6), 659.26, 20);
    float rest = 0;
    for (size_t i = size_t(0.405 * Synth::kSampleRate); i < size_t(0.495 * Synth::kSampleRate); ++i)
        rest = std::max(rest, std::abs(s.Samples()[i]));
    EXPECT_EQ(rest, 0.0f);
    Synth drums(1.0f);
    // Steps of 0.25 s put the hits at 0 and 0.75 s. Each lasts the instrument's own 0.05 s, so the
    // buffer is silent at 0.3.
    EXPECT_EQ(Music::Hits(drums, "x..x", 0, 0.25f, Sine(100, 0, 0.05f)), 4);
    EXPECT_NE(drums.Samples()[size_t(0.76 * Synth::kSampleRate)], 0.0f);
    EXPECT_EQ(drums.Samples()[size_t(0.3 * Synth::kSampleRate)], 0.0f);
}

}  // namespace
}  // namespace zd
