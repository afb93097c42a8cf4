#pragma once
// Our small synthesiser: tones (an oscillator or noise through an envelope, an optional pitch
// glide, vibrato and filters) mixed into a float buffer, then scaled to a 16-bit clip. The
// game's sounds are all made with it (SoundRecipes, Music); there are no recorded samples.
// Noise comes from a fixed seed per tone, so the same recipe always gives the same samples.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct AudioClip;
}

namespace zd {

class Synth {
public:
    static constexpr int kSampleRate = 22050;

    enum class Wave { sine, square, saw, triangle, noise };

    struct Tone {
        Wave wave = Wave::sine;
        float start = 0;      // seconds into the buffer
        float length = 0.1f;  // seconds, release included
        float freq = 440;     // Hz at the start; for noise, how often the value changes (0: every sample)
        float freqEnd = 0;    // Hz at the end, reached along an exponential glide; 0 keeps `freq`
        float volume = 0.5f;
        // Envelope: a linear rise over `attack`, a fall toward `sustain` with time constant
        // `decay` (0: none), and a linear fade over the last `release` seconds.
        float attack = 0.005f, decay = 0, sustain = 1, release = 0.02f;
        float vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
        float duty = 0.5f;                        // pulse width of the square
        float lowPass = 0, lowPassEnd = 0;        // one-pole cutoff in Hz (0: off), swept to the end value
        float highPass = 0;                       // one-pole cutoff in Hz (0: off)
        float bandPass = 0, bandPassEnd = 0;      // band centre in Hz (0: off), swept
        float q = 2;                              // band sharpness
        uint32_t seed = 1;                        // noise seed
    };

    // A silent buffer of that many seconds. A looping buffer wraps what runs past its end
    // around to its start, so the clip loops without a seam.
    explicit Synth(float seconds, bool loop = false);

    void Add(const Tone& tone);
    // Feeds the buffer back into itself `delay` seconds later, `feedback` times as loud.
    void Echo(float delay, float feedback);

    float Seconds() const { return static_cast<float>(buffer_.size()) / kSampleRate; }
    const std::vector<float>& Samples() const { return buffer_; }

    // The buffer scaled so that its loudest sample is `peak` of full scale (a silent buffer
    // stays silent), as a mono 16-bit clip.
    std::shared_ptr<eng::AudioClip> ToClip(std::string name, float peak = 0.8f) const;

    // Frequency of a note name: "A4" is 440 Hz, "C#5", "Bb3"; 0 for anything else.
    static float NoteHz(std::string_view note);

private:
    std::vector<float> buffer_;
    bool loop_;
};

}  // namespace zd
