/*
 * Turns a named effect and the time since its play into a list of particles. ParticleParamsOf
 * finds the look through ParticleLooks and copies the effect's settings; EmitParticles then picks
 * the particles alive and gives each an age and a cycle, from which Place computes position, size
 * and colour. Nothing is kept between calls: equal parameters, time and seed give equal particles.
 */
#include "engine/render/ParticleLooks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/ParticleEffect.h"

namespace eng {

namespace {

constexpr int kMaxParticles = 256;

// Each step can be undone on 32 bits, so different inputs never share a result. Zero stays zero.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A reproducible number in [0, 1) for particle `i`, cycle `k`, channel `c`.
float Rand(uint32_t seed, int i, int k, int c) {
    // Index, cycle and channel are mixed in one hash inside another, so a change in one does not
    // cancel a change in another. Draws for one particle that must differ need different channels.
    uint32_t h = Hash(seed ^ Hash(static_cast<uint32_t>(i) * 0x9e3779b9u ^
                                  Hash(static_cast<uint32_t>(k) * 0x85ebca6bu + static_cast<uint32_t>(c))));
    // Only the top 24 bits are used: a float holds them exactly, so the largest result is
    // 16777215/16777216. Converting all 32 bits could round up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Whether `text` holds `lowerWord`, ignoring the case of `text`: no copy, as the renderer asks
// for every effect on screen every frame.
bool ContainsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (lowerWord.size() > text.size()) return false;
    for (size_t i = 0; i + lowerWord.size() <= text.size(); ++i) {
        size_t k = 0;
        // The cast matters because tolower is undefined for negative chars. Only `text` is lowered
        // here; Add has lowered the keys.
        while (k < lowerWord.size() && std::tolower(static_cast<unsigned char>(text[i + k])) ==
                                           static_cast<unsigned char>(lowerWord[k]))
            ++k;
        // An empty word matches at once, so an entry with an empty key takes every name that
        // reaches it.
        if (k == lowerWord.size()) return true;
    }
    return false;
}

// An even z and an even angle spread directions evenly over the sphere; z = 0.6 gives r = 0.8. It
// uses channels 1 and 2, so callers draw their speed or radius from channel 4.
Vec3 UnitDirection(uint32_t seed, int i, int k) {
    float z = Rand(seed, i, k, 1) * 2 - 1;
    float a = Rand(seed, i, k, 2) * 2 * float(M_PI);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// One particle of age `age` (0..lifetime) in its cycle `k`.
Particle Place(const ParticleParams& p, Vec3 origin, int i, int k, float age, float lifetime, uint32_t seed) {
    const float u = lifetime > 0 ? age / lifetime : 1;
    const float fade = 1 - u;
    Particle out;
    out.color = p.look.color;
    // The effect's colour replaces the look's, it does not tint it. Only exact opaque white counts
    // as unset: white at half alpha is taken as given.
    if (!(p.color == Color{1, 1, 1, 1})) out.color = p.color;
    switch (p.look.motion) {
        case ParticleMotion::streaks: {
            float a = Rand(seed, i, k, 1) * 2 * float(M_PI);
            float r = 1.5f + 4.5f * Rand(seed, i, k, 2);
            float z = 12 + 20 * Rand(seed, i, k, 3) - 70 * age;
            out.position = origin + Vec3(r * std::cos(a), 1 + r * std::sin(a), z);
            out.stretch = {0, 0, 3.5f};
            out.size = 0.03f;
            // Fades in over the first sixth of the life and out over the last quarter: u = 0.1
            // gives 0.6, u = 0.9 gives 0.4.
            out.color.a *= std::min(1.0f, 4 * fade) * std::min(1.0f, 6 * u);
            break;
        }
        case ParticleMotion::ring: {
            // Each dot strays by less than half a slot, so dots keep their order: with 20 dots,
            // number 5 lies between 90 and 99 degrees.
            float a = 2 * float(M_PI) * (i + 0.5f * Rand(seed, i, k, 1)) / std::max(1, p.count);
            float r = 0.4f + 2.6f * u;
            out.position = origin + Vec3(r * std::cos(a), 0.2f + 2.5f * u * (0.5f + Rand(seed, i, k, 2)),
                                         r * std::sin(a));
            out.size = 0.16f * (1 - 0.5f * u);
            out.color.a *= fade;
            break;
        }
        case ParticleMotion::thrown:
        case ParticleMotion::sprayBack: {
            bool sparks = p.look.motion == ParticleMotion::sprayBack;
            Vec3 d = UnitDirection(seed, i, k);
            // Before normalizing, y is at least 0.4 and z at most -0.6, so the direction points up
            // and back and its length is never zero.
            if (sparks) d = glm::normalize(Vec3(d.x * 0.6f, std::abs(d.y) + 0.4f, -std::abs(d.z) - 0.6f));
            float speed = (sparks ? 5.0f : 6.0f) * (0.4f + 0.6f * Rand(seed, i, k, 4));
            // Straight flight plus a fall that grows with the square of the age: 1.75 units after
            // half a second.
            out.position = origin + d * speed * age + Vec3(0, -0.5f * 14 * age * age, 0);
            if (sparks) out.stretch = d * 0.25f;
            out.size = sparks ? 0.04f : 0.14f * (1 - 0.4f * u);
            out.color.a *= fade;
            break;
        }
        case ParticleMotion::twinkle: {
            Vec3 d = UnitDirection(seed, i, k);
            out.position = origin + d * (0.35f + 0.35f * Rand(seed, i, k, 4));
            // The position holds still for the whole cycle; only the size changes, zero at both
            // ends and 0.09 halfway.
            out.size = 0.09f * std::sin(float(M_PI) * u);
            break;
        }
        case ParticleMotion::burstUp:
        case ParticleMotion::burstFlat:
        case ParticleMotion::burst: {
            Vec3 d = UnitDirection(seed, i, k);
            if (p.look.motion == ParticleMotion::burstUp)
                d = glm::normalize(Vec3(d.x, std::abs(d.y) + 0.5f, d.z));
            if (p.look.motion == ParticleMotion::burstFlat) d = glm::normalize(Vec3(d.x, 0.2f * d.y, d.z));
            float speed = 3.0f * (0.5f + 0.5f * Rand(seed, i, k, 4));
            // Three quarters of the way is covered in the first half of the life: speed 2 and
            // lifetime 0.7 give 1.05 of 1.4 units at u = 0.5.
            float travel = speed * lifetime * (1 - (1 - u) * (1 - u));  // eases out
            out.position = origin + d * travel;
            out.size = 0.1f * (1 - 0.6f * u);
            out.color.a *= fade;
            break;
        }
    }
    return out;
}

}  // namespace

// The first match wins, so a longer key must be added before a shorter one it contains. The
// reference points into the table and does not outlast a change to it.
const ParticleLook& ParticleLooks::Find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (ContainsIgnoringCase(name, e.key)) return e.look;
    return default_;
}

ParticleParams ParticleParamsOf(const ParticleEffect& effect, const ParticleLooks& looks) {
    ParticleParams p;
    p.look = looks.Find(effect.look);
    p.color = effect.color;
    p.count = effect.burst;
    p.duration = effect.duration;
    p.loop = effect.loop;
    return p;
}

void EmitParticles(const ParticleParams& params, Vec3 origin, float elapsed, uint32_t seed,
                   std::vector<Particle>& out) {
    const ParticleLook& look = params.look;
    const int count = std::clamp(params.count, 0, kMaxParticles);
    if (count == 0 || elapsed < 0) return;
    const bool streams = params.loop || look.streams;
    if (!streams) {
        // The shorter of the two times wins, and a duration of 0 or less leaves the look's own:
        // 0.3 against 0.7 gives 0.3.
        float lifetime = params.duration > 0 ? std::min(params.duration, look.lifetime) : look.lifetime;
        if (elapsed >= lifetime) return;
        for (int i = 0; i < count; ++i)
            out.push_back(Place(params, origin, i, 0, elapsed, lifetime, seed));
        return;
    }
    const float lifetime = look.lifetime;
    for (int i = 0; i < count; ++i) {
        // Starts are spread over one lifetime so the stream is even: 20 particles living 0.7 s
        // start 0.035 s apart. The duration is not read here.
        float start = lifetime * static_cast<float>(i) / static_cast<float>(count);
        if (elapsed < start) continue;
        float since = elapsed - start;
        // A new cycle brings new random draws, so a reborn particle takes another path. Particle
        // 10 of 20 with lifetime 0.7 starts at 0.35; at 2.0 s it is in cycle 2 at age 0.25.
        int cycle = static_cast<int>(since / lifetime);
        float age = since - static_cast<float>(cycle) * lifetime;
        out.push_back(Place(params, origin, i, cycle, age, lifetime, seed));
    }
}

}  // namespace eng
