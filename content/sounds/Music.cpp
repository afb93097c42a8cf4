/*
 * Composes two music tracks from text patterns and turns them into audio clips. Small functions
 * describe the instruments as tones without pitch or time; Notes, Hits and Chords copy such a tone
 * for each note, set its start and add it to a Synth. Both tracks set a tempo, make a Synth as
 * long as their bars, add drums and melodic parts from time zero, then apply an echo and export.
 * The patterns of a track must fill the same number of bars, or its parts end at different times.
 */
#include "content/sounds/Music.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace zd {

namespace {

using Tone = Synth::Tone;
using Wave = Synth::Wave;

// Splits at spaces and skips runs of them, so extra spacing in a pattern adds no step. The results
// point into the pattern's own characters, which must outlive them.
std::vector<std::string_view> Steps(std::string_view pattern) {
    std::vector<std::string_view> steps;
    size_t i = 0;
    while (i < pattern.size()) {
        while (i < pattern.size() && pattern[i] == ' ')
            ++i;
        size_t end = i;
        while (end < pattern.size() && pattern[end] != ' ')
            ++end;
        if (end > i) steps.push_back(pattern.substr(i, end - i));
        i = end;
    }
    return steps;
}

// The pitch falls from 150 to 45 Hz, which gives the thump. Sustain is zero, so the sound dies
// away by its decay.
Tone Kick() {
    Tone t;
    t.wave = Wave::sine;
    t.freq = 150;
    t.freqEnd = 45;
    t.length = 0.22f;
    t.volume = 0.9f;
    t.attack = 0.001f;
    t.decay = 0.08f;
    t.sustain = 0;
    return t;
}

Tone Snare() {
    Tone t;
    t.wave = Wave::noise;
    t.length = 0.16f;
    t.volume = 0.35f;
    t.attack = 0.001f;
    t.decay = 0.05f;
    t.sustain = 0;
    // Keeps the noise around 2200 Hz, well below the hat's, which starts at 7000, so the two
    // remain distinct.
    t.bandPass = 2200;
    t.q = 0.8f;
    t.seed = 11;
    return t;
}

Tone Hat() {
    Tone t;
    t.wave = Wave::noise;
    t.length = 0.05f;
    t.volume = 0.18f;
    t.attack = 0.001f;
    t.decay = 0.015f;
    t.sustain = 0;
    t.highPass = 7000;
    t.seed = 23;
    return t;
}

// Pitch and length are left open here, as in the lead and the arpeggio, because Notes sets them
// for each note.
Tone Bass() {
    Tone t;
    t.wave = Wave::saw;
    t.volume = 0.32f;
    t.attack = 0.004f;
    t.decay = 0.12f;
    t.sustain = 0.5f;
    t.release = 0.03f;
    t.lowPass = 700;
    return t;
}

Tone Lead() {
    Tone t;
    t.wave = Wave::square;
    t.duty = 0.3f;
    t.volume = 0.17f;
    t.attack = 0.01f;
    t.decay = 0.2f;
    t.sustain = 0.6f;
    t.release = 0.05f;
    t.vibratoRate = 5.5f;
    t.vibratoDepth = 0.12f;
    t.lowPass = 4000;
    return t;
}

// Quiet because three of them sound at once: 3 times 0.07 is 0.21, near the level of the single
// lead.
Tone Pad() {
    Tone t;
    t.wave = Wave::triangle;
    t.volume = 0.07f;
    t.attack = 0.15f;
    t.release = 0.3f;
    return t;
}

Tone Arp() {
    Tone t;
    t.wave = Wave::saw;
    t.volume = 0.09f;
    t.attack = 0.002f;
    t.decay = 0.06f;
    t.sustain = 0.2f;
    t.release = 0.02f;
    t.lowPass = 3000;
    return t;
}

void Chords(Synth& s, const std::vector<std::vector<const char*>>& bars, float barSeconds, int repeats) {
    for (int r = 0; r < repeats; ++r)
        for (size_t b = 0; b < bars.size(); ++b)
            for (const char* note : bars[b]) {
                Tone t = Pad();
                t.freq = Synth::NoteHz(note);
                // Counts bars across the repeats: with four bars, the third chord of the second
                // round starts at (1 * 4 + 2) = 6 bars.
                t.start = (r * static_cast<float>(bars.size()) + b) * barSeconds;
                // Runs 0.2 seconds into the next bar, covering the slow 0.15 second attack of the
                // following chord.
                t.length = barSeconds + 0.2f;
                s.Add(t);
            }
}

void Drums(Synth& s, int bars, float step, std::string_view kick, std::string_view snare,
           std::string_view hat) {
    for (int bar = 0; bar < bars; ++bar) {
        // A bar is 16 steps, so each drum pattern should have 16 characters; a longer one would
        // run into the next bar.
        const float at = bar * 16 * step;
        Music::Hits(s, kick, at, step, Kick());
        Music::Hits(s, snare, at, step, Snare());
        Music::Hits(s, hat, at, step, Hat());
    }
}

}  // namespace

// Each step is a note name, "-" to hold the note before it, or "." for a rest. In "A4 - C5" the A4
// starts at step 0 and lasts two steps, and C5 starts at step 2. The returned count includes holds
// and rests, so multiplied by the step length it gives the pattern's duration.
int Music::Notes(Synth& synth, std::string_view pattern, float startSeconds, float stepSeconds,
                 Tone instrument) {
    const std::vector<std::string_view> steps = Steps(pattern);
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == "-" || steps[i] == ".") continue;
        const float hz = Synth::NoteHz(steps[i]);
        ZD_ASSERT(hz > 0, "not a note: " + std::string(steps[i]));
        // Looks ahead for holds without moving i; the loop passes over those steps itself. A hold
        // after a rest lengthens nothing.
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-")
            ++held;
        Tone t = instrument;
        t.freq = hz;
        t.start = startSeconds + stepSeconds * static_cast<float>(i);
        t.length = stepSeconds * static_cast<float>(held);
        synth.Add(t);
    }
    return static_cast<int>(steps.size());
}

// Here one character is one step, without spaces, and anything but "x" is silent. The hit keeps
// its own length, whatever the step.
int Music::Hits(Synth& synth, std::string_view pattern, float startSeconds, float stepSeconds,
                const Tone& hit) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != 'x') continue;
        Tone t = hit;
        t.start = startSeconds + stepSeconds * static_cast<float>(i);
        synth.Add(t);
    }
    return static_cast<int>(pattern.size());
}

std::shared_ptr<eng::AudioClip> Music::Background() {
    // 124 beats a minute, eight bars in A minor: Am F C G twice, the second time with the
    // answer of the tune.
    const float beat = 60.0f / 124.0f;
    // A beat is about 0.484 seconds, a bar 1.94 and the eight bars 15.5. Bass and lead each need
    // 64 eighths to fill them.
    const float eighth = beat / 2, sixteenth = beat / 4, bar = 4 * beat;
    Synth s(8 * bar, true);
    Drums(s, 8, sixteenth, "x...x...x...x...", "....x.......x...", "..x...x...x...x.");
    Notes(s,
          "A2 . A2 A3 A2 . A2 A3 F2 . F2 F3 F2 . F2 F3 C3 . C3 C4 C3 . C3 C4 G2 . G2 G3 G2 . G2 G3 "
          "A2 . A2 A3 A2 . A2 A3 F2 . F2 F3 F2 . F2 F3 C3 . C3 C4 C3 . C3 C4 G2 . G2 G3 G2 . B2 D3",
          0, eighth, Bass());
    Notes(s,
          "A4 - C5 - E5 - D5 C5 A4 - - . F4 - G4 - G4 - C5 - E5 - G5 E5 D5 - - . B4 - D5 - "
          "E5 - A5 - G5 - E5 D5 C5 - A4 - C5 - D5 - E5 - G5 - E5 D5 C5 - D5 - B4 - G4 - . .",
          0, eighth, Lead());
    Chords(s, {{"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"C4", "E4", "G4"}, {"G3", "B3", "D4"}}, bar, 2);
    // Three sixteenths, about 0.36 seconds, keeps the repeats on the rhythmic grid but between the
    // beats.
    s.Echo(3 * sixteenth, 0.25f);
    return s.ToClip("audioBackgrond", 0.7f);
}

std::shared_ptr<eng::AudioClip> Music::BonusRoad() {
    // Faster and brighter: 140 beats a minute, C G Am F with a running arpeggio.
    const float beat = 60.0f / 140.0f;
    // A bar lasts about 1.71 seconds. Four bars take 64 sixteenths of arpeggio, and 32 eighths
    // each of bass and lead.
    const float eighth = beat / 2, sixteenth = beat / 4, bar = 4 * beat;
    Synth s(4 * bar, true);
    Drums(s, 4, sixteenth, "x...x...x...x.x.", "....x.......x..x", "x.xxx.xxx.xxx.xx");
    // One row is one bar and spells out its chord, so this track needs no call to Chords.
    Notes(s,
          "C4 E4 G4 C5 G4 E4 C4 E4 G4 C5 G4 E4 C4 E4 G4 C5 "
          "G3 B3 D4 G4 D4 B3 G3 B3 D4 G4 D4 B3 G3 B3 D4 G4 "
          "A3 C4 E4 A4 E4 C4 A3 C4 E4 A4 E4 C4 A3 C4 E4 A4 "
          "F3 A3 C4 F4 C4 A3 F3 A3 C4 F4 C4 A3 F3 A3 C4 F4",
          0, sixteenth, Arp());
    Notes(s, "C3 . C3 C3 C3 . C4 . G2 . G2 G2 G2 . G3 . A2 . A2 A2 A2 . A3 . F2 . F2 F2 F2 . G2 .", 0, eighth,
          Bass());
    // Changes a copy, so the lead of the other track keeps its narrower pulse.
    Tone lead = Lead();
    lead.duty = 0.5f;
    lead.volume = 0.15f;
    Notes(s, "E5 - G5 - C6 - G5 - D5 - G5 - B5 - A5 G5 E5 - A5 - C6 - B5 A5 F5 - A5 - G5 - E5 D5", 0, eighth,
          lead);
    s.Echo(3 * sixteenth, 0.2f);
    return s.ToClip("audioRoadBonus", 0.7f);
}

}  // namespace zd
