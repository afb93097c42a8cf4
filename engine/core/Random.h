#pragma once
// The one random source of the game. Seed it once (the headless runs take --seed); nothing
// else in the program may draw random numbers, so a seeded run replays exactly.

#include <cstdint>

namespace eng {

class Random {
public:
    static void Seed(uint64_t seed);
    // Whole number from a up to but not including b; a when b <= a.
    static int Range(int a, int b);
    // Float from a to b, both ends included.
    static float Range(float a, float b);
    // Float in [0, 1].
    static float Value();
    static uint64_t Next();
};

}  // namespace eng
