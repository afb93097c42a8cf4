#include "engine/core/Random.h"

namespace eng {

namespace {
// xoshiro256**: small, fast and with no platform-dependent distribution code in the way.
uint64_t gState[4];

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t v, int k) {
    return (v << k) | (v >> (64 - k));
}

struct Init {
    Init() { Random::Seed(0x5a4e44454b); }
} gInit;
}  // namespace

void Random::Seed(uint64_t seed) {
    for (auto& s : gState)
        s = SplitMix(seed);
}

uint64_t Random::Next() {
    uint64_t result = Rotl(gState[1] * 5, 7) * 9;
    uint64_t t = gState[1] << 17;
    gState[2] ^= gState[0];
    gState[3] ^= gState[1];
    gState[1] ^= gState[2];
    gState[0] ^= gState[3];
    gState[2] ^= t;
    gState[3] = Rotl(gState[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift keeps the mapping exact enough without a rejection loop.
    unsigned __int128 m = static_cast<unsigned __int128>(Next()) * span;
    return static_cast<int>(a + static_cast<int64_t>(m >> 64));
}

float Random::Value() {
    // 24 random bits, mapped so that both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

}  // namespace eng
