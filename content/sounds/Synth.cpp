#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace zd {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kMinEdge = 0.002f;  // shortest rise and fade, so no tone starts or stops with a click

// Smooths the jump of a square or saw at its edge (polynomial band-limited step), which keeps
// high notes from folding back into the audible band at our sample rate.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// sin(2 pi phase) for a phase in [0, 1): an odd polynomial on the quarter wave, accurate to
// about 1e-7, several times cheaper than the library sine that every sample would call.
double SineOfPhase(double phase) {
    double x = kTwoPi * (phase < 0.5 ? phase : phase - 1.0);  // -pi .. pi
    constexpr double kHalfPi = 1.5707963267948966;
    if (x > kHalfPi) x = 2 * kHalfPi - x;
    if (x < -kHalfPi) x = -2 * kHalfPi - x;
    const double x2 = x * x;
    return x * (1.0 + x2 * (-1.0 / 6 +
                            x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 * (1.0 / 362880 - x2 / 39916800)))));
}

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

// A band-pass biquad (constant peak gain) whose centre may move: its coefficients are worked
// out again only when the centre is set.
class BandPass {
public:
    void SetCentre(double centre, double q) {
        const double w = kTwoPi * std::min(centre, 0.45 * Synth::kSampleRate) / Synth::kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double Process(double x) {
        const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double OnePoleFactor(double cutoff) {
    return 1.0 - std::exp(-kTwoPi * std::min(cutoff, 0.45 * Synth::kSampleRate) / Synth::kSampleRate);
}

// The envelope, stepped one sample at a time (the fall toward the sustain level is a running
// product rather than an exp per sample).
class Envelope {
public:
    explicit Envelope(const Synth::Tone& t)
        : attack_(std::max<double>(t.attack, kMinEdge)),
          release_(std::max<double>(t.release, kMinEdge)),
          length_(t.length),
          sustain_(t.sustain),
          fall_(t.decay > 0 ? std::exp(-1.0 / (t.decay * Synth::kSampleRate)) : 1.0) {}

    double Next(double time) {
        double level;
        if (time < attack_) {
            level = time / attack_;
        } else {
            level = sustain_ + (1.0 - sustain_) * above_;
            above_ *= fall_;
        }
        const double left = length_ - time;
        if (left < release_) level *= std::max(0.0, left / release_);
        return level;
    }

private:
    double attack_, release_, length_, sustain_, fall_;
    double above_ = 1.0;  // share of the way from the sustain level up to full
};

double Sweep(double from, double to, double f) {
    if (to <= 0 || from <= 0) return from;
    return from * std::pow(to / from, f);
}

}  // namespace

Synth::Synth(float seconds, bool loop)
    : buffer_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate + 0.5f), 0.0f), loop_(loop) {
}

void Synth::Add(const Tone& t) {
    if (buffer_.empty() || t.length <= 0) return;
    const long first = std::lround(t.start * kSampleRate);
    const long count = std::lround(t.length * kSampleRate);
    const long size = static_cast<long>(buffer_.size());
    // Filter settings that sweep are worked out again every few samples.
    constexpr long kControlEvery = 16;
    const bool glides = t.freqEnd > 0, sweepsLow = t.lowPassEnd > 0, sweepsBand = t.bandPassEnd > 0;
    Noise noise(t.seed);
    BandPass band;
    if (t.bandPass > 0) band.SetCentre(t.bandPass, t.q);
    Envelope envelope(t);
    const double highFactor = t.highPass > 0 ? OnePoleFactor(t.highPass) : 0.0;
    double lowFactor = t.lowPass > 0 ? OnePoleFactor(t.lowPass) : 0.0;
    double phase = 0, held = 0, holdCount = 0, low = 0, highState = 0;
    // An exponential glide is a fixed ratio per sample.
    const double glideStep = glides && count > 1 ? std::pow(t.freqEnd / t.freq, 1.0 / (count - 1)) : 1.0;
    double glideHz = t.freq, vibrato = 1.0;
    for (long i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double level = envelope.Next(time);
        long at = first + i;
        if (loop_) {
            at %= size;
            if (at < 0) at += size;
        } else if (at < 0) {
            continue;
        } else if (at >= size) {
            break;
        }
        const double f = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        if (i % kControlEvery == 0) {
            if (sweepsLow && t.lowPass > 0) lowFactor = OnePoleFactor(Sweep(t.lowPass, t.lowPassEnd, f));
            if (sweepsBand && t.bandPass > 0) band.SetCentre(Sweep(t.bandPass, t.bandPassEnd, f), t.q);
            if (t.vibratoDepth != 0)
                vibrato = std::exp2(t.vibratoDepth * std::sin(kTwoPi * t.vibratoRate * time) / 12.0);
        }
        const double hz = (glides ? glideHz : t.freq) * vibrato;
        glideHz *= glideStep;
        const double dt = hz / kSampleRate;
        double x = 0;
        switch (t.wave) {
            case Wave::sine:
                x = SineOfPhase(phase);
                break;
            case Wave::triangle:
                x = 1.0 - 4.0 * std::abs(phase - 0.5);
                break;
            case Wave::saw:
                x = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
                break;
            case Wave::square: {
                x = phase < t.duty ? 1.0 : -1.0;
                x += PolyBlep(phase, dt);
                x -= PolyBlep(std::fmod(phase + 1.0 - t.duty, 1.0), dt);
                break;
            }
            case Wave::noise:
                if (hz <= 0 || holdCount <= 0) {
                    held = noise.Next();
                    holdCount = hz > 0 ? kSampleRate / hz : 0;
                }
                holdCount -= 1;
                x = held;
                break;
        }
        phase += dt;
        phase -= std::floor(phase);
        if (t.bandPass > 0) x = band.Process(x);
        if (t.lowPass > 0) {
            low += lowFactor * (x - low);
            x = low;
        }
        if (t.highPass > 0) {
            highState += highFactor * (x - highState);
            x -= highState;
        }
        buffer_[static_cast<size_t>(at)] += static_cast<float>(x * t.volume * level);
    }
}

void Synth::Echo(float delay, float feedback) {
    const long d = std::lround(delay * kSampleRate);
    const long size = static_cast<long>(buffer_.size());
    if (d <= 0 || d >= size) return;
    if (loop_) {
        // Two passes round the loop let the echoes of the end reach the start as well.
        const std::vector<float> dry = buffer_;
        std::vector<float> wet(buffer_.size(), 0.0f);
        for (int pass = 0; pass < 2; ++pass)
            for (long i = 0; i < size; ++i) {
                const long from = (i - d + size) % size;
                wet[static_cast<size_t>(i)] =
                    feedback * (dry[static_cast<size_t>(from)] + wet[static_cast<size_t>(from)]);
            }
        for (long i = 0; i < size; ++i)
            buffer_[static_cast<size_t>(i)] += wet[static_cast<size_t>(i)];
        return;
    }
    for (long i = d; i < size; ++i)
        buffer_[static_cast<size_t>(i)] += feedback * buffer_[static_cast<size_t>(i - d)];
}

std::shared_ptr<eng::AudioClip> Synth::ToClip(std::string name, float peak) const {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->channels = 1;
    float loudest = 0;
    for (float s : buffer_)
        loudest = std::max(loudest, std::abs(s));
    const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
    clip->samples.resize(buffer_.size());
    for (size_t i = 0; i < buffer_.size(); ++i)
        clip->samples[i] = static_cast<int16_t>(std::clamp(std::lrint(buffer_[i] * scale), -32767L, 32767L));
    return clip;
}

float Synth::NoteHz(std::string_view note) {
    if (note.size() < 2) return 0;
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = note[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (note[i] == '#') {
        ++semitone;
        ++i;
    } else if (note[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return 0;
    const int octave = note[i] - '0';
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
}

}  // namespace zd
