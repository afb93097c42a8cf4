#pragma once
// The looks of particle effects, worked out afresh every frame from the time since the effect
// was played: each particle's path is a fixed function of its index, its emission cycle and a
// seed, so nothing is simulated, a paused game shows still particles and screenshots repeat
// exactly. Render-side randomness is a local hash, never the game's random source.
//
// Looks are chosen by name, by the first of these words the name contains (any case):
// "speed" (lines streaming past), "revive" (a rising ring), "crash" (fragments thrown with
// gravity), "shine" (twinkles around the object), "coin" (a small golden pick-up burst),
// "item" or "pickup" (a coloured ring burst), "spark" (sparks thrown back and down), "burst"
// and anything else (a radial burst). A white effect colour takes the look's own colour.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class ParticleEffect;

enum class ParticleLook { speedLines, revive, crash, shine, coinPickup, itemPickup, sparks, burst };

ParticleLook ParticleLookFromName(std::string_view name);

struct Particle {
    Vec3 position;
    Vec3 stretch{0.0f};  // world-space length the particle is drawn along (0: a round dot)
    float size = 0.1f;   // half width, world units
    Color color;
};

struct ParticleParams {
    ParticleLook look = ParticleLook::burst;
    Color color;
    int count = 20;
    float duration = 1;
    bool loop = false;
};

ParticleParams ParticleParamsOf(const ParticleEffect& effect);

// Appends the particles alive `elapsed` seconds after the play, around `origin`.
void EmitParticles(const ParticleParams& params, Vec3 origin, float elapsed, uint32_t seed,
                   std::vector<Particle>& out);

}  // namespace eng
