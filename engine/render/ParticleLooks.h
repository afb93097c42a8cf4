#pragma once
// The looks of particle effects, worked out afresh every frame from the time since the effect
// was played: each particle's path is a fixed function of its index, its emission cycle and a
// seed, so nothing is simulated, a paused game shows still particles and screenshots repeat
// exactly. Render-side randomness is a local hash, never the game's random source.
//
// An effect names its look; the renderer finds the look in its ParticleLooks, a table the
// program fills: an effect takes the look of the first entry whose key its name contains (any
// case), or the table's default (a plain radial burst) when none does. A look is a motion and
// a few numbers; what the names stand for is the program's business. A white effect colour
// takes the look's own colour.

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class ParticleEffect;

// How a look's particles move.
enum class ParticleMotion {
    streaks,    // thin lines rushing past along -z, around and above the origin
    ring,       // a ring of dots that widens and rises
    thrown,     // fragments thrown every way, falling
    sprayBack,  // short lines thrown back and up, falling
    twinkle,    // dots that swell and shrink on a shell around the origin
    burst,      // dots thrown every way, easing out
    burstUp,    // the same, thrown upward
    burstFlat,  // the same, nearly level
};

struct ParticleLook {
    ParticleMotion motion = ParticleMotion::burst;
    // Seconds a particle lives (one-shot looks use the effect's duration, at most this).
    float lifetime = 0.7f;
    Color color{1, 1, 0.85f, 1};
    // Keeps emitting while the effect plays, as a looping effect does; else one burst.
    bool streams = false;
};

class ParticleLooks {
public:
    // Entries are tried in the order added.
    void Add(std::string_view key, const ParticleLook& look) {
        std::string lower(key);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        entries_.push_back({std::move(lower), look});
    }
    void SetDefault(const ParticleLook& look) { default_ = look; }
    void Clear() { *this = ParticleLooks(); }

    const ParticleLook& Find(std::string_view name) const;
    const ParticleLook& Default() const { return default_; }

private:
    struct Entry {
        std::string key;  // lower case
        ParticleLook look;
    };
    std::vector<Entry> entries_;
    ParticleLook default_;
};

struct Particle {
    Vec3 position;
    Vec3 stretch{0.0f};  // world-space length the particle is drawn along (0: a round dot)
    float size = 0.1f;   // half width, world units
    Color color;
};

struct ParticleParams {
    ParticleLook look;
    Color color;
    int count = 20;
    float duration = 1;
    bool loop = false;
};

ParticleParams ParticleParamsOf(const ParticleEffect& effect, const ParticleLooks& looks);

// Appends the particles alive `elapsed` seconds after the play, around `origin`.
void EmitParticles(const ParticleParams& params, Vec3 origin, float elapsed, uint32_t seed,
                   std::vector<Particle>& out);

}  // namespace eng
