/*
 * Builds the game's effect clips and character voices in code, and lists them together with the
 * two Music tunes in one table of names and makers. A maker here opens a Synth of a fixed length
 * in seconds, mixes tones into its buffer with Add, and turns the buffer into a named clip with
 * ToClip. The helpers at the top only fill in Tone settings; they make no sound until the tone is
 * added. ToClip scales the loudest sample to a set peak, so volumes matter only relative to the
 * other tones of the same clip. Building the table synthesises nothing: that happens when a maker
 * is called.
 */
#include "content/sounds/SoundRecipes.h"

#include <array>
#include <cmath>

#include "content/sounds/Music.h"
#include "content/sounds/Synth.h"
#include "engine/audio/AudioClip.h"

namespace zd {

namespace {

using Tone = Synth::Tone;
using Wave = Synth::Wave;

// Settings not passed here keep the defaults of Synth::Tone. Callers adjust the returned tone
// before Add, which renders it at once, so later changes to the tone have no effect. A freq of 0
// with Wave::noise makes the synth draw a new random value for every sample.
Tone Make(Wave wave, float start, float length, float freq, float volume) {
    Tone t;
    t.wave = wave;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.volume = volume;
    return t;
}

// A struck, fading tone (chimes, pings, plucks).
Tone Ping(Wave wave, float start, float length, float freq, float volume, float decay) {
    Tone t = Make(wave, start, length, freq, volume);
    t.attack = 0.002f;
    // With sustain at 0 the level falls as exp(-t / decay) after the 2 ms attack: about 37% is
    // left after one decay time and 5% after three. The length only cuts off this tail, so it
    // should span several decay times to end quietly.
    t.decay = decay;
    t.sustain = 0;
    return t;
}

// Band-limited noise sweeping from one centre to another: whooshes and rushes.
Tone Whoosh(float start, float length, float from, float to, float volume, uint32_t seed) {
    Tone t = Make(Wave::noise, start, length, 0, volume);
    // Rise and fade are shares of the length, so the shape holds for any duration: a 0.2 s whoosh
    // swells for 0.06 s and fades over its last 0.1 s.
    t.attack = 0.3f * length;
    t.release = 0.5f * length;
    t.bandPass = from;
    t.bandPassEnd = to;
    t.q = 1.5f;
    t.seed = seed;
    return t;
}

// A tone sliding from one pitch to another by a fixed ratio per sample, so 300 to 900 Hz passes
// about 520 Hz halfway, not 600. The end pitch must be above 0, since Synth::Add takes anything
// else as no glide.
Tone Glide(Wave wave, float start, float length, float from, float to, float volume) {
    Tone t = Make(wave, start, length, from, volume);
    t.freqEnd = to;
    return t;
}

// A square blip falling by a fourth, 1320 to 990 Hz, with a 10 ms noise tick on its front for the
// click. The blip lasts four decay times, so about 2% of its level is left at the end.
std::shared_ptr<eng::AudioClip> Button() {
    Synth s(0.09f);
    Tone a = Ping(Wave::square, 0, 0.08f, 1320, 0.4f, 0.02f);
    a.freqEnd = 990;
    a.duty = 0.25f;
    s.Add(a);
    s.Add(Ping(Wave::noise, 0, 0.01f, 0, 0.2f, 0.003f));
    return s.ToClip("audioButton");
}

std::shared_ptr<eng::AudioClip> TapPlay() {
    Synth s(0.55f);
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        // Notes start 0.06 s apart and each rings 0.05 s longer than the one before. The last runs
        // from 0.18 to 0.53 s, just inside the 0.55 s buffer; a longer arpeggio needs a longer
        // Synth.
        Tone t = Ping(Wave::square, 0.06f * i, 0.2f + 0.05f * i, Synth::NoteHz(notes[i]), 0.25f, 0.12f);
        t.duty = 0.35f;
        s.Add(t);
        // A quieter triangle one octave up (twice the frequency) brightens each note.
        s.Add(Ping(Wave::triangle, 0.06f * i, 0.25f, 2 * Synth::NoteHz(notes[i]), 0.12f, 0.1f));
    }
    return s.ToClip("audioTapPlay");
}

std::shared_ptr<eng::AudioClip> OpenBox() {
    Synth s(1.0f);
    // The lid's creak, then a sparkle rising out of the box.
    Tone creak = Make(Wave::saw, 0, 0.3f, 90, 0.25f);
    creak.freqEnd = 140;
    // Thirty wobbles a second, 1.5 semitones each way, are too fast to hear as vibrato and roughen
    // the saw into a creak; the low-pass takes off its buzz.
    creak.vibratoRate = 30;
    creak.vibratoDepth = 1.5f;
    creak.lowPass = 900;
    s.Add(creak);
    const char* notes[] = {"E6", "G6", "B6", "E7", "G6", "B6"};
    for (int i = 0; i < 6; ++i)
        s.Add(Ping(Wave::sine, 0.25f + 0.07f * i, 0.45f, Synth::NoteHz(notes[i]), 0.3f, 0.12f));
    s.Add(Whoosh(0.2f, 0.7f, 3000, 9000, 0.12f, 5));
    return s.ToClip("audioOpenBox");
}

std::shared_ptr<eng::AudioClip> SwipeMove() {
    Synth s(0.2f);
    s.Add(Whoosh(0, 0.2f, 700, 2600, 0.9f, 7));
    // The second argument is the clip's peak: its loudest sample lands at 0.6 of full scale. With
    // a single tone in the mix, the 0.9 volume above is scaled away, so this is the number that
    // sets the loudness.
    return s.ToClip("audioSwipeMove", 0.6f);
}

// Noise and a sine climb together, so the direction is heard in both the hiss and the pitch;
// SwipeDown mirrors this with both falling.
std::shared_ptr<eng::AudioClip> SwipeUp() {
    Synth s(0.25f);
    s.Add(Whoosh(0, 0.22f, 900, 4000, 0.7f, 8));
    Tone rise = Glide(Wave::sine, 0, 0.22f, 300, 900, 0.35f);
    rise.release = 0.08f;
    s.Add(rise);
    return s.ToClip("audioSwipeUp", 0.6f);
}

std::shared_ptr<eng::AudioClip> SwipeDown() {
    Synth s(0.25f);
    s.Add(Whoosh(0, 0.22f, 2500, 500, 0.7f, 9));
    Tone fall = Glide(Wave::sine, 0, 0.22f, 500, 150, 0.35f);
    fall.release = 0.08f;
    s.Add(fall);
    return s.ToClip("audioSwipeDown", 0.6f);
}

std::shared_ptr<eng::AudioClip> UpSkis() {
    Synth s(0.55f);
    Tone hum = Glide(Wave::saw, 0, 0.5f, 110, 440, 0.3f);
    // The filter opens from 600 to 3000 Hz while the pitch climbs two octaves, so the hum gets
    // brighter as well as higher. The zap joins at 0.3 s and ends with it at 0.5 s.
    hum.lowPass = 600;
    hum.lowPassEnd = 3000;
    hum.release = 0.15f;
    s.Add(hum);
    Tone zap = Glide(Wave::square, 0.3f, 0.2f, 1800, 600, 0.15f);
    zap.release = 0.1f;
    s.Add(zap);
    return s.ToClip("audioUpSkis");
}

// Two layers: a sine dropping from 140 to 55 Hz gives the weight of the blow, and a short
// low-passed noise burst its contact.
std::shared_ptr<eng::AudioClip> Collider() {
    Synth s(0.3f);
    Tone thud = Ping(Wave::sine, 0, 0.28f, 140, 0.9f, 0.07f);
    thud.freqEnd = 55;
    s.Add(thud);
    Tone slap = Ping(Wave::noise, 0, 0.12f, 0, 0.5f, 0.03f);
    slap.lowPass = 1800;
    // A noise tone's seed fixes its random sequence, so the same seed gives the same samples on
    // every run, and different seeds keep noise layers from sharing one pattern.
    slap.seed = 13;
    s.Add(slap);
    return s.ToClip("audioCollider");
}

std::shared_ptr<eng::AudioClip> ColliderDie() {
    Synth s(1.0f);
    Tone crash = Ping(Wave::noise, 0, 0.95f, 0, 0.8f, 0.25f);
    // The cutoff falls from 5000 to 800 Hz while the level decays, so the crash grows duller as it
    // dies away.
    crash.lowPass = 5000;
    crash.lowPassEnd = 800;
    crash.seed = 17;
    s.Add(crash);
    Tone boom = Ping(Wave::sine, 0, 0.6f, 110, 0.9f, 0.15f);
    boom.freqEnd = 40;
    s.Add(boom);
    // Metal ringing: tones that are not harmonics of each other.
    for (float hz : {523.0f, 1187.0f, 1731.0f})
        s.Add(Ping(Wave::sine, 0.01f, 0.9f, hz, 0.12f, 0.3f));
    return s.ToClip("audioColliderDie");
}

// Two falling triangle glides with a 0.04 s gap: 520 to 470 Hz, then 390 to 330 Hz, where a
// vibrato of 7 wobbles a second sets in.
std::shared_ptr<eng::AudioClip> Surprise() {
    Synth s(0.6f);
    // "Uh-oh": a fall, then a wobbly rise.
    Tone uh = Glide(Wave::triangle, 0, 0.2f, 520, 470, 0.5f);
    s.Add(uh);
    Tone oh = Glide(Wave::triangle, 0.24f, 0.34f, 390, 330, 0.5f);
    oh.vibratoRate = 7;
    oh.vibratoDepth = 0.6f;
    oh.release = 0.12f;
    s.Add(oh);
    return s.ToClip("audioSurprise");
}

std::shared_ptr<eng::AudioClip> ShowMessage() {
    Synth s(0.4f);
    s.Add(Ping(Wave::sine, 0, 0.3f, Synth::NoteHz("G5"), 0.4f, 0.1f));
    s.Add(Ping(Wave::sine, 0.09f, 0.3f, Synth::NoteHz("D6"), 0.4f, 0.12f));
    // D5 sounds an octave below the D6 and starts with it, giving the second note more body than
    // the first.
    s.Add(Ping(Wave::triangle, 0.09f, 0.3f, Synth::NoteHz("D5"), 0.2f, 0.12f));
    return s.ToClip("audioShowMessage");
}

// Low-passed noise opening from 400 to 2500 Hz over a saw that climbs from 55 to 90 Hz. Both fill
// the whole 1.2 s and share a 0.5 s release, so they fade out together.
std::shared_ptr<eng::AudioClip> Rocket() {
    Synth s(1.2f);
    Tone roar = Make(Wave::noise, 0, 1.2f, 0, 0.8f);
    roar.attack = 0.15f;
    roar.release = 0.5f;
    roar.lowPass = 400;
    roar.lowPassEnd = 2500;
    roar.seed = 19;
    s.Add(roar);
    Tone rumble = Glide(Wave::saw, 0, 1.2f, 55, 90, 0.3f);
    rumble.lowPass = 300;
    rumble.attack = 0.1f;
    rumble.release = 0.5f;
    s.Add(rumble);
    return s.ToClip("audioRocket");
}

std::shared_ptr<eng::AudioClip> Cable() {
    Synth s(1.0f);
    Tone engine = Glide(Wave::saw, 0, 1.0f, 90, 260, 0.4f);
    // Eighteen small wobbles a second make the saw throb like a motor while its pitch climbs.
    engine.vibratoRate = 18;
    engine.vibratoDepth = 0.4f;
    engine.lowPass = 1500;
    engine.attack = 0.05f;
    engine.release = 0.35f;
    s.Add(engine);
    Tone whine = Glide(Wave::sine, 0.1f, 0.8f, 600, 1500, 0.15f);
    whine.release = 0.3f;
    s.Add(whine);
    return s.ToClip("audioCable");
}

std::shared_ptr<eng::AudioClip> Trampoline() {
    Synth s(0.6f);
    // Boing: a rising spring tone with a fast wobble.
    Tone boing = Glide(Wave::sine, 0, 0.55f, 180, 620, 0.7f);
    boing.vibratoRate = 14;
    boing.vibratoDepth = 1.2f;
    boing.release = 0.2f;
    s.Add(boing);
    Tone twang = Glide(Wave::triangle, 0, 0.3f, 90, 300, 0.3f);
    s.Add(twang);
    // This spelling matches the key in the recipe table and the name Sounds::FillResources asks
    // for. Lookup goes by the table key, so a renaming has to cover all of them.
    return s.ToClip("audioTrapoline");
}

std::shared_ptr<eng::AudioClip> BrokenGlass() {
    Synth s(0.9f);
    Tone smash = Ping(Wave::noise, 0, 0.5f, 0, 0.6f, 0.08f);
    smash.highPass = 2500;
    smash.seed = 29;
    s.Add(smash);
    // Shards: short high pings scattered over the first half second, at fixed places.
    static constexpr std::array<float, 12> at = {0.0f,  0.02f, 0.05f, 0.07f, 0.1f,  0.14f,
                                                 0.18f, 0.23f, 0.29f, 0.36f, 0.44f, 0.52f};
    // Paired with the start times by index, so both arrays must keep the same length. Each shard
    // is also 0.012 quieter than the last: 0.25 for the first, 0.118 for the twelfth.
    static constexpr std::array<float, 12> hz = {3100, 4700, 3900, 5600, 2800, 6100,
                                                 4300, 3500, 5200, 4000, 6600, 3700};
    for (size_t i = 0; i < at.size(); ++i)
        s.Add(Ping(Wave::sine, at[i], 0.25f, hz[i], 0.25f - 0.012f * i, 0.04f));
    return s.ToClip("audioBrokenGlass");
}

std::shared_ptr<eng::AudioClip> ParReborn() {
    Synth s(1.3f);
    const char* notes[] = {"C5", "E5", "G5", "B5", "D6", "G6"};
    for (int i = 0; i < 6; ++i) {
        Tone t = Ping(Wave::sine, 0.1f * i, 0.7f, Synth::NoteHz(notes[i]), 0.3f, 0.25f);
        t.vibratoRate = 6;
        t.vibratoDepth = 0.15f;
        s.Add(t);
        Tone shimmer = t;
        // At C5 the twin sounds at about 526 Hz against 523, so the two beat roughly 2.6 times a
        // second.
        shimmer.freq *= 1.005f;  // a slightly detuned twin: the shimmer
        shimmer.volume = 0.2f;
        s.Add(shimmer);
    }
    s.Add(Whoosh(0, 1.2f, 1500, 7000, 0.15f, 31));
    // Echo works on what is already in the buffer, so it must follow the last Add; a tone added
    // later would stay dry. Repeats come every 0.12 s at 0.3, 0.09 and so on of the original
    // level.
    s.Echo(0.12f, 0.3f);
    return s.ToClip("audioParReborn");
}

std::shared_ptr<eng::AudioClip> ParColSkis() {
    Synth s(0.7f);
    Tone zap = Glide(Wave::square, 0, 0.45f, 1400, 120, 0.35f);
    zap.duty = 0.4f;
    zap.release = 0.15f;
    s.Add(zap);
    Tone burst = Ping(Wave::noise, 0, 0.6f, 0, 0.5f, 0.12f);
    burst.lowPass = 3000;
    burst.seed = 37;
    s.Add(burst);
    return s.ToClip("audioParColSkis");
}

// A square melody with a triangle an octave below each note as its bass.
std::shared_ptr<eng::AudioClip> BonusText() {
    Synth s(0.75f);
    const char* notes[] = {"G4", "C5", "E5", "G5"};
    const float len[] = {0.12f, 0.12f, 0.12f, 0.4f};
    float at = 0;
    for (int i = 0; i < 4; ++i) {
        Tone t = Make(Wave::square, at, len[i], Synth::NoteHz(notes[i]), 0.25f);
        t.duty = 0.4f;
        t.decay = 0.2f;
        t.sustain = 0.6f;
        s.Add(t);
        s.Add(Make(Wave::triangle, at, len[i], Synth::NoteHz(notes[i]) / 2, 0.2f));
        // Moving on by 90% of the length makes neighbouring notes overlap slightly. The starts are
        // 0, 0.108, 0.216 and 0.324 s, so the last note ends at 0.724 s, within the 0.75 s buffer.
        at += len[i] * 0.9f;
    }
    return s.ToClip("audioBonusText");
}

std::shared_ptr<eng::AudioClip> EatBonusBox() {
    Synth s(0.6f);
    s.Add(Ping(Wave::square, 0, 0.1f, Synth::NoteHz("C6"), 0.25f, 0.05f));
    s.Add(Ping(Wave::square, 0.08f, 0.1f, Synth::NoteHz("E6"), 0.25f, 0.05f));
    s.Add(Ping(Wave::square, 0.16f, 0.4f, Synth::NoteHz("G6"), 0.25f, 0.15f));
    s.Add(Whoosh(0.1f, 0.45f, 5000, 10000, 0.15f, 41));
    return s.ToClip("audioEatBonusBox");
}

std::shared_ptr<eng::AudioClip> PoStart() {
    Synth s(0.85f);
    // Two whistle blasts: a high tone trilled by the pea in the whistle, breathy.
    for (float start : {0.0f, 0.42f}) {
        // The start time tells the blasts apart: the first lasts 0.3 s, the second 0.4 s and ends
        // at 0.82 s.
        Tone w = Make(Wave::sine, start, start > 0 ? 0.4f : 0.3f, 2900, 0.5f);
        w.vibratoRate = 28;
        w.vibratoDepth = 0.5f;
        w.attack = 0.01f;
        w.release = 0.04f;
        s.Add(w);
        Tone breath = Make(Wave::noise, start, w.length, 0, 0.15f);
        // The noise is filtered around the whistle's own pitch, so it is heard as air in the same
        // tone and not as separate hiss.
        breath.bandPass = 2900;
        breath.q = 4;
        breath.seed = 43;
        s.Add(breath);
    }
    return s.ToClip("audioPoStart");
}

// One wail, shared by PoNear and PoFar: a rise if from is below to, a fall if it is above. The
// low-pass softens the square wave, and callers may override it before adding the tone.
Tone Siren(float from, float to, float start, float length, float volume) {
    Tone t = Glide(Wave::square, start, length, from, to, volume);
    t.duty = 0.45f;
    t.lowPass = 2500;
    t.attack = 0.03f;
    t.release = 0.08f;
    return t;
}

std::shared_ptr<eng::AudioClip> PoNear() {
    Synth s(1.0f);
    // Coming closer: two rising wails.
    s.Add(Siren(620, 1250, 0, 0.5f, 0.4f));
    // The second wail is louder than the first (0.5 against 0.4), which suggests the approach.
    s.Add(Siren(620, 1250, 0.5f, 0.5f, 0.5f));
    return s.ToClip("audioPoNear");
}

std::shared_ptr<eng::AudioClip> PoFar() {
    Synth s(1.0f);
    // Dropping back: falling wails, duller and fading.
    Tone a = Siren(1250, 620, 0, 0.5f, 0.5f);
    Tone b = Siren(1250, 620, 0.5f, 0.5f, 0.3f);
    // Replaces the 2500 Hz cutoff set by Siren, so it has to come after both calls and before the
    // Adds.
    a.lowPass = b.lowPass = 1200;
    s.Add(a);
    s.Add(b);
    return s.ToClip("audioPoFar");
}

std::shared_ptr<eng::AudioClip> Coin() {
    Synth s(0.3f);
    Tone a = Make(Wave::square, 0, 0.06f, Synth::NoteHz("B5"), 0.3f);
    a.duty = 0.5f;
    s.Add(a);
    // Starts 5 ms before the first note ends, so the step up from B5 to E6 has no gap.
    Tone b = Ping(Wave::square, 0.055f, 0.24f, Synth::NoteHz("E6"), 0.3f, 0.08f);
    b.duty = 0.5f;
    s.Add(b);
    return s.ToClip("coin");
}

std::shared_ptr<eng::AudioClip> Key() {
    Synth s(0.5f);
    // The same three-ping cluster is struck twice, the second time 1.12 times higher, about a
    // whole tone: 2093 Hz becomes about 2344.
    for (float start : {0.0f, 0.12f}) {
        for (float hz : {2093.0f, 2794.0f, 3520.0f})
            s.Add(Ping(Wave::sine, start, 0.35f, hz * (start > 0 ? 1.12f : 1.0f), 0.2f, 0.08f));
    }
    return s.ToClip("key");
}

std::shared_ptr<eng::AudioClip> PowerUp() {
    Synth s(0.55f);
    for (int i = 0; i < 8; ++i) {
        // Each step is a quarter octave (three semitones), from 330 Hz up to about 1110 Hz at i =
        // 7. The float divisor matters: integer division would give the first four steps the same
        // pitch.
        Tone t = Ping(Wave::square, 0.05f * i, 0.12f, 330.0f * std::pow(2.0f, i / 4.0f), 0.22f, 0.05f);
        t.duty = 0.3f;
        s.Add(t);
    }
    return s.ToClip("powerUp");
}

// The power-up's rising steps played downward, slower and softer: it has run out.
std::shared_ptr<eng::AudioClip> PowerEnd() {
    Synth s(0.5f);
    for (int i = 0; i < 4; ++i) {
        // Steps of a third of an octave downward: 660, 524, 416 and 330 Hz, ending on the pitch
        // where PowerUp begins.
        Tone t = Ping(Wave::square, 0.08f * i, 0.14f, 660.0f * std::pow(2.0f, -i / 3.0f), 0.16f, 0.06f);
        t.duty = 0.3f;
        s.Add(t);
    }
    return s.ToClip("audioPowerEnd");
}

std::shared_ptr<eng::AudioClip> TrainHorn() {
    Synth s(1.1f);
    // A three-note chord of reedy tones, swelling in and fading out.
    for (float hz : {311.0f, 370.0f, 466.0f}) {
        Tone t = Make(Wave::saw, 0, 1.05f, hz, 0.25f);
        t.attack = 0.08f;
        t.release = 0.25f;
        t.lowPass = 1400;
        t.vibratoRate = 4;
        t.vibratoDepth = 0.05f;
        s.Add(t);
    }
    return s.ToClip("trainHorn");
}

std::shared_ptr<eng::AudioClip> BusHorn() {
    Synth s(0.55f);
    for (float start : {0.0f, 0.28f})
        for (float hz : {392.0f, 494.0f}) {
            // Two beeps of a two-note chord. Each lasts 0.22 s and they start 0.28 s apart, which
            // leaves 0.06 s of silence between them.
            Tone t = Make(Wave::square, start, 0.22f, hz, 0.25f);
            t.lowPass = 1800;
            s.Add(t);
        }
    return s.ToClip("busHorn");
}

std::shared_ptr<eng::AudioClip> EffectWin() {
    Synth s(0.9f);
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        // The first three notes last 0.14 s but start 0.12 s apart, so they run into each other.
        // The fourth is held for 0.5 s and is the only one with vibrato.
        Tone t = Make(Wave::square, 0.12f * i, i == 3 ? 0.5f : 0.14f, Synth::NoteHz(notes[i]), 0.25f);
        t.decay = 0.3f;
        t.sustain = 0.5f;
        t.vibratoRate = i == 3 ? 6.0f : 0.0f;
        t.vibratoDepth = i == 3 ? 0.2f : 0.0f;
        s.Add(t);
    }
    return s.ToClip("audioEffectWin");
}

std::shared_ptr<eng::AudioClip> EffectLose() {
    Synth s(1.2f);
    // The sad trombone: three falling steps and a sagging last note.
    const float hz[] = {392, 370, 349};
    for (int i = 0; i < 3; ++i) {
        Tone t = Make(Wave::saw, 0.25f * i, 0.24f, hz[i], 0.3f);
        t.lowPass = 1200;
        s.Add(t);
    }
    // Starts where the next 0.25 s step would fall and ends exactly with the 1.2 s buffer;
    // lengthening it means lengthening the Synth too.
    Tone last = Glide(Wave::saw, 0.75f, 0.45f, 330, 300, 0.3f);
    last.vibratoRate = 6;
    last.vibratoDepth = 0.5f;
    last.lowPass = 1000;
    last.release = 0.15f;
    s.Add(last);
    return s.ToClip("audioEffectLose");
}

// A short "hey!" in each character's own voice: a buzzing pulse at the voice's pitch, shaped
// by two vowel resonances that move from "e" toward "a".
struct Voice {
    // Serves as both the key in the recipe table and the name of the finished clip.
    const char* name;
    float pitch;          // Hz
    float rise;           // pitch at the end, relative
    float first, second;  // vowel resonances (Hz) at the start
};

// Renders the same saw glide twice, each through its own moving band-pass, and mixes the two as
// the vowel's resonances. For audioHero001 the pitch rises from 150 to 202.5 Hz while the bands
// move from 500 to 750 Hz and from 1900 to 1200 Hz. The end bands are the same for all voices; the
// start bands, pitch and rise set them apart.
std::shared_ptr<eng::AudioClip> Hey(const Voice& v) {
    Synth s(0.45f);
    for (int formant = 0; formant < 2; ++formant) {
        Tone t = Glide(Wave::saw, 0, 0.4f, v.pitch, v.pitch * v.rise, formant == 0 ? 0.9f : 0.5f);
        t.attack = 0.02f;
        t.release = 0.12f;
        t.vibratoRate = 5;
        t.vibratoDepth = 0.2f;
        t.bandPass = formant == 0 ? v.first : v.second;
        t.bandPassEnd = formant == 0 ? 750 : 1200;
        t.q = 5;
        s.Add(t);
    }
    // The breathy "h": 60 ms of noise with the lows removed, laid over the start of the vowel.
    Tone h = Make(Wave::noise, 0, 0.06f, 0, 0.15f);
    h.highPass = 1500;
    h.seed = 53;
    s.Add(h);
    return s.ToClip(v.name);
}

}  // namespace

// The table is built on the first call and never changes afterwards, so references and pointers to
// its entries stay valid. Its order is the order Sounds::Names reports. A new sound needs an entry
// here to be found by name.
const std::vector<SoundRecipes::Recipe>& SoundRecipes::All() {
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> r = {
            {"audioBackgrond", Music::Background},
            {"audioRoadBonus", Music::BonusRoad},
            {"audioButton", Button},
            {"audioTapPlay", TapPlay},
            {"audioOpenBox", OpenBox},
            {"audioSwipeMove", SwipeMove},
            {"audioSwipeUp", SwipeUp},
            {"audioSwipeDown", SwipeDown},
            {"audioUpSkis", UpSkis},
            {"audioCollider", Collider},
            {"audioColliderDie", ColliderDie},
            {"audioSurprise", Surprise},
            {"audioShowMessage", ShowMessage},
            {"audioRocket", Rocket},
            {"audioCable", Cable},
            {"audioTrapoline", Trampoline},
            {"audioBrokenGlass", BrokenGlass},
            {"audioParReborn", ParReborn},
            {"audioParColSkis", ParColSkis},
            {"audioBonusText", BonusText},
            {"audioEatBonusBox", EatBonusBox},
            {"audioPoStart", PoStart},
            {"audioPoNear", PoNear},
            {"audioPoFar", PoFar},
            {"audioPowerEnd", PowerEnd},
            {"coin", Coin},
            {"key", Key},
            {"powerUp", PowerUp},
            {"trainHorn", TrainHorn},
            {"busHorn", BusHorn},
            {"audioEffectWin", EffectWin},
            {"audioEffectLose", EffectLose},
        };
        // Dario, Nika, Omar, Lena, Kenta, Rosa, Viktor.
        static const Voice voices[] = {
            {"audioHero001", 150, 1.35f, 500, 1900}, {"audioHero002", 250, 1.3f, 450, 2300},
            {"audioHero003", 125, 1.2f, 550, 1700},  {"audioHero004", 230, 1.45f, 480, 2200},
            {"audioHero005", 175, 1.5f, 420, 2100},  {"audioHero006", 210, 1.2f, 520, 2000},
            {"audioHero007", 100, 1.15f, 600, 1600},
        };
        // Each maker keeps a reference to its Voice and runs long after this function has
        // returned, which is why the array is static.
        for (const Voice& v : voices)
            r.push_back({v.name, [&v] { return Hey(v); }});
        return r;
    }();
    return recipes;
}

}  // namespace zd
