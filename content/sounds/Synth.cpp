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

// A band-pass biquad (constant peak gain), its centre movable per sample.
class BandPass {
public:
    double Process(double x, double centre, double q) {
        const double w = kTwoPi * std::min(centre, 0.45 * Synth::kSampleRate) / Synth::kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0;
        const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
        const double y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double OnePoleFactor(double cutoff) {
    return 1.0 - std::exp(-kTwoPi * std::min(cutoff, 0.45 * Synth::kSampleRate) / Synth::kSampleRate);
}

double Envelope(const Synth::Tone& t, double time) {
    const double attack = std::max<double>(t.attack, kMinEdge);
    const double release = std::max<double>(t.release, kMinEdge);
    double level = 1.0;
    if (time < attack) {
        level = time / attack;
    } else if (t.decay > 0) {
        level = t.sustain + (1.0 - t.sustain) * std::exp(-(time - attack) / t.decay);
    } else {
        level = 1.0;
    }
    const double left = t.length - time;
    if (left < release) level *= std::max(0.0, left / release);
    return level;
}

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
    Noise noise(t.seed);
    BandPass band;
    double phase = 0, held = 0, holdCount = 0, low = 0, highState = 0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (loop_) {
            at %= size;
            if (at < 0) at += size;
        } else if (at < 0) {
            continue;
        } else if (at >= size) {
            break;
        }
        const double time = static_cast<double>(i) / kSampleRate;
        const double f = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        double hz = Sweep(t.freq, t.freqEnd, f);
        if (t.vibratoDepth != 0)
            hz *= std::pow(2.0, t.vibratoDepth * std::sin(kTwoPi * t.vibratoRate * time) / 12.0);
        const double dt = hz / kSampleRate;
        double x = 0;
        switch (t.wave) {
            case Wave::sine:
                x = std::sin(kTwoPi * phase);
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
        if (t.bandPass > 0) x = band.Process(x, Sweep(t.bandPass, t.bandPassEnd, f), t.q);
        if (t.lowPass > 0) {
            low += OnePoleFactor(Sweep(t.lowPass, t.lowPassEnd, f)) * (x - low);
            x = low;
        }
        if (t.highPass > 0) {
            highState += OnePoleFactor(t.highPass) * (x - highState);
            x -= highState;
        }
        buffer_[static_cast<size_t>(at)] += static_cast<float>(x * t.volume * Envelope(t, time));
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
